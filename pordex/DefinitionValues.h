#pragma once

#include <string>

class MaterialRecord;

// A calendar day as the price date picker holds it.
struct CalendarDay
{
    int year = 0;
    int month = 0;
    int day = 0;
    bool operator==(const CalendarDay& o) const { return year == o.year && month == o.month && day == o.day; }
};

// The values the catalogue list hands to the definition editor and takes back on OK, and how
// they come from and go into a catalogue record (new, changed and duplicated definitions).
struct DefinitionValues
{
    std::string designation;
    std::string tower;     // sizes blank-separated, smallest first
    std::string rows;      // sieve requirement rows joined by "@"
    std::string lineNames; // names of the lines 0..6 joined by "|"
    std::string wts;       // plant-typical grading "size passing@..."
    std::string spez[3];
    std::string secondary;       // "[KEY|...][KEY|...]"
    std::string requirementLine; // the definition's requirement line, for the preview
    std::string price;
    CalendarDay priceDate;

    // The values of a new definition: "unbenannt", nothing else but the date.
    static DefinitionValues ForNew(const CalendarDay& today);
    // The values of a catalogue record; a price date that is not "YYYY-MM-DD" offers today.
    static DefinitionValues FromRecord(const MaterialRecord& record, const CalendarDay& today);

    // Fills a new record: ID "SDM-" + stamp, the values, one sieving, the axis range.
    void ApplyToNew(MaterialRecord& record, const std::string& idStamp) const;
    // Writes the values back into a changed record; true when its one-line form changed, and
    // then MTIME is set to now.
    bool ApplyToExisting(MaterialRecord& record, const std::string& now) const;
};

// "SDM-" + the stamp: a copy of the record named "(dub) " + its name (30 characters at most),
// its CTIME taken from the new ID.
void MakeDuplicate(MaterialRecord& copy, const MaterialRecord& original, const std::string& idStamp);

// YYMMDDhhmmssmmm of the local time.
std::string MakeIdStamp();
std::string MakeIdStamp(int year, int month, int day, int hour, int minute, int second, int millisecond);
CalendarDay Today();

// The 100-field requirement line of a definition (designation in field 2, ID in field 8).
std::string FormatRequirementLine(const MaterialRecord& record);

// A free text made safe for the catalogue's one-line form and the records that copy it:
// "|" -> "/", "{" and "[" -> "(", "}" and "]" -> ")", "@" -> " ", "~" and "$" -> "-",
// ";" -> ",". Every one of them separates something in a stored form.
std::string SafeFreeText(const std::string& text);
