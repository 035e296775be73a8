/*
 * Holds the plants a user can pick from, each with its data folder and last opening time, in an
 * order the user can change. Load must run first: it reads the settings map, then the plant list
 * and each plant's path file, and last applies the stored order. ChooseFolder writes a plant's
 * path file, Open copies that file over the pointer file, and ApplyToApplication checks that the
 * application really took the folder over. Order and opening times live in m_settings and reach
 * the disk only through WriteConfigMap, which Open and Close call.
 */
#include "trelmo/records/WerkauswahlModel.h"

#include "common/OwnTextIds.h"
#include "common/QaloApp.h"
#include "common/StringTool.h"
#include "common/Translate.h"
#include "common/platform/Cp1252Marks.h"
#include "common/platform/FileIo.h"
#include "common/platform/FileSystem.h"
#include "common/platform/MessageBoxHandler.h"

#include <algorithm>
#include <ctime>

namespace fs = std::filesystem;

namespace {

const char* const kOrderKey = "REIHENFOLGE";
// Followed by the plant's key, so the settings map holds one opening time per plant.
const char* const kLastLaunchKey = "LASTLAUNCH_";
// Lines of the plant list end in CR LF; blanks and tabs around a value are layout.
const char* const kBlanks = " \t\r";

std::string TrimRight(std::string text)
{
    // Only the end is trimmed; blanks in front stay part of the text.
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.pop_back();
    return text;
}

std::string NowLastLaunch()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buffer[32];
    // Twelve digits of local time: 7 March 2024, 09:05 gives "202403070905". The fixed width lets
    // the plain text sort by time, and FormatLastOpened recognises a time by this length.
    std::snprintf(buffer, sizeof buffer, "%d%02d%02d%02d%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                  local.tm_hour, local.tm_min);
    return buffer;
}

std::string Lower(std::string text)
{
    return CStringTool::MakeLower(text);
}

// The first line of a one-line file, without trailing blanks; empty when it cannot be read.
std::string ReadFirstLine(const fs::path& path)
{
    std::vector<std::string> lines;
    if (!FileIo::ReadTextLines(path, lines) || lines.empty())
        return std::string();
    return TrimRight(lines.front());
}

} // namespace

CWerkauswahlModel::CWerkauswahlModel(fs::path programFolder) : m_programFolder(std::move(programFolder)) { }

// A key goes into a path, into the comma-separated stored order and into the settings map, so
// characters that would split or redirect any of these are refused.
bool CWerkauswahlModel::IsUsableKey(const std::string& key)
{
    if (key.empty() || key == "." || key == "..")
        return false;
    for (const char c : key) {
        // Without the cast, bytes from 0x80 up, such as umlauts in CP1252, would be negative where
        // char is signed and be refused as control characters.
        if (static_cast<unsigned char>(c) < 0x20 || c == '/' || c == '\\' || c == ',')
            return false;
    }
    // '°' and '€' separate the settings map.
    return key.find(Cp1252Marks::Degree) == std::string::npos && key.find(Cp1252Marks::Euro) == std::string::npos;
}

std::vector<WERKDATEN> CWerkauswahlModel::ParsePlantList(const std::vector<std::string>& lines)
{
    std::vector<WERKDATEN> plants;
    for (const std::string& line : lines) {
        const std::string text = CStringTool::Trimmed(line, kBlanks);
        // rfind from position 0 only tests the start of the line: a line beginning with "//" is
        // skipped, a "//" further on is kept.
        if (text.empty() || text.rfind("//", 0) == 0)
            continue;
        WERKDATEN plant;
        plant.Key = CStringTool::Trimmed(CStringTool::GetField(text, '|', 0), kBlanks);
        if (!IsUsableKey(plant.Key))
            continue;
        // The first line with a key wins; later lines with the same key are dropped whole, names
        // and numbers included.
        const bool known =
            std::any_of(plants.begin(), plants.end(), [&](const WERKDATEN& p) { return p.Key == plant.Key; });
        if (known)
            continue; // one plant, one set of files
        plant.PlantName = CStringTool::Trimmed(CStringTool::GetField(text, '|', 1), kBlanks);
        plant.PlantNumber = CStringTool::Trimmed(CStringTool::GetField(text, '|', 2), kBlanks);
        plant.OperatorName = CStringTool::Trimmed(CStringTool::GetField(text, '|', 3), kBlanks);
        plant.OperatorNumber = CStringTool::Trimmed(CStringTool::GetField(text, '|', 4), kBlanks);
        plants.push_back(plant);
    }
    return plants;
}

