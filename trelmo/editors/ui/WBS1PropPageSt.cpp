/*
 * Collects the length and thickness of each stone in a grid, together with a shape category and
 * its requirement, and shows the ratio, verdict and totals that the model's Shape works out.
 * Everything passes through UpdateShapeSummary, which reads all inputs into Shape, lets it compute
 * and writes inputs and results back. It runs after a cell edit, a move to another cell, a
 * category choice, the requirement losing focus and on apply. Until then the changes stay in
 * Shape; OnApply has Shape.Save put them into the model's ValueText.
 */
#include "trelmo/editors/ui/WBS1PropPageSt.h"
#include "common/StoredText.h"

#include "common/ui/ControlIds.h"
#include "common/ui/DialogTools.h"
#include "common/ui/QlGridCtrl.h"
#include "common/ui/TypedNumberField.h"
#include "trelmo/editors/WbsSizeModel.h"
#include "common/ProgramWordTextIds.h"
#include "common/Translate.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <string>
#include <vector>

namespace {
QLabel* Heading(QWidget* parent, int id, const char* text)
{
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    ControlIds::Set(label, id);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// The typed lengths and thicknesses of every stone.
std::vector<std::string> StoneValues(const WbsShapeModel& shape)
{
    // Copies, lengths first and then thicknesses, so that a list taken before an update can be
    // compared with one taken after it.
    std::vector<std::string> values(shape.Length, shape.Length + WbsShapeModel::kStones);
    values.insert(values.end(), shape.Thickness, shape.Thickness + WbsShapeModel::kStones);
    return values;
}

QLabel* Sunken(QWidget* parent, int id)
{
    auto* label = new QLabel(parent);
    ControlIds::Set(label, id);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setAlignment(Qt::AlignCenter);
    label->setMinimumSize(70, 24);
    return label;
}
} // namespace

CWBS1PropPageSt::CWBS1PropPageSt(WbsSizeModel& model, QWidget* parent)
    : CqlPropertyPage(kTemplateId, parent), m_model(model)
{
    m_grid = new CQlGridCtrl(this);
    ControlIds::Set(m_grid, IdGrid);
    m_grid->setMinimumWidth(380);
    connect(m_grid, &CQlGridCtrl::EndLabelEdit, this, [this] {
        // A cell left unchanged, or refused, changes nothing to apply.
        const WbsShapeModel& shape = m_model.Shape;
        // The old values have to be copied before the update overwrites them. Typing 40 over a
        // length of 35 makes the lists differ and marks the page; a text that is no number leaves
        // 35, and the lists are equal.
        const std::vector<std::string> before = StoneValues(shape);
        UpdateShapeSummary();
        if (StoneValues(shape) != before)
            SetModified();
    });
    connect(m_grid, &QTableWidget::currentCellChanged, this, [this] { UpdateShapeSummary(); });

    auto* categoryLabel = new QLabel(QStringLiteral("Kategorie Steinform:"), this);
    ControlIds::Set(categoryLabel, 3000);
    m_category = new QComboBox(this);
    ControlIds::Set(m_category, IdCategory);
    auto* requirementLabel = new QLabel(QStringLiteral("Anforderung schlecht geform <= [%] "), this);
    ControlIds::Set(requirementLabel, 3001);
    m_requirement = new QLineEdit(this);
    ControlIds::Set(m_requirement, IdRequirement);
    m_requirement->setAlignment(Qt::AlignRight);
    m_requirement->setFixedWidth(70);
    m_requirement->installEventFilter(this);
    CTypedNumberField::Attach(m_requirement);
    connect(m_requirement, &QLineEdit::textEdited, this, [this] { SetModified(); });

    m_valid = Sunken(this, IdValidCount);
    m_bad = Sunken(this, IdBadCount);
    m_share = Sunken(this, IdBadShare);
    m_required = Sunken(this, IdRequired);
    m_verdict = Sunken(this, IdVerdict);
    auto* summary = new QGridLayout;
    summary->addWidget(Heading(this, 3007, "Anzahl gültige\nWerte"), 0, 0, 2, 1);
    summary->addWidget(Heading(this, 3002, "Schlecht geformt"), 0, 1, 1, 2);
    summary->addWidget(Heading(this, 3003, "Anzahl"), 1, 1);
    summary->addWidget(Heading(this, 3004, "[%]"), 1, 2);
    summary->addWidget(Heading(this, 3005, "Sollwert [%]"), 0, 3, 2, 1);
    summary->addWidget(Heading(this, 3006, "Anf.\nerfüllt"), 0, 4, 2, 1);
    summary->addWidget(m_valid, 2, 0);
    summary->addWidget(m_bad, 2, 1);
    summary->addWidget(m_share, 2, 2);
    summary->addWidget(m_required, 2, 3);
    summary->addWidget(m_verdict, 2, 4);

    auto* right = new QVBoxLayout;
    auto* categoryRow = new QHBoxLayout;
    categoryRow->addWidget(categoryLabel);
    categoryRow->addWidget(m_category, 1);
    right->addLayout(categoryRow);
    auto* requirementRow = new QHBoxLayout;
    requirementRow->addWidget(requirementLabel);
    requirementRow->addWidget(m_requirement);
    right->addLayout(requirementRow);
    right->addSpacing(12);
    right->addLayout(summary);
    right->addStretch(1);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_grid, 1);
    layout->addLayout(right);
}

