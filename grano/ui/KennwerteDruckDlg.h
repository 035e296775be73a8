#pragma once

#include "common/ui/QlDialog.h"

#include <string>

class QCheckBox;
class QListWidget;

// Print options of the characteristic values: one ticked row per value the report prints
// beside the grading chart, and whether the choice becomes the default of new tests.
class CKennwerteDruckDlg : public CqlDialog
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 579;
    enum ControlId { IdList = 101, IdRemember = 1088, IdPrompt = 3000 };

    // hasURequirement: the material requires a U value, which is then always printed.
    CKennwerteDruckDlg(const std::string& keys, bool hasURequirement, QWidget* parent = nullptr);

    const std::string& Keys() const { return m_keys; }
    bool Remember() const;
    QListWidget* List() const { return m_list; }

protected:
    void OnOK() override;

private:
    std::string m_keys;
    bool m_hasURequirement;
    QListWidget* m_list;
    QCheckBox* m_remember;
};
