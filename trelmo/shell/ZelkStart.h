#pragma once

#include <filesystem>

// Starts the mix-design program on a mix file (its path as the one argument). A program that
// is not installed beside ours is named in a message; a failed start shows its error number.
bool StartZelkOn(const std::filesystem::path& mixFile);
