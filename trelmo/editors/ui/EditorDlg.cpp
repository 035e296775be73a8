#include "trelmo/editors/ui/EditorDlg.h"

#include "common/ui/CommandStart.h"
#include "common/ui/ControlIds.h"
#include "common/ui/DialogTools.h"
#include "common/ui/TextInputGuard.h"
#include "common/ui/Label.h"
#include "common/ui/TypedNumberField.h"
#include "trelmo/editors/EditorFlags.h"
#include "trelmo/editors/EditorModel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

CEditorDlg::CEditorDlg(int templateId, EditorModel& model, QWidget* parent)
    : CqlDialog(templateId, parent), m_model(model)
{
}

CEditorDlg::~CEditorDlg() = default;

QLineEdit* CEditorDlg::MakeEdit(int id, std::string* member, EditKind kind, Qt::Alignment align)
{
    auto* edit = new QLineEdit(this);
    ControlIds::Set(edit, id);
    edit->setAlignment(align);
    if (kind == EditKind::Input) {
        // The input guard first: filters installed later see the keys before it, so that a
        // dialog's own paste (into all cells) comes first.
        TextInputGuard::Attach(edit);
        edit->installEventFilter(this);
        CTypedNumberField::Attach(edit);
    } else if (kind == EditKind::Result) {
        edit->setReadOnly(true);
        edit->setFocusPolicy(Qt::NoFocus);
    }
    m_bindings.push_back({edit, member, kind, QString()});
    return edit;
}

QLabel* CEditorDlg::MakeLabel(int id, const QString& text)
{
    auto* label = new QLabel(text, this);
    ControlIds::Set(label, id);
    return label;
}

void CEditorDlg::AddHeadings(QGridLayout* grid, std::initializer_list<Heading> headings, int row)
{
    for (const Heading& h : headings) {
        QLabel* label = MakeLabel(h.id, QString::fromUtf8(h.text));
        label->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        grid->addWidget(label, row, h.column, 1, h.span);
    }
}

void CEditorDlg::LayOutAboveOkRow(QLayout* body)
{
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body);
    layout->addSpacing(8);
    layout->addLayout(MakeOkCancelRow());
}

QLineEdit* CEditorDlg::MakeRequirementEdit()
{
    m_requirement = new QLineEdit(this);
    ControlIds::Set(m_requirement, kRequirementId);
    m_requirement->setReadOnly(true);
    m_requirement->setFocusPolicy(Qt::NoFocus);
    m_requirement->setAlignment(Qt::AlignCenter);
    return m_requirement;
}

CLabel* CEditorDlg::MakeStatusLabel()
{
    m_statusLabel = new CLabel(this);
    ControlIds::Set(m_statusLabel, kStatusId);
    m_statusLabel->SetSunken(true);
    m_statusLabel->setMinimumSize(40, 24);
    return m_statusLabel;
}

bool CEditorDlg::OnInitDialog()
{
    CqlDialog::OnInitDialog();
    // Every text here goes into a part of the record.
    TextInputGuard::SetRuleForAll(this, TextInputRule::RecordPart());
    ShowDynamicTexts();
    const std::string caption = m_model.Caption();
    if (!caption.empty())
        setWindowTitle(ToQ(caption));
    if (m_requirement)
        m_requirement->setText(ToQ(m_model.RequirementShown()));
    ToControls();
    Recalculate();
    return true;
}

void CEditorDlg::ToControls()
{
    for (Binding& binding : m_bindings) {
        binding.shown = ToQ(*binding.member);
        binding.edit->setText(binding.shown);
    }
}

bool CEditorDlg::InputTypedSinceShown() const
{
    for (const Binding& binding : m_bindings) {
        if (binding.kind == EditKind::Input && binding.edit->text() != binding.shown)
            return true;
    }
    return false;
}

void CEditorDlg::FromControls()
{
    for (const Binding& binding : m_bindings) {
        if (binding.kind == EditKind::Result)
            continue;
        // A refused number leaves the model's value as it was.
        if (!CTypedNumberField::Take(binding.edit)) {
            m_refused = true;
            continue;
        }
        *binding.member = binding.edit->text().toStdString();
    }
}

bool CEditorDlg::TakeControls()
{
    // The refusal's message box takes the focus, and that focus loss recalculates again
    // inside this call: only the outer call starts the count afresh.
    if (m_taking++ == 0)
        m_refused = false;
    FromControls();
    --m_taking;
    return !m_refused;
}

bool CEditorDlg::TakeInputs()
{
    return CCommandStart::Take(this, [this] { return TakeControls(); });
}

bool CEditorDlg::TakeAndRecalculate()
{
    const bool taken = TakeControls();
    m_model.Recalculate();
    ToControls();
    ShowEvaluation();
    return taken;
}

void CEditorDlg::Recalculate()
{
    TakeAndRecalculate();
}

void CEditorDlg::ShowEvaluation()
{
    if (!m_statusLabel)
        return;
    LabelLight light = LabelLight::Neutral;
    if (m_model.Evaluation == EvalMet)
        light = LabelLight::Green;
    else if (m_model.Evaluation == EvalNotMet)
        light = LabelLight::Red;
    m_statusLabel->SetStatus(light);
    m_statusLabel->update();
}

bool CEditorDlg::eventFilter(QObject* watched, QEvent* event)
{
    // Every focus loss of a number input recalculates, also when the text did not change.
    if (event->type() == QEvent::FocusOut && isVisible() && qobject_cast<QLineEdit*>(watched))
        Recalculate();
    return CqlDialog::eventFilter(watched, event);
}

void CEditorDlg::OnOK()
{
    // A disabled OK (view-only, or a test part the record does not have) accepts nothing.
    if (auto* ok = qobject_cast<QAbstractButton*>(GetDlgItem(IDOK)); ok && !ok->isEnabled())
        return;
    // Enter in an input does not move the focus: what was typed there is taken as leaving the
    // field would. Inputs already left are not recalculated again: a second pass may change a
    // result against the one shown (a rounded input read again), and OK stores what is shown.
    // A refused number keeps the dialog open, so that the user sees the value that stays (a
    // refusal that waited for the click on OK stopped it before).
    if (InputTypedSinceShown()) {
        if (!TakeAndRecalculate())
            return;
    } else if (!TakeControls()) {
        return;
    }
    m_model.Accept();
    CqlDialog::OnOK();
}
