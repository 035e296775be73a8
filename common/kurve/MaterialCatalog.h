#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Reads the user's material catalogue "pordex/material_def.dat" of the data folder: the lines
// between the line beginning "DATA_START" and the one beginning "DATA_STOP", each trimmed
// (empty lines kept), followed by the built-in definitions (BuiltInMaterialLines). Lines that
// do not begin with '{' are captions.
// False with the translated reason in error when the file is missing (no built-ins then),
// cannot be read, or lacks its start or stop line; without a stop line the lines read stay in
// the list.
bool LoadMaterialDefinitions(std::vector<std::string>& lines, std::string& error, bool withOlder);

// The same for the catalogue of the given data folder.
bool LoadMaterialDefinitions(const std::filesystem::path& dataFolder, std::vector<std::string>& lines,
                             std::string& error, bool withOlder);

// "<data folder>/pordex/material_def.dat".
std::filesystem::path MaterialCatalogPath(const std::filesystem::path& dataFolder);
