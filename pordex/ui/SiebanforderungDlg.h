#pragma once

#include "common/ui/QlDialog.h"
#include "pordex/SieveRequirementForm.h"

#include <filesystem>
#include <string>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

// Edits one requirement row on the sieve passing: the sieve or the two sieves, the limit with
// its relation, passing or residue, name, categories, drawing and evaluation, and the line.
class CSiebanforderungDlg : public CqlDialog
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 511;
    CSiebanforderungDlg(std::filesystem::path dataFolder, QWidget* parent = nullptr);

    void Set(const std::string& row, const std::string& tower, const std::string& lineNames);
    const std::string& Row() const { return m_row; }
    const std::string& LineNames() const { return m_lineNames; }
    SieveRequirementForm& Form() { return m_form; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void TakeControls();
    // A typed lower value or value: refused unless a number, else written with ".".
    bool TakeNumber(QLineEdit* edit);
    void ShowControls();
    void ApplyRules();
    void PickSieve(bool second);
    void PickCategory();

    std::filesystem::path m_dataFolder;
    std::string m_row;
    std::string m_tower;
    std::string m_lineNames;
    SieveRequirementForm m_form;
    bool m_updating = false;

    QLineEdit* m_sieve1;
    QLineEdit* m_sieve2;
    QLineEdit* m_lower;
    QComboBox* m_relation;
    QLineEdit* m_value;
    QRadioButton* m_passing;
    QRadioButton* m_residue;
    QComboBox* m_name;
    QLabel* m_category;
    QCheckBox* m_draw;
    QCheckBox* m_evaluate;
    QComboBox* m_line;
    QLineEdit* m_lineName;
};
