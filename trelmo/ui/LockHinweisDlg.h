#pragma once

#include "common/ui/QlDialog.h"

#include <string>

class CLabel;
class QGridLayout;
class CLock;

// Dialog 608 "Zugriff verweigert": who holds the data folder, shown when the lock is refused.
class CLockHinweisDlg : public CqlDialog
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 608;
    enum ControlId {
        IdUser = 1251,
        IdComputer = 1252,
        IdStartTime = 1253,
        IdProgramPath = 1254,
        IdNote = 1255,
        IdLockFile = 1256
    };

    explicit CLockHinweisDlg(QWidget* parent = nullptr);

    // The values shown, set by the caller before the dialog opens.
    std::string m_user;
    std::string m_computer;
    std::string m_startTime;
    std::string m_programPath;
    std::string m_lockFile;

    // Fills the values from a refused lock and shows the dialog modally.
    static void ShowRefusal(const CLock& lock, QWidget* parent = nullptr);

protected:
    bool OnInitDialog() override;

private:
    CLabel* AddValue(QGridLayout* grid, int row, int captionId, const QString& caption, int valueId);
};
