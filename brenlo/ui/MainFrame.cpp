/*
 * Runs a main window whose MDI child windows each show a view on a shared document. A path goes
 * through OpenFile, which reads a file that is not yet open into a new document, and on to
 * AddView, which puts a view on it into a child window. Both menu sets are built once and swapped
 * on the menu bar depending on whether child windows exist. Activation changes and destroyed
 * children lead to a queued refresh of menus and titles. The MDI area has to exist before the
 * menus are built, because choosing the set asks it for its children.
 */
#include "brenlo/ui/MainFrame.h"

#include "common/ui/FramePlacement.h"
#include "common/ui/LockIndicators.h"

#include "brenlo/BrenloDoc.h"
#include "brenlo/BrenloTextIds.h"
#include "brenlo/ui/BrenloView.h"
#include "brenlo/ui/BrowserDlg.h"
#include "common/SettingsNotSaved.h"
#include "common/Translate.h"
#include "common/platform/MessageBoxHandler.h"
#include "common/platform/ProfileFile.h"
#include "common/ui/CommandIds.h"
#include "common/ui/EinstellungenStatistikenDlg.h"
#include "common/ui/PageSetupDlg.h"
#include "common/ui/TranslateUi.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStatusBar>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <map>

CMainFrame::CMainFrame(const std::filesystem::path& dataFolder, const std::filesystem::path& settingsFile,
                       QWidget* parent)
    : QMainWindow(parent), m_dataFolder(dataFolder), m_settingsFile(settingsFile),
      m_archiveFolder(dataFolder / "archiv")
{
    setWindowTitle(QString::fromStdString(TranslatedText(kTextMainTitle, "qalo - Statistikverwaltung")));
    m_mdi = new QMdiArea(this);
    setCentralWidget(m_mdi);
    new CLockIndicators(statusBar());
    BuildMenus();
    // A closed child leaves the area before its window is gone: menus and titles follow then.
    connect(m_mdi, &QMdiArea::subWindowActivated, this, [this] { UpdateLater(); });
    resize(1100, 750);
    // Comes after resize(), so that a stored placement replaces the default size; without one,
    // 1100 x 750 stays.
    RestorePlacement();
}

CMainFrame::~CMainFrame()
{
    // The children go after this part of the frame: their signals must no longer reach it.
    m_mdi->disconnect(this);
    for (QMdiSubWindow* sub : findChildren<QMdiSubWindow*>())
        sub->disconnect(this);
}

namespace {

const char kPlacement[] = "LayoutStatistikverwaltung";

} // namespace

// -1 is the fallback for each key. m_maximized is touched only when Apply accepts the values,
// otherwise it keeps its initial false.
void CMainFrame::RestorePlacement()
{
    FramePlacement::Values stored{};
    for (int i = 0; i < 6; ++i)
        stored[i] = ProfileFile::GetInt(m_settingsFile, kPlacement, FramePlacement::Keys[i], -1);
    if (FramePlacement::Apply(this, stored))
        m_maximized = stored[1] == 3;
}

void CMainFrame::SavePlacement() const
{
    const FramePlacement::Values values = FramePlacement::Capture(this);
    std::vector<ProfileFile::Entry> entries;
    for (int i = 0; i < 6; ++i)
        entries.push_back({kPlacement, FramePlacement::Keys[i], std::to_string(values[i])});
    ProfileFile::WriteStrings(m_settingsFile, entries);
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    // Saved before the base class handles the event, while the window still has its placement on
    // screen.
    SavePlacement();
    QMainWindow::closeEvent(event);
}

// The id is attached to the action so that Command() can find it, and the action is returned so
// that the caller can add a shortcut. With the frame as the connection's context, run is not
// called after the frame is gone.
QAction* CMainFrame::AddCommand(QMenu* menu, const char* german, int id, const std::function<void()>& run)
{
    QAction* action = menu->addAction(QString::fromUtf8(german));
    CommandIds::Set(action, id);
    connect(action, &QAction::triggered, this, run);
    return action;
}

