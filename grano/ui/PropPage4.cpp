/*
 * Shows the characteristic values and the evaluated requirements of one model in two lists, with
 * two footnotes below that appear when the model asks for them. The page computes nothing: Refresh
 * copies the model's present state and has to be called after the model changed. The print options
 * go the other way, from the dialog into the model, then out as a signal and, if wanted, into the
 * program's profile.
 */
#include "grano/ui/PropPage4.h"
#include "common/MendTextIds.h"

#include "common/QaloApp.h"
#include "common/Translate.h"
#include "common/ui/ControlIds.h"
#include "common/ui/DialogTools.h"
#include "grano/ValuesPageModel.h"
#include "grano/ui/KennwerteDruckDlg.h"
#include "grano/ui/KennwerteListCtrl.h"
#include "grano/ui/SmileyListCtrl.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

void SetColumns(QTableWidget* list, const std::vector<std::pair<QString, int>>& columns)
{
    // The count comes first, because QTableWidget ignores labels for columns it does not have.
    list->setColumnCount(static_cast<int>(columns.size()));
    QStringList heads;
    for (const auto& c : columns)
        heads << c.first;
    list->setHorizontalHeaderLabels(heads);
    list->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft);
    // A caption longer than the width, as in a translation, widens its column.
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const int c = static_cast<int>(i);
        // A column without caption keeps its given width, so the 20-pixel columns stay narrow.
        // With a caption the larger value wins: width 50 and hint 72 give 72.
        const int hint = columns[i].first.isEmpty() ? 0 : list->horizontalHeader()->sectionSizeHint(c);
        list->setColumnWidth(c, std::max(columns[i].second, hint));
    }
}

QString HeadText(int id, const char* german)
{
    return ToQ(TranslatedText(id, german));
}

} // namespace

CPropPage4::CPropPage4(ValuesPageModel& model, QWidget* parent) : CqlPropertyPage(kTemplateId, parent), m_model(model)
{
    auto* layout = new QVBoxLayout(this);
    auto* lists = new QHBoxLayout;
    m_values = new CKennwerteListCtrl(this);
    ControlIds::Set(m_values, IdValues);
    SetColumns(m_values,
               {{QStringLiteral("Name"), 140},
                {ToQ(TranslatedText(kTextValueColumn, "Wert")), 85},
                {HeadText(7264, "Druck ?"), 60}});
    m_values->setMinimumWidth(300);
    m_requirements = new CSmileyListCtrl(this);
    ControlIds::Set(m_requirements, IdRequirements);
    // The order has to match the values AddRow gets in Refresh. State and text land in columns 5
    // and 6, the two that ListCellDelegate draws as mark and markup when its marks are on.
    SetColumns(m_requirements,
               {{QString(), 180},
                {HeadText(7260, "Sieb(e) [mm]"), 80},
                {HeadText(7261, "Ist [%]"), 50},
                {HeadText(7262, "Soll [%]"), 50},
                {QString(), 20},
                {QString(), 20},
                {HeadText(7263, "Kategorie"), 105}});
    m_requirements->setMinimumWidth(520);
    lists->addWidget(m_values);
    // The stretch gives the extra width of a larger window to the requirements.
    lists->addWidget(m_requirements, 1);
    layout->addLayout(lists, 1);

    // The labels start empty and hidden: OnInitDialog writes their texts, and Refresh decides
    // which of them shows.
    for (int id : {IdNote1, IdNote2}) {
        auto* note = new QLabel(this);
        ControlIds::Set(note, id);
        note->setWordWrap(true);
        note->hide();
        layout->addWidget(note);
    }
    auto* buttons = new QHBoxLayout;
    auto* print = new QPushButton(QStringLiteral("Druck&optionen"), this);
    ControlIds::Set(print, IdPrintOptions);
    buttons->addWidget(print);
    buttons->addStretch();
    layout->addLayout(buttons);
    connect(print, &QPushButton::clicked, this, &CPropPage4::OnPrintOptions);
}

bool CPropPage4::OnInitDialog()
{
    CqlPropertyPage::OnInitDialog();
    // The footnotes are texts of their own, set after the page's own texts.
    SetDlgItemText(this, IdNote1,
                   "* "
                       + TranslatedText(7265,
                                        "Die Körnung erfüllt die Anforderungen der DBS 918061, die bei den "
                                        "Sieböffnungen 50 und 63 mm - abweichend von der Kategorie D gemäß "
                                        "DIN EN 13450 - einen Siebdurchgang bis 100 M.-% toleriert."));
    SetDlgItemText(this, IdNote2,
                   "** "
                       + TranslatedText(7266,
                                        "Der Unterkorn (GS) Anteil ist >= 0,5 M.-%. Die Probe ist zusätzlich "
                                        "abzuschlämmen und nach Abschnitt 5.1.4 der DBS 918 061 zu bewerten."));
    return true;
}

void CPropPage4::Refresh()
{
    m_values->Fill(m_model.CharacteristicRows());
    // The rows are added one by one, so those of the previous Refresh have to go first.
    m_requirements->Clear();
    for (const auto& row : m_model.RequirementRows()) {
        m_requirements->AddRow({ToQ(row.name), ToQ(row.sieves), ToQ(row.measured), ToQ(row.limit), ToQ(row.marker),
                                QString::number(row.state), ToQ(row.text)});
    }
    ShowDlgItem(this, IdNote1, m_model.AlternativeRuleMet());
    ShowDlgItem(this, IdNote2, m_model.UndersizeNote());
}

void CPropPage4::OnPrintOptions()
{
    CKennwerteDruckDlg dialog(m_model.PrintKeys(), m_model.HasURequirement(), this);
    // A cancelled dialog leaves the model, the profile and the lists as they were.
    if (dialog.DoModal() != IDOK)
        return;
    // The keys enter the model before the signal, so that receivers computing in answer to it
    // already work with the new choice.
    m_model.SetPrintKeys(dialog.Keys());
    emit PrintKeysChanged();
    // Remembering is separate from applying: the choice already holds in the model, and the
    // profile gets it only when the user asked for that and an application object exists.
    if (dialog.Remember()) {
        if (CQaloApp* app = CQaloApp::Instance())
            app->WriteProfileString("Siebungen", "kennwerteDrucken", dialog.Keys());
    }
    // Refresh comes last, so the lists also show what directly connected receivers of the signal
    // have computed.
    Refresh();
}
