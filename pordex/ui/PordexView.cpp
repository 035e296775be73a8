/*
 * Shows the catalogue as a list of MaterialRecord rows and runs the commands on it. The list owns
 * the working data: FillList parses the session's lines into records, the commands change those
 * records, and SaveMaterialDefinitions hands them all to the session's catalogue. Whatever the
 * catalogue merged in while saving is then written back into the rows. New, edit, duplicate and
 * delete save straight after the change, while the two move commands only reorder rows.
 */
#include "pordex/ui/PordexView.h"

#include "common/OwnTextIds.h"
#include "common/Translate.h"
#include "common/kurve/MaterialRecord.h"
#include "common/kurve/MaterialText.h"
#include "common/kurve/ui/MaterialListCtrl.h"
#include "common/platform/MessageBoxHandler.h"
#include "common/ui/ControlIds.h"
#include "common/ui/DialogTools.h"
#include "pordex/DefinitionValues.h"
#include "pordex/OverviewExport.h"
#include "pordex/ui/DatenblattDlg.h"
#include "pordex/ui/HtmlXlsFrageDlg.h"
#include "pordex/ui/MaterialDefinitionDlg.h"
#include "pordex/PordexSession.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyle>
#include <QThread>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Appends to the column, so the order of the calls is the order of the buttons from top to bottom.
QPushButton* Button(QWidget* parent, QVBoxLayout* column, int id, const char* text)
{
    auto* button = new QPushButton(QString::fromUtf8(text), parent);
    ControlIds::Set(button, id);
    column->addWidget(button);
    return button;
}

// Leaves the placing to the caller, since the arrows are set between two stretches to keep them
// centred beside the list.
QToolButton* MoveButton(QWidget* parent, int id, QStyle::StandardPixmap icon, int tipId, const char* tip)
{
    auto* button = new QToolButton(parent);
    ControlIds::Set(button, id);
    button->setIcon(parent->style()->standardIcon(icon));
    button->setToolTip(ToQ(TranslatedText(tipId, tip)));
    return button;
}

} // namespace

CPordexView::CPordexView(PordexSession& session, QWidget* parent)
    : CqlFormView(kFormId, parent), m_session(session), m_list(new CMaterialListCtrl(this))
{
    ControlIds::Set(m_list, 101);
    auto* layout = new QHBoxLayout(this);
    auto* moves = new QVBoxLayout;
    QToolButton* up = MoveButton(this, 1035, QStyle::SP_ArrowUp, 7020, "Eintrag noch oben verschieben");
    QToolButton* down = MoveButton(this, 1036, QStyle::SP_ArrowDown, 7021, "Eintrag noch unten verschieben");
    moves->addStretch();
    moves->addWidget(up);
    moves->addWidget(down);
    moves->addStretch();
    layout->addWidget(m_list, 1);
    layout->addLayout(moves);
    auto* column = new QVBoxLayout;
    connect(Button(this, column, 1174, "&Neu"), &QPushButton::clicked, this, &CPordexView::OnNewDefinition);
    connect(Button(this, column, 1175, "Änd&ern"), &QPushButton::clicked, this, &CPordexView::OnEditDefinition);
    connect(Button(this, column, 1015, "Du&plizieren"), &QPushButton::clicked, this,
            &CPordexView::OnDuplicateDefinition);
    connect(Button(this, column, 1206, "&Löschen"), &QPushButton::clicked, this, &CPordexView::OnDeleteDefinition);
    column->addSpacing(16);
    connect(Button(this, column, 1207, "Da&tenblatt"), &QPushButton::clicked, this, &CPordexView::OnShowDatasheet);
    connect(Button(this, column, 1092, "Über&sicht erstellen"), &QPushButton::clicked, this,
            &CPordexView::OnExportOverview);
    column->addStretch();
    connect(Button(this, column, 1080, "&Beenden"), &QPushButton::clicked, this, &CPordexView::CloseRequested);
    layout->addLayout(column);
    connect(up, &QToolButton::clicked, this, &CPordexView::OnMoveUp);
    connect(down, &QToolButton::clicked, this, &CPordexView::OnMoveDown);
    // The index that comes with the signal is dropped, because OnEditDefinition works on the
    // selected record.
    connect(m_list, &QAbstractItemView::doubleClicked, this, [this] { OnEditDefinition(); });
    m_list->installEventFilter(this);
}