bool CWerkauswahlModel::Load()
{
    // ReadConfigMap does not empty m_settings itself, so without this a second Load could keep old
    // times and an old order. The map has to be read before the rows, which look up their opening
    // times in it.
    m_settings.clear();
    m_rows.clear();
    m_ownOrder = true;
    m_nextAscending = true;
    ReadConfigMap();

    std::vector<std::string> lines;
    // The result is not checked here: what decides is whether a usable plant comes out of the
    // lines.
    FileIo::ReadTextLines(PlantListPath(), lines);
    m_rows = ParsePlantList(lines);
    if (m_rows.empty())
        return false;
    for (WERKDATEN& plant : m_rows) {
        const auto last = m_settings.find(kLastLaunchKey + plant.Key);
        plant.LastOpened = last == m_settings.end() ? std::string() : last->second;
        plant.DataFolder = ReadFirstLine(PathFilePath(plant.Key));
        UpdateSortTexts(plant);
    }
    ApplyStoredOrder();
    return true;
}

void CWerkauswahlModel::UpdateSortTexts(WERKDATEN& plant) const
{
    // The map keys are column numbers as text, which SortByColumn looks up. The values are copies,
    // so this must run again after a change to the plant, or sorting goes by the old text.
    plant.SortTexts["0"] = plant.Key;
    plant.SortTexts["1"] = plant.PlantName;
    plant.SortTexts["2"] = plant.OperatorName;
    plant.SortTexts["3"] = plant.LastOpened;
    plant.SortTexts["4"] = plant.DataFolder;
}

std::string CWerkauswahlModel::CellText(int row, int column) const
{
    const WERKDATEN& plant = Row(row);
    switch (column) {
    case ColKey:
        return plant.Key;
    case ColPlant:
        return plant.PlantText();
    case ColOperator:
        return plant.OperatorText();
    case ColLastOpened:
        return FormatLastOpened(plant.LastOpened);
    case ColDataFolder:
        return plant.DataFolder;
    default:
        return std::string();
    }
}

std::string CWerkauswahlModel::FormatLastOpened(const std::string& value)
{
    // Anything that is not twelve characters long is shown unchanged, including the empty text of
    // a plant without a recorded opening. "202403070905" becomes "2024-03-07 09:05".
    if (value.size() != 12)
        return value;
    return value.substr(0, 4) + "-" + value.substr(4, 2) + "-" + value.substr(6, 2) + " " + value.substr(8, 2) + ":"
        + value.substr(10, 2);
}

bool CWerkauswahlModel::MoveUp(int row)
{
    if (row <= 0 || row >= RowCount())
        return false;
    // The plant is at row - 1 afterwards. The move changes only m_rows; m_settings learns of it
    // when StoreOrder runs.
    std::swap(m_rows[static_cast<size_t>(row)], m_rows[static_cast<size_t>(row - 1)]);
    return true;
}

bool CWerkauswahlModel::MoveDown(int row)
{
    if (row < 0 || row + 1 >= RowCount())
        return false;
    std::swap(m_rows[static_cast<size_t>(row)], m_rows[static_cast<size_t>(row + 1)]);
    return true;
}

void CWerkauswahlModel::StoreOrder()
{
    std::string order;
    for (const WERKDATEN& plant : m_rows) {
        // The comma can separate keys because IsUsableKey admits none that contains one.
        if (!order.empty())
            order += ",";
        order += plant.Key;
    }
    m_settings[kOrderKey] = order;
}

