/*
 * Tests the layer rules first on a table of single includes, then on the source tree itself. The
 * tree test walks the folders, cuts the include name with its marks out of each include line, and
 * hands it to IncludeViolation with the folder and file name. Violations are gathered over the
 * whole walk and reported together at the end.
 */
#include "IncludeRules.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

TEST(IncludeRules, WhatEachFolderMayInclude)
{
    struct Case
    {
        const char* folder;
        const char* file;
        // Keeps its angle brackets or quotes, since IncludeViolation tells Qt and system headers
        // from the tree's own by the first character.
        const char* include;
        bool allowed;
    };
    // Some rows differ in one field only: "grano/ui/SiebFrame.h" is allowed from grano's main.cpp,
    // which counts as ui, and refused from SiebModel.cpp in the same folder. Only whether a reason
    // comes back is compared, not which one.
    const Case cases[] = {
        {"common/platform", "Cp1252.cpp", "<string>", true},
        {"common/kurve", "Kurve.cpp", "\"common/platform/DeviceContext.h\"", true},
        {"common/kurve", "Kurve.cpp", "<QString>", false},
        {"common", "Dib.cpp", "\"trelmo/records/Versuch.h\"", false},
        {"common", "Dib.cpp", "\"common/ui/QlDialog.h\"", false},
        {"common/ui", "QlDialog.cpp", "<QDialog>", true},
        {"common/ui", "QlDialog.cpp", "\"trelmo/ui/MainFrame.h\"", false},
        {"trelmo/records", "Versuch.cpp", "\"common/kurve/Kurve.h\"", true},
        {"trelmo/records", "Versuch.cpp", "\"trelmo/shell/ShellHelpers.h\"", false},
        {"trelmo/records", "Versuch.cpp", "\"trelmo/ui/Form1View.h\"", false},
        {"trelmo/report", "DruckSeite.cpp", "\"trelmo/records/Versuch.h\"", true},
        {"trelmo/report", "DruckSeite.cpp", "\"trelmo/shell/TestStatusMark.h\"", false},
        {"trelmo/report", "DruckSeite.cpp", "\"common/ui/QtDeviceContext.h\"", false},
        {"trelmo/editors", "WasserGehaltModel.cpp", "<QObject>", false},
        {"trelmo/editors/ui", "WasserGehaltDlg.cpp", "\"trelmo/editors/WasserGehaltModel.h\"", true},
        {"trelmo/shell", "Startup.cpp", "\"trelmo/ui/MainFrame.h\"", false},
        {"trelmo/ui", "Form1View.cpp", "\"trelmo/editors/ui/EditorDlg.h\"", true},
        {"trelmo", "main.cpp", "<QApplication>", true},
        {"grano", "main.cpp", "\"grano/ui/SiebFrame.h\"", true},
        {"grano", "SiebModel.cpp", "\"grano/ui/SiebFrame.h\"", false},
        {"grano", "SiebModel.cpp", "\"trelmo/report/DruckSeite.h\"", true},
        {"grano", "SiebModel.cpp", "\"trelmo/shell/ShellHelpers.h\"", false},
        {"grano/ui", "SiebFrame.cpp", "\"trelmo/ui/Form1View.h\"", false},
        {"grano/ui", "SiebFrame.cpp", "\"common/kurve/ui/MaterialListCtrl.h\"", true},
        {"zelk", "Mix.cpp", "\"grano/SiebModel.h\"", false},
        {"tools", "MakeSampleData.cpp", "\"trelmo/records/Versuch.h\"", true},
        {"tools", "MakeSampleData.cpp", "\"tests/support/TestFolder.h\"", false},
        {"trelmo/shell", "Startup.cpp", "\"Local.h\"", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IncludeViolation(c.folder, c.file, c.include).empty(), c.allowed)
            << c.folder << "/" << c.file << " includes " << c.include;
}

TEST(IncludeRules, TheTreeKeepsThem)
{
    const fs::path root = QALO_SOURCE_DIR;
    std::vector<std::string> violations;
    int files = 0;
    for (const char* top : {"common", "trelmo", "grano", "pordex", "zelk", "brenlo", "tools"}) {
        // A missing folder is skipped, as the directory iterator would throw on it.
        if (!fs::is_directory(root / top))
            continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            const fs::path& path = entry.path();
            if (!entry.is_regular_file() || (path.extension() != ".h" && path.extension() != ".cpp"))
                continue;
            ++files;
            // Relative to the root with forward slashes, as the rules compare it. A file directly
            // in a program's folder gives just "grano", the single component that the rule for
            // main.cpp asks for.
            const std::string folder = path.parent_path().lexically_relative(root).generic_string();
            std::ifstream in(path);
            std::string line;
            // The count goes up in the loop header, so lines skipped by continue are still counted
            // and the reported number fits the file.
            for (int number = 1; std::getline(in, line); ++number) {
                // The # must be the first character after blanks, which also leaves out includes
                // behind a // mark.
                const std::size_t hash = line.find_first_not_of(" \t");
                if (hash == std::string::npos || line[hash] != '#')
                    continue;
                const std::size_t word = line.find_first_not_of(" \t", hash + 1);
                // The test for npos has to come first: compare throws when its start lies beyond
                // the end of the line, as it would for a lone #.
                if (word == std::string::npos || line.compare(word, 7, "include") != 0)
                    continue;
                // An include that names a macro has neither mark and is passed over.
                const std::size_t start = line.find_first_of("<\"", word + 7);
                if (start == std::string::npos)
                    continue;
                // The closing mark has to fit the opening one, and both stay in the result. In "
                // # include <QWidget>" start is 12 and end is 20, so 9 characters are taken.
                // Without a closing mark the rest of the line is used.
                const std::size_t end = line.find(line[start] == '<' ? '>' : '"', start + 1);
                const std::string include =
                    line.substr(start, end == std::string::npos ? std::string::npos : end - start + 1);
                const std::string why = IncludeViolation(folder, path.filename().string(), include);
                if (!why.empty())
                    violations.push_back(folder + "/" + path.filename().string() + ":" + std::to_string(number) + " "
                                         + include + ": " + why);
            }
        }
    }
    // A walk that found hardly any files would otherwise pass with an empty list of violations.
    EXPECT_GT(files, 100);
    for (const std::string& violation : violations)
        ADD_FAILURE() << violation;
}
