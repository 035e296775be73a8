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

    // Opens the file in a new child window; false (message shown) when it cannot be read.
    bool OpenFile(const std::filesystem::path& path);
    // The file chooser in the statistics folder.
    void OnFileOpen();
    CBrenloView* ActiveView() const;
    QMdiArea* MdiArea() const { return m_mdi; }

private:
    void BuildMenus();

    std::filesystem::path m_dataFolder;
    std::filesystem::path m_settingsFile;
    QMdiArea* m_mdi = nullptr;
};
