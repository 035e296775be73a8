#include "brenlo/ui/MainFrame.h"

#include "brenlo/BrenloDoc.h"
#include "brenlo/BrenloTextIds.h"
#include "brenlo/ui/BrenloView.h"
#include "brenlo/ui/BrowserDlg.h"
#include "common/Translate.h"
#include "common/platform/MessageBoxHandler.h"
#include "common/platform/ProfileFile.h"
#include "common/ui/EinstellungenStatistikenDlg.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMdiArea>
#include <QScreen>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStatusBar>

CMainFrame::CMainFrame(const std::filesystem::path& dataFolder, const std::filesystem::path& settingsFile,
                       QWidget* parent)
    : QMainWindow(parent), m_dataFolder(dataFolder), m_settingsFile(settingsFile),
      m_archiveFolder(dataFolder / "archiv")
{
    setWindowTitle(QString::fromStdString(TranslatedText(kTextMainTitle, "qalo - Statistikverwaltung")));
    m_mdi = new QMdiArea(this);
    setCentralWidget(m_mdi);
    statusBar();
    BuildMenus();
    resize(1100, 750);
    RestorePlacement();
}

namespace {

const char kPlacement[] = "LayoutStatistikverwaltung";
const char* const kPlacementKeys[6] = {"flags", "showCmd", "x1", "y1", "x2", "y2"};

} // namespace

void CMainFrame::RestorePlacement()
{
    int v[6];
    for (int i = 0; i < 6; ++i) {
        v[i] = ProfileFile::GetInt(m_settingsFile, kPlacement, kPlacementKeys[i], -1);
        if (v[i] == -1)
            return;
    }
    // Keep the window reachable on a smaller screen.
    const int icon = 32;
    int x1 = v[2];
    int y1 = v[3];
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        x1 = std::min(x1, screen->geometry().width() - icon);
        y1 = std::min(y1, screen->geometry().height() - icon);
    }
    if (v[4] > v[2] && v[5] > v[3])
        setGeometry(x1, y1, v[4] - v[2], v[5] - v[3]);
    m_maximized = v[1] == 3;
}

void CMainFrame::SavePlacement() const
{
    const QRect r = normalGeometry().isValid() ? normalGeometry() : geometry();
    const int values[6] = {0, isMaximized() ? 3 : 1, r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
    std::vector<ProfileFile::Entry> entries;
    for (int i = 0; i < 6; ++i)
        entries.push_back({kPlacement, kPlacementKeys[i], std::to_string(values[i])});
    ProfileFile::WriteStrings(m_settingsFile, entries);
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    SavePlacement();
    QMainWindow::closeEvent(event);
}

void CMainFrame::BuildMenus()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("&Datei"));
    file->addAction(QStringLiteral("Ö&ffnen..."), QKeySequence::Open, this, &CMainFrame::OnFileOpen);
    file->addAction(QStringLiteral("S&chließen"), this, [this] { m_mdi->closeActiveSubWindow(); });
    file->addSeparator();
    file->addAction(QStringLiteral("&Drucken..."), QKeySequence::Print, this, [this] {
        if (CBrenloView* view = ActiveView())
            view->Print();
    });
    file->addAction(QStringLiteral("&Seitenansicht"), this, [this] {
        if (CBrenloView* view = ActiveView())
            view->Preview();
    });
    file->addSeparator();
    file->addAction(QStringLiteral("&Beenden"), this, &QWidget::close);

    QMenu* data = menuBar()->addMenu(QStringLiteral("D&aten"));
    data->addAction(QStringLiteral("Daten &Kopieren"), this, [this] {
        if (CBrenloView* view = ActiveView())
            view->CopyToClipboard();
    });
    data->addAction(QStringLiteral("Daten &Exportieren"), this, [this] {
        if (CBrenloView* view = ActiveView())
            view->Export();
    });

    QMenu* settings = menuBar()->addMenu(QStringLiteral("&Einstellungen"));
    settings->addAction(QStringLiteral("Einstellungen für S&tatistiken"), this, &CMainFrame::OnSettings);

    QMenu* window = menuBar()->addMenu(QStringLiteral("&Fenster"));
    window->addAction(QStringLiteral("&Überlappend"), m_mdi, &QMdiArea::cascadeSubWindows);
    window->addAction(QStringLiteral("&Nebeneinander"), m_mdi, &QMdiArea::tileSubWindows);

    QMenu* help = menuBar()->addMenu(QStringLiteral("&?"));
    help->addAction(QStringLiteral("Inf&o"), this, [] { ShowMessage("qalo - Statistic Modul", "Info", MsgOk); });
}

CBrenloView* CMainFrame::ActiveView() const
{
    QMdiSubWindow* sub = m_mdi->activeSubWindow();
    if (sub == nullptr && !m_mdi->subWindowList().isEmpty())
        sub = m_mdi->subWindowList().last();
    return sub ? qobject_cast<CBrenloView*>(sub->widget()) : nullptr;
}

bool CMainFrame::OpenFile(const std::filesystem::path& path)
{
    auto doc = std::make_unique<CBrenloDoc>();
    std::string message;
    std::string warning;
    if (!doc->Open(path, message, warning)) {
        ShowMessage(message, "", MsgOk | MsgIconError);
        return false;
    }
    if (!warning.empty())
        ShowMessage(warning, "", MsgOk | MsgIconWarning);
    StatisticsPrintSettings settings;
    settings.Load(m_settingsFile);
    auto* view = new CBrenloView(std::move(doc), settings);
    QMdiSubWindow* sub = m_mdi->addSubWindow(view);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->showMaximized();
    return true;
}

void CMainFrame::OnFileOpen()
{
    CBrowserDlg browser(m_dataFolder, m_archiveFolder, false, this, m_settingsFile);
    if (browser.exec() != QDialog::Accepted)
        return;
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
    if (!dialog.Settings.Save(m_settingsFile, &error))
        ShowMessage(TranslatedText(9924, "Die Einstellungen konnten nicht gespeichert werden:") + "\n" + error, "",
                    MsgOk | MsgIconError);
}
