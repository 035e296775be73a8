/*
 * Asks for the period, customer and sieving kind of a statistics and turns the answers into a
 * filter. The caller fills the model first; OnInitDialog then shows it, and each date edit goes
 * through it and back into both fields. The model decides how the two days depend on each other,
 * while the dialog only carries values. OnOK collects the fields and stores the filter, which the
 * caller reads after the dialog has closed.
 */
#include "trelmo/ui/StatistikDlg.h"

#include "common/MendTextIds.h"
#include "common/Translate.h"
#include "common/ui/ControlIds.h"
#include "common/ui/DialogTools.h"
#include "trelmo/ui/KWwaehlenDlg.h"
#include "common/ui/DateEdit.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Does not check the day: one that does not exist, such as 31 February, gives an invalid QDate.
QDate ToQDate(const CivilDate& date)
{
    return QDate(date.year, date.month, date.day);
}

CivilDate FromQDate(const QDate& date)
{
    return CivilDate{date.year(), date.month(), date.day()};
}

CivilDate Today()
{
    return FromQDate(QDate::currentDate());
}

QLineEdit* ReadOnlyEdit(QWidget* parent, int id)
{
    auto* edit = new QLineEdit(parent);
    edit->setReadOnly(true);
    ControlIds::Set(edit, id);
    return edit;
}

QLabel* Label(QWidget* parent, const QString& text, int id)
{
    auto* label = new QLabel(text, parent);
    ControlIds::Set(label, id);
    return label;
}

} // namespace

// Builds the controls and their connections only. The model is still unfilled here, so its values
// come in OnInitDialog.
CStatistikDlg::CStatistikDlg(const std::filesystem::path& dataFolder, QWidget* parent)
    : CqlDialog(kTemplateId, parent), m_dataFolder(dataFolder), m_first(new CDateEdit(this)),
      m_last(new CDateEdit(this)), m_customers(new QComboBox(this)), m_period(new QLabel(this))
{
    // Writing a statistics file changes no record.
    SetAlwaysEditable(true);
    setWindowTitle(QStringLiteral("Material-/Tagesstatistik erstellen"));

    auto* material = new QGroupBox(QStringLiteral("Materialstatistik"), this);
    ControlIds::Set(material, IdMaterialGroup);
    auto* materialGrid = new QGridLayout(material);
    materialGrid->addWidget(Label(material, QStringLiteral("Material:"), IdMaterialLabel), 0, 0);
    materialGrid->addWidget(ReadOnlyEdit(material, IdMaterial), 0, 1);
    materialGrid->addWidget(Label(material, QStringLiteral("Siebturm:"), IdTowerLabel), 1, 0);
    materialGrid->addWidget(ReadOnlyEdit(material, IdTower), 1, 1);

    auto* period = new QGroupBox(QStringLiteral("Zeitraum"), this);
    ControlIds::Set(period, 1193);
    auto* periodGrid = new QGridLayout(period);
    periodGrid->addWidget(Label(period, QStringLiteral("Betreiber/Werk:"), 3001), 0, 0);
    periodGrid->addWidget(ReadOnlyEdit(period, IdOperator), 0, 1, 1, 3);
    periodGrid->addWidget(Label(period, QStringLiteral("Statistik für den folgenden Zeitraum erstellen:"), 1194), 1, 0,
                          1, 4);
    for (CDateEdit* date : {m_first, m_last}) {
        date->setCalendarPopup(true);
        date->setMinimumDate(QDate(1990, 1, 1));
    }
    ControlIds::Set(m_first, IdFirstDate);
    ControlIds::Set(m_last, IdLastDate);
    // The labels name their fields, also in the refusal of a date typed there.
    QLabel* from = Label(period, QStringLiteral("von:"), 1191);
    from->setBuddy(m_first);
    periodGrid->addWidget(from, 2, 0);
    periodGrid->addWidget(m_first, 2, 1);
    QLabel* to = Label(period, QStringLiteral("bis:"), 1192);
    to->setBuddy(m_last);
    periodGrid->addWidget(to, 2, 2);
    periodGrid->addWidget(m_last, 2, 3);
    QPushButton* week = MakeButton(IdWeek, QStringLiteral("&Kalenderwoche wählen ..."));
    periodGrid->addWidget(week, 3, 1);
    // Placeholder until UpdatePeriodText writes the real text.
    m_period->setText(QStringLiteral("Zeitraum umfasst x Tage"));
    ControlIds::Set(m_period, IdPeriod);
    periodGrid->addWidget(m_period, 3, 2, 1, 2);
    periodGrid->addWidget(Label(period, QStringLiteral("Kunde:"), 3000), 4, 0);
    ControlIds::Set(m_customers, IdCustomer);
    // Entry 0 stands for no limit, so the first customer name gets index 1. OnOK passes the index
    // on in this counting.
    m_customers->addItem(ToQ(TranslatedText(kTextNoCustomerLimit, "(keine Einschränkung auf einen Kunden)")));
    periodGrid->addWidget(m_customers, 4, 1, 1, 3);

    auto* sievingRow = new QHBoxLayout;
    sievingRow->addWidget(Label(this, QStringLiteral("Siebungsarten:"), 3002));
    auto* group = new QButtonGroup(this);
    const QString texts[3] = {QStringLiteral("Alle"), QStringLiteral("Trocken"), QStringLiteral("Nass")};
    // The index serves three purposes: control id IdAll + i, button id in the group, and the
    // model's Sieving value, with 0 for all, 1 for dry and 2 for wet. The order of the texts must
    // therefore not change alone.
    for (int i = 0; i < 3; ++i) {
        m_sieving[i] = new QRadioButton(texts[i], this);
        ControlIds::Set(m_sieving[i], IdAll + i);
        group->addButton(m_sieving[i], i);
        sievingRow->addWidget(m_sieving[i]);
    }
    sievingRow->addStretch(1);
    periodGrid->addLayout(sievingRow, 5, 0, 1, 4);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(material);
    layout->addWidget(period);
    layout->addLayout(MakeOkCancelRow());

    connect(week, &QPushButton::clicked, this, [this] { OnChooseWeek(); });
    // Both days are read, the model adapts to the one that was changed, and both are written back,
    // as the model may have moved the other. Changes made by WriteDates itself are ignored.
    connect(m_first, &QDateEdit::dateChanged, this, [this] {
        if (m_writing)
            return;
        ReadDates();
        m_model.FirstChanged();
        WriteDates();
    });
    connect(m_last, &QDateEdit::dateChanged, this, [this] {
        if (m_writing)
            return;
        ReadDates();
        m_model.LastChanged();
        WriteDates();
    });
}

