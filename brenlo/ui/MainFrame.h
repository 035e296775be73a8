#pragma once

#include "common/StatisticsPrintSettings.h"

#include <QMainWindow>

#include <filesystem>
#include <string>

class CBrenloView;
class QMdiArea;

// The main window of the statistics program: one child window per opened statistic.
class CMainFrame : public QMainWindow
{
    Q_OBJECT
public:
    // dataFolder: where "stat" lies; settingsFile: the shared print settings.
    CMainFrame(const std::filesystem::path& dataFolder, const std::filesystem::path& settingsFile,
               QWidget* parent = nullptr);

    // Where archived statistics go; the folder "archiv" of the data folder unless set.
    void SetArchiveFolder(const std::filesystem::path& folder) { m_archiveFolder = folder; }

    // Opens the file in a new child window; false (message shown) when it cannot be read.
    bool OpenFile(const std::filesystem::path& path);
    // The statistics browser; the chosen statistics open in list order.
    void OnFileOpen();
    // The print settings of the statistics, shared with the main program.
    void OnSettings();
    CBrenloView* ActiveView() const;
    QMdiArea* MdiArea() const { return m_mdi; }
    // The window placement of the settings file (section "LayoutStatistikverwaltung"),
    // used only when all six keys are there; written when the window closes.
    void RestorePlacement();
    void SavePlacement() const;
    bool StartsMaximized() const { return m_maximized; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenus();

    std::filesystem::path m_dataFolder;
    std::filesystem::path m_settingsFile;
    std::filesystem::path m_archiveFolder;
    QMdiArea* m_mdi = nullptr;
    bool m_maximized = false;
};
