#pragma once

#include <QObject>

#include <filesystem>

class CCommandRegistry;
class CForm1View;

// The record view's commands around the companions' files: material and period statistics
// (1035, 1034), the mix module (1036) and the mix-file manager (9004).
class CStatisticsCommands : public QObject
{
    Q_OBJECT
public:
    explicit CStatisticsCommands(CForm1View* view);
    ~CStatisticsCommands() override;

    void InstallCommands(CCommandRegistry& commands);

    void OnMaterialStatistics();
    void OnPeriodStatistics();
    void OnMixModule();
    void OnMixManagement();

    // The archive folder of the settings ("archiv" in the data folder when none is set).

private:
    void RunStatistics(bool material);

    CForm1View* m_view;
};
