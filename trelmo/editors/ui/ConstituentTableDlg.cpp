/*
 * Gives derived dialogs the pieces of a three-column table: headings, constituent rows and a sum
 * row. The derived class chooses the row numbers. All edits are bound through MakeEdit, so the
 * base dialog's transfer and recalculation cover them without further code.
 */
#include "trelmo/editors/ui/ConstituentTableDlg.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

CConstituentTableDlg::CConstituentTableDlg(int templateId, EditorModel& model, QWidget* parent)
    : CEditorDlg(templateId, model, parent)
{
}

QGridLayout* CConstituentTableDlg::MakeTableGrid(std::initializer_list<Heading> headings)
{
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(2);
    AddHeadings(grid, headings);
    return grid;
}

// The row's nameKind decides whether the name can be typed; the mass is always an Input and the
// share always a Result.
QLineEdit* CConstituentTableDlg::AddConstituentRow(QGridLayout* grid, int r, const ConstituentRow& row)
{
    QLineEdit* name = MakeEdit(row.nameId, row.name, row.nameKind, Qt::AlignLeft);
    grid->addWidget(name, r, 0);
    QLineEdit* mass = MakeEdit(row.massId, row.mass, EditKind::Input);
    mass->setFixedWidth(90);
    grid->addWidget(mass, r, 1);
    QLineEdit* share = MakeEdit(row.shareId, row.share, EditKind::Result);
    share->setFixedWidth(90);
    grid->addWidget(share, r, 2);
    return name;
}

void CConstituentTableDlg::AddSumRow(QGridLayout* grid, int line, int massId, std::string* mass, int shareId,
                                     std::string* share)
{
    grid->addWidget(MakeLabel(3003, QStringLiteral("Summe:")), line, 0, Qt::AlignRight);
    const struct
    {
        int id;
        std::string* member;
    } totals[] = {{massId, mass}, {shareId, share}};
    // Column 0 holds the label, so the mass total lands in column 1 and the share total in column
    // 2, as in AddConstituentRow.
    int column = 1;
    for (const auto& t : totals) {
        QLineEdit* total = MakeEdit(t.id, t.member, EditKind::Result);
        total->setFixedWidth(90);
        grid->addWidget(total, line, column++);
    }
}
