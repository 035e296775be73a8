/*
 * Draws the sieve table, the evaluation table, the characteristic values and the material table of
 * the mix page. Each block takes a reference point, works downward from it and puts the device
 * context back through its state saver. The texts come ready-made from the session's mixture or in
 * the rows passed in, so the mixture must be computed beforehand. HeadFont measures the evaluation
 * table's heads, and the three blocks with column heads use its result so that these share one
 * size.
 */
#include "zelk/MixReport.h"

#include "common/NumberText.h"
#include "common/SizeText.h"
#include "common/StringTool.h"
#include "common/UnitText.h"
#include "common/kurve/BuiltInMaterialText.h"
#include "common/platform/DeviceContext.h"
#include "common/platform/SelectionScope.h"
#include "trelmo/report/DcStateSaver.h"
#include "trelmo/report/ReportDrawing.h"
#include "zelk/ZelkSession.h"

#include <algorithm>

namespace {

constexpr COLORREF kBlack = MakeColorref(0, 0, 0);

// The evaluation table's heads: their centres right of the row labels' end, the room right of
// the last one, and the least distance between two heads.
constexpr int kEvaluationCentres[] = {1500, 3100, 4400, 5600};
// The last head is centred 5600 right of the labels' end. On the widest page the table stands at
// 12000, so a half width of 600 ends at 18200, 100 inside the frame.
constexpr int kLastHeadRoom = 600;
constexpr int kHeadGap = 100;

} // namespace

// Splitting at '@' gives five fields, the first one empty in the German texts. Without a material
// record the second is empty too, so the sieve column has no head. A translation needs the same
// four '@', or the heads slip into other columns.
std::string CMixReport::EvaluationHeader() const
{
    return m_session.Mix().materialRecord.empty()
        ? MakeTranslatedText(7136, "@@Ist [%]@Soll [%]@erfüllt")
        : MakeTranslatedText(7137, "@Siebgröße [mm]@Ist [%]@Soll [%]@erfüllt");
}

Font CMixReport::HeadFont(DeviceContext& dc) const
{
    // The evaluation table's heads stand closest: the heads of all tables take the largest size,
    // up to the text font, at which those keep their distance from each other, from the row
    // labels and from the frame.
    const Font previous = dc.SelectFont(m_normal);
    const std::string header = EvaluationHeader();
    int half[4];
    for (int c = 0; c < 4; ++c)
        half[c] = dc.GetTextExtent(CStringTool::GetField(header, '@', c + 1)).cx / 2;
    dc.SelectFont(previous);
    // The tightest room for what the heads need, as a fraction room / need (at most one).
    long long room = 1;
    long long need = 1;
    auto keep = [&room, &need](int r, int n) {
        // Cross-multiplied, so no fraction is rounded: r / n replaces room / need when it is
        // smaller. Half widths of 900 and 700 at the first two centres need 1600 but have 3100 -
        // 1500 - 100 = 1500, which turns a height of 310 into 290. Empty heads are skipped, so
        // need stays above zero for the division below.
        if (n > 0 && static_cast<long long>(r) * need < room * n) {
            room = std::max(0, r);
            need = n;
        }
    };
    keep(kEvaluationCentres[0] - kHeadGap, half[0]);
    for (int c = 0; c < 3; ++c)
        keep(kEvaluationCentres[c + 1] - kEvaluationCentres[c] - kHeadGap, half[c] + half[c + 1]);
    keep(kLastHeadRoom, half[3]);
    Font font = m_normal;
    // Six tenths of the text height is the floor, even where the heads then still touch.
    const int height = std::max(font.height * 6 / 10, static_cast<int>(font.height * room / need));
    // Scaled before the height is overwritten, because it needs the old one.
    font.width = font.width * height / font.height;
    font.height = height;
    return font;
}