void CWerkauswahlModel::SortByColumn(int column)
{
    // Only the first sort saves the order: after it m_rows is in sorted order, and storing again
    // would overwrite the user's own.
    if (m_ownOrder) {
        StoreOrder();
        m_ownOrder = false;
    }
    const std::string key = std::to_string(column);
    const bool ascending = m_nextAscending;
    // The direction flips with each call, whichever column is sorted: the first sort after Load
    // ascends, the next descends, even on another column.
    m_nextAscending = !m_nextAscending;
    std::stable_sort(m_rows.begin(), m_rows.end(), [&](const WERKDATEN& a, const WERKDATEN& b) {
        const auto ta = a.SortTexts.find(key);
        const auto tb = b.SortTexts.find(key);
        const std::string la = Lower(ta == a.SortTexts.end() ? std::string() : ta->second);
        const std::string lb = Lower(tb == b.SortTexts.end() ? std::string() : tb->second);
        // Descending swaps the operands instead of negating the result: !(la < lb) would be true
        // for equal texts, which std::stable_sort does not allow. Equal texts keep their previous
        // sequence in both directions.
        return ascending ? la < lb : lb < la;
    });
}

void CWerkauswahlModel::RestoreOwnOrder()
{
    m_ownOrder = true;
    ApplyStoredOrder();
}

void CWerkauswahlModel::ApplyStoredOrder()
{
    const auto stored = m_settings.find(kOrderKey);
    // With no order stored, the rows stay as they are, after Load in the sequence of the plant
    // list.
    if (stored == m_settings.end())
        return;
    // Plants move from rest to ordered, so a key stored twice counts once. With rows A, B, C, D
    // and the stored order "C,X,A" the result is C, A, B, D: the unknown X is skipped, and plants
    // the order does not name follow at the end.
    std::vector<WERKDATEN> rest = m_rows;
    std::vector<WERKDATEN> ordered;
    const std::string& order = stored->second;
    const int count = CStringTool::GetFieldCount(order, ',');
    for (int i = 0; i < count; ++i) {
        const std::string key = CStringTool::GetField(order, ',', i);
        const auto it = std::find_if(rest.begin(), rest.end(), [&](const WERKDATEN& p) { return p.Key == key; });
        if (it == rest.end())
            continue;
        // Copied before the erase, which invalidates the iterator.
        ordered.push_back(*it);
        rest.erase(it);
    }
    ordered.insert(ordered.end(), rest.begin(), rest.end());
    m_rows = std::move(ordered);
}

CWerkauswahlModel::FolderResult CWerkauswahlModel::ChooseFolder(int row, const std::string& folder, std::string* error)
{
    if (row < 0 || row >= RowCount() || folder.empty())
        return FolderResult::Unchanged;
    WERKDATEN& plant = m_rows[static_cast<size_t>(row)];
    if (folder == plant.DataFolder)
        return FolderResult::Unchanged;
    // The row itself cannot match here, as its own folder has already returned Unchanged.
    for (const WERKDATEN& other : m_rows) {
        if (other.DataFolder == folder)
            return FolderResult::InUse;
    }
    // Written first: a plant whose file does not hold its folder would open the old one.
    std::string why;
    if (!FileSystem::CreateFolder(FolderPath(), true, &why)
        || !FileIo::WriteTextLines(PathFilePath(plant.Key), {folder}, &why)) {
        if (error)
            *error = why;
        return FolderResult::WriteFailed;
    }
    // Reached only once the file is written, so after a failure the row still shows its old
    // folder.
    plant.DataFolder = folder;
    UpdateSortTexts(plant);
    m_lastFolder = folder;
    return FolderResult::Changed;
}

bool CWerkauswahlModel::CanOpen(int row) const
{
    // The range is tested before Row is called, so callers may pass -1 for no selection.
    return row >= 0 && row < RowCount() && !Row(row).DataFolder.empty();
}

