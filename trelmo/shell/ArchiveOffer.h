#pragma once

#include "trelmo/records/RecordStore.h"

#include <string>
#include <vector>

// One row of the archive or dearchive choice: a year ("yyyy") or a month ("yyyymm").
struct ArchiveOfferRow
{
    std::string key;
    std::string label; // as the list shows it
    int count = 0;     // records of the year or month (archiving only)
    bool year = false;
};

// The rows the archive and dearchive dialogs offer, and how their check boxes follow each
// other: a year row passes its state to its months, and is checked exactly when all of its
// months are.
class ArchiveOffer
{
public:
    // The years 1998 to 2065 that have records (by the sampling date, basic-data part 11),
    // each followed by its months, January first, with their numbers of records. A date
    // shorter than six characters or of another year is not offered.
    static std::vector<ArchiveOfferRow> ForArchiving(const RecordRefs& records);
    // The months of the archive files (ascending), a year row before each new year.
    static std::vector<ArchiveOfferRow> ForDearchiving(const std::vector<std::string>& months);

    // After the check box of row changed: a year row's months take its state; after a
    // month's change every year row is checked exactly when all months below it are.
    static void Propagate(const std::vector<ArchiveOfferRow>& rows, std::vector<bool>& checked, int changed);
    // The keys of the checked month rows, in list order.
    static std::vector<std::string> CheckedMonths(const std::vector<ArchiveOfferRow>& rows,
                                                  const std::vector<bool>& checked);

    // The sampling month "yyyymm" of a record; "" when its date is shorter.
    static std::string SamplingMonth(const CVersuch& record);
};
