#pragma once

// The records of a data folder's store as they are on disk, looked up by test number.
#include "trelmo/records/RecordFields.h"
#include "trelmo/records/RecordStore.h"
#include "trelmo/records/Versuch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace stored_records {

inline std::vector<CVersuch> Load(const std::filesystem::path& data)
{
    std::vector<CVersuch> records;
    EXPECT_TRUE(LoadTestDatabase(records, data)) << data;
    return records;
}

// nullptr when no record has the number.
inline const CVersuch* Find(const std::vector<CVersuch>& records, const std::string& number)
{
    for (const CVersuch& record : records) {
        if (record.GetFieldPart(Fld::Basic, Basic::TestNumber) == number)
            return &record;
    }
    return nullptr;
}

// The stored record of the number; a failure and an empty record when there is none.
inline CVersuch Record(const std::filesystem::path& data, const std::string& number)
{
    const std::vector<CVersuch> records = Load(data);
    if (const CVersuch* record = Find(records, number))
        return *record;
    ADD_FAILURE() << number << " not in the store";
    return CVersuch();
}

inline std::vector<std::string> TestNumbers(const std::vector<CVersuch>& records)
{
    std::vector<std::string> numbers;
    for (const CVersuch& record : records)
        numbers.push_back(record.GetFieldPart(Fld::Basic, Basic::TestNumber));
    return numbers;
}

} // namespace stored_records