bool CPordexView::eventFilter(QObject* watched, QEvent* event)
{
    // The filter sits on the list itself, so it sees the key before the list handles it. Returning
    // true uses the key up; other events go on to the base class.
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // The keypad's Enter arrives with KeypadModifier set, so that bit is masked out before the
        // test. Ctrl+Return or Shift+Return still has a modifier left and is passed on.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            OnEditDefinition();
            return true;
        }
    }
    return CqlFormView::eventFilter(watched, event);
}

CPordexView::~CPordexView() = default;

void CPordexView::OnInitialUpdate()
{
    // The columns must exist before their stored widths are loaded and before rows are inserted.
    CqlFormView::OnInitialUpdate();
    m_list->InitColumns();
    m_list->LoadColumnWidths("materialListctrl_spalten", "spaltenbreiten", "0;233;137;128;130;");
    FillList();
    m_list->FitColumnsBeyondDefaults();
    m_resize.Attach(this, "Pordex");
}

// Appends without clearing first, so it is meant for an empty list; a second call would show every
// line twice.
void CPordexView::FillList()
{
    for (const std::string& line : m_session.Lines()) {
        auto record = std::make_unique<MaterialRecord>();
        ParseMaterialRecord(*record, line);
        m_list->InsertRecord(m_list->RowCount(), std::move(record));
    }
}

// Returns the records in row order, which is the order handed to the catalogue and the overview.
// The pointers are borrowed from the list, so use them before rows are deleted. A row without a
// record is skipped.
std::vector<const MaterialRecord*> CPordexView::Records() const
{
    std::vector<const MaterialRecord*> records;
    for (int row = 0; row < m_list->RowCount(); ++row) {
        if (const MaterialRecord* record = m_list->RecordAt(row))
            records.push_back(record);
    }
    return records;
}

// On failure the list is left as it is: the user's change stays visible and goes out with the next
// save that succeeds. The commands therefore ignore the result, and only SaveOnClose acts on it.
bool CPordexView::SaveMaterialDefinitions()
{
    PordexCatalog::Merge merge;
    std::string caption, error;
    if (!m_session.Catalog().Save(Records(), merge, caption, error)) {
        ShowMessage(error, caption, MsgOk | MsgIconError);
        return false;
    }
    // The list shows what the file now holds, definitions of other programs included.
    for (const auto& [row, line] : merge.replaced) {
        // The record is overwritten in place, so the row keeps its object. It is reset to an empty
        // one first so that nothing of the old definition can remain where the new line sets no
        // value.
        if (MaterialRecord* record = m_list->RecordAt(row)) {
            *record = MaterialRecord();
            ParseMaterialRecord(*record, line);
            m_list->UpdateRow(row);
        }
    }
    // Added lines go to the end, so the rows already in the list keep their numbers.
    for (const std::string& line : merge.added) {
        auto record = std::make_unique<MaterialRecord>();
        ParseMaterialRecord(*record, line);
        m_list->InsertRecord(m_list->RowCount(), std::move(record));
    }
    return true;
}

// Each failed attempt shows two messages, first the error from SaveMaterialDefinitions and then
// the question here. Any answer other than Retry returns false.
bool CPordexView::SaveOnClose()
{
    while (!SaveMaterialDefinitions()) {
        const MsgResult answer =
            ShowMessage(TranslatedText(kTextPordexRetrySave,
                                       "Die Materialdefinitionen wurden nicht gespeichert. Erneut versuchen?\n"
                                       "(Abbrechen: das Programm bleibt geöffnet.)"),
                        "pordex", MsgRetryCancel | MsgIconWarning);
        if (answer != MsgResult::Retry)
            return false;
    }
    return true;
}