CStatistikDlg::~CStatistikDlg() = default;

// Expects the caller to have set mode, texts and preset days in the model before the dialog opens.
bool CStatistikDlg::OnInitDialog()
{
    CqlDialog::OnInitDialog();
    if (m_model.MaterialMode) {
        SetDlgItemText(this, IdMaterial, m_model.MaterialText);
        SetDlgItemText(this, IdTower, m_model.TowerText);
        setWindowTitle(ToQ(TranslatedText(5340, "Materialstatistik erstellen")));
    } else {
        // A period statistics has no single material: the group is disabled and its two fields
        // stay empty.
        for (int id : {IdMaterialGroup, IdMaterialLabel, IdTowerLabel})
            EnableItem(id, false);
        setWindowTitle(ToQ(TranslatedText(5336, "Zeitraumstatistik erstellen")));
    }
    SetDlgItemText(this, IdOperator, m_model.OperatorPlantText());
    // The read-only texts are shown whole and from their start (a line edit shows the end of
    // a text set into it), as far as a screen allows.
    for (int id : {IdMaterial, IdTower, IdOperator}) {
        if (auto* edit = qobject_cast<QLineEdit*>(GetDlgItem(id))) {
            // The text's width plus 16 pixels, at most 900: a text of 500 pixels gets 516, one of
            // 1000 gets 900.
            edit->setMinimumWidth(std::min(edit->fontMetrics().horizontalAdvance(edit->text()) + 16, 900));
            edit->setCursorPosition(0);
        }
    }
    // Comes before the dates and the sieving choice are shown, since both are taken from the model
    // below.
    m_model.Init(Today());
    if (m_model.LoadCustomers(m_dataFolder)) {
        for (const std::string& name : m_model.CustomerNames)
            m_customers->addItem(ToQ(name));
        m_customers->setCurrentIndex(0);
    } else {
        // Without customers only the entry for no limit remains, and OnOK treats the disabled box
        // as index 0.
        m_customers->setEnabled(false);
    }
    // Sieving indexes the three buttons and must lie between 0 and 2.
    m_sieving[m_model.Sieving]->setChecked(true);
    WriteDates();
    return true;
}

void CStatistikDlg::ReadDates()
{
    m_model.First = FromQDate(m_first->date());
    m_model.Last = FromQDate(m_last->date());
}

void CStatistikDlg::WriteDates()
{
    // setDate signals a change at once. Without the flag, writing the first day would make the
    // handler read the last field's old value back: with 1 to 7 May in the model and 12 April
    // still in the last field, 7 May would be lost.
    m_writing = true;
    m_first->setDate(ToQDate(m_model.First));
    m_last->setDate(ToQDate(m_model.Last));
    m_writing = false;
    // The handlers were silent during the writing, so the period text is refreshed here.
    UpdatePeriodText();
}

void CStatistikDlg::UpdatePeriodText()
{
    m_period->setText(ToQ(m_model.PeriodText()));
}

void CStatistikDlg::OnChooseWeek()
{
    // The week dialog starts from the first day as it stands in the field now.
    ReadDates();
    CKWwaehlenDlg dialog(m_model.First, Today(), this);
    if (dialog.DoModal() != IDOK)
        return;
    // Only the Monday is handed over; the model derives the period from it, and WriteDates shows
    // the result.
    m_model.TakeWeek(dialog.Monday());
    WriteDates();
}

// Moves all fields into the model before the filter is made from it.
void CStatistikDlg::OnOK()
{
    ReadDates();
    m_model.CustomerIndex = m_customers->isEnabled() ? m_customers->currentIndex() : 0;
    for (int i = 0; i < 3; ++i) {
        if (m_sieving[i]->isChecked())
            m_model.Sieving = i;
    }
    // Kept as a member for the caller, who asks for it after DoModal has returned. The base class
    // comes last, when the filter is complete.
    m_filter = m_model.Filter();
    CqlDialog::OnOK();
}
