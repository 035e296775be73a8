#pragma once

#include <cstddef>
#include <string_view>

// The data files shipped with the programs (target curves, requirement lines) are stored
// scrambled: each byte from a start position on is XORed with the key byte at the same file
// position modulo the key length. The same call scrambles and unscrambles.
void ScrambleBytes(char* buffer, std::size_t length, std::string_view key, std::size_t start = 0);

// The main program's target-curve data file: its own 15-character key over the whole file.
void DescrambleBuffer(char* buffer, std::size_t length);
