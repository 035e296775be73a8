#pragma once

#include <string>

// The layer rules of the tree (ARCHITECTURE.md) for one include line: `folder` is the
// including file's folder relative to the source root ("trelmo/records"), `file` its name,
// `include` the included name with its marks ("<QWidget>", "\"common/Dib.h\"").
// Returns "" when the include is allowed, else why not.
std::string IncludeViolation(const std::string& folder, const std::string& file, const std::string& include);
