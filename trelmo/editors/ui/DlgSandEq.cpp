/*
 * Shows two samples with their results and mean, the limit, the last suitability test and a
 * coloured light. Sample values and results are edits bound to the model, which the base dialog
 * fills and reads. Comparison, limit, suitability value and date are unbound displays that
 * ToControls fills here. After each recalculation the base calls ToControls and then
 * ShowEvaluation, which sets the light and the warning line.
 */
#include "trelmo/editors/ui/DlgSandEq.h"

#include "common/ui/ControlIds.h"
#include "common/ui/DialogTools.h"
#include "common/ui/Label.h"
#include "trelmo/editors/EditorFlags.h"
#include "trelmo/editors/SandEqModel.h"

#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// Made without MakeEdit, so the field has no binding: the base neither fills it nor reads it back.
QLineEdit* MakeDisplay(QWidget* parent, int id)
{
    auto* edit = new QLineEdit(parent);
    ControlIds::Set(edit, id);
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::NoFocus);
    edit->setAlignment(Qt::AlignCenter);
    edit->setMinimumWidth(70);
    return edit;
}

} // namespace

CDlgSandEq::CDlgSandEq(SandEqModel& model, QWidget* parent) : CEditorDlg(kTemplateId, model, parent), m_sandEq(model)
{
    setWindowTitle(QString::fromUtf8("Sandäquivalent"));
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    AddHeadings(grid, {{3001, "h1 [cm]", 1}, {3002, "h2 [cm]", 2}, {3003, "h2 / h1 [%]", 3}});
    const struct
    {
        int labelId;
        const char* label;
        int h1, h2, result;
    } samples[] = {
        {3004, "Probe 1:", IdH1First, IdH2First, IdResultFirst},
        {3005, "Probe 2:", IdH1Second, IdH2Second, IdResultSecond},
    };
    // The index s selects the model's array element and the grid row s + 1, since row 0 holds the
    // headings: sample 0 stands in row 1 with the ids 1558 to 1560.
    for (int s = 0; s < 2; ++s) {
        grid->addWidget(MakeLabel(samples[s].labelId, QString::fromUtf8(samples[s].label)), s + 1, 0);
        grid->addWidget(MakeEdit(samples[s].h1, &model.H1[s], EditKind::Input), s + 1, 1);
        grid->addWidget(MakeEdit(samples[s].h2, &model.H2[s], EditKind::Input), s + 1, 2);
        grid->addWidget(MakeEdit(samples[s].result, &model.Result[s], EditKind::Result), s + 1, 3);
    }
    grid->addWidget(MakeLabel(3006, QStringLiteral("Mittelwert")), 3, 0, 1, 3, Qt::AlignRight);
    grid->addWidget(MakeEdit(IdMean, &model.Mean, EditKind::Result), 3, 3);
    // MakeStatusLabel assigns the id 1260; this template uses 1569, set right after. StatusLabel()
    // still finds the label, because the base keeps the pointer.
    CLabel* status = MakeStatusLabel();
    ControlIds::Set(status, IdStatus);
    status->setFixedSize(32, 24);
    grid->addWidget(status, 3, 4);

    auto* requirement = new QHBoxLayout;
    requirement->addWidget(MakeLabel(3007, QStringLiteral("Sollwerte:")));
    m_comparison = MakeDisplay(this, IdComparison);
    m_comparison->setMaximumWidth(50);
    requirement->addWidget(m_comparison);
    m_limit = MakeDisplay(this, IdLimit);
    requirement->addWidget(m_limit);
    requirement->addStretch();

    auto* suitability = new QHBoxLayout;
    suitability->addWidget(MakeLabel(3008, QString::fromUtf8("Letzte Eignungsprüfung [%]")));
    m_suitability = MakeDisplay(this, IdSuitability);
    suitability->addWidget(m_suitability);
    suitability->addWidget(MakeLabel(3009, QStringLiteral("vom:")));
    // The date belongs to the material definition and is not stored with the test: shown only.
    m_date = MakeDisplay(this, IdSuitabilityDate);
    // Measures a text of the same form as the dd.MM.yyyy output in the field's own font, plus 16
    // pixels of room, so that a full date is not cut off.
    m_date->setMinimumWidth(m_date->fontMetrics().horizontalAdvance(QStringLiteral("00.00.0000")) + 16);
    suitability->addWidget(m_date);
    suitability->addStretch();

    m_warning = MakeLabel(IdWarning, QString::fromUtf8("Zu große Abweichung vom Wert der Eignungsprüfung!"));
    m_warning->setStyleSheet(QStringLiteral("color: #c00000; font-weight: bold;"));
    // Hidden until ShowEvaluation has a model flag to show.
    m_warning->setVisible(false);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(6);
    layout->addLayout(requirement);
    layout->addLayout(suitability);
    layout->addWidget(m_warning);
    layout->addSpacing(8);
    layout->addLayout(MakeOkCancelRow());
}

void CDlgSandEq::ToControls()
{
    // The base call covers the bound edits only; the four displays follow by hand.
    CEditorDlg::ToControls();
    m_comparison->setText(ToQ(m_sandEq.ComparisonText()));
    m_limit->setText(ToQ(m_sandEq.Limit));
    m_suitability->setText(ToQ(m_sandEq.SuitabilityValue));
    int day = 0;
    int month = 0;
    int year = 0;
    // A default QDate is invalid. If the model has no date parts, or they form no real day such as
    // 31.02., the field stays empty.
    QDate date;
    if (m_sandEq.SuitabilityDateParts(day, month, year))
        date = QDate(year, month, day);
    m_date->setText(date.isValid() ? date.toString(QStringLiteral("dd.MM.yyyy")) : QString());
}

void CDlgSandEq::ShowEvaluation()
{
    // Replaces the base mapping because this model has a third verdict, shown dark green. An
    // evaluation that matches none of the three stays neutral.
    LabelLight light = LabelLight::Neutral;
    if (m_sandEq.Evaluation == EvalMet)
        light = LabelLight::Green;
    else if (m_sandEq.Evaluation == EvalNotMet)
        light = LabelLight::Red;
    else if (m_sandEq.Evaluation == SandEqModel::EvalMetSuitabilityFailed)
        light = LabelLight::DarkGreen;
    StatusLabel()->SetStatus(light);
    StatusLabel()->update();
    // Follows its own model flag, not the light, and disappears again once the flag is cleared.
    m_warning->setVisible(m_sandEq.Warning);
}
