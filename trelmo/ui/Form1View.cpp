/*
 * Builds the main view, a record list beside a panel of buttons and test parts, and keeps the
 * panel in step with the selection. Records go from the document into m_records, which the table
 * model presents to the list. Changes of selection or current row start a short timer, and
 * OnSelectionTimer then renews status text, button rules and test-part states together. A panel
 * button is enabled only when it has a command and its rule allows it, in whichever order the two
 * arrive. SetDocument has to come before OnInitialUpdate, which restores the layout and fills the
 * list; SaveLayout stores the layout again.
 */
#include "trelmo/ui/Form1View.h"

#include "common/Translate.h"
#include "common/platform/MessageBoxHandler.h"
#include "common/ui/ControlIds.h"
#include "common/ui/DialogTools.h"
#include "common/ui/Label.h"
#include "common/ui/StatusSortierungDlg.h"
#include "common/ui/UiContext.h"
#include "common/QaloApp.h"
#include "trelmo/records/CustomerMap.h"
#include "trelmo/records/RecordStore.h"
#include "trelmo/records/Versuch.h"
#include "trelmo/shell/MainProgramState.h"
#include "trelmo/shell/QaloDoc.h"
#include "trelmo/shell/RecordList.h"
#include "trelmo/shell/RecordListLayout.h"
#include "trelmo/shell/SelectionUpdate.h"
#include "trelmo/shell/TestPartStates.h"
#include "common/OwnTextIds.h"
#include "trelmo/shell/RawRecordText.h"
#include "trelmo/ui/AnzeigeBermerkungDlg.h"
#include "trelmo/ui/DEBUGDlg.h"
#include "trelmo/ui/ButtonListbox.h"
#include "trelmo/ui/ExListCtrl.h"
#include "trelmo/ui/KundenVerwaltungDlg.h"
#include "trelmo/ui/RecordTableModel.h"

#include <QApplication>
#include <algorithm>
#include <array>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Flipped by every click on a column header but the status column's, for the whole program.
int s_sortDescendingToggle = 0;

// Wide enough for the longest test-part name beside its status square.
constexpr int kPanelWidth = 156;

} // namespace

