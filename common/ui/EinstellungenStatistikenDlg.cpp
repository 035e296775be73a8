/*
 * Shows thirteen check boxes and copies their states from and to Settings. The table of labels,
 * the pointers from Members and m_boxes are matched by index alone, so a new or moved entry must
 * change in all three. The caller fills Settings before the dialog is initialized and reads it
 * after OK; without OK it stays unchanged.
 */
#include "common/ui/EinstellungenStatistikenDlg.h"

#include "common/ui/ControlIds.h"

#include <QCheckBox>
#include <QVBoxLayout>

namespace {

struct Box
{
    int id;
    const char* text;
};
// In the order of the settings' members: logo, compliance share, empty columns, Print00..09.
const Box kBoxes[13] = {
    {1580, "Firmenlogo drucken"},
    {1581, "Anforderungsgerechte Prüfungen (%) drucken"},
    {1582, "Leere Spalten in der Statistik ausgeben:"},
    {1570, "Mittelwert ausgeben"},
    {1571, "Standardabweichung ausgeben"},
    {1572, "Variationskoeffizient ausgeben"},
    {1573, "Werktyp. Sieblinie ausgeben"},
    {1574, "Sollwerte ausgeben"},
    {1575, "Minimum ausgeben"},
    {1576, "Maximum ausgeben"},
    {1577, "Streuung  ausgeben"},
    {1578, "5% Quantil ausgeben (nur sinnvoll bei mindestens 20 Prüfnummern)"},
    {1579, "10% Quantil ausgeben (nur sinnvoll bei mindestens 10 Prüfnummern)"},
};

// Gives the settings as one indexable row of pointers into s, valid while s lives. Print must have
// ten elements: Print[0] goes to place 3 and Print[9] to place 12, the last.
std::array<bool*, 13> Members(StatisticsPrintSettings& s)
{
    std::array<bool*, 13> members{&s.CompanyLogo, &s.ComplianceShare, &s.EmptyColumns};
    for (size_t i = 0; i < s.Print.size(); ++i)
        members[3 + i] = &s.Print[i];
    return members;
}

} // namespace

CEinstellungenStatistikenDlg::CEinstellungenStatistikenDlg(QWidget* parent) : CqlDialog(kTemplateId, parent)
{
    setWindowTitle(QStringLiteral("Einstellungen für die Statistiken"));
    auto* layout = new QVBoxLayout(this);
    for (size_t i = 0; i < m_boxes.size(); ++i) {
        // The labels are UTF-8 with umlauts. The dialog is the parent and deletes the boxes.
        m_boxes[i] = new QCheckBox(QString::fromUtf8(kBoxes[i].text), this);
        ControlIds::Set(m_boxes[i], kBoxes[i].id);
        layout->addWidget(m_boxes[i]);
        // Sets the three general options apart from the Print values.
        if (i == 2)
            layout->addSpacing(8);
    }
    layout->addLayout(MakeOkCancelRow());
}

CEinstellungenStatistikenDlg::~CEinstellungenStatistikenDlg() = default;

bool CEinstellungenStatistikenDlg::OnInitDialog()
{
    CqlDialog::OnInitDialog();
    const std::array<bool*, 13> members = Members(Settings);
    for (size_t i = 0; i < m_boxes.size(); ++i)
        m_boxes[i]->setChecked(*members[i]);
    return true;
}

void CEinstellungenStatistikenDlg::OnOK()
{
    // Settings is written only here, before the base class handles OK.
    const std::array<bool*, 13> members = Members(Settings);
    for (size_t i = 0; i < m_boxes.size(); ++i)
        *members[i] = m_boxes[i]->isChecked();
    CqlDialog::OnOK();
}
