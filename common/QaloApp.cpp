/*
 * Finds the data folder, loads and saves the settings kept there, and supplies layout pens, the
 * printable area and the logo box for pages. InitAppBase starts the chain: ResolveDataFolder reads
 * the pointer file beside the programs, derives the settings file's path from it and calls
 * LoadSettings, then LoadLogo searches the folders just found. Profile calls split by section
 * between that settings file and m_registry, so ordinary sections depend on Settings.SettingsFile
 * being set first. Several functions take a separate AppSettings record, but the values in
 * Language() are shared by all records.
 */
#include "common/QaloApp.h"

#include "common/LanguageGlobals.h"
#include "common/Numbers.h"
#include "common/StringTool.h"
#include "common/Translate.h"
#include "common/platform/DeviceContext.h"
#include "common/platform/FileIo.h"
#include "common/platform/FileSystem.h"
#include "common/platform/MessageBoxHandler.h"
#include "common/platform/ProfileFile.h"
#include "common/platform/SystemInfo.h"
#include "common/ProgramWordTextIds.h"

#include <cerrno>
#include <cstdio>
#include <system_error>
#include <unistd.h>

namespace {

// The object constructed last; only that object's destructor clears it, so an earlier one going
// away leaves it valid.
CQaloApp* g_app = nullptr;

// Text ids of the message shown when the data folder named in the pointer file is missing.
constexpr int kTextNoAccess = 6500;
constexpr int kTextNoAccessCheckPointer = 6501;
constexpr int kTextNoAccessRemote = 6502;

// Line layout whose limit arrows must stay thin and solid whatever is stored.
constexpr int kArrowLayout = 7;

// Loading and saving both build the key here, so they meet the same entry: 7 gives "color7".
std::string LayoutKey(int i)
{
    return "color" + std::to_string(i);
}

// Reads up to `count` integers written "%d,%d,...", as sscanf does: each number may be
// preceded by blanks, the commas must follow directly. Returns how many were read.
int ScanCommaInts(const std::string& text, int* values, int count)
{
    // A view is enough: each round cuts the number and its comma off the front without copying the
    // text.
    std::string_view rest(text);
    int read = 0;
    while (read < count) {
        const qnum::IntScanResult number = qnum::ScanInt(rest);
        if (number.used == 0)
            break;
        // ScanInt clamps to long long, so the value still has to be brought into the range of int
        // before the cast.
        long long v = number.value;
        if (v > 2147483647LL)
            v = 2147483647LL;
        if (v < -2147483647LL - 1)
            v = -2147483647LL - 1;
        // Entries behind the last number read keep what the caller put there, which is how
        // LoadSettings supplies its defaults.
        values[read++] = static_cast<int>(v);
        rest.remove_prefix(number.used);
        if (rest.empty() || rest.front() != ',')
            break;
        rest.remove_prefix(1);
    }
    return read;
}

// Writes red, green, blue, width factor, pen style and extra, in the order LoadSettings scans
// them. The two must change together.
std::string FormatLayout(const AppSettings& s, int i)
{
    const COLORREF c = s.LineColor[static_cast<size_t>(i)];
    return std::to_string(ColorRed(c)) + "," + std::to_string(ColorGreen(c)) + "," + std::to_string(ColorBlue(c)) + ","
        + std::to_string(s.LineWidthFactor[static_cast<size_t>(i)]) + ","
        + std::to_string(s.LinePenStyle[static_cast<size_t>(i)]) + ","
        + std::to_string(s.LineExtra[static_cast<size_t>(i)]);
}

// A path from the pointer file: Windows separators are converted; a relative path is taken
// from the program folder, where the pointer file lies.
bool ResolvePointerPath(const std::string& stored, const std::filesystem::path& programFolder,
                        std::filesystem::path& folder)
{
    // On false the folder must not be used; ResolveDataFolder then shows the stored text instead.
    if (!FileSystem::ConvertStoredPath(stored, folder))
        return false;
    if (folder.is_relative())
        folder = programFolder / folder;
    return true;
}

std::string PathText(const std::filesystem::path& path)
{
    // Forward slashes and no trailing one, because callers append "/qalo.ini" or "/archiv". The
    // size test keeps a bare "/" from becoming empty.
    std::string text = path.generic_string();
    while (text.size() > 1 && text.back() == '/')
        text.pop_back();
    return text;
}

} // namespace

