// The curve editor's diagram stays inside its canvas: the x-axis numbers and title are not
// drawn below it, where the dialog's buttons stand.
#include "common/kurve/LogDia.h"
#include "common/platform/RecordingDeviceContext.h"
#include "grano/ui/VseCanvas.h"
#include "tests/support/LanguageTestFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

TEST(VseCanvas, AxisTitleAndNumbersStayInsideTheCanvas)
{
    const struct
    {
        int w;
        int h;
        double axisMinimum;
    } cases[] = {{20000, 12000, 0.063}, {14000, 8000, 0.001}, {30000, 20000, 0.2}};
    for (const auto& c : cases) {
        RecordingDeviceContext dc;
        CLogDia dia;
        const LogDiaLayout layout = CVseCanvas::DiagramLayout(c.w, c.h, c.axisMinimum);
        ASSERT_NE(dia.Create(dc, layout), 0);
        dia.zeichnen(dc);
        bool titleSeen = false;
        for (const DcRecord& r : dc.Records()) {
            if (r.kind != DcRecordKind::TextOut && r.kind != DcRecordKind::DrawText)
                continue;
            titleSeen = titleSeen || r.text == "Korndurchmesser [mm]";
            // The diagram draws from its own origin at (left, top) of the canvas.
            const int lowest = std::min(r.rect.top, r.rect.bottom) + layout.top;
            const int highest = std::max(r.rect.top, r.rect.bottom) + layout.top;
            EXPECT_GE(lowest, -c.h) << r.text << " below a canvas of " << c.w << " x " << c.h;
            EXPECT_LE(highest, 0) << r.text << " above a canvas of " << c.w << " x " << c.h;
        }
        EXPECT_TRUE(titleSeen);
    }
}

// The sizes under the x axis are written with the decimal mark of the window's language.
TEST(VseCanvas, AxisNumbersFollowTheLanguage)
{
    const struct
    {
        const char* code;
        std::vector<std::string> numbers;
    } cases[] = {
        {"de", {"0,001", "0,002", "0,006", "0,01", "0,02", "0,06", "0,2", "0,6", "2,0", "6,0", "20", "60"}},
        {"en", {"0.001", "0.002", "0.006", "0.01", "0.02", "0.06", "0.2", "0.6", "2.0", "6.0", "20", "60"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        LanguageTestFolder language;
        Language().LanguageCode = c.code;
        RecordingDeviceContext dc;
        CLogDia dia;
        ASSERT_NE(dia.Create(dc, CVseCanvas::DiagramLayout(20000, 12000, 0.001)), 0);
        CVseCanvas::SetAxisNumbers(dia, 0.001);
        dia.zeichnen(dc);
        for (const std::string& number : c.numbers)
            EXPECT_NE(dc.FindText(number), nullptr) << number;
        // No number of the other language beside them.
        for (const std::string& text : dc.Texts()) {
            if (!text.empty() && text[0] >= '0' && text[0] <= '9') {
                EXPECT_EQ(text.find(Language().IsGerman() ? '.' : ','), std::string::npos) << text;
            }
        }
    }
}
