/*
 * Lets the user pick or type a colour, compare it with the reference solution and read the
 * conclusion the model draws from both. The constructor builds the controls without filling them;
 * ToControls shows the model's values and FromControls takes the user's entries back, each after
 * the base class has done its own part. The conclusion goes one way, from model to label.
 */
#include "trelmo/editors/ui/OrganUrsprungSDMDlg.h"

#include "common/ui/ControlIds.h"
#include "common/ui/DialogTools.h"
#include "trelmo/editors/OrganUrsprungSDMModel.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

COrganUrsprungSDMDlg::COrganUrsprungSDMDlg(OrganUrsprungSDMModel& model, QWidget* parent)
    : CEditorDlg(kTemplateId, model, parent), m_organ(model)
{
    setWindowTitle(QString::fromUtf8("Stoffe organischen Ursprungs (Fein verteilte Stoffe)"));
    m_colour = new QComboBox(this);
    ControlIds::Set(m_colour, IdColour);
    // The two entries are suggestions: any other colour can be typed, and NoInsert keeps typed
    // text from being added to the list.
    m_colour->setEditable(true);
    m_colour->setInsertPolicy(QComboBox::NoInsert);
    m_colour->setMinimumWidth(220);
    for (int n = 0; n < 2; ++n)
        m_colour->addItem(ToQ(OrganUrsprungSDMModel::ColourEntry(n)));

    m_lighter = new QRadioButton(QString::fromUtf8("heller als Farbbezugslösung"), this);
    ControlIds::Set(m_lighter, IdLighter);
    m_darker = new QRadioButton(QString::fromUtf8("dunkler als Farbbezugslösung"), this);
    ControlIds::Set(m_darker, IdDarker);
    // The button ids are the model's Comparison values. idClicked reports user clicks and not
    // setChecked, so the refresh in ToControls does not start another recalculation.
    auto* group = new QButtonGroup(this);
    group->addButton(m_lighter, OrganUrsprungSDMModel::Lighter);
    group->addButton(m_darker, OrganUrsprungSDMModel::Darker);
    // A click shows the conclusion at once.
    connect(group, &QButtonGroup::idClicked, this, [this] { Recalculate(); });

    m_conclusion = MakeLabel(IdConclusion, QString());
    m_conclusion->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_conclusion->setMinimumWidth(360);
    m_conclusion->setWordWrap(true);

    auto* grid = new QGridLayout;
    grid->addWidget(MakeLabel(3000, QString::fromUtf8("Färbung der überstehenden Flüssigkeit:")), 0, 0, 1, 2);
    grid->addWidget(MakeLabel(3002, QStringLiteral("Farbe:")), 1, 0);
    grid->addWidget(m_colour, 1, 1);
    grid->addWidget(m_lighter, 2, 1);
    grid->addWidget(m_darker, 3, 1);
    grid->addWidget(MakeLabel(3001, QStringLiteral("also:")), 4, 0);
    grid->addWidget(m_conclusion, 4, 1);

    LayOutAboveOkRow(grid);
}

void COrganUrsprungSDMDlg::ToControls()
{
    CEditorDlg::ToControls();
    m_colour->setCurrentText(ToQ(m_organ.Colour));
    // The group is exclusive, so Qt ignores setChecked(false) on the checked button. Going from
    // lighter to darker, this line changes nothing and the next one checks darker, which clears
    // lighter.
    m_lighter->setChecked(m_organ.Comparison == OrganUrsprungSDMModel::Lighter);
    m_darker->setChecked(m_organ.Comparison == OrganUrsprungSDMModel::Darker);
    m_conclusion->setText(ToQ(m_organ.Conclusion()));
}

void COrganUrsprungSDMDlg::FromControls()
{
    CEditorDlg::FromControls();
    m_organ.Colour = m_colour->currentText().toStdString();
    // With neither button checked, Lighter is stored.
    m_organ.Comparison = m_darker->isChecked() ? OrganUrsprungSDMModel::Darker : OrganUrsprungSDMModel::Lighter;
}
