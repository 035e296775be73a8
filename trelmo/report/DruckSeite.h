#pragma once

#include "common/ProductVersion.h"
#include "common/kurve/RequirementSet.h"
#include "common/platform/DrawTypes.h"
#include "trelmo/report/DiagrammTeil.h"
#include "trelmo/report/PageLayout.h"
#include "trelmo/report/PageSpace.h"
#include "trelmo/report/ReportFonts.h"

#include <string>
#include <vector>

class CVersuch;
class DeviceContext;
struct AppSettings;

// One printed page of a test record's report. The page letter (A grading, B petrography,
// C crushed faces and recycled composition, D alkali, E and F armourstone, X and Y railway
// ballast) chooses what it shows. Everything is laid out anew from the page rectangle each
// time the page is drawn (a print preview draws a page again on every repaint); units are
// 0.01 mm with y up. The record is not owned and is read at drawing time.
class CDruckSeite
{
public:
    // No floor: a section drawn on its own may use the whole page.
    static constexpr int kNoFloor = -(1 << 28);
    // The version text printed in the left margin of every page.
    static constexpr const char* kVersionText = kProductVersion;

    CDruckSeite();

    // Line layouts and logo to print with; null: the running program's.
    void SetSettings(const AppSettings* settings);

    bool Init(const CVersuch* record, int pageNumber);
    // The sheet of the page letter this object prints: 0 the first, n the n-th continuation
    // sheet, whose lists start at the given items (the sheet before's Space().Next()).
    void SetSheet(int continuation, const PageSpace::Marks& starts);
    // The sheet's number among all sheets of the record and their count ("Seite n von m");
    // 0: the page number and the record's page count.
    void SetSheetNumbering(int number, int count);
    int Continuation() const { return m_continuation; }
    // What the last drawing placed, and whether the page goes on on another sheet.
    const PageSpace& Space() const { return m_space; }
    void LayoutPage();
    // Draws the page inside the page rectangle; the device context is left as it was found.
    void PrintPage(DeviceContext& dc, const Rect& pageRect);

    int GetSetupListHeight() const;
    // Label/value pairs of the header block ("SPACE", "SPACE" for a gap) and the wrapped
    // regulation lines; returns the block's height as a negative y offset.
    int PrintHeaderBlock(std::vector<std::string>& items, std::vector<std::string>& regulationLines);
    // The lines of a header value whose first line stands at rowY, and the width they have
    // from valueX on (page A's value column when not given).
    std::vector<std::string> HeaderValueLines(const std::string& value, int rowY) const;
    int HeaderValueWidth(int rowY, int valueX = 0) const;

    // Page 1 items and the footer banner.
    void DrawLogo(DeviceContext& dc);
    void DrawBottomZoneRules(DeviceContext& dc);
    void DrawSignature(DeviceContext& dc);
    // The remark of field 1 under its caption, after the sieving method's note; variant 1 is
    // page X's.
    void DrawRemarkBlock(DeviceContext& dc, int variant);
    // The note and remark lines as printed, lines of at most maxChars characters.
    std::vector<std::string> RemarkLines(int maxChars) const;
    // How far page 1's bottom zone grows upward for the remark.
    int RemarkRaise() const;
    // Width of page 1's remark lines: up to the signature field.
    static constexpr int kRemarkWidth = 10700;
    void DrawFooterBanner(DeviceContext& dc, int x, int y, int alignment);

    // Furniture of every page.
    void DrawVersionText(DeviceContext& dc);
    void DrawPageNumber(DeviceContext& dc);
    void DrawTitle(DeviceContext& dc, const std::string& title);
    int DrawHeaderBlock(DeviceContext& dc);
    void DrawPageFrame(DeviceContext& dc, const Rect& page);
    void DrawNoteText(DeviceContext& dc, int x, int y, const std::string& text);

    // Page A sections.
    void PrintGradingTable(DeviceContext& dc);
    void PrintSieveTable(DeviceContext& dc);
    int PrintSievingData(DeviceContext& dc, int y);
    // The rows of the sample-mass block, 320 apart: the washing's four, the masses before, lost
    // and after, or the sample mass alone.
    int SievingDataRows() const;
    int PrintCharacteristicValues(DeviceContext& dc, int y);
    int PrintGradingResults(DeviceContext& dc, int y);
    // The y below the sieve table of page A.
    int SieveTableBottom() const { return m_sieveTableBottom; }
    // categoryFont: the face of the category cell of a data row (the value face when null).
    void PrintResultRow(DeviceContext& dc, int x, int y, const std::string& row, bool header,
                        const Font* categoryFont = nullptr);
    // The armourstone sieve table with its top-left corner at (x, y); lists separated by "@".
    void PrintArmourSieveTable(DeviceContext& dc, int x, int y, const std::string& sizes, const std::string& masses,
                               const std::string& retained, const std::string& passings, const std::string& total,
                               const std::string& requirements);