bool CWerkauswahlModel::Open(int row, std::string* error)
{
    if (!CanOpen(row)) {
        if (error)
            *error = "no data folder chosen";
        return false;
    }
    WERKDATEN& plant = m_rows[static_cast<size_t>(row)];
    std::string why;
    if (!FileSystem::CopyFile(PathFilePath(plant.Key), PointerFilePath(), false, &why)) {
        if (error)
            *error = why;
        return false;
    }
    // Read back because the path file may have changed on disk since the row was filled; the plant
    // counts as opened only if the pointer file names the folder the row shows. On a mismatch the
    // pointer file has already been replaced.
    if (ReadFirstLine(PointerFilePath()) != plant.DataFolder) {
        if (error)
            *error = "\"" + PointerFilePath().string() + "\" does not hold the plant's data folder";
        return false;
    }
    plant.LastOpened = NowLastLaunch();
    m_settings[kLastLaunchKey + plant.Key] = plant.LastOpened;
    UpdateSortTexts(plant);
    // Order and times are a convenience; a plant opens without them.
    (void)WriteConfigMap(nullptr);
    return true;
}

bool CWerkauswahlModel::Close(std::string* error)
{
    StoreOrder();
    return WriteConfigMap(error);
}

void CWerkauswahlModel::ReadConfigMap()
{
    m_configKept.clear();
    m_configUnread.Clear();
    std::string bytes;
    std::string reason;
    bool notFound = false;
    if (!FileIo::ReadAll(ConfigMapPath(), bytes, &reason, &notFound)) {
        // A missing file is normal and leaves the settings empty. One that exists but cannot be
        // read is remembered, so that WriteConfigMap refuses to replace it.
        if (!notFound)
            m_configUnread.SetUnreadable(reason);
        return;
    }
    // The map is the first line that holds anything; a blank line in front of it must not
    // make the stored order and times read as none.
    const std::vector<std::string> lines = FileIo::DecodeTextLines(bytes);
    bool mapRead = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (CStringTool::Trimmed(lines[i], " \t").empty())
            continue;
        if (!mapRead) {
            SplitStringMap(lines[i], m_settings);
            mapRead = true;
            continue;
        }
        // Further lines are not understood but kept, so that saving writes them back after the
        // map; blank lines are dropped.
        m_configKept.push_back(lines[i]);
        // i counts from 0, the reported line number from 1.
        m_configUnread.Add(static_cast<int>(i) + 1, lines[i]);
    }
}

std::string CWerkauswahlModel::ConfigMapMessage() const
{
    return m_configUnread.Message(
        ConfigMapPath(), m_configUnread.Unreadable() ? UnreadLines::OnSave::Refused : UnreadLines::OnSave::Kept);
}

bool CWerkauswahlModel::WriteConfigMap(std::string* error)
{
    // Saving now would replace the unread order and times with a map that never contained them.
    if (m_configUnread.Unreadable()) {
        if (error)
            *error = ConfigMapMessage();
        return false;
    }
    // The map has to come first, as ReadConfigMap takes the first line that is not blank for it.
    std::vector<std::string> lines = {JoinStringMap(m_settings)};
    lines.insert(lines.end(), m_configKept.begin(), m_configKept.end());
    return FileSystem::CreateFolder(FolderPath(), true, error) && FileIo::WriteTextLines(ConfigMapPath(), lines, error);
}

bool CWerkauswahlModel::ApplyToApplication(CQaloApp& app, const std::string& chosenFolder)
{
    // Reads datapfad.dat again, and with it the plant's settings file, settings, language
    // and logo. An unreachable folder has been reported there.
    if (!app.InitAppBase())
        return false;
    fs::path chosen;
    fs::path programFolder;
    std::error_code ec;
    bool same = FileSystem::ConvertStoredPath(chosenFolder, chosen) && app.GetExeFolder(programFolder);
    if (same) {
        // A relative folder is meant from the program folder, not from the current working
        // directory.
        if (chosen.is_relative())
            chosen = programFolder / chosen;
        // Compares the folders themselves, not their spelling, so two paths to one folder match.
        // With ec a missing folder gives false instead of throwing, and ends in the message below.
        same = fs::equivalent(chosen, fs::path(app.Settings.DataFolder), ec);
    }
    if (!same) {
        ShowMessage(TranslatedText(kTextPlantNotTaken, "Der Datenpfad des gewählten Werkes wurde nicht übernommen:")
                        + "\n" + chosenFolder,
                    "qalo", MsgOk | MsgIconError);
        return false;
    }
    return true;
}
