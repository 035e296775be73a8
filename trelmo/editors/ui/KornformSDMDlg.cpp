/*
 * Builds a table with one line per fraction, a sum line and a result line for the shape index, and
 * shows a verdict for each fraction and for the index. Most cells are tied to strings of the
 * model; the limits are tied to strings held by the dialog, which ToControls fills before the base
 * class copies them to the fields. ShowEvaluation then turns the model's flags into faces.
 * ControlId gives the cells their ids, so construction and later access by id agree.
 */
#include "trelmo/editors/ui/KornformSDMDlg.h"

#include "common/ui/ControlIds.h"
#include "trelmo/editors/EditorFlags.h"
#include "trelmo/editors/KornformSDMModel.h"
#include "trelmo/editors/ui/VerdictFaces.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// Row 0 has the ids the dialog always had; the other rows and the sum row follow in a block
// of sixteen per column.
constexpr int kFirstRowIds[CKornformSDMDlg::ColumnCount] = {1189, 1243, 1213, 1069, 1076, 1078,
                                                            1075, 1077, 1600, 1079, 1106, 1105};
constexpr int kRowBlock = 1700;

} // namespace

// Column 3 in row 2 gives 1700 + 48 + 2 = 1750. The row must not exceed 15, the sum row: column 0
// in row 17 would give 1717, which already belongs to column 1 in row 1.
int CKornformSDMDlg::ControlId(int column, int row)
{
    return row == 0 ? kFirstRowIds[column] : kRowBlock + 16 * column + row;
}

CKornformSDMDlg::CKornformSDMDlg(KornformSDMModel& model, QWidget* parent)
    : CEditorDlg(kTemplateId, model, parent), m_shape(model)
{
    setWindowTitle(QStringLiteral("Kornform"));
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(2);
    const char* headings[] = {"Korn-\nfraktion\n[mm]",
                              "Rückstand auf den\nSieben der\nKorngrößenvert.\n[g]",
                              "Mindestmenge\nder Probe\n(nur informativ)",
                              "schlecht\n[g]",
                              "gut\n[g]",
                              "Summe\n[g]",
                              "SIi\n[%]",
                              "Vi\n[%]",
                              "SIi*Vi\n[%²]",
                              "Soll\nschlecht\ngeformt\n[%]"};
    // Limit is the last column with a heading; the verdict column to its right has none.
    for (int c = 0; c < Limit + 1; ++c) {
        QLabel* label = MakeLabel(3000 + c, QString::fromUtf8(headings[c]));
        label->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        grid->addWidget(label, 0, c);
    }
    for (int r = 0; r < KornformSDMModel::kRows; ++r) {
        // The cells receive addresses inside this row, so the model's rows have to stay where they
        // are in memory while the dialog exists.
        KornformSDMModel::Row& row = model.Rows[static_cast<size_t>(r)];
        const struct
        {
            int column;
            std::string* text;
            EditKind kind;
        } cells[] = {
            {Fraction, &row.Fraction, EditKind::Result},
            {Retained, &row.Retained, EditKind::Result},
            {Minimum, &row.Minimum, EditKind::Text},
            {Bad, &row.Bad, EditKind::Input},
            {Good, &row.Good, EditKind::Input},
            {Sum, &row.Sum, EditKind::Result},
            {Index, &row.Index, EditKind::Result},
            {Share, &row.Share, EditKind::Result},
            {Product, &row.Product, EditKind::Result},
            {Limit, &m_rowLimits[static_cast<size_t>(r)], EditKind::Result},
        };
        for (const auto& cell : cells) {
            QLineEdit* edit = MakeEdit(ControlId(cell.column, r), cell.text, cell.kind);
            edit->setFixedWidth(cell.column == Minimum ? 110 : cell.column == Retained ? 90 : 64);
            grid->addWidget(edit, r + 1, cell.column);
        }
        // One widget shows either face and carries both ids. It sits in the grid column NotMet;
        // Met serves only to form the second id and has no grid column.
        m_rowFaces[static_cast<size_t>(r)] = new CVerdictFaces(ControlId(NotMet, r), ControlId(Met, r), this);
        grid->addWidget(m_rowFaces[static_cast<size_t>(r)], r + 1, NotMet);
    }
    const struct
    {
        int column;
        std::string* text;
    } sums[] = {{Retained, &model.RetainedSum}, {Bad, &model.BadSum},     {Good, &model.GoodSum},
                {Sum, &model.SumSum},           {Share, &model.ShareSum}, {Product, &model.ProductSum}};
    const int sumLine = KornformSDMModel::kRows + 1;
    grid->addWidget(MakeLabel(3020, QStringLiteral("Summe:")), sumLine, Fraction);
    for (const auto& sum : sums) {
        QLineEdit* edit = MakeEdit(ControlId(sum.column, kSumRow), sum.text, EditKind::Result);
        edit->setFixedWidth(sum.column == Retained ? 90 : 64);
        grid->addWidget(edit, sumLine, sum.column);
    }

    auto* result = new QHBoxLayout;
    result->addWidget(MakeLabel(3021, QStringLiteral("Kornformkennzahl SI [%]:")));
    QLineEdit* index = MakeEdit(IdShapeIndex, &model.ShapeIndex, EditKind::Result);
    index->setFixedWidth(70);
    result->addWidget(index);
    m_indexFaces = new CVerdictFaces(IdIndexNotMet, IdIndexMet, this);
    result->addWidget(m_indexFaces);
    result->addSpacing(16);
    result->addWidget(MakeLabel(3022, QStringLiteral("Soll:")));
    QLineEdit* limit = MakeEdit(IdLimit, &m_limit, EditKind::Result);
    limit->setFixedWidth(70);
    result->addWidget(limit);
    result->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(6);
    layout->addLayout(result);
    layout->addSpacing(6);
    layout->addLayout(MakeOkCancelRow());
}

bool CKornformSDMDlg::OnInitDialog()
{
    CEditorDlg::OnInitDialog();
    // A fraction without retained mass takes no input.
    for (int r = 0; r < KornformSDMModel::kRows; ++r) {
        // The state is read once, when the dialog opens; nothing in this class switches the fields
        // again later.
        const bool enabled = m_shape.Rows[static_cast<size_t>(r)].Enabled();
        for (int column : {Minimum, Bad, Good})
            EnableItem(ControlId(column, r), enabled);
    }
    return true;
}

void CKornformSDMDlg::ToControls()
{
    // The limit strings have to be filled before the base call, which brings the bound strings
    // into the fields. Afterwards the fields would still show the previous contents. Rows that
    // take no input get an empty limit.
    m_limit = m_shape.LimitDisplay();
    for (int r = 0; r < KornformSDMModel::kRows; ++r)
        m_rowLimits[static_cast<size_t>(r)] = m_shape.Rows[static_cast<size_t>(r)].Enabled() ? m_limit : std::string();
    CEditorDlg::ToControls();
}

void CKornformSDMDlg::ShowEvaluation()
{
    for (int r = 0; r < KornformSDMModel::kRows; ++r) {
        // A flag of 1 means met and 0 not met; any other value shows no verdict for the row.
        const int flag = m_shape.Rows[static_cast<size_t>(r)].Flag;
        m_rowFaces[static_cast<size_t>(r)]->Show(flag == 1 ? EvalMet : flag == 0 ? EvalNotMet : EvalNone);
    }
    m_indexFaces->Show(m_shape.Evaluation);
}
