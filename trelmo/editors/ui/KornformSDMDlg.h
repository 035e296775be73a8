#pragma once

#include "trelmo/editors/ui/EditorDlg.h"

#include <array>

class CVerdictFaces;
class KornformSDMModel;

// Particle shape, full form (dialog 529): a row per fraction of the material's entry with the
// retained mass of the grading, the badly and well shaped masses, SIi, Vi and their product,
// a face per row; the sum row and the shape index SI with its face.
class CKornformSDMDlg : public CEditorDlg
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 529;
    static constexpr int kSumRow = 15;
    enum Column { Fraction, Retained, Minimum, Bad, Good, Sum, Index, Share, Product, Limit, NotMet, Met, ColumnCount };
    enum ControlId { IdShapeIndex = 1617, IdLimit = 1209, IdIndexNotMet = 1210, IdIndexMet = 1212 };

    CKornformSDMDlg(KornformSDMModel& model, QWidget* parent = nullptr);

    // Control id of a column in row 0..15 (15 is the sum row).
    static int ControlId(int column, int row);
    CVerdictFaces* RowFaces(int row) const { return m_rowFaces[static_cast<size_t>(row)]; }
    CVerdictFaces* IndexFaces() const { return m_indexFaces; }

protected:
    bool OnInitDialog() override;
    void ToControls() override;
    void ShowEvaluation() override;

private:
    KornformSDMModel& m_shape;
    std::array<CVerdictFaces*, 15> m_rowFaces{};
    CVerdictFaces* m_indexFaces = nullptr;
    std::array<std::string, 15> m_rowLimits;
    std::string m_limit;
};