// The model is built on *m_records. Members are initialised in the order of their declaration, so
// m_records has to be declared before m_model.
CForm1View::CForm1View(QWidget* parent)
    : CqlFormView(kFormId, parent), m_testParts(new CButtonListbox(this)), m_list(new CExListCtrl(this)),
      m_records(std::make_unique<CRecordList>(MainState(), CustomerMap())),
      m_model(new CRecordTableModel(*m_records, this)), m_remark(nullptr), m_reminderText(new CLabel(this)),
      m_reminderCheck(new QCheckBox(this)), m_reminderRow(new QWidget(this)), m_selectionTimer(new QTimer(this))
{
    setAutoFillBackground(true);
    QPalette background = palette();
    // The view's own background: the colour of active window captions, softened.
    background.setColor(QPalette::Window, palette().color(QPalette::Active, QPalette::Highlight).lighter(175));
    setPalette(background);

    // This must precede the connections to selectionModel() below, because setting a model
    // replaces the selection model.
    m_list->SetRecordModel(m_model);

    auto* toggle = AddButton(IdPanelToggle, QStringLiteral("<"));
    toggle->setFixedWidth(14);
    auto* newTest = AddButton(IdNew, QStringLiteral("&Neue Prüfnummer"));
    auto* remove = AddButton(IdDelete, QStringLiteral("L&öschen ..."));
    auto* period = AddButton(IdPeriodStatistics, QStringLiteral("&Zeitraumstatistik"));
    auto* material = AddButton(IdMaterialStatistics, QStringLiteral("&Materialstatistik"));
    auto* sameTower = AddButton(IdSameTower, QStringLiteral("?"));
    sameTower->setFixedWidth(28);
    auto* mix = AddButton(IdMixModule, QStringLiteral("Zel&kmodul"));

    auto* panel = new QVBoxLayout;
    panel->setContentsMargins(0, 0, 0, 0);
    panel->setSpacing(4);
    panel->addWidget(newTest);
    panel->addWidget(remove);
    panel->addSpacing(8);
    panel->addWidget(m_testParts);
    panel->addSpacing(8);
    panel->addWidget(period);
    auto* statisticsRow = new QHBoxLayout;
    statisticsRow->setSpacing(4);
    statisticsRow->addWidget(material, 1);
    statisticsRow->addWidget(sameTower);
    panel->addLayout(statisticsRow);
    panel->addWidget(mix);
    panel->addStretch(1);
    // The panel sits in a widget of its own, so that OnToggleSidePanel can narrow it as a whole.
    auto* panelBox = new QWidget(this);
    panelBox->setLayout(panel);
    panelBox->setFixedWidth(kPanelWidth);
    m_panelBox = panelBox;
    m_testParts->setFixedWidth(kPanelWidth);

    auto* toggleColumn = new QVBoxLayout;
    toggleColumn->setContentsMargins(0, 0, 0, 0);
    toggleColumn->addWidget(toggle);
    toggleColumn->addStretch(1);

    m_reminderText->setText(QStringLiteral("Regelmäßige Datensicherung nicht vergessen ! ausblenden ? "));
    ControlIds::Set(m_reminderText, IdReminderText);
    m_reminderText->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_reminderText->SetTextColor(QColor(255, 0, 0));
    m_reminderText->SetTransparent(true);
    ControlIds::Set(m_reminderCheck, IdReminderCheck);
    auto* reminder = new QHBoxLayout(m_reminderRow);
    reminder->setContentsMargins(0, 0, 10, 0);
    reminder->setSpacing(7);
    reminder->addStretch(1);
    reminder->addWidget(m_reminderText);
    reminder->addWidget(m_reminderCheck);
    connect(m_reminderCheck, &QCheckBox::toggled, this, &CForm1View::OnReminderCheck);

    auto* right = new QVBoxLayout;
    right->setContentsMargins(0, 0, 0, 0);
    right->setSpacing(2);
    right->addWidget(m_reminderRow);
    right->addWidget(m_list, 1);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 5, 5, 5);
    layout->setSpacing(5);
    layout->addLayout(toggleColumn);
    layout->addWidget(panelBox);
    layout->addLayout(right, 1);
    // Tab goes from the record list to the test parts of its record.
    QWidget::setTabOrder(m_list, m_testParts);

    // One click can change both the selection and the current row; the single shot gathers these
    // signals into one update.
    m_selectionTimer->setSingleShot(true);
    m_selectionTimer->setInterval(1);
    connect(m_selectionTimer, &QTimer::timeout, this, &CForm1View::OnSelectionTimer);

    connect(m_list->horizontalHeader(), &QHeaderView::sectionClicked, this, &CForm1View::OnColumnClick);
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CForm1View::ScheduleSelectionUpdate);
    connect(m_list->selectionModel(), &QItemSelectionModel::currentChanged, this, &CForm1View::ScheduleSelectionUpdate);
    connect(m_list, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& index) { emit RecordDoubleClicked(index.row()); });
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    // The position is in viewport coordinates, so the viewport maps it to the screen. A click
    // below the last row opens no menu.
    connect(m_list, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        if (m_list->indexAt(pos).isValid())
            emit ContextMenuRequested(m_list->viewport()->mapToGlobal(pos));
    });
    connect(m_testParts, &CButtonListbox::TestPartClicked, this, &CForm1View::TestPartActivated);
    // The application's filter below sees the list's events before this one does. A key handled
    // there returns true and ends, so it does not act twice.
    m_list->installEventFilter(this);
    installEventFilter(this);
    // Alt is seen before any widget of the window gets it, wherever the focus is, and its
    // press and release stop here: the menu bar would otherwise take the release, open its
    // keyboard mode and leave "show all" switched on.
    qApp->installEventFilter(this);

    const struct
    {
        QKeySequence keys;
        std::function<void()> run;
    } shortcuts[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_1), [this] { SetMarks(1); }},
        {QKeySequence(Qt::CTRL | Qt::Key_2), [this] { SetMarks(2); }},
        {QKeySequence(Qt::CTRL | Qt::Key_3), [this] { SetMarks(0); }},
        {QKeySequence(Qt::CTRL | Qt::Key_S), [this] { ToggleMark(); }},
    };
    for (const auto& shortcut : shortcuts) {
        auto* key = new QShortcut(shortcut.keys, this);
        // The keys work only while the focus is in this view or one of its children.
        key->setContext(Qt::WidgetWithChildrenShortcut);
        // The connection keeps a copy of run, so the local table may go when the constructor ends.
        connect(key, &QShortcut::activated, this, shortcut.run);
    }
}

