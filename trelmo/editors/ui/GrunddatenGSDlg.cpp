/*
 * Builds the form for the basic data of a ballast record and moves its values to and from a
 * GrunddatenGSModel. The constructor ties text edits directly to strings of the model, while the
 * check box, the print option and the four radio groups are copied by hand in ToControls and
 * FromControls, after the base class has done its share. Radio groups are stored as the position
 * of the checked button, with -1 for none. OnOK first brings the model up to date, then warns
 * about a changed track flag, saves the recent lists and lets the base class finish.
 */
#include "trelmo/editors/ui/GrunddatenGSDlg.h"

#include "common/Translate.h"
#include "common/platform/MessageBoxHandler.h"
#include "common/ui/ControlIds.h"
#include "common/ui/DialogTools.h"
#include "common/ui/RecentComboBox.h"
#include "trelmo/editors/EditorTextIds.h"
#include "trelmo/editors/GrunddatenGSModel.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

// The same object goes to the base class and into m_data, so the base and derived halves of
// ToControls and FromControls work on one model.
CGrunddatenGSDlg::CGrunddatenGSDlg(GrunddatenGSModel& model, QWidget* parent)
    : CGrundBase(kTemplateId, model, parent), m_data(model)
{
    setWindowTitle(QStringLiteral("Grunddaten"));
    m_testedBy = MakeRecentCombo(IdTestedBy, "geprueftdurch");
    m_sampledBy = MakeRecentCombo(IdSampledBy, "entnahmedurch");
    m_sampledBy->SetProfileName("GRUND_ENTNAHMEDURCH");
    m_inTrack = new QCheckBox(QStringLiteral("Entnahme im Gleis (Anforderung an Unterkorn < 22,4 mm)"), this);
    ControlIds::Set(m_inTrack, IdInTrack);
    m_printOption = new QComboBox(this);
    ControlIds::Set(m_printOption, IdPrintOption);
    // The model stores the index of the entry, so 0 has to stay "nein" and 1 "ja", although the
    // text ids run the other way round.
    m_printOption->addItems({ToQ(TranslatedText(6001, "nein")), ToQ(TranslatedText(6000, "ja"))});

    // These three edits are created before the radio groups because MakeChoices places each of
    // them beside the last button of its group.
    QLineEdit* placeOther = MakeEdit(IdPlaceOther, &model.PlaceOther, EditKind::Text, Qt::AlignLeft);
    QLineEdit* loadingOther = MakeEdit(IdLoadingOther, &model.LoadingOther, EditKind::Text, Qt::AlignLeft);
    QLineEdit* stockpileOther = MakeEdit(IdStockpileOther, &model.StockpileOther, EditKind::Text, Qt::AlignLeft);

    QWidget* placeBox = nullptr;
    QWidget* cleaningBox = nullptr;
    QWidget* loadingBox = nullptr;
    QWidget* stockpileBox = nullptr;
    // The position in each list is the value kept in the model: here 0 is "im Werk" and 3 is
    // "sonstige:". Reordering or inserting entries would change what an existing value selects,
    // whereas the control ids have no influence on it. The entry with a free text has to stay
    // last, since the edit is placed beside the last button.
    m_place = MakeChoices(
        {{IdPlaceWorks, "im Werk"}, {IdPlaceRail, "an der Bahn-"}, {1210, "an der Lkw-Verladung"}, {1021, "sonstige:"}},
        placeBox, placeOther);
    m_cleaning = MakeChoices({{1212, "mit Nachreinigung"}, {1213, "ohne Nachreinigung"}}, cleaningBox);
    m_loading = MakeChoices({{1214, "mit Radlader"}, {1025, "sonstiges:"}}, loadingBox, loadingOther);
    m_stockpile = MakeChoices({{1026, "aus Silo/-auslauf"},
                               {1027, "vom Verladeband"},
                               {1028, "Bandabwurf"},
                               {1029, "Freilager (Halde)"},
                               {1030, "sonstiges:"}},
                              stockpileBox, stockpileOther);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    // The returned row is the first free one below the labelled fields; the two widgets without a
    // label of their own follow there in column 1.
    int r = AddLabelledFields(
        grid, 0,
        {
            {3000, "Prüfprotokoll-Nr.:", MakeEdit(IdReportNumber, &model.ReportNumber, EditKind::Text, Qt::AlignLeft)},
            {3001, "Jahr:", MakeEdit(IdYear, &model.Year, EditKind::Text, Qt::AlignLeft)},
            {3002, "Prüfdatum:", MakeStampRow(IdTestDate, IdTestTime, m_testDate, m_testTime, m_testTimeSet)},
            {3003, "Geprüft durch:", m_testedBy},
            {3004, "Probenahme am:",
             MakeStampRow(IdSamplingDate, IdSamplingTime, m_samplingDate, m_samplingTime, m_samplingTimeSet)},
            {3005, "Entnahme durch:", m_sampledBy},
            {3006, "Probenahme:", placeBox},
            {3007, "Nachreinigung:", cleaningBox},
            {3008, "Verladung:", loadingBox},
            {3009, "Lagerung:", stockpileBox},
            {3010, "Witterung bei der Probenahme:", MakeEdit(IdWeather, &model.Weather, EditKind::Text, Qt::AlignLeft)},
            {3011, "Sprenghaufwerk-Nr.:", MakeEdit(IdBlastPile, &model.BlastPile, EditKind::Text, Qt::AlignLeft)},
            {3012, "Kunde:", m_customer},
            {3013, "Druck der Mängelversion:", m_printOption},
            {3014, "Bemerkung für den Ausdruck:", m_printRemark},
            {3015, "Interne Bemerkung:", m_internalRemark},
            {3016, "Unterschrift:", MakeSignatureRow()},
        });
    grid->addWidget(m_inTrack, r++, 1);
    grid->addWidget(m_statMark, r++, 1);
    grid->setColumnStretch(1, 1);
    LayOutWithTakeOver(grid, 0);
    // No fixed minimum width: the layout's own, from the choices' texts, keeps every choice whole
    // in each language, also where a small screen makes the dialog open at its minimum.
}

