/*
 * Turns selected records into the lines of a mix file and writes them below the data folder.
 * ExportSelected drives the work: Lines has BuildEntry make an entry for each record, fills in the
 * share once the number of usable entries is known, sorts by designation and adds the fixed head
 * and tail lines, after which Write puts them on disk. No state is kept between calls. An empty
 * list of lines means that no record had a grading, and then nothing is written.
 */
#include "trelmo/records/MixFileExport.h"

#include "common/MessageTextIds.h"
#include "common/Numbers.h"
#include "common/StringTool.h"
#include "common/Translate.h"
#include "common/StoredText.h"
#include "common/WriteFailureReason.h"
#include "common/platform/MessageBoxHandler.h"
#include "common/kurve/RequirementToken.h"
#include "common/platform/FileIo.h"
#include "common/platform/FileOps.h"
#include "trelmo/records/RecordFields.h"
#include "trelmo/records/TimestampId.h"
#include "trelmo/records/Versuch.h"

#include <cerrno>

namespace {

// Holds the place of the share in an entry: the share depends on how many records turn out to have
// a grading, so Lines can fill it in only after all entries are built.
const char kSharePlaceholder[] = "{{{ANTEIL}}}";

// "a/b" at the start of a designation, both read as numbers with "." as the point.
bool SizePair(const std::string& text, double& a, double& b)
{
    if (text.find('/') == std::string::npos)
        return false;
    const qnum::ScanResult first = qnum::ScanDouble(text, qnum::Mark::PointOnly);
    // The slash must follow the first number directly, and the size check keeps the index inside
    // the text. What follows the second number is not looked at, so "2/5 mm" still counts as 2 and
    // 5.
    if (first.used == 0 || first.used >= text.size() || text[first.used] != '/')
        return false;
    const qnum::ScanResult second =
        qnum::ScanDouble(std::string_view(text).substr(first.used + 1), qnum::Mark::PointOnly);
    if (second.used == 0)
        return false;
    a = first.value;
    b = second.value;
    return true;
}

std::string SortKey(const std::string& designation)
{
    double a = 0.0;
    double b = 0.0;
    if (!SizePair(designation, a, b))
        return designation;
    // "2/5" gives 2 * 1000 + 5 = 2005, formatted as "2005.000" and padded to "002005.000". With a
    // negative key the zeros go in after the sign, so that SortMixEntries can still read it as a
    // number.
    std::string key = qnum::FormatFixed(a * 1000.0 + b, 3);
    const bool negative = !key.empty() && key[0] == '-';
    const std::size_t width = 10;
    if (key.size() < width)
        key.insert(negative ? 1 : 0, width - key.size(), '0');
    return key;
}

} // namespace

bool CMixFileExport::BuildEntry(const CVersuch& record, Entry& entry)
{
    std::string sizes;
    // A sieve analysis comes first; the armourstone fields are read only when the record has no
    // passings.
    std::string values = record.GetFieldPart(Fld::GradingResults, Grading::Passings);
    if (!values.empty()) {
        sizes = SortNumberListDescending(record.GetFieldPart(Fld::SieveTower, Tower::Sizes));
    } else {
        const std::vector<std::string> a = CStringTool::Split(record.GetFieldPart(Fld::Armourstone, 10), "@");
        const std::vector<std::string> b = CStringTool::Split(record.GetFieldPart(Fld::Armourstone, 13), "@");
        // At least five parts are needed: without the two ends, five leave the indices 1 to 3.
        if (a.size() > 4) {
            // The first and the last sieve of the armourstone grading are never handed on.
            for (std::size_t i = 1; i + 1 < a.size(); ++i) {
                // A size is taken only together with the value at the same index, so both lists
                // stay equally long. The second list may be shorter than the first.
                if (i >= b.size() || b[i].empty())
                    continue;
                sizes += (sizes.empty() ? "" : ";") + a[i];
                values += (values.empty() ? "" : ";") + b[i];
            }
        }
        // An armourstone grading without one value is no grading either.
        if (values.empty())
            return false;
    }
    // The entry is filled only from here on; a false return leaves it as the caller passed it.
    entry.designation = record.GetFieldPart(Fld::ListTexts, ListCol::Designation);
    // The result has the shape "[number   designation
    // (kind)|sizes|values][share|1|0][spec|spec][flag]", with semicolons inside the armourstone
    // sizes and values.
    entry.line = "[" + record.GetFieldPart(Fld::ListTexts, ListCol::TestNumber) + "   " + entry.designation + " ("
        + record.GetFieldPart(Fld::ListTexts, ListCol::MaterialKind) + ")|" + sizes + "|" + values + "]["
        + kSharePlaceholder + "|1|0][" + record.GetFieldGroupPart(Fld::MaterialRecord, MatGroup::Specs, 3) + "|"
        + record.GetFieldGroupPart(Fld::MaterialRecord, MatGroup::Specs, 4) + "]["
        + std::to_string(record.GetMixCurveFlag()) + "]";
    return true;
}