CQaloApp::CQaloApp() : m_registry(MakerName, ProfileName)
{
    g_app = this;
}

CQaloApp::~CQaloApp()
{
    if (g_app == this)
        g_app = nullptr;
}

CQaloApp* CQaloApp::Instance()
{
    return g_app;
}

// Picks the caller's record, else the application's, else one static record of defaults. That last
// one is shared by all callers without an application, so a change made through the reference
// stays visible to the next.
AppSettings& CQaloApp::SettingsFor(AppSettings* chosen)
{
    if (chosen)
        return *chosen;
    if (g_app)
        return g_app->Settings;
    static AppSettings defaults;
    return defaults;
}

bool CQaloApp::IsIniSection(const std::string& section)
{
    // The framework keeps its window state and print-preview settings per user; the exact
    // spelling decides, so "workspace" is an ordinary section of the settings file.
    return section != "Workspace" && section != "Settings";
}

// An ordinary section is read from whatever file Settings.SettingsFile names at the moment;
// LoadSettings relies on this when it switches the file for a while.
int CQaloApp::GetProfileInt(const std::string& section, const std::string& key, int defaultValue)
{
    if (IsIniSection(section))
        return ProfileFile::GetInt(Settings.SettingsFile, section, key, defaultValue);
    return m_registry.GetInt(section, key, defaultValue);
}

bool CQaloApp::WriteProfileInt(const std::string& section, const std::string& key, int value)
{
    // Going through the string version keeps the choice of store in one place.
    return WriteProfileString(section, key, std::to_string(value));
}

std::string CQaloApp::GetProfileString(const std::string& section, const std::string& key,
                                       const std::string& defaultValue)
{
    if (IsIniSection(section))
        return ProfileFile::GetString(Settings.SettingsFile, section, key, defaultValue);
    return m_registry.GetString(section, key, defaultValue);
}

bool CQaloApp::WriteProfileString(const std::string& section, const std::string& key, const std::string& value)
{
    if (IsIniSection(section)) {
        // Before ResolveDataFolder has found a data folder there is no file to write to, so the
        // value is refused.
        if (Settings.SettingsFile.empty())
            return false;
        return ProfileFile::WriteString(Settings.SettingsFile, section, key, value);
    }
    return m_registry.WriteString(section, key, value);
}

// Binary values go to m_registry whatever the section is called; IsIniSection is not asked here.
bool CQaloApp::GetProfileBinary(const std::string& section, const std::string& key,
                                std::vector<std::uint8_t>& data) const
{
    return m_registry.GetBinary(section, key, data);
}

bool CQaloApp::WriteProfileBinary(const std::string& section, const std::string& key,
                                  const std::vector<std::uint8_t>& data)
{
    return m_registry.WriteBinary(section, key, data);
}

bool CQaloApp::GetExeFolder(std::filesystem::path& folder) const
{
    // A folder set in the object takes precedence over the one the system reports.
    if (!m_programFolder.empty()) {
        folder = m_programFolder;
        return true;
    }
    return SystemInfo::ProgramFolder(folder);
}

bool CQaloApp::InitAppBase()
{
    // Must come before LoadLogo, which searches the data and program folders set here. On failure
    // the logo is not loaded.
    if (!ResolveDataFolder(Settings))
        return false;
    LoadLogo();
    return true;
}

