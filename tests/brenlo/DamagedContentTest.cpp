// Whatever a damaged or foreign statistics file holds in its values, the listing is built,
// drawn, exported and printed without a fault (the sanitizers watch every case).
#include "brenlo/BrenloDoc.h"
#include "brenlo/StatChart.h"
#include "brenlo/StatExport.h"
#include "brenlo/StatLineDrawer.h"
#include "brenlo/StatListing.h"
#include "brenlo/StatPages.h"
#include "brenlo/StatPrintPage.h"
#include "brenlo/StatZeichner.h"
#include "common/StatisticsPrintSettings.h"
#include "common/kurve/RequirementSet.h"
#include "common/platform/RecordingDeviceContext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

TEST(DamagedContentTest, ListedDrawnExportedAndPrinted)
{
    struct Case
    {
        const char* what;
        std::vector<std::string> lines;
    };
    // A case holds only the lines between the file's start and stop marks. The long runs of ";"
    // are built in code: 300 of them make 301 empty fields, 999 make a thousand.
    const Case cases[] = {
        {"unbalanced braces",
         {"TYP=M", "SIEBTURM=2;8", "VERSUCH={1;d;s;n;m;1{50;", "VERSUCH=}}}{{{", "VERSUCH=", "VERSUCH={"}},
        {"one sieve", {"TYP=M", "SIEBTURM=8", "VERSUCH={1;d;s;n;m;1; }{50_*}{}", "S_MAXIMUM={100.0}{}"}},
        {"no tower", {"TYP=M", "VERSUCH={1;d;s;n;m;0; }{50;60;70}{1;2;3}"}},
        {"empty tower fields", {"TYP=M", "SIEBTURM=;;;", "VERSUCH={1;d;s;n;m;1; }{1;2;3;4}{}"}},
        {"railway with too many groups and fields",
         {"TYP=MsonderGD", "SIEBTURM=31.5;63",
          "VERSUCH={" + std::string(300, ';')
              + "}{;;;;;;;;;;;;;;;;;;;}"
                "{1_*;2_#;3;4;5;6;1_*;}{}{}{}{}{}{}"}},
        {"composition names and stray marks",
         {"TYP=M", "IS_NOETIG_VA_PETRO=1", "IS_NOETIG_VA_RCZUS=1",
          "VA_RCZUS_MATERIALIEN=@@Beton und Mauerwerk aus dem Rückbau@", "SIEBTURM=2",
          "VERSUCH={1;d;s;n;m;1;xx}{}{}{1@2@_*;}{a@b@c@_*@}"}},
        {"unknown keys and odd numbers",
         {"TYP=M", "FOO=bar", "zzz=1", "1=2", "S_MITTELWERT={1e999;nan;-;}{inf}", "S_MAXIMUM={X;;}",
          "S_MINIMUM={-5;200}", "SIEBTURM=0.063;x;;2",
          "VERSUCH={1;d;s;n;m;1; }{1e400;nan;-0;.;+}{;;;;;;;;;;;;;;;}{}{}{0;0;0}"}},
        {"a thousand sieves", {"TYP=M", "SIEBTURM=" + std::string(999, ';'), "VERSUCH={1}{1}"}},
        {"period statistic with material keys", {"TYP=T", "DATUMVON=x", "DATUMBIS=", "VERSUCH={1;2}"}},
    };
    StatisticsPrintSettings settings;
    // The optional columns and rows are switched on so that their code meets the damaged values
    // too.
    settings.ComplianceShare = settings.EmptyColumns = settings.CompanyLogo = true;
    settings.Print.fill(true);
    for (const Case& c : cases) {
        // The frame around the lines is well formed, so the damage lies in the content alone and
        // Load is expected to succeed.
        std::string bytes = "DATA_START\r\nFORMATVERSION=002\r\n";
        for (const std::string& line : c.lines)
            bytes += line + "\r\n";
        bytes += "DATA_STOP\r\n";
        CBrenloDoc doc;
        std::string message;
        std::string warning;
        // ASSERT leaves the whole test, so the cases after a failed load are not run; a failed
        // EXPECT further down lets them go on.
        ASSERT_TRUE(doc.Load(bytes, "M1.sta", message, warning)) << c.what << ": " << message;

        StatTabelle table;
        // Build also fills the table, and the column positions are taken from it, so both steps
        // come before the first line is drawn or exported.
        const std::vector<std::string> lines = StatListing::Build(doc.Statistik(), settings, table);
        StatZeichner zeichner;
        zeichner.SetPositions(table);
        RecordingDeviceContext screen;
        const StatLineDrawer drawer(zeichner);
        for (const std::string& line : lines)
            drawer.DrawLine(&screen, Rect{0, 0, 3000, 20}, line, nullptr);
        const std::string text = StatExport::BuildExportText("M1", lines, zeichner);
        // rfind with position 0 can match only at the start, so this checks a prefix.
        EXPECT_EQ(text.rfind("qalo Statistik Verwaltung - M1\r\n", 0), 0u) << c.what;
        // One text line per listing line: no cell breaks a line.
        EXPECT_EQ(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')), lines.size() + 1) << c.what;

        RequirementSet requirements;
        // The bottom is negative because y falls towards the foot of the page, while Paginate gets
        // its height as a positive number, 29700 - 800 = 28900.
        const Rect page{0, 0, 21000, -29700};
        StatTabelle printTable;
        // Printing needs a table of its own, built for the width of the page; the one above
        // belongs to the screen listing.
        printTable.Build(doc.Statistik(), page.right, StatMasse(), settings.EmptyColumns);
        const std::vector<StatPageInfo> pages =
            StatPages::Paginate(doc.Statistik(), printTable, 29700 - 800, doc.m_printChart);
        // With no pages the loop below would draw nothing and the case would pass without testing
        // the printing.
        ASSERT_FALSE(pages.empty()) << c.what;
        RecordingDeviceContext printer;
        for (std::size_t p = 0; p < pages.size(); ++p)
            StatPrintPage::Draw(printer, page, pages[p], static_cast<int>(p) + 1, static_cast<int>(pages.size()), doc,
                                printTable, settings, requirements);
    }
}
