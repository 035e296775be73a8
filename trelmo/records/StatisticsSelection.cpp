/*
 * Turns the rows of the record list and a "|"-separated filter into the records a statistics is
 * built from, and carries them on to the written file. Choose gathers the candidates and narrows
 * them in two passes, by period and material and then by the conditions common to both kinds.
 * SelectStatisticsRecords runs it, shows its warning, has CStatisticsFile build and write the
 * lines, and reports an empty choice or a failed write. The date range of a selection is worked
 * out separately, from the rows and the focused row.
 */
#include "trelmo/records/StatisticsSelection.h"

#include "common/Numbers.h"
#include "common/StringTool.h"
#include "common/ProgramWordTextIds.h"
#include "common/Translate.h"
#include "common/WriteFailureReason.h"
#include "common/platform/MessageBoxHandler.h"
#include "trelmo/records/RecordFields.h"
#include "trelmo/records/StatisticsFile.h"
#include "trelmo/records/StatisticsTextIds.h"
#include "trelmo/records/StatisticsValues.h"
#include "trelmo/records/Versuch.h"

#include <algorithm>
#include <cerrno>

namespace {

std::string FilterField(const std::vector<std::string>& fields, std::size_t n)
{
    return n < fields.size() ? fields[n] : std::string();
}

} // namespace

bool CStatisticsSelection::IsInFamily(int code, const std::string& materialLine)
{
    const std::vector<std::string> parts = CStringTool::Split(materialLine, ";");
    const std::string l = parts.empty() ? std::string() : parts[0];
    const std::string o = parts.size() > 1 ? parts[1] : std::string();
    // Codes 0 and 1 take both RGMIN and DIN, code 2 takes RGMIN alone and code 3 DIN alone:
    // "DIN;RK" belongs to 1, "DIN;RC" to no family.
    const bool rgminOrDin = l == "RGMIN" || l == "DIN";
    switch (code) {
    case 0:
        return rgminOrDin && o == "BK";
    case 1:
        return rgminOrDin && o == "RK";
    case 2:
        return l == "RGMIN" && o == "RC";
    case 3:
        return l == "DIN" && o == "LB";
    case 4:
        return l == "DB" && o == "BK";
    case 5:
        return l == "DB" && o == "RK";
    case 6:
        return l == "DB" && o == "RC";
    case 7:
        return l == "DB" && o == "GS";
    case 8:
        return l == "DB" && o == "GSRC";
    case 9:
        return l == "KUNDE" && o == "RC";
    case 10:
        return l == "KUNDE" && o == "GS";
    case 11:
        return l == "KUNDE" && o == "GSRC";
    case 12:
        return l == "SDM";
    default:
        return false;
    }
}

std::vector<const CVersuch*> CStatisticsSelection::Choose(const std::vector<Row>& rows, const std::string& filter,
                                                          const CVersuch& reference, std::string& warning)
{
    warning.clear();
    // Field 1 is a family code in a period filter and a material key otherwise. A field beyond the
    // end reads as empty, so a missing customer or sieving field sets no condition.
    const std::vector<std::string> f = CStringTool::Split(filter, "|");
    const bool period = FilterField(f, 0) == "T";
    const std::string first = FilterField(f, 4);
    const std::string last = FilterField(f, 5);
    // Railway records fill other test columns than the rest, and the summary rows take their
    // columns from the first value, so the two kinds must not be mixed.
    const bool railway = reference.IsRailwayMaterial();
    const long selectedCount = std::count_if(rows.begin(), rows.end(), [](const Row& r) { return r.selected; });
    // With exactly one selected row every row of the list is a candidate, selected or not. With
    // several only those count, and with none the result is empty.
    const bool single = selectedCount == 1;

    std::vector<const CVersuch*> chosen;
    for (const Row& row : rows) {
        if (row.record && row.record->IsRailwayMaterial() == railway && (row.selected || single))
            chosen.push_back(row.record);
    }

    // First pass, from the last to the first: the period and the material.
    const std::string referenceTower = reference.GetFieldPart(Fld::SieveTower, Tower::Sizes);
    const std::string referenceLine(reference.GetField(Fld::MaterialLine));
    std::vector<std::string> changed;
    // Going backwards, an erase moves only entries already judged, so the index stays right for
    // the others. The changed records are therefore gathered from last to first.
    for (std::size_t i = chosen.size(); i-- > 0;) {
        const CVersuch& record = *chosen[i];
        const std::string day = record.GetSamplingDay();
        const std::string line(record.GetField(Fld::MaterialLine));
        // Days are compared as text with both limits included, so filter and record must write
        // them alike. A record without a day drops out once the filter has a first day.
        bool drop = day < first || day > last;
        if (!drop && period) {
            drop = !IsInFamily(qnum::ToInt(FilterField(f, 1)), line);
        } else if (!drop) {
            // With one selected row the candidates come from the whole list, so the material key
            // decides. Otherwise the selection has settled that, and only a sieve tower unlike the
            // reference's excludes a record.
            if (single)
                drop = CStringTool::GetField(line, ';', MatLine::Key) != FilterField(f, 1);
            else
                drop = record.GetFieldPart(Fld::SieveTower, Tower::Sizes) != referenceTower;
            if (!drop && single && line != referenceLine)
                changed.push_back(std::string(record.KnownTestNumber()) + " : \""
                                  + CStringTool::GetField(line, ';', MatLine::Designation) + "\"\n");
        }
        if (drop)
            chosen.erase(chosen.begin() + static_cast<long>(i));
    }
    if (!changed.empty()) {
        warning = TranslatedText(kTextMaterialChanged, "Achtung!\nMaterial \"%1\" geändert in:") + "\n";
        CStringTool::FindReplace(warning, "%1", CStringTool::GetField(referenceLine, ';', MatLine::Designation), false);
        for (const std::string& line : changed)
            warning += line;
    }

    // Second pass: what every statistics needs.
    const std::string prefix = FilterField(f, 2) + "-" + FilterField(f, 3) + "-";
    const std::string customer = FilterField(f, 9);
    const std::string sieving = FilterField(f, 10);
    for (std::size_t i = chosen.size(); i-- > 0;) {
        const CVersuch& record = *chosen[i];
        const std::string tests = record.GetTestList();
        const int mode = record.GetSievingMode();
        // The prefix ends with "-": fields "12" and "24" take "12-24-7" but not "12-245-7".
        // Sieving "T" asks for mode 2 (dry) and "N" for mode 1 (wet); an empty field lets every
        // mode through.
        const bool drop = tests.empty() || tests.find("[VA_SIEBL:0]") != std::string::npos
            || record.GetFieldPart(Fld::Basic, Basic::TestNumber).rfind(prefix, 0) != 0
            || (!customer.empty() && record.GetFieldPart(Fld::Basic, Basic::CustomerId) != customer)
            || record.GetFieldPart(Fld::Basic, Basic::StatMark) != "1" || (sieving == "T" && mode != 2)
            || (sieving == "N" && mode != 1);
        if (drop)
            chosen.erase(chosen.begin() + static_cast<long>(i));
    }
    return chosen;
}

