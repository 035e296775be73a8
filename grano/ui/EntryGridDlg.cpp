/*
 * Carries values between the input fields of an entry dialog and its EntryTable, using the control
 * id as the key on both sides. A derived dialog loads its table, builds the fields with BuildGrid
 * and MakeField and then calls Refresh. Leaving a field stores and rounds its value, recomputes
 * and shows everything again. OnOK first takes over input still pending, then decides between
 * cancelling, asking and accepting.
 */
#include "grano/ui/EntryGridDlg.h"
#include "common/Translate.h"
#include "common/MendTextIds.h"

#include "common/platform/MessageBoxHandler.h"
#include "common/ui/ControlIds.h"
#include "common/ui/DialogTools.h"
#include "common/ui/TypedNumberField.h"
#include "grano/EntryTable.h"
#include "grano/GranoUiTextIds.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Keeps only the reference. The derived dialogs pass a member that is constructed after this base,
// so the table must not be read here.
CEntryGridDlg::CEntryGridDlg(int templateId, EntryTable& table, QWidget* parent)
    : CqlDialog(templateId, parent), m_table(table)
{
}

// Gives null when the id belongs to no control or to one that is not a line edit.
QLineEdit* CEntryGridDlg::Field(int id) const
{
    return qobject_cast<QLineEdit*>(GetDlgItem(id));
}

// Fields have to be made here to take part in Refresh and OnOK, which go through m_fields.
// Computed ones get no handler and cannot take the focus, so they change through Refresh alone.
QLineEdit* CEntryGridDlg::MakeField(int id, bool computed)
{
    auto* edit = new QLineEdit(this);
    ControlIds::Set(edit, id);
    edit->setAlignment(Qt::AlignRight);
    edit->setMinimumWidth(70);
    if (computed) {
        edit->setReadOnly(true);
        edit->setFocusPolicy(Qt::NoFocus);
    } else {
        CTypedNumberField::Attach(edit);
        connect(edit, &QLineEdit::editingFinished, this, [this, edit] { OnFieldDone(edit); });
    }
    m_fields.push_back(edit);
    return edit;
}

QGridLayout* CEntryGridDlg::BuildGrid(const std::vector<Column>& columns)
{
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(2);
    auto* sieveHead = new QLabel(QStringLiteral("Sieb\n[mm]"), this);
    ControlIds::Set(sieveHead, 3000);
    sieveHead->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    grid->addWidget(sieveHead, 0, 0);
    for (std::size_t c = 0; c < columns.size(); ++c) {
        auto* head = new QLabel(QString::fromUtf8(columns[c].head), this);
        ControlIds::Set(head, 3001 + static_cast<int>(c));
        head->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        grid->addWidget(head, 0, static_cast<int>(c) + 1);
    }
    for (int r = 0; r < m_table.RowCount(); ++r) {
        auto* label = new QLabel(QString::fromStdString(m_table.Label(r)), this);
        ControlIds::Set(label, 1600 + r);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(label, r + 1, 0);
        // With a first id of 1120, row 3 gets the field 1123. It stands in grid row 4, as row 0
        // holds the heads, and one column further right than its index because of the sieve
        // labels.
        for (std::size_t c = 0; c < columns.size(); ++c)
            grid->addWidget(MakeField(columns[c].firstId + r, columns[c].computed), r + 1, static_cast<int>(c) + 1);
    }
    return grid;
}

// Setting a text does not raise editingFinished, so this does not lead back into OnFieldDone.
void CEntryGridDlg::Refresh()
{
    for (QLineEdit* edit : m_fields)
        edit->setText(QString::fromStdString(m_table.Value(ControlIds::Get(edit))));
}

void CEntryGridDlg::OnFieldDone(QLineEdit* edit)
{
    // Without a usable number the table stays as it was and nothing is recomputed.
    if (!CTypedNumberField::Take(edit))
        return;
    const int id = ControlIds::Get(edit);
    m_table.SetValue(id, edit->text().toStdString());
    // Rounding comes before Recompute, so that the sums are built from the same figures the fields
    // show.
    m_table.RoundValue(id);
    Recompute();
    Refresh();
}

void CEntryGridDlg::OnOK()
{
    // A field still being typed in counts as left; one that holds no number keeps the dialog
    // open with its previous value.
    for (QLineEdit* edit : m_fields) {
        if (edit->isReadOnly())
            continue;
        if (!CTypedNumberField::Take(edit))
            return;
        // Only a text that differs from the table is taken over, which spares a recomputation for
        // each untouched field.
        if (FromQ(edit->text()) != m_table.Value(ControlIds::Get(edit)))
            OnFieldDone(edit);
    }
    // One key must not replace a finished grading with nothing: an empty entry hands back
    // nothing, and one that replaces the page's masses asks first (No keeps both as they are).
    if (!HoldsEntry()) {
        OnCancel();
        return;
    }
    // The second button is the default, so pressing Enter without reading answers No and leaves
    // the dialog open.
    if (m_pageHoldsMasses
        && ShowMessage(TranslatedText(kTextGranoReplaceMasses,
                                      "Auf der Seite stehen schon Rückstände. Sollen sie durch diese Eingabe "
                                      "ersetzt werden?"),
                       FromQ(windowTitle()), MsgYesNo | MsgIconQuestion | MsgDefault2)
            != MsgResult::Yes)
        return;
    CqlDialog::OnOK();
}

// Computed, locked and disabled fields do not count. A grid full of "0.0" is an empty entry, while
// a single 0.1 makes it one to hand over.
bool CEntryGridDlg::HoldsEntry() const
{
    for (const QLineEdit* edit : m_fields) {
        if (!edit->isReadOnly() && edit->isEnabled() && m_table.Number(ControlIds::Get(edit)) != 0.0)
            return true;
    }
    return false;
}

QBoxLayout* CEntryGridDlg::MakeButtonRowWithClear(std::function<void()> clearAll)
{
    QBoxLayout* buttons = MakeOkCancelRow(ToQ(TranslatedText(kTextApplyButton, "Ü&bernehmen")));
    QPushButton* clear = MakeButton(1313, QStringLiteral("Alles &Löschen"));
    buttons->insertWidget(0, clear);
    // Recompute is not called here, so clearAll must leave the computed values in order too. The
    // function is kept for as long as the button lives, so what it captures must last that long.
    connect(clear, &QPushButton::clicked, this, [this, clearAll = std::move(clearAll)] {
        clearAll();
        Refresh();
    });
    return buttons;
}
