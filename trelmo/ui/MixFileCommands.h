#pragma once

#include <QObject>

class CCommandRegistry;
class CForm1View;

// The record view's commands around the mix files: the mix module (1036), which hands the
// selected gradings to the mix-design program, and the mix-file manager (9004).
class CMixFileCommands : public QObject
{
    Q_OBJECT
public:
    explicit CMixFileCommands(CForm1View* view);

    void InstallCommands(CCommandRegistry& commands);

    void OnMixModule();
    void OnMixManagement();

private:
    CForm1View* m_view;
};