void CMainFrame::BuildMenus()
{
    // Wraps a view command so that the view is looked up when the command is triggered, not when
    // the menu is built. Without a view the command does nothing.
    const auto onView = [this](const std::function<void(CBrenloView&)>& call) {
        return [this, call] {
            if (CBrenloView* view = ActiveView())
                call(*view);
        };
    };
    const auto open = [this] { OnFileOpen(); };
    const auto exit = [this] { close(); };
    const auto about = [this] { OnAbout(); };

    // With a statistic open.
    auto* file = new QMenu(QStringLiteral("&Datei"), this);
    AddCommand(file, "Ö&ffnen...\tStrg+O", 57601, open)->setShortcut(QKeySequence::Open);
    AddCommand(file, "&Schließen", 57602, [this] { m_mdi->closeActiveSubWindow(); });
    file->addSeparator();
    AddCommand(file, "&Drucken...	Strg+P", 57607, onView([](CBrenloView& view) { view.Print(); }))
        ->setShortcut(QKeySequence::Print);
    AddCommand(file, "Sei&tenansicht", 57609, onView([](CBrenloView& view) { view.Preview(); }));
    AddCommand(file, "Drucker&einrichtung...", 57606, [this] { OnPrintSetup(); });
    file->addSeparator();
    AddCommand(file, "&Beenden", 57665, exit);
    auto* edit = new QMenu(QStringLiteral("&Bearbeiten"), this);
    AddCommand(edit, "Daten &Kopieren", 4002, onView([](CBrenloView& view) { view.CopyToClipboard(); }));
    AddCommand(edit, "Daten &Exportieren", 4003, onView([](CBrenloView& view) { view.Export(); }));
    auto* window = new QMenu(QStringLiteral("&Fenster"), this);
    AddCommand(window, "Neues &Fenster", 57648, [this] { OnNewWindow(); });
    AddCommand(window, "Über&lappend", 57650, [this] { m_mdi->cascadeSubWindows(); });
    AddCommand(window, "&Nebeneinander", 57651, [this] { m_mdi->tileSubWindows(); });
    AddCommand(window, "&Symbole anordnen", 57649, [this] { ArrangeIcons(); });
    auto* help = new QMenu(QStringLiteral("&?"), this);
    AddCommand(help, "Inf&o", 57664, about);
    m_documentMenus = {file, edit, window, help};
    for (QMenu* menu : m_documentMenus)
        menuBar()->addMenu(menu);
    TranslateMenu(menuBar(), kMenuDocument, kMenuSubId);
    // The menus were on the bar only to be translated. clear() takes them off without deleting
    // them: the frame is their parent, and m_documentMenus keeps them for UpdateMenus.
    menuBar()->clear();

    // Without one.
    auto* start = new QMenu(QStringLiteral("&Datei"), this);
    AddCommand(start, "Ö&ffnen...\tStrg+O", 57601, open)->setShortcut(QKeySequence::Open);
    AddCommand(start, "Drucker&einrichtung...", 57606, [this] { OnPrintSetup(); });
    start->addSeparator();
    AddCommand(start, "&Beenden", 57665, exit);
    auto* settings = new QMenu(QString::fromStdString(TranslatedText(kTextMenuSettings, "&Einstellungen")), this);
    AddCommand(settings, "Einstellungen für S&tatistiken", 9007, [this] { OnSettings(); });
    auto* info = new QMenu(QStringLiteral("&?"), this);
    AddCommand(info, "Inf&o", 57664, about);
    m_noDocumentMenus = {start, settings, info};
    // Only "Datei" is looked up by its place, the others item by item.
    menuBar()->addMenu(start);
    TranslateMenu(menuBar(), kMenuNoDocument, kMenuSubId, 1);
    TranslateMenu(settings, kMenuNoDocument, kMenuSubId);
    TranslateMenu(info, kMenuNoDocument, kMenuSubId);
    menuBar()->clear();
    UpdateMenus();
}

