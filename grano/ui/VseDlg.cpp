/*
 * Holds the points being edited and decides how the editor ends. The canvas, a friend, reads the
 * input and both point sets directly and reports drags through DragTo. The point text handed out
 * stays the incoming one until the user confirms the changes.
 */
#include "grano/ui/VseDlg.h"
#include "common/MendTextIds.h"

#include "common/Translate.h"
#include "common/platform/MessageBoxHandler.h"
#include "common/ui/ControlIds.h"
#include "grano/GranoUiTextIds.h"
#include "grano/ui/VseCanvas.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

CVseDlg::CVseDlg(const Input& input, QWidget* parent)
    : CqlDialog(kTemplateId, parent), m_input(input), m_pointText(input.pointText)
{
    setWindowTitle(QStringLiteral("VSE"));
    // Two copies of the same text: m_points is dragged, m_incoming stays as it was for the grey
    // curve.
    m_points.Parse(input.pointText);
    m_incoming.Parse(input.pointText);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 4);
    m_canvas = new CVseCanvas(*this);
    ControlIds::Set(m_canvas, kCanvasId);
    layout->addWidget(m_canvas, 1);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(MakeButton(IDOK, ToQ(TranslatedText(kTextCurveEditorEnd, "Ende ..."))));
    row->addSpacing(8);
    layout->addLayout(row);
    resize(900, 640);
}

CVseDlg::~CVseDlg() = default;

void CVseDlg::DragTo(int index, double y)
{
    // A bad index or a fixed point must not set m_modified, or closing would ask about changes
    // that never happened.
    if (index < 0 || index >= m_points.Count() || !m_points.Points()[static_cast<std::size_t>(index)].movable)
        return;
    m_points.MoveTo(index, y);
    m_modified = true;
    m_canvas->update();
}

void CVseDlg::reject()
{
    // Escape and the close box do not end the editor; only "Ende ..." does.
}

void CVseDlg::OnOK()
{
    if (!m_modified) {
        EndDialog(IDCANCEL);
        return;
    }
    // Any answer but yes or no leaves the editor open with its edits.
    const MsgResult answer = ShowMessage(
        TranslatedText(kTextGranoTakeCurveChanges, "Sollen die Änderungen an der Sieblinie übernommen werden?"), "VSE",
        MsgYesNoCancel | MsgIconQuestion);
    if (answer == MsgResult::Yes) {
        m_pointText = m_points.BuildPointText();
        EndDialog(IDOK);
    } else if (answer == MsgResult::No) {
        EndDialog(IDCANCEL);
    }
}
