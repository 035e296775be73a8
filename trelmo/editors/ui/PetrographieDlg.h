#pragma once

#include "trelmo/editors/ui/EditorDlg.h"

#include <array>
#include <functional>

class CLabel;
class CVerdictFaces;
class PetrographieModel;
class QLabel;

// Petrography editor (dialog 546): masses of the eight groups of constituents and their
// shares, the descriptions of A1 to C, and a face for each of the nine comparisons with the
// limits for concrete aggregate. Resting the pointer on a description shows it whole.
class CPetrographieDlg : public CEditorDlg
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 546;
    static constexpr int kMassIds[8] = {1112, 1113, 1114, 1115, 1116, 1117, 1118, 1119};
    static constexpr int kShareIds[8] = {1120, 1121, 1122, 1123, 1124, 1125, 1126, 1127};
    static constexpr int kMassSumId = 1137;
    static constexpr int kShareSumId = 1138;
    static constexpr int kButtonIds[5] = {1141, 1165, 1166, 1167, 1168};
    static constexpr int kTextIds[5] = {1169, 1174, 1175, 1176, 1177};
    static constexpr int kHoverId = 1171;
    // [group][use]
    static constexpr int kDisplayIds[3][3] = {{1128, 1129, 1130}, {1131, 1132, 1133}, {1134, 1135, 1136}};
    static constexpr int kFaceIds[3][3][2] = {{{1139, 1140}, {1149, 1150}, {1151, 1152}},
                                              {{1153, 1154}, {1155, 1156}, {1157, 1158}},
                                              {{1159, 1160}, {1161, 1162}, {1163, 1164}}};

    CPetrographieDlg(PetrographieModel& model, QWidget* parent = nullptr);

    CVerdictFaces* Face(int group, int use) const { return m_faces[group][use]; }
    CLabel* Hover() const { return m_hover; }
    // The description editor; replaceable so that it can run without a user.
    std::function<bool(std::string& text, int group)> EditText;

protected:
    bool OnInitDialog() override;
    void ToControls() override;
    void ShowEvaluation() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnEditText(int text);

    PetrographieModel& m_petro;
    std::array<std::array<CVerdictFaces*, 3>, 3> m_faces{};
    std::array<QLabel*, 5> m_texts{};
    CLabel* m_hover = nullptr;
};
