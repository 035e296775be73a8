/*
 * Lists the statistics files of a folder as sortable rows and moves or deletes single files.
 * BrowseStatistics scans the folder, hands the info line of each readable file to MakeRow and
 * sorts the result; each row keeps a shown text and a separate sort text per column, so that
 * translation and date formats do not disturb the order. MoveFile and DeleteFile act on the disk
 * alone, so rows already read stay as they were. ApplyWidths and FormatWidths convert the column
 * widths from and to their saved text.
 */
#include "brenlo/StatBrowser.h"

#include "brenlo/StatDate.h"
#include "common/CompactDate.h"
#include "common/Translate.h"
#include "common/WriteFailureReason.h"
#include "common/platform/Cp1252.h"
#include "common/platform/FileIo.h"
#include "common/platform/FileOps.h"
#include "common/platform/FileSystem.h"
#include "trelmo/report/StoredProgramText.h"
#include "common/ProgramWordTextIds.h"
#include "common/StoredText.h"
#include "common/kurve/BuiltInMaterialText.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

// Empty fields are kept and the result has at least one entry, so a field's index matches its
// place in the stored text.
std::vector<std::string> InfoFieldsOn(const std::string& info, char separator)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t bar = info.find(separator, start);
        fields.push_back(info.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos)
            return fields;
        start = bar + 1;
    }
}

std::vector<std::string> InfoFields(const std::string& info)
{
    return InfoFieldsOn(info, '|');
}

std::string FieldOf(const std::vector<std::string>& fields, std::size_t i)
{
    return i < fields.size() ? fields[i] : std::string();
}

// Works byte by byte, so it serves for comparing and not for display.
std::string Lower(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Both halves must be eight characters long to be reformatted; otherwise the stored text is shown
// as it is. A range that counts as a calendar week gets its number appended, such as " (12. KW)".
std::string DateRange(const std::string& range)
{
    const std::size_t dash = range.find('-');
    if (dash == std::string::npos)
        return range;
    const std::string from = range.substr(0, dash);
    const std::string to = range.substr(dash + 1);
    std::string text = range;
    if (from.size() == 8 && to.size() == 8)
        text =
            FormatCompactDate(from, CompactDateForm::German) + " - " + FormatCompactDate(to, CompactDateForm::German);
    int week = 0;
    if (stat_date::IsWeekRange(from, to, week))
        text += " (" + std::to_string(week) + ". " + TranslatedText(7284, "KW") + ")";
    return text;
}

} // namespace

// The stored field order differs from the columns: field 7 goes to column 5, while fields 4, 5 and
// 6 go to columns 6, 7 and 8. Columns 0 and 11 stay empty. FieldOf gives an empty text for missing
// fields, so a short info line still makes a row.
StatBrowser::Row StatBrowser::MakeRow(const std::filesystem::path& path, const std::string& info)
{
    const std::vector<std::string> f = InfoFields(info);
    Row row;
    row.path = path;
    const bool period = FieldOf(f, 0) == "T";
    row.shown[1] = period ? TranslatedText(7282, "Tag/Zeitraum") : TranslatedText(7283, "Material");
    row.sort[1] = FieldOf(f, 0);
    row.shown[2] = FormatCompactDate(FieldOf(f, 1), CompactDateForm::German);
    row.sort[2] = FieldOf(f, 1);
    row.shown[3] = DateRange(FieldOf(f, 2));
    row.sort[3] = FieldOf(f, 2);
    // A built-in definition's name and kind are stored German and shown in the window's words.
    row.sort[4] = FieldOf(f, 3);
    row.shown[4] = ShownBuiltInMaterialText(row.sort[4]);
    row.sort[5] = period ? std::string() : FieldOf(f, 7);
    row.shown[5] = ShownBuiltInMaterialText(row.sort[5]);
    const std::string created = FieldOf(f, 4);
    // A long form such as "2024-03-15 10:30" is cut by position into "15.03.2024" plus its last
    // six characters " 10:30". The sort text keeps the stored form, which begins with the year and
    // so sorts by time.
    row.shown[6] = created.size() >= 12 ? created.substr(8, 2) + "." + created.substr(5, 2) + "." + created.substr(0, 4)
            + created.substr(created.size() - 6)
                                        : FormatCompactDate(created, CompactDateForm::German);
    row.sort[6] = created;
    row.shown[7] = row.sort[7] = FieldOf(f, 5);
    row.shown[8] = row.sort[8] = FieldOf(f, 6);
    // The short test kind is stored German (older files: in the writer's language).
    row.sort[9] = FieldOf(f, 8);
    row.shown[9] = StoredProgramText::ShownChoice(
        row.sort[9], {kTextShortSelfMonitoring, kTextShortSiteDelivered, kTextShortSiteBuiltIn});
    row.shown[10] = row.sort[10] = path.string();
    return row;
}