CForm1View::~CForm1View()
{
    // The remark window is created without a parent, so no other widget deletes it. The pointer is
    // still null if OnInitialUpdate never ran, and deleting null does nothing.
    delete m_remark;
    // The model reads the record list, which goes before the view's children do.
    m_list->setModel(nullptr);
    delete m_model;
}

QPushButton* CForm1View::AddButton(int id, const QString& text)
{
    auto* button = new QPushButton(text, this);
    ControlIds::Set(button, id);
    // Disabled until SetPanelCommand supplies something to run.
    button->setEnabled(false);
    // A click leaves the focus in the list, whose keys go on working.
    button->setFocusPolicy(Qt::NoFocus);
    m_buttons[id] = button;
    // The command is looked up at the click, not now, so it can be set or replaced after the
    // button exists.
    connect(button, &QPushButton::clicked, this, [this, id] {
        const auto it = m_panelCommands.find(id);
        if (it != m_panelCommands.end() && it->second)
            it->second();
    });
    return button;
}

QPushButton* CForm1View::PanelButton(int id) const
{
    const auto it = m_buttons.find(id);
    return it == m_buttons.end() ? nullptr : it->second;
}

void CForm1View::SetPanelCommand(int id, std::function<void()> run)
{
    m_panelCommands[id] = std::move(run);
    const auto rule = m_panelRules.find(id);
    // A rule set earlier still holds: without the right to edit, OnInitialUpdate forbids IdNew,
    // and a command supplied later does not enable it. With no rule yet the button is allowed.
    ApplyPanelRule(id, rule == m_panelRules.end() ? true : rule->second);
}

void CForm1View::ApplyPanelRule(int id, bool allowed)
{
    // The rule is kept even while there is no command, for SetPanelCommand to find.
    m_panelRules[id] = allowed;
    if (QPushButton* button = PanelButton(id))
        button->setEnabled(allowed && m_panelCommands.count(id) > 0);
}

void CForm1View::SetDocument(CQaloDoc* doc, const std::filesystem::path& dataFolder)
{
    m_doc = doc;
    m_dataFolder = dataFolder;
    m_records->SetDataFolder(dataFolder);
}

void CForm1View::OnInitialUpdate()
{
    CqlFormView::OnInitialUpdate();
    m_testParts->InitList();
    m_list->SetScale(130, 130);
    m_model->Retranslate();
    UiContext& profile = UiContext::Current();
    const std::string widths = profile.GetProfileString("Layout", "Spaltenbreiten", CRecordListLayout::kDefaultWidths);
    const std::string order = profile.GetProfileString("Layout", "columnorder", CRecordListLayout::kDefaultOrder);
    // The sort order is read before FillRecordList, which passes it on with the records.
    m_sort = CRecordListSort::Parse(profile.GetProfileString("Layout", "SortOrder", "0;0;0;0"));
    ApplyColumnLayout(widths, order, false);
    FillRecordList();
    DoDataExchange(true);
    if (!profile.EditGranted())
        ApplyPanelRule(IdNew, false);
    // Without a parent it is a window of its own, not confined to the view; the destructor deletes
    // it.
    m_remark = new CAnzeigeBermerkungDlg(nullptr);
    m_list->SetRemarkWindow(m_remark);
    m_buttons[IdSameTower]->setToolTip(
        QString::fromStdString(TranslatedText(1039, "Material mit gleichem Siebturm suchen")));
    LayoutControls();
    // Called directly rather than through the timer, so the panel fits the selection as soon as
    // the view is set up.
    OnSelectionTimer();
}

