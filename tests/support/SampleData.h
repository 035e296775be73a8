#pragma once

// The sample data folder shipped with the programs (data/ of the source tree), which many
// tests read or work on a copy of.
#include <filesystem>

inline std::filesystem::path SourceRoot()
{
    return std::filesystem::path(QALO_TEST_DATA).parent_path().parent_path();
}

inline std::filesystem::path SampleDataFolder()
{
    return SourceRoot() / "data";
}

// Copies the sample data folder into `folder` (made when missing), so that a test may change
// the copy; files already there are replaced.
inline void CopySampleData(const std::filesystem::path& folder)
{
    std::filesystem::copy(SampleDataFolder(), folder,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
}