bool CWBS1PropPageSt::OnInitDialog()
{
    m_grid->InitLayout(5, kFixedRows + WbsShapeModel::kStones, kFixedRows);
    // Each tab starts the next column, so column 1 reads "Länge" over "[cm]"; TakeCell builds the
    // field's name from these two rows.
    m_grid->SetHeaderTexts({50, 70, 70, 70, 85},
                           {TranslatedText(kTextShapeHeadTop, "Stein-Nr.\tLänge\tDicke\tLänge /\tSchlecht"),
                            TranslatedText(kTextShapeHeadBottom, "\t[cm]\t[cm]\tDicke\tgeformt")});
    WbsShapeModel& shape = m_model.Shape;
    for (int i = 0; i < WbsShapeModel::kStones; ++i) {
        // Stone 0 stands in row 2, below the two heading rows, and is numbered 1.
        const int row = kFixedRows + i;
        m_grid->SetCellText(row, 0, std::to_string(i + 1));
        m_grid->SetCellText(row, 1, shape.Length[i]);
        m_grid->SetCellText(row, 2, shape.Thickness[i]);
        m_grid->SetCellReadOnly(row, 3, false);
        m_grid->SetCellReadOnly(row, 4, false);
        for (int column = 0; column < 5; ++column) {
            if (QTableWidgetItem* item = m_grid->item(row, column))
                item->setTextAlignment(column == 4 ? Qt::AlignCenter : (Qt::AlignRight | Qt::AlignVCenter));
        }
    }
    CqlPropertyPage::OnInitDialog();
    // The position in the list is the category number in Shape, so the items have to be added in
    // the model's order.
    for (int c = 0; c < WbsShapeModel::kCategories; ++c)
        m_category->addItem(c == 2 ? ToQ(kTextShapeDeclared.Text())
                                   : QString::fromUtf8(WbsShapeModel::CategoryText(c)));
    m_category->setCurrentIndex(shape.Category);
    m_requirement->setText(ToQ(shape.Requirement));
    connect(m_category, &QComboBox::activated, this, [this] { UpdateShapeSummary(); });
    // Runs last because it reads the grid, the category and the requirement back into Shape, and
    // all three have to hold the stored values by then.
    UpdateShapeSummary();
    return true;
}

bool CWBS1PropPageSt::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_requirement && event->type() == QEvent::FocusOut)
        UpdateShapeSummary();
    return CqlPropertyPage::eventFilter(watched, event);
}

void CWBS1PropPageSt::SetStatic(QLabel* label, const std::string& text)
{
    const QString shown = ToQ(text);
    // The summary runs after every cell move, so a label whose text is the same is left alone.
    if (label->text() != shown)
        label->setText(shown);
}

void CWBS1PropPageSt::TakeCell(int stone, int column, std::string& value)
{
    // Stone 11 is in row 13; with column 1 the name joins "Stein-Nr.", the row's "12", "Länge" and
    // "[cm]".
    const int row = kFixedRows + stone;
    const std::string typed = m_grid->GetCellText(row, column);
    // Named as the table shows it: "Stein-Nr. 12 – Länge [cm]".
    const std::string name = m_grid->GetCellText(0, 0) + " " + m_grid->GetCellText(row, 0) + " \u2013 "
        + m_grid->GetCellText(0, column) + " " + m_grid->GetCellText(1, column);
    // A refused text leaves value as it was, and UpdateShapeSummary then writes that value back
    // over the text in the cell.
    if (CTypedNumberField::TakeText(typed, value, TypedNumber::Field(), name, window()))
        value = typed;
}

void CWBS1PropPageSt::UpdateShapeSummary()
{
    // The grid can signal while OnInitDialog is still filling the controls; reading them then
    // would put half-filled input into Shape.
    if (!IsInitialised())
        return;
    WbsShapeModel& shape = m_model.Shape;
    for (int i = 0; i < WbsShapeModel::kStones; ++i) {
        TakeCell(i, 1, shape.Length[i]);
        TakeCell(i, 2, shape.Thickness[i]);
    }
    shape.Category = m_category->currentIndex();
    if (CTypedNumberField::Take(m_requirement))
        shape.Requirement = FromQ(m_requirement->text());
    shape.UpdateSummary();
    for (int i = 0; i < WbsShapeModel::kStones; ++i) {
        const int row = kFixedRows + i;
        m_grid->SetCellText(row, 1, shape.Length[i]);
        m_grid->SetCellText(row, 2, shape.Thickness[i]);
        // Columns 3 and 4 are output only: they are written here and not read into Shape.
        m_grid->SetCellText(row, 3, shape.Ratio[i]);
        m_grid->SetCellText(row, 4, shape.Bad[i]);
    }
    m_requirement->setText(ToQ(shape.Requirement));
    // Whether the requirement can be typed is asked anew on each update, since the category may
    // have changed just above.
    m_requirement->setEnabled(shape.RequirementEditable());
    SetStatic(m_valid, std::to_string(shape.ValidCount));
    SetStatic(m_bad, std::to_string(shape.BadCount));
    SetStatic(m_share, shape.BadShare);
    SetStatic(m_required, shape.Requirement);
    SetStatic(m_verdict, shape.Verdict);
}

bool CWBS1PropPageSt::OnApply()
{
    // Reads the controls once more, so that Shape holds what they show before it is saved; a
    // refused value does not stop the apply.
    UpdateShapeSummary();
    m_model.Shape.Save(m_model.ValueText);
    return true;
}
