#pragma once

#include "zelk/RequirementList.h"
#include "zelk/ZelkSession.h"

#include <QWidget>
#include <ctime>
#include <filesystem>
#include <functional>

class CKennwertePage;
class CMixChart;
class CSchieberPage;
class CSollPage;
class CSonstigesPage;
class QLabel;
class QPrinter;
class QTabWidget;

// The mix's main view: the pages in tabs above the chart. Saving and closing go through here.
class CZelkView : public QWidget
{
    Q_OBJECT
public:
    // The requirement list is filled from the catalogue of the data folder and the lines shipped
    // in the program folder.
    CZelkView(CZelkSession& session, std::filesystem::path dataFolder, std::filesystem::path programFolder,
              bool filterActive, QWidget* parent = nullptr);

    // Recomputes the mixture and shows it everywhere.
    void Redraw();
    // Save command: the designation dialog first for a mix without a file of its own.
    bool OnFileSave();
    // Whether the program may end (asks the user as needed).
    bool CanClose();
    // The mix report: the printer dialog first, on the printer as set, in the preview, as PDF.
    void Print(QPrinter& printer);
    bool PrintDirect(QPrinter& printer);
    void Preview(QPrinter& printer);
    bool PrintToPdf(const std::string& file);

    // The designation dialog's answer; a test replaces it.
    std::function<int(QString& designation)> AskDesignation;
    // The designation is being asked for on closing, where "Nicht speichern" is offered.
    bool AskingOnClose() const { return m_askingOnClose; }

    CSchieberPage* SharePage(int i) const { return m_shares[i]; }
    CSonstigesPage* SettingsPage() const { return m_settings; }
    CSollPage* RequirementPage() const { return m_soll; }
    CKennwertePage* ValuesPage() const { return m_values; }
    QTabWidget* Tabs() const { return m_tabs; }
    CMixChart* Chart() const { return m_chart; }

signals:
    void TitleChanged(const QString& title);

private:
    bool Write();
    // Takes what is typed but not yet taken; false when a price was refused.
    bool TakeTyped();
    // TakeTyped, then every edit takes its text as it is left; false as TakeTyped.
    bool CommitEdits();

    CZelkSession& m_session;
    std::filesystem::path m_dataFolder;
    QTabWidget* m_tabs = nullptr;
    CSchieberPage* m_shares[2] = {};
    CSonstigesPage* m_settings = nullptr;
    CRequirementList m_requirements;
    CSollPage* m_soll = nullptr;
    CKennwertePage* m_values = nullptr;
    CMixChart* m_chart = nullptr;
    QLabel* m_sum = nullptr;
    bool m_askingOnClose = false;
};