void CMixReport::DrawSieveTable(DeviceContext& dc, Point o)
{
    DcStateSaver saver(dc, BkMode::Transparent);
    PenScope pen(dc, Pen{PenStyle::Solid, 10, kBlack});
    dc.SelectFont(m_normal);
    const CMixture& mixture = m_session.Mixture();
    const std::vector<std::string> sizes = TowerSizeTexts(m_session.Mix().tower);
    const std::vector<std::string>& retained = mixture.RetainedTexts();
    const std::vector<std::string>& passings = mixture.PassingTexts();
    const std::size_t points = mixture.Points().size();

    const int columns[] = {o.x, o.x + 1600, o.x + 3400, o.x + 5200};
    // One row more than sieves, for what passes the finest one. With 19 sieves the table is 800 +
    // 20 * 320 = 7200 high and ends 10300 + 7200 = 17500 below the page top, just where the
    // material table starts; a longer tower moves that table down.
    const int rowCount = static_cast<int>(sizes.size()) + 1;
    const int headerBottom = o.y - 800;
    const int bottom = headerBottom - rowCount * MixReportLayout::kSieveRowHeight;
    DrawLine(dc, o.x, o.y, columns[3], o.y);
    DrawLine(dc, o.x, headerBottom, columns[3], headerBottom);
    DrawLine(dc, o.x, bottom, columns[3], bottom);
    for (int x : columns)
        DrawLine(dc, x, o.y, x, bottom);

    struct Head
    {
        int id;
        const char* german;
        const char* unit;
    };
    static const Head heads[] = {
        {7148, "Siebgröße", "[mm]"}, {7149, "Rückstand", "[M.-%]"}, {7150, "Durchgang", "[M.-%]"}};
    dc.SelectFont(HeadFont(dc));
    for (int c = 0; c < 3; ++c) {
        const int x = (columns[c] + columns[c + 1]) / 2;
        TextOutTop(dc, x, o.y - 60, MakeTranslatedText(heads[c].id, heads[c].german), TextAlign::Center);
        TextOutTop(dc, x, o.y - 420, UnitText(heads[c].unit, true), TextAlign::Center);
    }
    dc.SelectFont(m_normal);

    auto row = [&](int r, const std::string& size, const std::string& rest, const std::string& pass) {
        const int y = headerBottom - r * MixReportLayout::kSieveRowHeight - 5;
        TextOutTop(dc, (columns[0] + columns[1]) / 2, y, size, TextAlign::Center);
        TextOutTop(dc, (columns[1] + columns[2]) / 2, y, rest, TextAlign::Center);
        TextOutTop(dc, (columns[2] + columns[3]) / 2, y, pass, TextAlign::Center);
    };
    // A mix without materials has no values at its sieves.
    for (std::size_t k = 0; k < sizes.size(); ++k) {
        const bool value = k < points;
        row(static_cast<int>(k), sizes[k], value ? retained[k] : std::string(), value ? passings[k] : std::string());
    }
    // The retained text of this row is the extra last entry, at index points. Without points that
    // entry reads 100.0, hence the check that leaves the cell empty.
    if (!sizes.empty())
        row(static_cast<int>(sizes.size()), "< " + sizes.back(), points > 0 ? retained[points] : std::string(), "-");
}

void CMixReport::DrawEvaluationTable(DeviceContext& dc, Point o)
{
    DcStateSaver saver(dc, BkMode::Transparent);
    const std::string header = EvaluationHeader();
    dc.SelectFont(m_normal);
    auto field = [&header](int n) { return CStringTool::GetField(header, '@', n); };
    TextOutTop(dc, o.x, o.y, field(0), TextAlign::Right);
    // Longer heads (a translation, mostly) make all heads smaller alike rather than run into
    // each other.
    dc.SelectFont(HeadFont(dc));
    for (int c = 0; c < 4; ++c)
        TextOutTop(dc, o.x + kEvaluationCentres[c], o.y, field(c + 1), TextAlign::Center);

    int y = o.y;
    std::string previousLabel;
    for (const MixEvaluationRow& row : m_session.Mixture().Rows()) {
        // The tenth row stands 10300 + 10 * 380 = 14100 below the page top, above the box of
        // characteristic values at 14600; further rows move that box down.
        y -= MixReportLayout::kEvaluationRowHeight;
        // A label shows once for the rows that follow it with the same one.
        const std::string label = row.label == previousLabel ? std::string() : row.ShownLabel();
        // The raw label is remembered, not the blank one printed, so a third row of the same group
        // stays blank as well.
        previousLabel = row.label;
        dc.SelectFont(m_normal);
        TextOutTop(dc, o.x, y, label, TextAlign::Right);
        dc.SelectFont(m_bold);
        // These column positions repeat kEvaluationCentres and must change together with it.
        TextOutTop(dc, o.x + 1500, y, row.sieve, TextAlign::Center);
        TextOutTop(dc, o.x + 3100, y, row.value, TextAlign::Center);
        const LimitCell limit = SplitLimit(SizeText(row.limit));
        if (limit.sign.empty()) {
            TextOutTop(dc, o.x + 4400, y, limit.number, TextAlign::Center);
        } else {
            // The sign needs the Symbol font and so a text call of its own: it ends at 4300 and
            // the number starts at 4400.
            TextOutTop(dc, o.x + 4400, y, limit.number, TextAlign::Left);
            dc.SelectFont(m_symbol);
            TextOutTop(dc, o.x + 4300, y, limit.sign, TextAlign::Right);
            dc.SelectFont(m_bold);
        }
        TextOutTop(dc, o.x + 5600, y, StateText(std::to_string(row.state)), TextAlign::Center);
    }
}

