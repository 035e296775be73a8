#pragma once

#include "common/ui/QlDialog.h"

class QLineEdit;

// The typical passing at one sieve; the sieve is shown, not changed.
class CWTSEinSiebDlg : public CqlDialog
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 560;
    CWTSEinSiebDlg(const QString& sieve, const QString& passing, QWidget* parent = nullptr);
    QString Passing() const;

protected:
    void OnOK() override;

private:
    QLineEdit* m_passing;
};
