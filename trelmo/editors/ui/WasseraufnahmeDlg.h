#pragma once

#include "trelmo/editors/ui/EditorDlg.h"

#include <array>

class QLabel;
class WasseraufnahmeModel;

// Water-absorption editor of railway ballast (dialog 555): 15 stones weighed dry and soaked,
// each with its absorption and a face for its verdict, and the mean.
class CWasseraufnahmeDlg : public CEditorDlg
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 555;
    static constexpr int kMeanId = 1125;
    static constexpr int kMeanPictureId = 1192;

    CWasseraufnahmeDlg(WasseraufnahmeModel& model, QWidget* parent = nullptr);

    // Control ids of row r (1..15).
    static int NumberId(int r) { return r <= 6 ? 1060 + r : 1120 + r; }
    static int DryId(int r) { return r == 1 ? 1057 : 1069 + 4 * (r - 2); }
    static int SoakedId(int r) { return r == 1 ? 1058 : 1070 + 4 * (r - 2); }
    static int GramsId(int r) { return r == 1 ? 1067 : 1071 + 4 * (r - 2); }
    static int PercentId(int r) { return 1068 + 4 * (r - 1); }
    static int PictureId(int r) { return 1176 + r; }
    static int RemarkId(int r) { return 1135 + r; }

protected:
    bool OnInitDialog() override;
    void ShowEvaluation() override;

private:
    WasseraufnahmeModel& m_absorption;
    std::array<QLabel*, 16> m_pictures{};
};
