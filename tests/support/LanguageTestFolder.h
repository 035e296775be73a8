#pragma once

// A fresh program folder for the language layer: the language globals point at it for the
// lifetime of the object (language "en", no printing switch, no machine translation), and
// the folder and the layer's kept buffer are gone afterwards.

#include "common/BraskLangFile.h"
#include "common/LanguageGlobals.h"
#include "common/Translate.h"
#include "tests/support/SampleData.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

class LanguageTestFolder
{
public:
    LanguageTestFolder()
    {
        static int counter = 0;
        m_folder = std::filesystem::temp_directory_path()
            / ("qalo-lang-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
        m_saved = Language();
        LanguageGlobals& language = Language();
        language.LanguageCode = "en";
        language.PrintGerman = false;
        language.AutoTranslate = false;
        language.ProgramFolder = m_folder;
        language.FileLockTimeoutMs = 50;
    }

    ~LanguageTestFolder()
    {
        Language() = m_saved;
        LanguageFile().Forget();
        std::error_code ec;
        std::filesystem::permissions(m_folder, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                     ec);
        std::filesystem::remove_all(m_folder, ec);
    }

    LanguageTestFolder(const LanguageTestFolder&) = delete;
    LanguageTestFolder& operator=(const LanguageTestFolder&) = delete;

    const std::filesystem::path& Folder() const { return m_folder; }
    std::filesystem::path FileOf(const std::string& code = "en") const
    {
        return m_folder / ("QaloLang-" + code + ".txt");
    }

    std::string Read(const std::string& code = "en") const
    {
        std::ifstream in(FileOf(code), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // "" while the file is as it was before a run; otherwise a message with what the run added.
    std::string ChangesSince(const std::string& before, const std::string& code = "en") const
    {
        const std::string after = Read(code);
        return after == before ? std::string() : "entries the English file lacks:\n" + AddedLines(before, after);
    }

    // Puts the shipped English file into the folder, as the build puts it beside the programs.
    void UseShippedEnglish() const
    {
        std::filesystem::copy_file(SourceRoot() / "lang" / "QaloLang-en.txt", FileOf("en"),
                                   std::filesystem::copy_options::overwrite_existing);
    }

    void Write(const std::string& bytes, const std::string& code = "en") const
    {
        std::ofstream out(FileOf(code), std::ios::binary | std::ios::trunc);
        out << bytes;
    }

    static std::string Header(const std::string& code = "en")
    {
        return "#Brask-Manager Language-File: " + code + "\r\n";
    }

    // The lines of `after` that `before` lacks: the entries the language layer added to a file.
    static std::string AddedLines(const std::string& before, const std::string& after)
    {
        std::string added;
        std::istringstream lines(after);
        for (std::string line; std::getline(lines, line);) {
            if (before.find(line + "\n") == std::string::npos)
                added += line + "\n";
        }
        return added;
    }

private:
    std::filesystem::path m_folder;
    LanguageGlobals m_saved;
};
