/*
 * Keeps the dialog's choice in two stages: m_selection follows the clicks, and m_value takes the
 * result over on OK.
 */
#pragma once

#include "common/ui/QlDialog.h"
#include "pordex/KategorieSelection.h"

#include <string>
#include <vector>

class QListWidget;

// Chooses up to three requirement categories for a requirement row.
class CKategorieDlg : public CqlDialog
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 580;
    CKategorieDlg(const std::vector<std::string>& categories, const std::string& value, QWidget* parent = nullptr);
    const std::string& Value() const { return m_value; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void OnSelectionChanged();
    void ShowChosen();

    // An index into this list is also the item's row in m_all and the index that m_selection works
    // with.
    std::vector<std::string> m_categories;
    std::string m_value;
    KategorieSelection m_selection;
    QListWidget* m_all;
    QListWidget* m_chosen;
    bool m_updating = false;
};
