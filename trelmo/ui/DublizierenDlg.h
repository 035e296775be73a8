#pragma once

#include "common/ui/QlDialog.h"

#include <memory>
#include <string>

class CRestrictEdit;
class CVersuch;
class DublizierenModel;

// "Duplizieren" (dialog 589): the new test number for a copy of a record, shown behind the
// source's prefix. OK only with a number that is given and not in use.
class CDublizierenDlg : public CqlDialog
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 589;
    static constexpr int kPrefixId = 1064;
    static constexpr int kNumberId = 1065;

    CDublizierenDlg(const CVersuch& source, QWidget* parent = nullptr);
    ~CDublizierenDlg() override;

    const DublizierenModel& Model() const { return *m_model; }
    // The number entered (without blanks at either end), after OK.
    const std::string& Number() const { return m_number; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    std::unique_ptr<DublizierenModel> m_model;
    CRestrictEdit* m_edit;
    std::string m_number;
};
