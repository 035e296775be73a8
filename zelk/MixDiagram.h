#pragma once

#include "common/kurve/LogDia.h"
#include "common/platform/DrawTypes.h"

#include <vector>

class CZelkSession;
class DeviceContext;
struct AppSettings;

// The grading chart of a mix, one drawing for the screen and the printed report: the
// materials' curves, the mixture with its sieve and read points, the limit markers of the
// requirement rows the evaluation judges, the target curves, and the box of characteristic
// values with the count of unmet requirements right of the diagram. Units are 0.01 mm, y up.
class CMixDiagram
{
public:
    enum class Medium { Screen, Paper };

    // The box of characteristic values stands right of the diagram.
    static constexpr int kBoxGap = 200;
    static constexpr int kBoxWidth = 6000;

    CMixDiagram(const CZelkSession& session, Medium medium);

    // Line layouts to draw with; null: the running program's.
    void SetSettings(const AppSettings* settings) { m_diagram.SetSettings(settings); }

    // Draws the chart into the diagram rectangle (without its labels) and the box beside it;
    // the session's mixture is drawn as last computed. The paper shows the sizes from 0.02 mm,
    // the materials only with the print-all-curves option and the mixture always; the screen
    // shows the sizes from 0.06 mm, every material, and the mixture unless the mix leaves it out.
    void Draw(DeviceContext& dc, const Rect& diagram);

    const CLogDia& Diagram() const { return m_diagram; }

private:
    void DrawCurves(DeviceContext& dc, const Rect& diagram);
    void DrawBox(DeviceContext& dc, const Rect& diagram);
    std::string Text(int id, const std::string& german) const;

    const CZelkSession& m_session;
    Medium m_medium;
    CLogDia m_diagram;
};