    // Pages E (variant 0) and F (variant 1) of an armourstone record: the size distribution
    // when field 26 is one ("1"), else the mass distribution.
    void PrintArmourstonePage(DeviceContext& dc, int variant);
    void PrintArmourSizeDistribution(DeviceContext& dc);
    void PrintStoneShapeTable(DeviceContext& dc);
    // Blank-separated lists; returns the number of rows drawn, the header included.
    int PrintArmourRequirementTable(DeviceContext& dc, int a, int b, const std::string& sieves,
                                    const std::string& actual, const std::string& required,
                                    const std::string& fulfilled);
    void PrintStoneShapeSummary(DeviceContext& dc, int x, int y, const std::string& summary);
    void PrintArmourMassDistribution(DeviceContext& dc, int variant);
    void PrintMassClassTable(DeviceContext& dc, int a, int b, const std::string& limits, const std::string& actual,
                             const std::string& shares, const std::string& required, const std::string& fulfilled);
    void PrintMassTableHeader(DeviceContext& dc, int x, int y, const std::string& limits);
    void PrintMassTableRow(DeviceContext& dc, int x, int y, const std::string& number, const std::string& token,
                           const std::string& length, const std::string& thickness, const std::string& badMass);
    void PrintMassTableSums(DeviceContext& dc, int x, int y, const std::string& sums, const std::string& dust,
                            const std::string& sumsWithDust, const std::string& total, const std::string& badTotal);
    // A class name with the size or mass range set lowered ("CP<t>45/125").
    static std::string ArmourCategoryMarkup(const std::string& name);
    // The top of an armourstone page: the origin, or lower when a long header block reaches it.
    int ArmourTop(int originY) const;
    // "6500.00" -> "6500", "12.50" -> "12.5"; a number without decimals stays.
    static std::string StripTrailingZeros(const std::string& number);

    // A value with its comparison sign.
    void DrawComparisonValue(DeviceContext& dc, int x, int y, const std::string& text);
    // The closing sentence of a railway-ballast section behind a black triangle, in Times 310
    // left-top aligned with "nicht" in bold; the state is put back. With maxRight set, a sentence that would run past it goes on in a second line.
    void DrawVerdictLine(DeviceContext& dc, int x, int y, const std::string& text, int maxRight = 0);

    // Page B: the petrography form, turned a quarter turn so that it reads upward.
    void PrintPetrography(DeviceContext& dc);
    // "erfüllt" for "1", "NICHT" and on the next line "ERFÜLLT" for "2", else nothing.
    void DrawFulfilledWord(DeviceContext& dc, int x, int y, const std::string& state);

    // Page C sections; each takes its distance below the top of the page-C area and returns
    // the room it takes there, without the gap the page leaves before the next section.
    int PrintCrushedFacesByMethod(DeviceContext& dc, int method);
    int PrintCrushedFaces(DeviceContext& dc);
    int PrintRecycledComposition(DeviceContext& dc, int offset);
    int PrintRailwayGrainComposition(DeviceContext& dc, int offset);
    int PrintSandEquivalent(DeviceContext& dc, int offset);
    void PrintLongGrainShare(DeviceContext& dc, int offset);

    // Page D.
    void PrintAlkaliClassification(DeviceContext& dc);

    // Page X blocks of a railway-ballast record.
    void PrintBallastSieveTable(DeviceContext& dc);
    // The header block; returns the y under its last line and the gap under it.
    int PrintBallastHeader(DeviceContext& dc);
    void PrintBallastSummary(DeviceContext& dc);
    void PrintPlantStatement(DeviceContext& dc);
    void DrawBallastPageFrame(DeviceContext& dc, const Rect& page);
    void DrawBallastSignatureBlock(DeviceContext& dc);
    void PrintUndersizeNotice(DeviceContext& dc);
    void DrawTopRule(DeviceContext& dc, const Rect& rect);

    // Page Y sections of a railway-ballast record.
    void PrintBallastTestPage(DeviceContext& dc);
    // The particle shape index when shape is set, else the flakiness index.
    void PrintShapeIndex(DeviceContext& dc, bool shape);
    void PrintLongGrains(DeviceContext& dc);
    void PrintPurity(DeviceContext& dc);
    void PrintCrystallisation(DeviceContext& dc);
    void PrintWaterAbsorption(DeviceContext& dc);
    void PrintEnvironmentalCompatibility(DeviceContext& dc);

    // What the page shows.
    const CVersuch* Record() const { return m_record; }
    int PageNumber() const { return m_pageNumber; }
    // The page's letter ('\0' when the record no longer has that many pages).
    char PageLetter() const;
    const Rect& PageRect() const { return m_pageRect; }
    const PageLayout& Layout() const { return m_layout; }
    PageLayout& Layout() { return m_layout; }
    const ReportFonts& Fonts() const { return m_fonts; }
    DiagrammTeil& Chart() { return m_chart; }
    const RequirementSet& Requirements() const { return m_requirements; }
    // Lowest y a table row may reach on this sheet: rows below it go on on the next sheet, so
    // that nothing runs into the page-1 items or off the page.
    int FloorY() const { return m_space.FloorY(); }

private:
    void PrintPageA(DeviceContext& dc);
    void PrintPageC(DeviceContext& dc);
    void PrintPageX(DeviceContext& dc);
    void DrawSections(DeviceContext& dc, char letter);
    const AppSettings& Settings() const;
    bool IsSplineGrading() const;

    DiagrammTeil m_chart;
    ReportFonts m_fonts;
    RequirementSet m_requirements;
    Rect m_pageRect;
    PageLayout m_layout;
    const CVersuch* m_record = nullptr;
    int m_pageNumber = 0;
    const AppSettings* m_settings = nullptr;
    PageSpace m_space;
    int m_continuation = 0;
    PageSpace::Marks m_sheetStarts{};
    int m_sheetNumber = 0;
    int m_sheetCount = 0;
    int m_sieveTableBottom = 0;
    int m_besideTableBottom = 0; // lowest line of page X's notes right of its sieve table
    int m_headerBottom = 0;      // where the header block of the page ended (0: none drawn)
    int m_titleBottom = 0;       // the title box's lower rule as drawn (lower for a title of two lines)
};
