/*
 * Judges a single include by comparing path strings, without touching the disk. IncludeViolation
 * settles Qt headers first, lets pass what is not quoted or names no known top folder, and then
 * tries the layer rules in turn. The first rule broken supplies the reason, so the order of the
 * checks decides which text is reported.
 */
#include "IncludeRules.h"

#include <cctype>
#include <vector>

namespace {

// A program has to stand in both lists: if it is missing from kTopFolders, includes of its files
// pass as not of this tree before any layer rule is tried.
const std::vector<std::string> kPrograms = {"trelmo", "grano", "pordex", "zelk", "brenlo"};
const std::vector<std::string> kTopFolders = {"common", "trelmo", "grano", "pordex",
                                              "zelk",   "brenlo", "tools", "tests"};

// Empty parts are dropped, so "a//b/" gives "a" and "b", and an empty path gives an empty list.
std::vector<std::string> Components(const std::string& path)
{
    std::vector<std::string> parts;
    std::string part;
    for (char c : path) {
        if (c == '/') {
            if (!part.empty())
                parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    if (!part.empty())
        parts.push_back(part);
    return parts;
}

bool Contains(const std::vector<std::string>& list, const std::string& item)
{
    for (const std::string& entry : list) {
        if (entry == item)
            return true;
    }
    return false;
}

// A "ui" component at any depth counts, as in "trelmo/editors/ui"; a folder whose name merely
// contains those letters does not.
bool IsUi(const std::string& folder)
{
    return Contains(Components(folder), "ui");
}

std::string Top(const std::string& folder)
{
    const std::vector<std::string> parts = Components(folder);
    return parts.empty() ? std::string() : parts.front();
}

// "a/b" is "a/b" itself or below it.
bool Under(const std::string& folder, const std::string& root)
{
    // The slash is part of the comparison, so "trelmo/records/x" is under "trelmo/records" but
    // "trelmo/records2" is not.
    return folder == root || folder.compare(0, root.size() + 1, root + "/") == 0;
}

std::string Dir(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// A capital after the Q, or "Qt" itself, marks a Qt header: <QWidget> and <QtGlobal> match,
// <queue> does not. The cast is needed because isupper is undefined for negative values.
bool IsQt(const std::string& include)
{
    return include.size() > 2 && include[0] == '<' && include[1] == 'Q'
        && (std::isupper(static_cast<unsigned char>(include[2])) || include.compare(1, 2, "Qt") == 0);
}

} // namespace

std::string IncludeViolation(const std::string& folder, const std::string& file, const std::string& include)
{
    // A program's main.cpp starts its windows: it stands on the ui side.
    const bool programMain = file == "main.cpp" && Components(folder).size() == 1 && Contains(kPrograms, folder);
    const bool ui = IsUi(folder) || programMain;

    if (IsQt(include))
        return ui ? std::string() : "Qt in a core folder";
    if (include.size() < 3 || include[0] != '"')
        return std::string();
    const std::string target = Dir(include.substr(1, include.size() - 2));
    if (!Contains(kTopFolders, Top(target)))
        return std::string(); // a file beside the includer, or not of this tree

    if (Top(target) == "tests" && Top(folder) != "tests")
        return "test code from the programs";
    if (IsUi(target) && !ui)
        return "a ui folder from a core folder";
    const std::string from = Top(folder);
    const std::string to = Top(target);
    if (from == "common" && to != "common")
        return "a program from common";
    if (Under(folder, "trelmo/records") && !(to == "common" || Under(target, "trelmo/records")))
        return "the records reach only common";
    if (Under(folder, "trelmo/report")
        && !(to == "common" || Under(target, "trelmo/records") || Under(target, "trelmo/report")))
        return "the report reaches only the records and common";
    // Stands before the sharing exception below, so a ui folder under trelmo/records or
    // trelmo/report would still be closed to the other programs.
    if (IsUi(folder) && IsUi(target) && Contains(kPrograms, to) && to != from)
        return "another program's ui";
    // "tools" and "tests" are not in kPrograms, so this rule does not bind them.
    if (Contains(kPrograms, from) && Contains(kPrograms, to) && from != to) {
        // The companions share the main program's records and report, nothing else of it.
        if (to != "trelmo" || !(Under(target, "trelmo/records") || Under(target, "trelmo/report")))
            return "another program's folder";
    }
    return std::string();
}
