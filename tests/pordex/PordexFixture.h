#pragma once

#include "tests/support/TestFolder.h"

#include <filesystem>
#include <string>

// A writable copy of one of the small data folders under tests/data/pordex.
inline void CopyPordexFixture(const std::string& name, const std::filesystem::path& target)
{
    std::filesystem::copy(std::filesystem::path(QALO_TEST_DATA) / "pordex" / name, target,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
}
