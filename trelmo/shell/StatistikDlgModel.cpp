/*
 * Holds the state of the statistics dialog apart from its widgets and turns it into the filter
 * text. Init comes after the preset days are set, because it reads them into the period.
 * FirstChanged and LastChanged then keep the period in order after each edit, and LoadCustomers
 * fills the lists that CustomerIndex refers to. Filter finally reads all of this without changing
 * it.
 */
#include "trelmo/shell/StatistikDlgModel.h"

#include "common/Numbers.h"
#include "common/StringTool.h"
#include "common/Translate.h"
#include "trelmo/records/CustomerFile.h"

#include <cstdio>

std::string CStatistikDlgModel::Compact(const CivilDate& date)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d%02d%02d", date.year, date.month, date.day);
    return buffer;
}

bool CStatistikDlgModel::ParseCompact(const std::string& text, CivilDate& date)
{
    // Checked before the conversion so that signs and blanks are refused too; "20250107" then
    // splits into 2025, 01 and 07.
    if (text.size() != 8 || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    const CivilDate parsed{qnum::ToInt(text.substr(0, 4)), qnum::ToInt(text.substr(4, 2)),
                           qnum::ToInt(text.substr(6, 2))};
    if (!parsed.IsValid())
        return false;
    // The output is written only on success; Init relies on this to keep its default.
    date = parsed;
    return true;
}

void CStatistikDlgModel::Init(const CivilDate& today)
{
    First = today;
    Last = today;
    // A preset day that does not parse leaves today's date in place.
    ParseCompact(FirstDay, First);
    ParseCompact(LastDay, Last);
}

bool CStatistikDlgModel::LoadCustomers(const std::filesystem::path& dataFolder)
{
    // Cleared before reading, so a failed read leaves no customers of an earlier one.
    CustomerIds.clear();
    CustomerNames.clear();
    std::vector<CCustomerFile::Entry> entries;
    const CCustomerFile::State state = CCustomerFile::Read(dataFolder, entries);
    if (state == CCustomerFile::State::Missing || state == CCustomerFile::State::Unreadable)
        return false;
    for (const CCustomerFile::Entry& entry : entries) {
        // Skipped for both lists at once, which keeps an ID and its name at the same index.
        if (entry.id.empty())
            continue;
        CustomerIds.push_back(entry.id);
        CustomerNames.push_back(entry.name);
    }
    return true;
}

std::string CStatistikDlgModel::OperatorPlantText() const
{
    return " " + CStringTool::GetField(OperatorPlant, '|', 0) + " (" + CStringTool::GetField(OperatorPlant, '|', 1)
        + ") / " + CStringTool::GetField(OperatorPlant, '|', 2) + " (" + CStringTool::GetField(OperatorPlant, '|', 3)
        + ")";
}

void CStatistikDlgModel::FirstChanged()
{
    if (Last < First)
        Last = First;
}

void CStatistikDlgModel::LastChanged()
{
    if (Last < First)
        First = Last;
}

std::string CStatistikDlgModel::PeriodText() const
{
    // The difference leaves out one end day: Monday to Sunday gives 6, and the same day twice
    // gives 0, shown as 1 below.
    const long long days = Last.DayNumber() - First.DayNumber();
    if (days == 6 && First.Weekday() == 1 && Last.Weekday() == 7) {
        int week = 0;
        int year = 0;
        ComputeIsoWeek(First, week, year);
        return std::to_string(week) + ". " + TranslatedText(5344, "KW");
    }
    return TranslatedText(5341, "Der Zeitraum umfasst") + " " + std::to_string(days + 1) + " "
        + (days == 0 ? TranslatedText(5342, "Tag") : TranslatedText(5343, "Tage"));
}

void CStatistikDlgModel::TakeWeek(const CivilDate& monday)
{
    First = monday;
    Last = monday.AddDays(6);
}

std::string CStatistikDlgModel::Filter() const
{
    std::string filter = MaterialMode ? "M|" + MaterialKey + "|" : std::string("T|12|");
    // Fields 1 and 3 are the numbers; the names in fields 0 and 2 stay out of the filter.
    filter += CStringTool::GetField(OperatorPlant, '|', 1) + "|" + CStringTool::GetField(OperatorPlant, '|', 3) + "|"
        + Compact(First) + "|" + Compact(Last) + "|";
    filter += TestKindsNotAsked ? "0|0|0" : "1|1|1";
    const std::size_t customer = static_cast<std::size_t>(CustomerIndex);
    // Index 0 is the entry without restriction, so customer k is at k - 1. Index 0 or one past the
    // list leaves the field empty, but its separators stay and later fields keep their positions.
    filter +=
        "|" + (CustomerIndex > 0 && customer <= CustomerIds.size() ? CustomerIds[customer - 1] : std::string()) + "|";
    filter += Sieving == DrySieving ? "T|" : (Sieving == WetSieving ? "N|" : "|");
    return filter;
}