void CForm1View::DoDataExchange(bool toControls)
{
    if (toControls) {
        m_noDatasaveInfo = UiContext::Current().GetProfileInt("General", "NoDatasaveInfo", 0);
        // Setting the box would otherwise send toggled, and OnReminderCheck would write the value
        // just read back to the profile.
        const QSignalBlocker quiet(m_reminderCheck);
        m_reminderCheck->setChecked(m_noDatasaveInfo != 0);
    } else {
        m_noDatasaveInfo = m_reminderCheck->isChecked() ? 1 : 0;
    }
}

void CForm1View::OnReminderCheck(bool)
{
    DoDataExchange(false);
    UiContext::Current().WriteProfileInt("General", "NoDatasaveInfo", m_noDatasaveInfo);
    // The running program holds its own copy of the setting, which would keep the old value if
    // only the profile were written.
    if (CQaloApp* app = CQaloApp::Instance())
        app->Settings.NoDatasaveInfo = m_noDatasaveInfo;
    LayoutControls();
}

void CForm1View::LayoutControls()
{
    // Ticking the box hides the whole row, the box included.
    m_reminderRow->setVisible(m_noDatasaveInfo == 0);
}

void CForm1View::ApplyColumnLayout(const std::string& widths, const std::string& order, bool reset)
{
    const CRecordListLayout::Parsed parsed = CRecordListLayout::Parse(widths, order, reset);
    QHeaderView* header = m_list->horizontalHeader();
    // Widths go by logical column, so they hold whatever order the columns are put in afterwards.
    for (size_t i = 0; i < parsed.widths.size(); ++i)
        header->resizeSection(static_cast<int>(i), parsed.widths[i]);
    if (parsed.order) {
        // The places are filled from the left, so a move shifts only sections not yet placed. For
        // the order 2, 0, 1 the first step brings column 2 to the front, and the other two then
        // already stand right. visualIndex is asked anew each time because earlier moves change
        // it.
        for (int visual = 0; visual < CRecordListLayout::kColumnCount; ++visual) {
            const int logical = (*parsed.order)[static_cast<size_t>(visual)];
            header->moveSection(header->visualIndex(logical), visual);
        }
    }
}

void CForm1View::FillRecordList()
{
    // Without a document the list is filled with no records.
    m_records->Fill(m_doc ? m_doc->TakeRecords() : std::vector<CVersuch>(), m_sort, CRecordList::Origin::Document);
    if (!m_dataFolder.empty())
        RefreshCustomerFile(CustomerMap(), m_dataFolder);
}

int CForm1View::WorkingRow() const
{
    const QModelIndex current = m_list->currentIndex();
    return SelectionUpdate::WorkingRow(current.isValid() ? current.row() : -1, SelectedRows());
}

CVersuch* CForm1View::WorkingRecord(int* row) const
{
    const int working = WorkingRow();
    CVersuch* record = working < 0 ? nullptr : m_records->Record(working);
    // The caller gets a row number only together with its record; otherwise *row is -1.
    if (row)
        *row = record ? working : -1;
    return record;
}

CVersuch* CForm1View::GetSelectedRecord(int* row)
{
    // Set before the early return, so that the caller never reads a stale row when the warning
    // ends the call.
    if (row)
        *row = -1;
    if (WarnIfGranoRunning())
        return nullptr;
    return WorkingRecord(row);
}

std::vector<int> CForm1View::SelectedRows() const
{
    std::vector<int> rows;
    for (const QModelIndex& index : m_list->selectionModel()->selectedRows())
        rows.push_back(index.row());
    // selectedRows() promises no order, so the rows are put in ascending order for the users of
    // this list.
    std::sort(rows.begin(), rows.end());
    return rows;
}

void CForm1View::RefreshRow(int row)
{
    m_records->RefreshRow(row);
}

bool CForm1View::SaveAllRecords()
{
    // Without a data folder nothing is saved and the answer is false.
    if (m_dataFolder.empty())
        return false;
    // Override cursors are stacked, so this call needs its restore below; a return between them
    // would leave the wait cursor on.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // A failed save is shown with Retry and Cancel; the records stay in the list.
    const bool saved = m_records->SaveAll();
    QApplication::restoreOverrideCursor();
    return saved;
}