// Fills the folders and settings of the given record, which need not be the application's own. A
// missing program folder returns at once and leaves the record untouched. An unusable data folder
// is reported and gives false, yet the remaining steps still run, so the record keeps the path as
// stored.
bool CQaloApp::ResolveDataFolder(AppSettings& settings)
{
    std::filesystem::path programFolder;
    if (!GetExeFolder(programFolder)) {
        ShowMessage(TranslatedText(kTextNoProgramFolder, "Der Programmordner kann nicht ermittelt werden."), "qalo",
                    MsgOk | MsgIconError);
        return false;
    }
    const std::filesystem::path pointerFile = programFolder / "datapfad.dat";
    settings.DataFolder.clear();
    bool result = true;

    std::vector<std::string> lines;
    if (FileIo::ReadTextLines(pointerFile, lines)) {
        // Only the first line counts. An empty file gives an empty path, which is reported like a
        // folder that cannot be reached.
        const std::string stored = lines.empty() ? std::string() : CStringTool::Trimmed(lines.front());
        std::filesystem::path folder;
        const bool converted = !stored.empty() && ResolvePointerPath(stored, programFolder, folder);
        // When conversion fails the raw text is kept, so the message shows the user exactly what
        // the pointer file says.
        settings.DataFolder = converted ? PathText(folder) : stored;
        if (!converted || !FileSystem::FolderExists(folder)) {
            char buffer[4096];
            // The size limit cuts an overlong message instead of writing past the buffer.
            std::snprintf(buffer, sizeof buffer, "%s \n  '%s'\n%s  '%s'\n%s",
                          TranslatedText(kTextNoAccess, "FEHLER: Auf den Ordner").c_str(), settings.DataFolder.c_str(),
                          TranslatedText(kTextNoAccessCheckPointer,
                                         "kann nicht zugegriffen werden!\n\nPrüfen Sie bitte, ob die "
                                         "Pfad-Angabe in der Datei\n")
                              .c_str(),
                          PathText(pointerFile).c_str(),
                          TranslatedText(kTextNoAccessRemote,
                                         "korrekt ist und, wenn der Ordner auf einem anderen Rechner "
                                         "liegt,\ndieser z.Z. auch erreichbar ist.\n")
                              .c_str());
            ShowMessage(buffer, "qalo", MsgOk);
            result = false;
        }
    } else {
        // Without a readable pointer file the folder "data" beside the programs is taken, with no
        // check that it exists.
        settings.DataFolder = PathText(programFolder / "data");
    }

    settings.ProgramFolder = PathText(programFolder);
    Language().ProgramFolder = programFolder; // the language files lie beside the programs
    std::error_code ec;
    // The overload with an error code does not throw; a failed change of folder does not stop the
    // start.
    std::filesystem::current_path(programFolder, ec);
    // With no data folder the name stays empty, since appending would give "/qalo.ini" in the root
    // folder. WriteProfileString refuses an empty name.
    settings.SettingsFile = settings.DataFolder.empty() ? std::string() : settings.DataFolder + "/qalo.ini";
    LoadSettings(settings);
    return result;
}

// Points Settings.SettingsFile at the record's file, reads everything through the profile
// functions and puts the old name back at the end. Loading a second record therefore leaves the
// application's own Settings otherwise alone, but it does replace the language values, which exist
// once for the program.
void CQaloApp::LoadSettings(AppSettings& settings)
{
    // The profile functions read the application's own settings file; a second record (the
    // settings dialog's) reads the same file.
    const std::string savedFile = Settings.SettingsFile;
    Settings.SettingsFile = settings.SettingsFile;

    settings.ArchiveFolder = GetProfileString("Archivierung", "Ordner");
    // The default is written back at once, so the settings file then names the archive folder
    // explicitly.
    if (settings.ArchiveFolder.empty()) {
        settings.ArchiveFolder = settings.DataFolder + "/archiv";
        WriteProfileString("Archivierung", "Ordner", settings.ArchiveFolder);
    }

    for (int i = 0; i < AppSettings::LayoutCount; ++i) {
        const size_t k = static_cast<size_t>(i);
        // Preset with black, factor 1 and the record's present style and extra; the scan
        // overwrites only what the text holds. "255,0,0,2" gives red with factor 2 and leaves
        // style and extra as they were.
        int values[6] = {0, 0, 0, 1, settings.LinePenStyle[k], settings.LineExtra[k]};
        ScanCommaInts(GetProfileString("Layout", LayoutKey(i), "0,0,0,1"), values, 6);
        settings.LineColor[k] = MakeColorref(values[0], values[1], values[2]);
        settings.LineWidthFactor[k] = values[3];
        settings.LinePenStyle[k] = values[4];
        settings.LineExtra[k] = values[5];
    }
    // Has to follow the loop, which would otherwise put the stored values back.
    settings.LineWidthFactor[kArrowLayout] = 0;
    settings.LinePenStyle[kArrowLayout] = 0;

    Language().LanguageCode = GetProfileString("General", "LangCode").substr(0, 2);
    const std::string printGerman = GetProfileString("General", "PrintGerman");
    Language().PrintGerman = !printGerman.empty() && printGerman.front() == '1';
    // The machine translation of missing texts is an installation's choice: off unless the
    // settings name it, with the translation program's path when it is not on the search path.
    const std::string autoTranslate = GetProfileString("General", "AutoTranslate");
    Language().AutoTranslate = !autoTranslate.empty() && autoTranslate.front() == '1';
    const std::string translator = GetProfileString("General", "Translator");
    // An empty entry keeps the translator already set.
    if (!translator.empty())
        Language().Translator = translator;
    settings.NoDatasaveInfo = GetProfileInt("General", "NoDatasaveInfo", 0);
    // Programs without this switch print the logo regardless of what the file says.
    settings.PrintLogo = m_logoSwitchInSettings ? GetProfileInt("General", "PrintLogo", 1) : 1;

    // On the first load there was no earlier name, so the new one stays and later profile calls
    // have a file.
    Settings.SettingsFile = savedFile.empty() ? settings.SettingsFile : savedFile;
}

