#pragma once

#include "common/StatisticsPrintSettings.h"

#include <QMainWindow>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CBrenloDoc;
class CBrenloView;
class QAction;
class QMdiArea;
class QMenu;

// The main window of the statistics program: one child window per opened statistic.
class CMainFrame : public QMainWindow
{
    Q_OBJECT
public:
    // dataFolder: where "stat" lies; settingsFile: the shared print settings.
    CMainFrame(const std::filesystem::path& dataFolder, const std::filesystem::path& settingsFile,
               QWidget* parent = nullptr);
    ~CMainFrame() override;

    // Where archived statistics go; the folder "archiv" of the data folder unless set.
    void SetArchiveFolder(const std::filesystem::path& folder) { m_archiveFolder = folder; }

    // Opens the file in a new child window; false (message shown) when it cannot be read.
    bool OpenFile(const std::filesystem::path& path);
    // The statistics browser; the chosen statistics open in list order.
    void OnFileOpen();
    // The print settings of the statistics, shared with the main program.
    void OnSettings();
    // A further window on the statistic of the active window.
    void OnNewWindow();
    // Minimised child windows in a row along the bottom edge.
    void ArrangeIcons();
    void OnAbout();
    // The page set-up of the printer that every statistic prints on.
    void OnPrintSetup();
    CBrenloView* ActiveView() const;
    QMdiArea* MdiArea() const { return m_mdi; }
    // The command of that id in the menu bar as it is now; nullptr when it has none.
    QAction* Command(int id) const;
    // The window placement of the settings file (section "LayoutStatistikverwaltung"),
    // used only when all six keys are there; written when the window closes.
    void RestorePlacement();
    void SavePlacement() const;
    bool StartsMaximized() const { return m_maximized; }

protected:
    void closeEvent(QCloseEvent* event) override;

    // Menu templates: without an open statistic, and with one.
    static constexpr int kMenuNoDocument = 128;
    static constexpr int kMenuDocument = 129;
    // The other programs use the menu numbers 128 and 129 too: the statistics program's menus
    // have sections of their own in the shared language file.
    static constexpr int kMenuSubId = 10;

private:
    void BuildMenus();
    // The menus of the template that fits: 128 without a child window, 129 with one.
    void UpdateMenus();
    // A child window on the statistic.
    void AddView(const std::shared_ptr<CBrenloDoc>& doc);
    QAction* AddCommand(QMenu* menu, const char* german, int id, const std::function<void()>& run);
    // Menus and titles once the child windows have settled.
    void UpdateLater();
    // Child windows of one statistic are told apart by ":1", ":2", ... in their titles.
    void RetitleViews();

    std::filesystem::path m_dataFolder;
    std::filesystem::path m_settingsFile;
    std::filesystem::path m_archiveFolder;
    QMdiArea* m_mdi = nullptr;
    std::vector<QMenu*> m_noDocumentMenus;
    std::vector<QMenu*> m_documentMenus;
    bool m_documentMenusShown = false;
    bool m_maximized = false;
};