void CForm1View::OnColumnClick(int column)
{
    if (column == CRecordListLayout::kStatusColumn) {
        // The dialog opens after the click has been handled.
        QTimer::singleShot(1, this, [this] {
            CStatusSortierungDlg dialog(this);
            dialog.DoModal();
            ApplyStatusSortChoice(dialog.Sort());
        });
        return;
    }
    if (m_pleaseWait)
        m_pleaseWait(true);
    // The toggle flips before it is used and is shared by the columns: a first click on column 3
    // sorts by 103, and a click on column 5 after that sorts by 5, not 105.
    s_sortDescendingToggle = s_sortDescendingToggle == 0 ? 100 : 0;
    SetSortKey(SortKey{SortKey::kColumnKind, column + s_sortDescendingToggle});
    if (m_pleaseWait)
        m_pleaseWait(false);
}

void CForm1View::ApplyStatusSortChoice(int choice)
{
    // A negative choice leaves the present order as it is.
    if (choice < 0)
        return;
    if (m_pleaseWait)
        m_pleaseWait(true);
    SetSortKey(SortKey{SortKey::kStatusKind, choice});
    if (m_pleaseWait)
        m_pleaseWait(false);
}

void CForm1View::SetSortKey(const SortKey& key)
{
    // m_sort remembers the key for the next fill and for SaveLayout, while SortItems orders the
    // rows shown now.
    m_sort.SetSortKey(key);
    SortItems(key);
}

void CForm1View::SortItems(const SortKey& key)
{
    m_records->Sort(key);
}

void CForm1View::ScheduleSelectionUpdate()
{
    // A running timer is not started again, so a steady stream of changes cannot keep putting the
    // update off.
    if (!m_selectionTimer->isActive())
        m_selectionTimer->start();
}

bool CForm1View::SelectionUpdatePending() const
{
    return m_selectionTimer->isActive();
}

void CForm1View::OnSelectionTimer()
{
    // OnInitialUpdate calls this directly, and stopping the timer saves a second update that may
    // already be pending.
    m_selectionTimer->stop();
    ++m_selectionUpdates;
    const std::vector<int> rows = SelectedRows();
    std::vector<const CVersuch*> selected;
    for (int row : rows)
        selected.push_back(m_records->Record(row));
    m_records->ApplySelection(rows);
    const SelectionUpdate update = SelectionUpdate::Compute(selected);
    // The key list fits the record whose test parts it shows.
    if (const CVersuch* working = WorkingRecord())
        m_testParts->SetRailwayMode(working->IsRailwayMaterial(), CTestPartStates::ShowsRecycledComposition(*working));
    emit StatusTextChanged(QString::fromStdString(update.statusText));
    // UpdateButtons sets the rules from the count alone, and the lines below replace those for
    // material statistics, mix module and delete with what Compute found. Turned round, the count
    // would win: 20 selected rows would always enable the mix module.
    UpdateButtons(update.count);
    ApplyPanelRule(IdMaterialStatistics, update.materialStatistics);
    // Period statistics is switched on here and in UpdateButtons but not off, so it stays
    // available after a single record has been selected once.
    if (update.count == 1)
        ApplyPanelRule(IdPeriodStatistics, true);
    ApplyPanelRule(IdMixModule, update.mixModule);
    ApplyPanelRule(IdDelete, update.deleteRecords);
    ShowTestPartStates();
    m_list->viewport()->update();
    // The focus returns to the list after each update, so that its keys go on working, but not
    // while the view is hidden.
    if (isVisible())
        m_list->setFocus();
}

void CForm1View::UpdateButtons(int selectedCount)
{
    // The keys of both lists are set, whichever of them the panel shows at the moment.
    for (const bool railway : {false, true}) {
        for (const std::string& key : CTestPartStates::Keys(railway))
            m_testParts->SetAvailable(key, SelectedRecordHasTestPart(key));
    }
    if (selectedCount == 1) {
        ApplyPanelRule(IdPeriodStatistics, true);
        ApplyPanelRule(IdMaterialStatistics, true);
    }
    ApplyPanelRule(IdMixModule, selectedCount >= 1 && selectedCount <= 20);
    ApplyPanelRule(IdDelete, selectedCount > 0);
    m_testParts->viewport()->update();
}

