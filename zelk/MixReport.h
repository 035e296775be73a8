#pragma once

#include "common/ProductVersion.h"
#include "common/platform/DrawObjects.h"
#include "common/platform/DrawTypes.h"
#include "zelk/MixDiagram.h"
#include "zelk/MixPrintMap.h"
#include "zelk/MixReportLayout.h"

#include <string>
#include <vector>

class CZelkSession;
class DeviceContext;
struct AppSettings;

// The one printed page of a mix: header, chart with the characteristic values, sieve table,
// evaluation table, characteristic values, material table and footer. It reads the session
// at drawing time (the caller recomputes the mixture first) and lays the page out anew from
// the printable rectangle each time, as a print preview draws it again on every repaint.
// Units are 0.01 mm with y up.
class CMixReport
{
public:
    // The form code printed upright at the bottom left corner: the product version.
    static constexpr const char* kFormCode = kProductVersion;
    // Its distance from the frame's left and bottom rules.
    static constexpr int kFormCodeInset = 50;

    explicit CMixReport(const CZelkSession& session);

    // Logo and line layouts to print with; null: the running program's.
    void SetSettings(const AppSettings* settings);

    // Draws the page inside the printable rectangle; the device context is left as it was.
    void PrintPage(DeviceContext& dc, const Rect& printable);

    const MixReportLayout& Layout() const { return m_layout; }
    const MixPrintMap& PrintMap() const { return m_map; }
    const CLogDia& Diagram() const { return m_chart.Diagram(); }

    // The blocks, each at its reference point (the header, footer and frame at the page's).
    void DrawSieveTable(DeviceContext& dc, Point origin);
    void DrawEvaluationTable(DeviceContext& dc, Point origin);
    // Rows "label|value": the left column holds the first half (rounded down), the right one
    // the rest.
    void DrawCharacteristicValues(DeviceContext& dc, Point origin, const std::vector<std::string>& rows);
    void DrawHeader(DeviceContext& dc);
    void DrawChart(DeviceContext& dc);
    void DrawFooter(DeviceContext& dc);
    void DrawFormCode(DeviceContext& dc);
    void DrawMaterialTable(DeviceContext& dc, Point origin);
    void DrawPageFrame(DeviceContext& dc);

    // "ja" for "2", "nein" for "1", "nein !" for "1a", nothing for "0", else as it is.
    static std::string StateText(const std::string& state);
    // A limit with a comparison: the number without the signs, and the Symbol-face sign
    // (0xB3 for ">=", 0xA3 for "<="); no sign for a limit without a comparison.
    struct LimitCell
    {
        std::string number;
        std::string sign;
    };
    static LimitCell SplitLimit(const std::string& limit);
    // The tower's sizes as its text gives them, largest first (the sieves the mixture has).
    static std::vector<std::string> TowerSizeTexts(const std::string& tower);

    // The font of the tables' heads: the text font, or smaller alike for all heads when the
    // evaluation table's heads (a translation, mostly) would run into each other.
    Font HeadFont(DeviceContext& dc) const;

private:
    bool Option(const std::string& value) const { return value == "1"; }
    // "@"-fields: the row labels' head, then the heads of the sieve, value, limit and state
    // columns.
    std::string EvaluationHeader() const;

    const CZelkSession& m_session;
    const AppSettings* m_settings = nullptr;
    MixReportLayout m_layout;
    MixPrintMap m_map;
    Font m_normal;
    Font m_bold;
    Font m_symbol;
    CMixDiagram m_chart;
};