// The placement is that of the top-level window, not of this view inside it.
void CPordexView::StoreLayout()
{
    m_list->SaveColumnWidths();
    if (QWidget* window = this->window())
        m_resize.SavePlacement(window);
}

// The record is created only after OK, so cancelling leaves neither a row nor an ID behind.
void CPordexView::OnNewDefinition()
{
    CMaterialDefinitionDlg dlg(m_session.Specifications(), m_session.DataFolder(), this);
    dlg.SetValues(DefinitionValues::ForNew(Today()));
    if (dlg.DoModal() != IDOK)
        return;
    auto record = std::make_unique<MaterialRecord>();
    dlg.Values().ApplyToNew(*record, MakeIdStamp());
    m_list->InsertRecordAtSelection(std::move(record));
    SaveMaterialDefinitions();
}

// The dialog edits a set of values taken from the record, not the record itself, so Cancel needs
// no undo. ApplyToExisting writes them back, and its result decides whether the row is refreshed
// and the catalogue saved.
void CPordexView::OnEditDefinition()
{
    MaterialRecord* record = m_list->GetSelectedRecord();
    if (!record)
        return;
    CMaterialDefinitionDlg dlg(m_session.Specifications(), m_session.DataFolder(), this);
    dlg.SetValues(DefinitionValues::FromRecord(*record, Today()));
    if (dlg.DoModal() != IDOK)
        return;
    if (dlg.Values().ApplyToExisting(*record, FormatNowTimestamp())) {
        m_list->UpdateRecord(record);
        SaveMaterialDefinitions();
    }
}

// The copy gets an ID stamp of its own and goes in at the selection, without a dialog.
void CPordexView::OnDuplicateDefinition()
{
    const MaterialRecord* record = m_list->GetSelectedRecord();
    if (!record)
        return;
    auto copy = std::make_unique<MaterialRecord>();
    MakeDuplicate(*copy, *record, MakeIdStamp());
    m_list->InsertRecordAtSelection(std::move(copy));
    SaveMaterialDefinitions();
    // Two IDs made in quick succession must differ.
    QThread::msleep(250);
}

void CPordexView::OnDeleteDefinition()
{
    const MaterialRecord* record = m_list->GetSelectedRecord();
    if (!record)
        return;
    // Only Yes deletes; No and Cancel both leave the record in place.
    const MsgResult answer =
        ShowMessage(TranslatedText(7022, "Soll die Materialdefinition wirklich unwiderruflich gelöscht werden?"),
                    TranslatedText(7023, "Materialdefinition löschen"), MsgYesNoCancel | MsgIconQuestion | MsgDefault3);
    if (answer != MsgResult::Yes)
        return;
    m_list->DeleteRecord(record);
    SaveMaterialDefinitions();
}

// Does not save, unlike the commands that change a definition. A negative row means that nothing
// is selected.
void CPordexView::OnMoveUp()
{
    const int row = m_list->FirstSelectedRow();
    if (row >= 0)
        m_list->MoveRow(row, true);
}

void CPordexView::OnMoveDown()
{
    const int row = m_list->FirstSelectedRow();
    if (row >= 0)
        m_list->MoveRow(row, false);
}

// Formats the record held in the list, so the sheet matches what the row shows.
void CPordexView::OnShowDatasheet()
{
    const MaterialRecord* record = m_list->GetSelectedRecord();
    if (!record)
        return;
    CDatenblattDlg dlg(FormatMaterialDatasheet(*record), this);
    dlg.DoModal();
}

void CPordexView::OnExportOverview()
{
    // The overview is built from the list's records rather than from the file, so moves that are
    // not yet saved already count. A failure with an empty error text ends the command without a
    // message.
    OverviewExport exporter;
    std::string error;
    if (!exporter.ExportMaterialOverview(m_session.DataFolder(), Records(), OverviewExport::FormatExportStamp(),
                                         error)) {
        if (!error.empty())
            ShowMessage(error, "ERROR 3541", MsgOk | MsgIconError);
        return;
    }
    CHtmlXlsFrageDlg dlg(exporter.Folder(), exporter.HtmlPath(), exporter.XlsPath(), this);
    dlg.DoModal();
}