bool CForm1View::SelectedRecordHasTestPart(const std::string& key) const
{
    // With no row or several rows selected nothing is offered, as the list shows it.
    if (SelectedRows().size() != 1)
        return false;
    const CVersuch* record = WorkingRecord();
    return record && record->HasTestPartKey(key);
}

void CForm1View::ShowTestPartStates()
{
    const CVersuch* record = WorkingRecord();
    // Clearing comes first, so that states of the record shown before do not stay behind, even
    // when there is no record now.
    m_testParts->ClearStatuses();
    if (!record) {
        m_testParts->viewport()->update();
        return;
    }
    const std::string list = record->GetTestList();
    size_t pos = 0;
    // The list is a chain of bracketed entries. From "[a][b]" the first pass takes "a" and goes on
    // at position 3, the second takes "b".
    while ((pos = list.find('[', pos)) != std::string::npos) {
        const size_t end = list.find(']', pos);
        // An entry without its closing bracket ends the reading; the entries before it stay set.
        if (end == std::string::npos)
            break;
        m_testParts->SetStatusEntry(list.substr(pos + 1, end - pos - 1));
        pos = end + 1;
    }
    m_testParts->viewport()->update();
}

void CForm1View::SetMarks(int value)
{
    m_records->SetMarks(SelectedRows(), value);
}

void CForm1View::ToggleMark()
{
    m_records->ToggleMark(SelectedRows());
}

void CForm1View::ToggleHighlight()
{
    m_records->ToggleHighlight(SelectedRows());
}

void CForm1View::SetMaterialDigit(int digit)
{
    m_records->SetMaterialDigit(SelectedRows(), digit);
}

void CForm1View::OnCustomers()
{
    const PlantIdentity& plant = MainState().Plant;
    CKundenVerwaltungDlg::Run(m_dataFolder, plant.OperatorNumber, plant.PlantNumber, 9002, this);
}

bool CForm1View::HandleListKey(QKeyEvent* event)
{
    // A true result tells eventFilter to stop the key, so the list itself does not get it.
    const int key = event->key();
    if (key == Qt::Key_F12 && event->modifiers() == Qt::NoModifier) {
        ToggleHighlight();
        return true;
    }
    // The key codes of the digits follow one another, so Alt+7 gives 7. Alt+0 is not taken.
    if ((event->modifiers() & Qt::AltModifier) && key >= Qt::Key_1 && key <= Qt::Key_9) {
        SetMaterialDigit(key - Qt::Key_0);
        return true;
    }
    // Enter on the number pad carries the keypad modifier, so that one is ignored; with Ctrl,
    // Shift or Alt the key goes on to the list.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && (event->modifiers() & ~Qt::KeypadModifier) == 0) {
        // Return on a row does what a double-click on it does.
        const QModelIndex current = m_list->currentIndex();
        if (current.isValid())
            emit RecordDoubleClicked(current.row());
        return true;
    }
    return false;
}

bool CForm1View::IsInOwnWindow(QObject* object) const
{
    // The application filter receives events for objects throughout the program. Those that are
    // not widgets, and widgets in other windows such as dialogs, are turned down here.
    auto* widget = qobject_cast<QWidget*>(object);
    return widget && widget->window() == window();
}

