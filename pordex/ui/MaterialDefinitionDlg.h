#pragma once

#include "common/ui/QlDialog.h"
#include "pordex/MaterialDefinitionForm.h"
#include "pordex/SpezChoiceList.h"

#include <array>
#include <filesystem>

class CPersListCtrl;
class CSpezifizierungen;
class QCheckBox;
class QComboBox;
class CDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

// Edits one material definition: name, sieve tower, plant-typical grading, the requirement
// rows on the passing, the secondary tests with their requirements, the three classifying
// texts and the base price. The caller sets the values, runs it and reads them back on OK.
class CMaterialDefinitionDlg : public CqlDialog
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 510;

    CMaterialDefinitionDlg(CSpezifizierungen& specifications, std::filesystem::path dataFolder,
                           QWidget* parent = nullptr);
    ~CMaterialDefinitionDlg() override;

    void SetValues(const DefinitionValues& values) { m_values = values; }
    const DefinitionValues& Values() const { return m_values; }
    MaterialDefinitionForm& Form() { return m_form; }
    CPersListCtrl* RowList() const { return m_rows; }

    void OnTowerEditor();
    void OnWts();
    void OnPreview();
    void OnNewRow();
    void OnChangeRow();
    void OnDeleteRow();
    void OnMoveRow(bool up);
    void OnTestChecked(int test, bool byUser);
    void OnTestParameters(int test);
    void OnEditSpecList(int list);
    // Fills list's drop-down from its choices, in the window's language.
    void ShowChoices(int list);

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void TakeControls();
    void ShowTowerAndWts();
    void FillRows(int select);
    void ShowNote();
    int SelectedRow() const;

    CSpezifizierungen& m_specifications;
    std::filesystem::path m_dataFolder;
    DefinitionValues m_values;
    MaterialDefinitionForm m_form;
    std::array<SpezChoiceList, 3> m_choices;

    QLineEdit* m_name;
    QLineEdit* m_tower;
    QLineEdit* m_wts;
    CPersListCtrl* m_rows;
    QLabel* m_note;
    std::array<QCheckBox*, MaterialDefinitionForm::TestCount> m_checks{};
    std::array<QPushButton*, MaterialDefinitionForm::TestCount> m_params{};
    std::array<QComboBox*, 3> m_spez{};
    QLineEdit* m_price;
    CDateEdit* m_date;
    bool m_opening = false;
};
