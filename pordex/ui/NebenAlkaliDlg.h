#pragma once

#include "common/ui/QlDialog.h"

#include <string>

class QButtonGroup;

// The plant's classification for alkali-sensitive constituents.
class CNebenAlkaliDlg : public CqlDialog
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 590;
    CNebenAlkaliDlg(const std::string& key, const std::string& item, QWidget* parent = nullptr);
    const std::string& Item() const { return m_item; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    std::string m_key;
    std::string m_item;
    QButtonGroup* m_opal;
    QButtonGroup* m_flint;
};