void CMixFileExport::SortMixEntries(std::vector<Entry>& entries)
{
    if (entries.size() < 2)
        return;
    // Keys are computed once and swapped in step with the entries, so keys[i] must belong to
    // entries[i] throughout.
    std::vector<double> keys;
    for (const Entry& entry : entries)
        keys.push_back(qnum::ToDouble(SortKey(entry.designation)));
    for (std::size_t pass = 0; pass < entries.size(); ++pass) {
        bool swapped = false;
        for (std::size_t i = 0; i + 1 < entries.size(); ++i) {
            // Only a strictly greater key is swapped; with >= equal entries would lose their order
            // and the loop would never see a pass without swaps.
            if (keys[i] > keys[i + 1]) {
                std::swap(keys[i], keys[i + 1]);
                std::swap(entries[i], entries[i + 1]);
                swapped = true;
            }
        }
        if (!swapped)
            break;
    }
}

std::vector<std::string> CMixFileExport::Lines(const std::vector<const CVersuch*>& records, std::time_t now,
                                               int& skipped)
{
    skipped = 0;
    std::vector<Entry> entries;
    for (const CVersuch* record : records) {
        Entry entry;
        // A null record counts as skipped, like one without a grading.
        if (record && BuildEntry(*record, entry))
            entries.push_back(std::move(entry));
        else
            ++skipped;
    }
    // This return also protects the division by the number of entries below.
    if (entries.empty())
        return {};
    // Whole-number division gives each entry the same share and drops the rest: three entries get
    // 333 each, 999 together.
    const std::string share = std::to_string(1000 / static_cast<int>(entries.size()));
    for (Entry& entry : entries)
        entry.line.replace(entry.line.find(kSharePlaceholder), sizeof kSharePlaceholder - 1, share);
    SortMixEntries(entries);

    // The default name and heading are stored German, whatever the window's language: zelk
    // shows them in its own.
    std::vector<std::string> lines = {"BEZEICHNUNG=[" + std::string(kTextUnnamedMix.german) + "]",
                                      "KOPFTEXT_LINKS=[" + std::string(kTextMixHeading.german) + "]",
                                      "KOPFTEXT_RECHTS=[]", "ANGELEGT_AM=[" + MakeTimestampId(now) + "]"};
    for (const Entry& entry : entries)
        lines.push_back("MATERIAL=" + entry.line);
    lines.push_back("ZIELTURM=[]");
    return lines;
}

std::filesystem::path CMixFileExport::PathIn(const std::filesystem::path& dataFolder)
{
    return dataFolder / "zelk" / "tmp.qlm";
}

bool CMixFileExport::Write(const std::filesystem::path& dataFolder, const std::vector<std::string>& lines,
                           std::string* error)
{
    return Write(dataFolder, lines, error, FileOps::System());
}

bool CMixFileExport::Write(const std::filesystem::path& dataFolder, const std::vector<std::string>& lines,
                           std::string* error, FileOps& ops)
{
    return FileIo::WriteTextLines(PathIn(dataFolder), lines, error, ops);
}

std::filesystem::path CMixFileExport::ExportSelected(const std::vector<const CVersuch*>& records,
                                                     const std::filesystem::path& dataFolder, std::time_t now)
{
    int skipped = 0;
    const std::vector<std::string> lines = Lines(records, now, skipped);
    const std::string caption = TranslatedText(5192, "Keine Siebdaten");
    if (lines.empty()) {
        ShowMessage(TranslatedText(5191,
                                   "Die gewählten Prüfnummern enhalten keine Siebungsdaten!\nDas Zelkmodul wird "
                                   "nicht gestartet."),
                    caption, MsgOk | MsgIconWarning);
        return {};
    }
    // This note comes before the write, so the user sees it even if writing then fails.
    if (skipped > 0)
        ShowMessage(TranslatedText(5193,
                                   "Hinweis:\nNicht alle gewählten Prüfnummern enthalten Siebungsdaten!\nDiese "
                                   "Prüfnummern werden im Zelkmodul nicht berücksichtigt."),
                    caption, MsgOk | MsgIconInformation);
    const std::filesystem::path path = PathIn(dataFolder);
    std::string error;
    if (!Write(dataFolder, lines, &error)) {
        // errno is saved at once, because building and showing the message may change it.
        const int err = errno;
        ShowMessage("ERROR 2100\n\n[" + path.string() + "] "
                        + TranslatedText(kTextFileNotWritten, "konnte nicht geschrieben werden.") + "\n\n"
                        + WriteFailureReason(err, error),
                    "", MsgOk | MsgIconError);
        return {};
    }
    return path;
}
