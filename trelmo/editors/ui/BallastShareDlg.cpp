/*
 * Builds an editor with two mass columns over two grain classes and a sum row, then a line with
 * the share, the verdict faces and the requirement. The Layout supplies the ids, headings and the
 * optional slot column, so one constructor serves differently numbered templates. The edits are
 * bound to the strings of the BallastShareModel, and the base dialog moves texts between the two
 * and recalculates. The overrides add what the base does not know: the requirement text before the
 * transfer and the faces after it.
 */
#include "trelmo/editors/ui/BallastShareDlg.h"

#include "common/platform/MessageBoxHandler.h"
#include "common/ui/ControlIds.h"
#include "common/ui/DialogTools.h"
#include "trelmo/editors/BallastShareModel.h"
#include "trelmo/editors/ui/VerdictFaces.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CBallastShareDlg::CBallastShareDlg(int templateId, const Layout& layout, BallastShareModel& model,
                                   const CVersuch* record, QWidget* parent)
    : CEditorDlg(templateId, model, parent), m_share(model), m_record(record)
{
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    // Headings and labels carry ids so that the language file translates them.
    int column = 0;
    // One counter gives both the grid column and the id. With the slot column the total heading is
    // 3002 in column 2; without it the same heading is 3001 in column 1.
    const auto heading = [&](const char* text) {
        QLabel* label = MakeLabel(3000 + column, QString::fromUtf8(text));
        label->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        grid->addWidget(label, 0, column++);
    };
    heading("Kornklasse\n[mm]");
    if (layout.slotColumn)
        heading("Stabsieb\nSchlitzweite\n[mm]");
    heading(layout.totalHeading);
    heading(layout.subHeading);

    const struct
    {
        const char* size;
        const char* slot;
        int total;
        std::string* totalText;
        int sub;
        std::string* subText;
        EditKind kind;
    } rows[] = {
        {"40 - 50", "25", layout.total4050, &model.Total4050, layout.sub4050, &model.Sub4050, EditKind::Input},
        {"31.5 - 40", "20", layout.total3140, &model.Total3140, layout.sub3140, &model.Sub3140, EditKind::Input},
        {"Summe:", "", layout.totalSum, &model.TotalSum, layout.subSum, &model.SubSum, EditKind::Result},
    };
    int line = 1;
    for (const auto& row : rows) {
        int c = 0;
        grid->addWidget(MakeLabel(3010 + line - 1, QString::fromUtf8(row.size)), line, c++);
        // The column is counted only when it exists, so the masses stay under their headings in
        // both layouts. The sum row gets an empty label here.
        if (layout.slotColumn)
            grid->addWidget(new QLabel(QString::fromUtf8(row.slot), this), line, c++, Qt::AlignCenter);
        QLineEdit* total = MakeEdit(row.total, row.totalText, row.kind);
        QLineEdit* sub = MakeEdit(row.sub, row.subText, row.kind);
        total->setFixedWidth(100);
        sub->setFixedWidth(100);
        grid->addWidget(total, line, c++);
        grid->addWidget(sub, line, c++);
        ++line;
    }

    auto* result = new QHBoxLayout;
    result->addWidget(MakeLabel(3020, QString::fromUtf8(layout.shareLabel)));
    QLineEdit* share = MakeEdit(layout.share, &model.Share, EditKind::Result);
    share->setFixedWidth(80);
    result->addWidget(share);
    m_faces = new CVerdictFaces(kNotMetId, kMetId, this);
    result->addWidget(m_faces);
    result->addSpacing(16);
    result->addWidget(MakeLabel(3021, QStringLiteral("Soll:")));
    // Bound to the dialog's own m_display, not to a model string. As a Result it is written by
    // ToControls and skipped by FromControls.
    QLineEdit* requirement = MakeEdit(layout.requirement, &m_display, EditKind::Result);
    requirement->setFixedWidth(90);
    result->addWidget(requirement);
    result->addStretch(1);

    QPushButton* takeOver = MakeButton(kTakeOverId, QString::fromUtf8("&Gesamtgewichte aus der Siebung übernehmen"));
    connect(takeOver, &QPushButton::clicked, this, &CBallastShareDlg::TakeOver);

    auto* layoutBox = new QVBoxLayout(this);
    layoutBox->addLayout(grid);
    layoutBox->addSpacing(6);
    layoutBox->addLayout(result);
    layoutBox->addSpacing(6);
    layoutBox->addWidget(takeOver, 0, Qt::AlignLeft);
    layoutBox->addSpacing(6);
    layoutBox->addLayout(MakeOkCancelRow());
}

void CBallastShareDlg::ToControls()
{
    // Must precede the base call, which copies m_display into its edit; afterwards the edit would
    // show the text of the previous pass.
    m_display = m_share.RequirementShown();
    CEditorDlg::ToControls();
}

void CBallastShareDlg::ShowEvaluation()
{
    m_faces->Show(m_share.Evaluation);
}

void CBallastShareDlg::TakeOver()
{
    // Typed masses go into the model first, because ToControls below rewrites every bound edit and
    // would discard them. A refused number ends the command.
    if (!TakeInputs())
        return;
    // A null record gets the same message as one whose totals cannot be taken over; the controls
    // are not rewritten then.
    if (!m_record || !m_share.TakeOverTotals(*m_record)) {
        ShowMessage(m_share.NoSievingText(), BallastShareModel::NoSievingCaption(), MsgOk | MsgIconWarning);
        return;
    }
    // Shows the model as TakeOverTotals left it, without another Recalculate.
    ToControls();
    ShowEvaluation();
}