// Writes the record to its own settings file, or to the application's when it names none. On
// failure it returns false with the reason in error, if given, and errno as the write left it. The
// language values are not among the keys written.
bool CQaloApp::SaveSettings(const AppSettings& settings, std::string* error)
{
    const std::string file = settings.SettingsFile.empty() ? Settings.SettingsFile : settings.SettingsFile;
    // One write for all keys: a file that cannot be written keeps all its old values.
    std::vector<ProfileFile::Entry> entries;
    entries.push_back({"Archivierung", "Ordner", settings.ArchiveFolder});
    entries.push_back({"General", "NoDatasaveInfo", std::to_string(settings.NoDatasaveInfo)});
    // Left out when the program has no such switch, so the stored value is not touched.
    if (m_logoSwitchInSettings)
        entries.push_back({"General", "PrintLogo", std::to_string(settings.PrintLogo)});
    for (int i = 0; i < AppSettings::LayoutCount; ++i)
        entries.push_back({"Layout", LayoutKey(i), FormatLayout(settings, i)});
    std::string why;
    if (ProfileFile::WriteStrings(file, entries, &why))
        return true;
    // Building the message below may allocate and change errno, so it is kept here and restored
    // before returning.
    const int err = errno;
    if (error)
        *error = why.empty() ? "cannot write " + file : why;
    errno = err;
    return false;
}

bool CQaloApp::CreateLayoutPen(Pen& pen, int index, int unit) const
{
    return CreateLayoutPen(Settings, pen, index, unit);
}

// Turns a stored width factor into a pen of factor times unit. With unit 10, factor 3 gives a
// solid pen of width 30, while factor 1 gives width 0 with the stored style. An index out of range
// returns false and leaves the pen unchanged.
bool CQaloApp::CreateLayoutPen(const AppSettings& settings, Pen& pen, int index, int unit)
{
    if (index < 0 || index >= AppSettings::LayoutCount)
        return false;
    const size_t k = static_cast<size_t>(index);
    int factor = settings.LineWidthFactor[k];
    // Factors 0, 1 and negative ones all mean the thinnest pen, so from here on the factor is 0 or
    // at least 2.
    if (factor == 1 || factor < 0)
        factor = 0;
    pen.width = factor * unit;
    // Dashed and dotted lines are drawn only with the thinnest pen.
    pen.style = factor <= 1 ? PenStyleFromInt(settings.LinePenStyle[k]) : PenStyle::Solid;
    pen.color = settings.LineColor[k];
    return true;
}

void CQaloApp::GetPrintableRect(DeviceContext& dc, Rect& rect)
{
    GetPrintableRect(Settings, dc, rect);
}

