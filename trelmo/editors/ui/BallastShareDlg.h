#pragma once

#include "trelmo/editors/ui/EditorDlg.h"

class BallastShareModel;
class CVerdictFaces;
class CVersuch;

// The two railway-ballast editors on the grain classes 40-50 and 31.5-40 mm: a total mass and
// a sub-mass per class, their sums and the share, the requirement and a face for the verdict;
// a button takes the totals over from the record's sieve analysis.
class CBallastShareDlg : public CEditorDlg
{
    Q_OBJECT
public:
    static constexpr int kTakeOverId = 1267;
    static constexpr int kNotMetId = 1359;
    static constexpr int kMetId = 1360;

    struct Layout
    {
        int total4050, total3140, totalSum;
        int sub4050, sub3140, subSum;
        int share, requirement;
        const char* totalHeading;
        const char* subHeading;
        const char* shareLabel;
        bool slotColumn; // the flakiness test names the bar sieve of each class
    };

    CBallastShareDlg(int templateId, const Layout& layout, BallastShareModel& model, const CVersuch* record,
                     QWidget* parent);

    CVerdictFaces* Faces() const { return m_faces; }
    // The take-over button's work: the totals of the sieving, or the message.
    void TakeOver();

protected:
    void ToControls() override;
    void ShowEvaluation() override;

private:
    BallastShareModel& m_share;
    const CVersuch* m_record;
    CVerdictFaces* m_faces = nullptr;
    std::string m_display;
};