void CMainFrame::UpdateMenus()
{
    const bool document = !m_mdi->subWindowList().isEmpty();
    // The flag starts out false, the same as "no child window", so the flag alone would skip the
    // very first call; the check for an empty bar makes that call fill it.
    if (document == m_documentMenusShown && !menuBar()->actions().isEmpty())
        return;
    m_documentMenusShown = document;
    menuBar()->clear();
    for (QMenu* menu : document ? m_documentMenus : m_noDocumentMenus)
        menuBar()->addMenu(menu);
}

void CMainFrame::UpdateLater()
{
    // Queued, so the refresh runs from the event loop after the signal that asked for it has been
    // dealt with and the list of child windows is up to date. If the frame is destroyed first, the
    // call is dropped.
    QMetaObject::invokeMethod(
        this,
        [this] {
            UpdateMenus();
            RetitleViews();
        },
        Qt::QueuedConnection);
}

// Searches only the set now on the bar: 4003, for example, is found while a child window is open
// and gives nullptr otherwise.
QAction* CMainFrame::Command(int id) const
{
    return CommandIds::Find(menuBar(), id);
}

void CMainFrame::OnAbout()
{
    ShowMessage(TranslatedText(kTextAboutText, "qalo - Statistic Modul"), TranslatedText(kTextAboutCaption, "Info"),
                MsgOk);
}

// Fills rows from left to right and from the bottom up. With an area of 500 x 400 and four icons
// of 160 x 30, three go to y = 370 at x = 0, 160 and 320; the fourth would end at 640, so it goes
// to x = 0, y = 340.
void CMainFrame::ArrangeIcons()
{
    const int width = m_mdi->viewport()->width();
    int x = 0;
    int bottom = m_mdi->viewport()->height();
    int rowHeight = 0;
    for (QMdiSubWindow* sub : m_mdi->subWindowList(QMdiArea::CreationOrder)) {
        if (!sub->isMinimized())
            continue;
        // The test x > 0 keeps an icon wider than the area from starting a new row when it is
        // already first in its row.
        if (x > 0 && x + sub->width() > width) {
            x = 0;
            bottom -= rowHeight;
            rowHeight = 0;
        }
        sub->move(x, bottom - sub->height());
        x += sub->width();
        rowHeight = std::max(rowHeight, sub->height());
    }
}

// Two passes, because the first window of a document must already know whether others follow.
// Windows on A, B and A get "A:1", "B" and "A:2"; once one of the A windows is closed, the other
// is plain "A" again. Creation order keeps the numbers independent of which window is active.
void CMainFrame::RetitleViews()
{
    const QList<QMdiSubWindow*> subs = m_mdi->subWindowList(QMdiArea::CreationOrder);
    std::map<const CBrenloDoc*, int> count;
    for (QMdiSubWindow* sub : subs)
        if (auto* view = qobject_cast<CBrenloView*>(sub->widget()))
            ++count[&view->Document()];
    std::map<const CBrenloDoc*, int> number;
    for (QMdiSubWindow* sub : subs) {
        auto* view = qobject_cast<CBrenloView*>(sub->widget());
        if (!view)
            continue;
        const CBrenloDoc* doc = &view->Document();
        std::string title = doc->GetTitle();
        if (count[doc] > 1)
            title += ":" + std::to_string(++number[doc]);
        view->setWindowTitle(QString::fromStdString(title));
        sub->setWindowTitle(view->windowTitle());
    }
}

void CMainFrame::OnPrintSetup()
{
    CPageSetupDlg::Run(CBrenloView::Printer(), this);
}

