#pragma once

#include <string>
#include <vector>

// The value texts of a statistics file: groups in braces, each a list of ';'-separated
// fields ("{a;b;}{c;}"). Missing groups and fields read as empty.
namespace test_line {

std::vector<std::string> Groups(const std::string& line);
std::vector<std::string> Fields(const std::string& group);
std::string Field(const std::vector<std::string>& fields, std::size_t index);
std::string Group(const std::vector<std::string>& groups, std::size_t index);

} // namespace test_line
