#pragma once

#include "common/Dib.h"
#include "common/platform/DrawTypes.h"

#include <array>
#include <string>

// The settings record of a program: folders, page margins, the line layouts of charts and
// diagrams, the logo picture and a few switches.
struct AppSettings
{
    static constexpr int LayoutCount = 17;

    AppSettings();

    std::string DataFolder;   // without a trailing separator
    std::string SettingsFile; // DataFolder + "/qalo.ini"
    CDib Logo;
    std::string ArchiveFolder; // as stored; may be a Windows path from an older installation
    std::string ProgramFolder;
    int PrintLogo = 1;
    double LeftMargin = 1.7;       // cm
    double TopMargin = 0.8;        // cm
    double PrintableWidth = 18.3;  // cm, recomputed on every page set-up
    double PrintableHeight = 27.5; // cm
    int NoDatasaveInfo = 1;

    // The line layouts, as four parallel tables indexed 0..16.
    std::array<COLORREF, LayoutCount> LineColor{};
    std::array<int, LayoutCount> LineWidthFactor{};
    std::array<int, LayoutCount> LinePenStyle{};
    std::array<int, LayoutCount> LineExtra{}; // kept and written back; nothing draws with it
};
