/*
 * Shows the settings in Values as three two-way radio choices and a check box and takes the user's
 * answers back. The constructor builds the controls, OnInitDialog copies Values into them, and
 * OnOK copies them into Values again. Values therefore has to be filled before the dialog is
 * initialised and read after OK. The position of a radio button within its group is the stored
 * number itself, so no table maps one to the other.
 */
#include "trelmo/ui/EinstellungenDlg.h"

#include "common/ui/ControlIds.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The group id of a button is its place in the table, not its control id: picking the second of
// {1028, 1029} makes checkedId() return 1. Swapping two entries would change what the stored
// numbers mean.
QButtonGroup* MakeChoice(QWidget* parent, QBoxLayout* into, const std::pair<int, const char*> (&buttons)[2])
{
    auto* group = new QButtonGroup(parent);
    for (int i = 0; i < 2; ++i) {
        auto* button = new QRadioButton(QString::fromUtf8(buttons[i].second), parent);
        ControlIds::Set(button, buttons[i].first);
        group->addButton(button, i);
        into->addWidget(button);
    }
    return group;
}

// Captions and labels carry ids of their own so that the language file can translate them.
template <class Control>
Control* WithId(Control* control, int id)
{
    ControlIds::Set(control, id);
    return control;
}

void Check(QButtonGroup* group, int value)
{
    if (QAbstractButton* button = group->button(value)) {
        button->setChecked(true);
        return;
    }
    // A value outside the choices leaves both unchecked.
    group->setExclusive(false);
    // An exclusive group does not let its checked button be unchecked, so the clearing works only
    // between the two setExclusive calls.
    for (QAbstractButton* button : group->buttons())
        button->setChecked(false);
    group->setExclusive(true);
}

} // namespace

CEinstellungenDlg::CEinstellungenDlg(QWidget* parent) : CqlDialog(kTemplateId, parent)
{
    setWindowTitle(QStringLiteral("Einstellungen für neue Prüfnummern"));
    auto* sieving = WithId(new QGroupBox(QStringLiteral("Siebung"), this), 3000);
    auto* sievingLayout = new QVBoxLayout(sieving);
    auto* curveRow = new QHBoxLayout;
    curveRow->addWidget(WithId(new QLabel(QStringLiteral("Kurvenverlauf:"), sieving), 3001));
    m_curve = MakeChoice(sieving, curveRow, {{1028, "stetig"}, {1029, "als Polygonzug"}});
    curveRow->addStretch(1);
    sievingLayout->addLayout(curveRow);
    sievingLayout->addWidget(WithId(new QLabel(QStringLiteral("Art der Siebung:"), sieving), 3002));
    auto* kindColumn = new QVBoxLayout;
    // 1027 stands before 1026, so dry sieving is stored as 0 and wet sieving as 1, against the
    // order of the control ids.
    m_sieving = MakeChoice(sieving, kindColumn,
                           {{1027, "Trockensiebung\nggf. mit Ausweisung eines Siebverlustes"},
                            {1026, "Nasssiebung\nmit Berechung der abschlämmbaren Bestandteile"}});
    sievingLayout->addLayout(kindColumn);

    auto* entry = WithId(new QGroupBox(QStringLiteral("Art der Auswaageneingabe"), this), 3003);
    auto* entryLayout = new QVBoxLayout(entry);
    m_totals = new QCheckBox(QStringLiteral("erfolgt im Summenmodus"), entry);
    ControlIds::Set(m_totals, 1039);
    entryLayout->addWidget(m_totals);

    auto* crushed = WithId(new QGroupBox(QStringLiteral("Bruchflächigkeit"), this), 3004);
    auto* crushedLayout = new QHBoxLayout(crushed);
    m_crushed =
        MakeChoice(crushed, crushedLayout, {{1030, "mit einer Kornklasse"}, {1031, "mit mehreren Kornklassen"}});

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(sieving);
    layout->addWidget(entry);
    layout->addWidget(crushed);
    layout->addLayout(MakeOkCancelRow());
}

CEinstellungenDlg::~CEinstellungenDlg() = default;

bool CEinstellungenDlg::OnInitDialog()
{
    CqlDialog::OnInitDialog();
    Check(m_curve, Values.CurveKind);
    Check(m_sieving, Values.DryWet);
    // A number other than 0 ticks the box, but OnOK writes only 0 or 1, so a 5 comes back as 1.
    m_totals->setChecked(Values.RunningTotals != 0);
    Check(m_crushed, Values.CrushedMode);
    return true;
}

// checkedId() is -1 while no button is checked. A stored 7, which OnInitDialog cannot show, thus
// survives OK unless the user picks a button.
void CEinstellungenDlg::OnOK()
{
    // An unchecked group keeps its value.
    if (m_curve->checkedId() >= 0)
        Values.CurveKind = m_curve->checkedId();
    if (m_sieving->checkedId() >= 0)
        Values.DryWet = m_sieving->checkedId();
    Values.RunningTotals = m_totals->isChecked() ? 1 : 0;
    if (m_crushed->checkedId() >= 0)
        Values.CrushedMode = m_crushed->checkedId();
    // The base call comes last, so that Values is complete when the dialog ends.
    CqlDialog::OnOK();
}