std::filesystem::path CStatisticsSelection::SelectStatisticsRecords(const std::vector<Row>& rows,
                                                                    const std::string& filter,
                                                                    const CVersuch& reference,
                                                                    const std::filesystem::path& dataFolder,
                                                                    std::time_t now)
{
    std::string warning;
    const std::vector<const CVersuch*> chosen = Choose(rows, filter, reference, warning);
    if (!warning.empty())
        ShowMessage(warning, "", MsgOk | MsgIconWarning);
    // The header values come from the first chosen record, so an empty choice has to end here.
    if (chosen.empty()) {
        ShowMessage(TranslatedText(5181, "Es wurden keine Versuche gefunden, die die Auswahlbedingungen erfüllen!"),
                    TranslatedText(5175, "Statistik"), MsgOk);
        return {};
    }
    const bool period = filter.rfind("T", 0) == 0;
    const std::vector<std::string> lines = period ? CStatisticsFile::PeriodLines(chosen, filter, now)
                                                  : CStatisticsFile::MaterialLines(chosen, filter, reference, now);
    std::filesystem::path written;
    std::string error;
    if (!CStatisticsFile::Write(dataFolder, period ? 'T' : 'M', lines, now, written, &error)) {
        // Taken at once, because the calls that build and show the message could overwrite errno.
        const int err = errno;
        ShowMessage(TranslatedText(kTextStatisticsNotWritten, "Die Statistikdatei konnte nicht geschrieben werden:")
                        + "\n\n" + (dataFolder / "stat").string() + "\n" + WriteFailureReason(err, error),
                    TranslatedText(5175, "Statistik"), MsgOk | MsgIconError);
        return {};
    }
    return written;
}

void CStatisticsSelection::GetSelectionDateRange(const std::vector<Row>& rows, int& focusedRow, std::string& firstDay,
                                                 std::string& lastDay)
{
    firstDay.clear();
    lastDay.clear();
    const auto dayOf = [&rows](int row) {
        return row >= 0 && row < static_cast<int>(rows.size()) && rows[static_cast<std::size_t>(row)].record
            ? rows[static_cast<std::size_t>(row)].record->GetSamplingDay()
            : std::string();
    };
    const long selectedCount = std::count_if(rows.begin(), rows.end(), [](const Row& r) { return r.selected; });
    if (selectedCount != 1) {
        bool any = false;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (!rows[i].selected || !rows[i].record)
                continue;
            // Set before the day is looked at, so a marked row without a day still becomes the
            // focused row for the fallback below. With several marks the last one wins.
            if (rows[i].record->m_currentRow)
                focusedRow = static_cast<int>(i);
            // A record without a sampling day would win every comparison.
            const std::string day = rows[i].record->GetSamplingDay();
            if (day.empty())
                continue;
            // firstDay starts empty and nothing sorts before an empty text, so the first day found
            // is taken without comparing.
            if (!any || day < firstDay)
                firstDay = day;
            if (!any || day > lastDay)
                lastDay = day;
            any = true;
        }
        if (any)
            return;
    }
    // Reached with one selected row, with none, or when no selected row has a day. Both ends stay
    // empty if the focused row has no day either.
    firstDay = dayOf(focusedRow);
    lastDay = firstDay;
}
