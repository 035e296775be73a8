#pragma once

#include "trelmo/editors/ui/EditorDlg.h"

#include <array>

class AlkaliModel;
class QComboBox;

// Alkali editor (dialog 504): the cell grid per grain class, the grain-class and share lines,
// the classification matrix and the overall classes against the required ones. Inputs left
// without a value that a result needs are drawn orange; Ctrl+Shift+C copies the 54 cells of the
// marking list, Shift+Insert or Ctrl+Shift+V pastes them.
class CAlkaliDlg : public CEditorDlg
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 504;
    enum ControlId {
        IdFirstClass = 1279,
        IdFirstCell = 1287,
        IdFirstShare = 1413,
        IdClassO = 1428,
        IdClassOF = 1429,
        IdGroupLow = 1430,
        IdGroupHigh = 1431,
        IdRequiredO = 1432,
        IdRequiredOF = 1433,
        IdMet = 1556,
        IdNotMet = 1063,
    };
    static int CellId(int column, int row) { return IdFirstCell + 21 * column + row; }
    static int MatrixId(int column, int line) { return column == 0 ? 1421 + line : 1445 + 6 * (column - 1) + line; }

    explicit CAlkaliDlg(AlkaliModel& model, QWidget* parent = nullptr);

    void CopyCells();
    void PasteCells();

protected:
    void ToControls() override;
    void FromControls() override;
    void ShowEvaluation() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    AlkaliModel& m_alkali;
    std::array<std::array<QLabel*, 6>, 6> m_matrix{};
    QComboBox* m_groupLow = nullptr;
    QComboBox* m_groupHigh = nullptr;
    QLabel* m_met = nullptr;
    QLabel* m_notMet = nullptr;
    std::string m_requiredO;
    std::string m_requiredOF;
};
