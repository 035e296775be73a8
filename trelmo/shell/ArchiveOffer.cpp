/*
 * Builds the check-list rows for archiving and dearchiving and keeps their check boxes in step.
 * Both builders give one flat list in which a month belongs to the nearest year row above it.
 * Propagate relies on that order, and the check states share the indexes of the rows.
 */
#include "trelmo/shell/ArchiveOffer.h"

#include "trelmo/records/Versuch.h"

#include <map>

namespace {

// Right for 0 to 99 only: 7 gives "07", 12 gives "12".
std::string TwoDigits(int value)
{
    return std::string(1, static_cast<char>('0' + value / 10)) + static_cast<char>('0' + value % 10);
}

} // namespace

std::string ArchiveOffer::SamplingMonth(const CVersuch& record)
{
    const std::string date = record.GetFieldPart(Fld::Basic, Basic::SamplingDate);
    return date.size() < 6 ? std::string() : date.substr(0, 6);
}

std::vector<ArchiveOfferRow> ArchiveOffer::ForArchiving(const RecordRefs& records)
{
    std::map<std::string, int> perMonth;
    for (const CVersuch* record : records) {
        const std::string month = SamplingMonth(*record);
        if (!month.empty())
            ++perMonth[month];
    }
    std::vector<ArchiveOfferRow> rows;
    for (int year = 1998; year <= 2065; ++year) {
        const std::string yearKey = std::to_string(year);
        std::vector<ArchiveOfferRow> months;
        int total = 0;
        for (int month = 1; month <= 12; ++month) {
            // Looking up made keys such as "2024" + "03" gives the calendar order and passes over
            // whatever else was counted, such as a month "13" or a year before 1998.
            const auto found = perMonth.find(yearKey + TwoDigits(month));
            if (found == perMonth.end())
                continue;
            months.push_back({found->first, "     " + TwoDigits(month) + "/" + yearKey, found->second, false});
            total += found->second;
        }
        // The year's number is that of its offered months: checking the year archives them.
        if (months.empty())
            continue;
        rows.push_back({yearKey, "  " + yearKey, total, true});
        rows.insert(rows.end(), months.begin(), months.end());
    }
    return rows;
}

std::vector<ArchiveOfferRow> ArchiveOffer::ForDearchiving(const std::vector<std::string>& months)
{
    std::vector<ArchiveOfferRow> rows;
    std::string lastYear;
    bool first = true;
    for (const std::string& month : months) {
        // A year row is added whenever the year differs from that of the month before, so unsorted
        // months would repeat a year. Each key needs at least four characters, or the second
        // substr throws.
        const std::string year = month.substr(0, 4);
        if (first || year != lastYear)
            rows.push_back({year, "  " + year, 0, true});
        first = false;
        lastYear = year;
        rows.push_back({month, "    " + month.substr(4, 2) + " / " + year, 0, false});
    }
    return rows;
}

void ArchiveOffer::Propagate(const std::vector<ArchiveOfferRow>& rows, std::vector<bool>& checked, int changed)
{
    checked.resize(rows.size(), false);
    if (changed < 0 || changed >= static_cast<int>(rows.size()))
        return;
    if (rows[static_cast<std::size_t>(changed)].year) {
        for (std::size_t i = static_cast<std::size_t>(changed) + 1; i < rows.size() && !rows[i].year; ++i)
            checked[i] = checked[static_cast<std::size_t>(changed)];
        return;
    }
    // Every year is worked out anew from its months: with two months checked and one not, it is
    // unchecked. A year row without months would come out checked, but both builders put at least
    // one below each.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i].year)
            continue;
        bool all = true;
        for (std::size_t k = i + 1; k < rows.size() && !rows[k].year; ++k)
            all = all && checked[k];
        checked[i] = all;
    }
}

std::vector<std::string> ArchiveOffer::CheckedMonths(const std::vector<ArchiveOfferRow>& rows,
                                                     const std::vector<bool>& checked)
{
    std::vector<std::string> months;
    for (std::size_t i = 0; i < rows.size() && i < checked.size(); ++i) {
        // Year rows add nothing themselves; a checked year counts through its months, so Propagate
        // has to run before this.
        if (checked[i] && !rows[i].year && rows[i].key.size() == 6)
            months.push_back(rows[i].key);
    }
    return months;
}