bool CForm1View::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::WindowDeactivate && watched == window()) {
        // The release of an Alt held while the window lost the focus goes elsewhere.
        m_testParts->SetShowAll(false);
    }
    if ((type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ShortcutOverride)
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Alt && IsInOwnWindow(watched)) {
        // Qt sends ShortcutOverride ahead of the key press. It is stopped as well, but only the
        // press and the release change the display.
        if (type != QEvent::ShortcutOverride)
            m_testParts->SetShowAll(type == QEvent::KeyPress);
        return true;
    }
    // Alt with another key reaches a menu or a command, and its release may go to the menu it
    // opened: all parts show only while Alt is held alone.
    if ((type == QEvent::KeyPress || type == QEvent::ShortcutOverride) && m_testParts->ShowAll())
        m_testParts->SetShowAll(false);
    // The Alt handling above looks at events of other objects too, through the application filter;
    // the keys below concern the view and its list only.
    if (watched != this && watched != m_list)
        return CqlFormView::eventFilter(watched, event);
    if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
        auto* key = static_cast<QKeyEvent*>(event);
        // This is tested before HandleListKey and applies to the view as well as the list.
        if (event->type() == QEvent::KeyPress && key->key() == Qt::Key_ScrollLock) {
            // The key gives the list the focus, and the list then opens the raw editor.
            m_list->setFocus();
            OnRawEditor();
            return true;
        } else if (event->type() == QEvent::KeyPress && watched == m_list && HandleListKey(key)) {
            return true;
        }
    }
    return CqlFormView::eventFilter(watched, event);
}

void CForm1View::focusOutEvent(QFocusEvent* event)
{
    m_testParts->SetShowAll(false);
    CqlFormView::focusOutEvent(event);
}

void CForm1View::SaveLayout()
{
    QHeaderView* header = m_list->horizontalHeader();
    std::array<int, CRecordListLayout::kColumnCount> widths{};
    std::array<int, CRecordListLayout::kColumnCount> order{};
    // The index counts logical columns for the widths but visual places for the order, which is
    // how ApplyColumnLayout reads them back.
    for (int i = 0; i < CRecordListLayout::kColumnCount; ++i) {
        widths[static_cast<size_t>(i)] = header->sectionSize(i);
        order[static_cast<size_t>(i)] = header->logicalIndex(i);
    }
    UiContext& profile = UiContext::Current();
    profile.WriteProfileString("Layout", "Spaltenbreiten", CRecordListLayout::FormatWidths(widths));
    profile.WriteProfileString("Layout", "columnorder", CRecordListLayout::FormatOrder(order));
    profile.WriteProfileString("Layout", "SortOrder", m_sort.Format());
}

void CForm1View::OnToggleSidePanel()
{
    m_panelShown = !m_panelShown;
    if (QPushButton* toggle = PanelButton(IdPanelToggle))
        toggle->setText(m_panelShown ? QStringLiteral("<") : QStringLiteral(">"));
    // The constructor creates these buttons, so PanelButton finds them. IdSameTower is left out
    // and stays visible when the panel is folded.
    for (int id : {IdNew, IdDelete, IdPeriodStatistics, IdMaterialStatistics, IdMixModule})
        PanelButton(id)->setVisible(m_panelShown);
    m_testParts->setVisible(m_panelShown);
    QPushButton* sameTower = PanelButton(IdSameTower);
    // Folded, the box shrinks from 156 to the 28 pixels of the button that remains.
    m_panelBox->setFixedWidth(m_panelShown ? kPanelWidth : sameTower->width());
}

void CForm1View::OnRawEditor()
{
    int row = -1;
    // The pointer is held while the dialog is open, so the records must not be refilled or moved
    // until it closes.
    CVersuch* record = WorkingRecord(&row);
    if (!record)
        return;
    CDEBUGDlg dialog(this);
    dialog.Text = RawRecordText::Join(*record);
    if (dialog.DoModal() != IDOK)
        return;
    // A text that Apply rejects brings the error message, and the typed text is dropped with the
    // dialog.
    if (!RawRecordText::Apply(dialog.Text, *record)) {
        ShowMessage(TranslatedText(kTextRawRecordLines,
                                   "Der Datensatz muss genau 33 Zeilen haben (eine je Feld). Nichts wurde geändert."),
                    "qalo", MsgOk | MsgIconError);
        return;
    }
    // Apply writes to the record directly, past m_records, so the row has to be refreshed by hand.
    RefreshRow(row);
}

void CForm1View::RetranslateTestParts()
{
    m_testParts->BuildKeyLists();
    m_testParts->Refill();
}