void CMixReport::DrawCharacteristicValues(DeviceContext& dc, Point o, const std::vector<std::string>& rows)
{
    DcStateSaver saver(dc, BkMode::Transparent);
    PenScope pen(dc, Pen{PenStyle::Solid, 10, kBlack});
    // Rectangle also fills its inside, so the hollow brush keeps what lies beneath.
    BrushScope brush(dc, StockHollowBrush());
    dc.SelectFont(m_normal);
    const int n = static_cast<int>(rows.size());
    // Sized for the right column, which takes the odd row: 9 rows give 4 left and 5 right, so 5 *
    // 350 + 160 = 1910.
    const int height = (n + 1) / 2 * 350 + 160;
    dc.Rectangle(o.x, o.y, o.x + 8600, o.y - height);

    const int leftCount = n / 2;
    for (int i = 0; i < n; ++i) {
        const bool left = i < leftCount;
        const int line = left ? i : i - leftCount;
        const int y = o.y - 100 - line * 350;
        const std::string& row = rows[static_cast<std::size_t>(i)];
        TextOutTop(dc, o.x + (left ? 2200 : 6700), y, CStringTool::GetField(row, '|', 0), TextAlign::Right);
        TextOutTop(dc, o.x + (left ? 4400 : 8300), y, CStringTool::GetField(row, '|', 1), TextAlign::Right);
    }
}

void CMixReport::DrawMaterialTable(DeviceContext& dc, Point o)
{
    DcStateSaver saver(dc, BkMode::Transparent);
    PenScope pen(dc, Pen{PenStyle::Solid, 10, kBlack});
    dc.SelectFont(m_normal);
    const CMixFile& mix = m_session.Mix();
    const int count = static_cast<int>(mix.materials.size());
    const int rowHeight = count >= 16 ? 350 : 380;
    const int left = o.x;
    // Taken from the computed page, not from the origin, so the layout must be in place before
    // this table is drawn.
    const int right = m_layout.page.right - 300;
    const int designation = left + 4000;
    const int share = right - 1700;
    const int headerBottom = o.y - 500;
    const int bottom = headerBottom - count * rowHeight;

    DrawLine(dc, left, o.y, right, o.y);
    DrawLine(dc, left, headerBottom, right, headerBottom);
    if (count > 0)
        DrawLine(dc, left, bottom, right, bottom);
    for (int x : {left, designation, share, right})
        DrawLine(dc, x, o.y, x, bottom);
    dc.SelectFont(HeadFont(dc));
    TextOutTop(dc, left + 100, o.y - 100, MakeTranslatedText(7139, "Prüfnummer"), TextAlign::Left);
    TextOutTop(dc, designation + 100, o.y - 100, MakeTranslatedText(7140, "Materialbezeichnung"), TextAlign::Left);
    TextOutTop(dc, right - 100, o.y - 100, MakeTranslatedText(7141, "Anteil [%]"), TextAlign::Right);
    dc.SelectFont(m_normal);

    const bool swatches = Option(mix.printAllCurves);
    // Filling a swatch sets the background colour; the table leaves it as it found it.
    const COLORREF background = dc.GetBkColor();
    for (int i = 0; i < count; ++i) {
        const CMaterial& material = mix.materials[static_cast<std::size_t>(i)];
        const int top = headerBottom - i * rowHeight;
        // Centres text 310 high in its row: 35 from the top at a row height of 380, 20 at 350.
        const int y = top - (rowHeight - 310) / 2;
        TextOutTop(dc, left + 100, y, FitTextToWidth(dc, material.GetTestNumber(), designation - left - 200),
                   TextAlign::Left);
        TextOutTop(
            dc, designation + 100, y,
            FitTextToWidth(dc, ShownMaterialEntryText(material.GetDesignation(), true), share - designation - 200),
            TextAlign::Left);
        // Shares are whole permille: 125 prints as 12.5.
        TextOutTop(dc, right - 100, y, FormatDouble(m_session.Shares().GetPermille(i) / 10.0, 1), TextAlign::Right);
        // The swatch stands left of the table in the colour of the material's line layout.
        // Materials from kMaxMaterials on get none, and mix.layouts is not read for them.
        if (swatches && i < CMixFile::kMaxMaterials) {
            const MixLineLayout& layout = mix.layouts[i];
            dc.FillSolidRect(Rect{left - 450, top - 60, left - 100, top - rowHeight + 60},
                             MakeColorref(layout.red, layout.green, layout.blue));
        }
    }
    dc.SetBkColor(background);
}