std::vector<StatBrowser::Row> StatBrowser::BrowseStatistics(const std::filesystem::path& folder)
{
    std::vector<Row> rows;
    std::error_code ec;
    // A folder that cannot be opened gives an empty list without a message, and an error while
    // stepping on ends the scan with the rows found so far.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        // The extension is compared exactly, so ".STA" is not listed.
        if (it->is_directory(ec) || it->path().extension() != ".sta")
            continue;
        std::vector<std::string> lines;
        if (!FileIo::ReadTextLines(it->path(), lines))
            continue;
        for (const std::string& line : lines) {
            if (line.rfind("BROWSERINFO=", 0) != 0)
                continue;
            std::string info = line;
            // Removes the key, 12 characters long, and also any repetition of it inside the value.
            for (std::size_t at; (at = info.find("BROWSERINFO=")) != std::string::npos;)
                info.erase(at, 12);
            rows.push_back(MakeRow(it->path(), info));
            break;
        }
    }
    Sort(rows, 6, true);
    return rows;
}

// Descending order swaps the comparison instead of reversing the list, so rows with equal texts
// keep their previous order in both directions. An unknown column leaves the rows untouched.
void StatBrowser::Sort(std::vector<Row>& rows, int column, bool descending)
{
    if (column < 0 || column >= kColumns)
        return;
    std::stable_sort(rows.begin(), rows.end(), [column, descending](const Row& a, const Row& b) {
        const std::string x = Lower(a.sort[static_cast<std::size_t>(column)]);
        const std::string y = Lower(b.sort[static_cast<std::size_t>(column)]);
        return descending ? y < x : x < y;
    });
}

bool StatBrowser::MoveFile(const std::filesystem::path& file, const std::filesystem::path& folder, std::string& message)
{
    const std::filesystem::path target = folder / file.filename();
    FileOps& ops = FileOps::System();
    std::string reason;
    if (ops.RenameNoReplace(file.string(), target.string()) == 0)
        return true;
    if (errno == EXDEV) {
        // Another file system: copy, then take the original away.
        if (FileSystem::CopyFile(file, target, true, &reason)) {
            if (ops.Remove(file.string()) == 0)
                return true;
            // The reason is taken before the copy is removed, as that call may change errno.
            // Removing the copy keeps a failed move from leaving the file in both folders.
            reason = WriteFailureReason(errno);
            ops.Remove(target.string());
        }
    } else {
        reason = WriteFailureReason(errno);
    }
    message = TranslatedText(kTextErrorCaption, "FEHLER") + ":\n"
        + TranslatedText(7290, "Folgende Datei konnte nicht verschoben werden:") + "\n" + file.string() + "\n"
        + target.string() + (reason.empty() ? "" : "\n" + reason);
    return false;
}

bool StatBrowser::DeleteFile(const std::filesystem::path& file, std::string& message)
{
    if (FileOps::System().Remove(file.string()) == 0)
        return true;
    // Saved at once, because the text functions below may change errno before the reason is built.
    const int err = errno;
    message = TranslatedText(kTextErrorCaption, "FEHLER") + ":\n"
        + TranslatedText(7289, "Folgende Datei konnte nicht gelöscht werden:") + "\n" + file.string() + "\n"
        + WriteFailureReason(err);
    return false;
}

void StatBrowser::ApplyWidths(const std::string& saved, std::array<int, kColumns>& widths)
{
    const std::vector<std::string> fields = InfoFieldsOn(saved, ';');
    for (std::size_t i = 0; i < fields.size() && i < widths.size(); ++i) {
        if (fields[i].empty())
            continue;
        const int width = std::atoi(fields[i].c_str());
        // Text that is no number counts as 0 and so becomes 4 as well: "120;0;2;" gives 120, 4 and
        // 4, and the empty field after the last ";" changes nothing.
        widths[i] = width < 3 ? 4 : width;
    }
}

std::string StatBrowser::FormatWidths(const std::array<int, kColumns>& widths)
{
    std::string text;
    // Stores columns 0 to 10 only; column 11 therefore keeps its current width when the text is
    // applied again.
    for (int i = 0; i <= 10; ++i)
        text += std::to_string(widths[static_cast<std::size_t>(i)]) + ";";
    return text;
}
