#pragma once

#include "trelmo/editors/ui/EditorDlg.h"

#include <array>

class BruchflaechigkeitModel;
class QComboBox;

// Crushed-surfaces editor (dialog 618): up to ten grain classes with the masses of the four
// categories, three calculation modes, and five category blocks with their verdicts.
class CGeo_b_BruchflaechigkeitDlg : public CEditorDlg
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 618;
    enum ControlId {
        IdRequirementAbove50 = 1265,
        IdModeCombo = 1637,
        IdClassCombo = 2510,
        IdDeviationWarning = 1701,
        IdResultLabel = 1702,
        IdCtc = 2400,
        IdCc = 2401,
        IdCo = 2402,
        IdCtr = 2403,
        IdC10 = 2404,
        IdC50 = 2405,
    };
    // Control id of a grid cell: column 0 class text, 1 M1, 2 Mtc, 3 Mtc %, 4 Mpc, 5 Mpc %, 6 Mop,
    // 7 Mop %, 8 Mtr, 9 Mtr %, 10 C 10-100 %, 11 C > 50 %, 12 MXX, 13 Einwaage, 14 deviation.
    static int CellId(int column, int row);
    static int StatusLabelId(int block);

    explicit CGeo_b_BruchflaechigkeitDlg(BruchflaechigkeitModel& model, QWidget* parent = nullptr);

    // The mode combo's choice, with the clearing question when switching to one class.
    void ChangeMode(int mode);

protected:
    void ShowDynamicTexts() override { ApplyMode(); }
    void ToControls() override;
    void FromControls() override;
    void ShowEvaluation() override;

private:
    void ApplyMode();

    BruchflaechigkeitModel& m_crushed;
    QComboBox* m_mode = nullptr;
    QComboBox* m_class = nullptr;
    QLabel* m_resultLabel = nullptr;
    QLabel* m_warning = nullptr;
    std::array<std::array<QWidget*, 15>, 10> m_cells{};
    std::array<QLabel*, 15> m_heads{};
    std::array<QWidget*, 7> m_totals{};
    std::array<CLabel*, 5> m_blockLabels{};
    std::array<std::string, 10> m_classTexts;
};
