#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The data files shipped beside the mix-design program (requirement lines and target
// curves): scrambled from byte 255 on with the program's key, their text made of
// "{{{...}}}" groups of which those before the first empty one count.
class CZelkDataFile
{
public:
    static constexpr std::size_t kPlainBytes = 255;

    // Scrambles and unscrambles alike.
    static void Scramble(std::string& bytes);
    // The groups of descrambled text, in order, up to the first empty one.
    static std::vector<std::string> Groups(const std::string& text);
    // Reads and descrambles the file; false when it cannot be read.
    static bool ReadGroups(const std::filesystem::path& file, std::vector<std::string>& groups);
};