CBrenloView* CMainFrame::ActiveView() const
{
    // The area may have children but no active one, for example while another window has the
    // focus; the most recently created child then stands in.
    QMdiSubWindow* sub = m_mdi->activeSubWindow();
    if (sub == nullptr && !m_mdi->subWindowList().isEmpty())
        sub = m_mdi->subWindowList().last();
    return sub ? qobject_cast<CBrenloView*>(sub->widget()) : nullptr;
}

bool CMainFrame::OpenFile(const std::filesystem::path& path)
{
    // A statistic that is open already comes to the front instead of opening twice.
    const auto canonical = [](const std::filesystem::path& p) {
        // Resolves links and ".." so that different spellings of one file compare equal; when that
        // fails, the path is compared as given.
        std::error_code ec;
        const std::filesystem::path c = std::filesystem::weakly_canonical(p, ec);
        return ec ? p : c;
    };
    const std::filesystem::path wanted = canonical(path);
    for (QMdiSubWindow* sub : m_mdi->subWindowList(QMdiArea::CreationOrder)) {
        auto* view = qobject_cast<CBrenloView*>(sub->widget());
        if (view && canonical(view->Document().GetPath()) == wanted) {
            m_mdi->setActiveSubWindow(sub);
            return true;
        }
    }
    auto doc = std::make_shared<CBrenloDoc>();
    std::string message;
    std::string warning;
    // The document is read before any window is made, so a failure leaves no empty child behind. A
    // warning alone does not stop the opening.
    if (!doc->Open(path, message, warning)) {
        ShowMessage(message, "", MsgOk | MsgIconError);
        return false;
    }
    if (!warning.empty())
        ShowMessage(warning, "", MsgOk | MsgIconWarning);
    AddView(doc);
    // Test runs follow from outside which statistics the program shows.
    if (const char* trace = std::getenv("QALO_TRACE"); trace && *trace) {
        // Reached only for a newly opened file; one that was already open has returned above.
        std::fprintf(stderr, "qalo: opened %s\n", path.string().c_str());
        std::fflush(stderr);
    }
    return true;
}

void CMainFrame::AddView(const std::shared_ptr<CBrenloDoc>& doc)
{
    // Read afresh for each window, so settings saved by OnSettings reach the windows opened after
    // that.
    StatisticsPrintSettings settings;
    settings.Load(m_settingsFile);
    auto* view = new CBrenloView(doc, settings);
    QMdiSubWindow* sub = m_mdi->addSubWindow(view);
    // Closing the child deletes it instead of hiding it; the destroyed signal connected below then
    // brings the menus and titles up to date.
    sub->setAttribute(Qt::WA_DeleteOnClose);
    connect(sub, &QObject::destroyed, this, [this] { UpdateLater(); });
    sub->showMaximized();
    // Called directly rather than queued: the new child is already in the list, so menus and
    // titles fit by the time the caller goes on.
    UpdateMenus();
    RetitleViews();
}

void CMainFrame::OnNewWindow()
{
    // The new view shares the document instead of reading the file again, which is also why
    // RetitleViews counts both windows under one document.
    if (CBrenloView* view = ActiveView())
        AddView(view->DocumentPtr());
}

void CMainFrame::OnFileOpen()
{
    CBrowserDlg browser(m_dataFolder, m_archiveFolder, false, this, m_settingsFile);
    if (browser.exec() != QDialog::Accepted)
        return;
    // The result is not checked: a file that cannot be opened shows its own message and the
    // remaining ones still follow.
    for (const std::filesystem::path& path : browser.ChosenPaths())
        OpenFile(path);
}

void CMainFrame::OnSettings()
{
    CEinstellungenStatistikenDlg dialog(this);
    dialog.Settings.Load(m_settingsFile);
    if (dialog.exec() != QDialog::Accepted)
        return;
    std::string error;
    if (!dialog.Settings.Save(m_settingsFile, &error)) {
        // errno is copied first, since building the message text may overwrite it.
        const int err = errno;
        ShowMessage(SettingsNotSavedText(m_settingsFile, err, error), "", MsgOk | MsgIconError);
    }
}
