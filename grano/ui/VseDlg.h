#pragma once

#include "common/ui/QlDialog.h"
#include "grano/CurveEditPoints.h"

#include <string>

class RequirementSet;
class CVseCanvas;

// The grading-curve editor: the points of the measured curve are dragged up and down with the
// mouse on the grading diagram; "Ende ..." asks whether to take the changes.
class CVseDlg : public CqlDialog
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 554;
    static constexpr int kCanvasId = 1008;

    struct Input
    {
        std::string pointText;     // "[x;y;flag]..." smallest sieve first
        double axisMinimum = 0.02; // 20 mm for railway ballast
        bool smooth = true;        // spline, else polygon
        bool ballast = false;      // the curve is drawn from 22.3 mm up
        bool showIncoming = true;  // the sieving has enough rows for its grey curve
        const RequirementSet* requirements = nullptr;
        std::string targetCurves; // the record's target curves
    };

    explicit CVseDlg(const Input& input, QWidget* parent = nullptr);
    ~CVseDlg() override;

    const std::string& PointText() const { return m_pointText; }
    bool Modified() const { return m_modified; }
    CurveEditPoints& Points() { return m_points; }
    // A drag of point index to the passing y, as the mouse does it.
    void DragTo(int index, double y);

    void reject() override;

protected:
    void OnOK() override;
    void OnCancel() override { }

private:
    friend class CVseCanvas;
    Input m_input;
    std::string m_pointText;
    CurveEditPoints m_points;
    CurveEditPoints m_incoming;
    bool m_modified = false;
    CVseCanvas* m_canvas;
};