// Creates one radio button per entry inside a new widget, returned through box, and numbers them
// 0, 1, 2 and so on in a button group. The list must not be empty when other is given, because its
// place is worked out from the last button.
QButtonGroup* CGrunddatenGSDlg::MakeChoices(const std::vector<std::pair<int, const char*>>& radios, QWidget*& box,
                                            QLineEdit* other)
{
    // Three choices a line, the text of "other" beside the last one.
    constexpr int kPerLine = 3;
    box = new QWidget(this);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(12);
    // The group belongs to box and is deleted with it, so the stored group pointers are valid as
    // long as the dialog's widgets are.
    auto* group = new QButtonGroup(box);
    int index = 0;
    for (const auto& [id, text] : radios) {
        auto* radio = new QRadioButton(QString::fromUtf8(text), box);
        // The dialog widens for a longer translation rather than cutting a choice.
        radio->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
        ControlIds::Set(radio, id);
        group->addButton(radio, index);
        grid->addWidget(radio, index / kPerLine, index % kPerLine);
        ++index;
    }
    const int last = index - 1;
    if (other) {
        other->setMinimumWidth(140);
        const int column = last % kPerLine + 1;
        grid->addWidget(other, last / kPerLine, column, 1, kPerLine + 1 - column);
    }
    // The extra column behind the three choices takes the spare width, so the buttons stay
    // together on the left.
    grid->setColumnStretch(kPerLine, 1);
    return group;
}

bool CGrunddatenGSDlg::OnInitDialog()
{
    // The captions below are set after the base call, so nothing it does to the control texts can
    // replace them.
    const bool ok = CGrundBase::OnInitDialog();
    // The first two places are named by the material.
    if (m_data.WorksMaterial()) {
        SetDlgItemText(this, IdPlaceWorks, kTextPlaceWorks.Text());
        SetDlgItemText(this, IdPlaceRail, TranslatedText(kTextRadioRail, "an der Bahn-"));
    } else {
        SetDlgItemText(this, IdPlaceWorks, kTextPlaceRcPlant.Text());
        SetDlgItemText(this, IdPlaceRail, TranslatedText(kTextRadioRailShort, "Bahn-"));
    }
    return ok;
}

namespace {

// Checks the button whose id equals choice and clears the others. An exclusive group refuses to
// uncheck its checked button, so exclusivity is lifted meanwhile; otherwise a value such as -1,
// which matches no button, would leave an earlier choice standing.
void CheckChoice(QButtonGroup* group, int choice)
{
    group->setExclusive(false);
    for (QAbstractButton* button : group->buttons())
        button->setChecked(group->id(button) == choice);
    group->setExclusive(true);
}

} // namespace

void CGrunddatenGSDlg::ToControls()
{
    CGrundBase::ToControls();
    m_inTrack->setChecked(m_data.InTrack);
    m_printOption->setCurrentIndex(m_data.PrintOption);
    CheckChoice(m_place, m_data.PlaceChoice);
    CheckChoice(m_cleaning, m_data.CleaningChoice);
    CheckChoice(m_loading, m_data.LoadingChoice);
    CheckChoice(m_stockpile, m_data.StockpileChoice);
    SelectCustomerByName(m_data.CustomerText);
}

void CGrunddatenGSDlg::FromControls()
{
    CGrundBase::FromControls();
    m_data.InTrack = m_inTrack->isChecked();
    m_data.PrintOption = m_printOption->currentIndex();
    // checkedId() gives -1 when no button is checked, and CheckChoice turns -1 back into an empty
    // group, so "nothing chosen" survives a round trip.
    m_data.PlaceChoice = m_place->checkedId();
    m_data.CleaningChoice = m_cleaning->checkedId();
    m_data.LoadingChoice = m_loading->checkedId();
    m_data.StockpileChoice = m_stockpile->checkedId();
    // An empty selection leaves the customer text in the model as it was.
    if (!SelectedCustomerName().empty())
        m_data.CustomerText = SelectedCustomerName();
}

void CGrunddatenGSDlg::OnOK()
{
    // OnOK can be reached without a click on the button, so a disabled OK button has to stop it
    // here too. If there is no such button, the method carries on.
    if (auto* ok = qobject_cast<QPushButton*>(GetDlgItem(IDOK)); ok && !ok->isEnabled())
        return;
    // The controls are read before the check below, which needs the new state of the track flag in
    // the model. The message only informs: saving goes on after it.
    FromControls();
    if (m_data.TrackFlagChanged()) {
        ShowMessage(
            TranslatedText(kTextTrackFlagChanged,
                           "Sie haben die Angabe, ob Probenahme im Werk oder im Gleis erfolgt, geändert.\n"
                           "Damit die Änderung wirksam wird, müssen Sie den Dialog 'Siebline' erneut aufrufen!"),
            "qalo", MsgOk | MsgIconWarning);
    }
    SaveRecentLists();
    CGrundBase::OnOK();
}