// Also stores the printable width and height in the record, which is why it is not const. Sizes
// are in centimetres and the rect in 0.01 mm: a page 210 mm wide with a left margin of 2 leaves 21
// - 2 - 0.1 = 18.9, about 18900 units.
void CQaloApp::GetPrintableRect(AppSettings& settings, DeviceContext& dc, Rect& rect)
{
    const double deviceWidth = dc.GetDeviceCaps(DeviceCap::HorzSize) / 10.0;
    settings.PrintableWidth = deviceWidth - settings.LeftMargin - 0.1;
    const double deviceHeight = dc.GetDeviceCaps(DeviceCap::VertSize) / 10.0;
    settings.PrintableHeight = deviceHeight - settings.TopMargin - 0.5;

    // Margins count from the paper's edge but drawing starts at the printer's printable corner, so
    // the unprintable strip is taken off. A margin of 2000 units with an offset of 400 starts at
    // 1600.
    const Size offset = dc.DPtoHIMETRIC(
        Size{dc.GetDeviceCaps(DeviceCap::PhysicalOffsetX), dc.GetDeviceCaps(DeviceCap::PhysicalOffsetY)});
    rect.left = static_cast<int>(settings.LeftMargin * 1000) - offset.cx;
    rect.top = offset.cy - static_cast<int>(settings.TopMargin * 1000);
    rect.right = rect.left + static_cast<int>(settings.PrintableWidth * 1000);
    // The y axis points up, so bottom is smaller than top.
    rect.bottom = rect.top - static_cast<int>(settings.PrintableHeight * 1000);
}

void CQaloApp::DrawLogoBox(DeviceContext& dc, const Rect& rect, bool drawPlaceholder) const
{
    DrawLogoBox(Settings, dc, rect, drawPlaceholder);
}

// Draws the left and bottom edges, then the logo if it is switched on and loaded, else on request
// a crossed-out frame. The device context's colours, modes, pen and brush are put back at the end,
// so the caller's drawing goes on unaffected.
void CQaloApp::DrawLogoBox(const AppSettings& settings, DeviceContext& dc, const Rect& rect, bool drawPlaceholder)
{
    const COLORREF oldTextColor = dc.GetTextColor();
    const BkMode oldBkMode = dc.SetBkMode(BkMode::Transparent);
    const unsigned oldAlign = dc.GetTextAlign();
    const Pen oldPen = dc.SelectPen(Pen{PenStyle::Solid, 10, MakeColorref(0, 0, 0)});
    const Brush oldBrush = dc.GetBrush();

    dc.MoveTo(rect.left, rect.top);
    dc.LineTo(rect.left, rect.bottom);
    dc.LineTo(rect.right, rect.bottom);

    if (settings.PrintLogo && !settings.Logo.IsEmpty()) {
        // 0.4 mm inside the box; y points up, so the top comes down and the bottom up.
        const Rect inner{rect.left + 40, rect.top - 40, rect.right - 40, rect.bottom + 40};
        settings.Logo.Draw(dc, inner);
    } else if (drawPlaceholder) {
        // One stroke runs round the frame and back to the top left, then down the first diagonal;
        // the second needs its own start.
        dc.MoveTo(rect.left, rect.top);
        dc.LineTo(rect.right, rect.top);
        dc.LineTo(rect.right, rect.bottom);
        dc.LineTo(rect.left, rect.bottom);
        dc.LineTo(rect.left, rect.top);
        dc.LineTo(rect.right, rect.bottom);
        dc.MoveTo(rect.left, rect.bottom);
        dc.LineTo(rect.right, rect.top);
    }

    dc.SetTextColor(oldTextColor);
    dc.SetBkMode(oldBkMode);
    dc.SetTextAlign(oldAlign);
    dc.SelectPen(oldPen);
    dc.SelectBrush(oldBrush);
}

// The installation's logo: "logo.bmp" in the data folder (one per plant), else beside the
// programs. Without one the report header shows the empty box.
void CQaloApp::LoadLogo()
{
    // Freed first, so that a former data folder's logo does not remain when neither folder has
    // one.
    Settings.Logo.Free();
    for (const std::string& folder : {Settings.DataFolder, Settings.ProgramFolder}) {
        if (folder.empty())
            continue;
        const std::filesystem::path file = std::filesystem::path(folder) / "logo.bmp";
        // A file that exists but cannot be read as a logo does not end the search; the next folder
        // is tried.
        if (FileSystem::FileExists(file) && Settings.Logo.Read(file) > 0)
            return;
    }
}
