/*
 * Binds two panel commands of the record view to one shared statistics run.
 */
#pragma once

#include <QObject>

#include <filesystem>

class CCommandRegistry;
class CForm1View;

// The record view's statistics commands: material and period statistics (1035, 1034).
class CStatisticsCommands : public QObject
{
    Q_OBJECT
public:
    explicit CStatisticsCommands(CForm1View* view);
    ~CStatisticsCommands() override;

    void InstallCommands(CCommandRegistry& commands);

    void OnMaterialStatistics();
    void OnPeriodStatistics();

private:
    // material adds the material's texts and key to the dialog and picks its icon.
    void RunStatistics(bool material);

    CForm1View* m_view;
};
