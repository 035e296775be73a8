#pragma once

#include "common/UnreadLines.h"

#include <filesystem>
#include <string>
#include <vector>

class FileOps;

// The one reader and writer of the material catalogue's format ("pordex/material_def.dat"):
// "VERSION=001", "DATA_START", one line per definition or caption, "DATA_STOP", cp1252 with
// CR LF. The definition program rewrites the file whole, the main program adds definitions to
// it; both read and write it only through this class.
class MaterialCatalogFile
{
public:
    struct Content
    {
        // The lines between the markers, decoded and trimmed, empty ones kept.
        std::vector<std::string> lines;
        // The same lines decoded but not trimmed, so that a line kept unread goes back as it
        // stood.
        std::vector<std::string> untrimmed;
        // The lines before the start line (the version line among them) and after the stop
        // line, as cp1252 bytes: nothing reads them, but a rewrite keeps them.
        std::vector<std::string> before;
        std::vector<std::string> after;
        bool startFound = false;
        bool stopFound = false;
        // Definition lines that do not read as whole groups (file line numbers) and the
        // markers not found.
        UnreadLines unread;
        // Lines that are neither empty nor a definition (file line numbers): the material lists
        // show them as captions, the definition program has no place for them.
        UnreadLines captions;
        bool Whole() const { return startFound && stopFound; }
    };

    // Splits catalogue bytes; the reader skips everything before the first line beginning
    // "DATA_START" and stops at the first beginning "DATA_STOP".
    static void Parse(const std::string& bytes, Content& content);
    // False (content empty) when the file cannot be read; notFound tells a missing file apart.
    static bool Read(const std::filesystem::path& path, Content& content, std::string* reason = nullptr,
                     bool* notFound = nullptr);

    // A definition line (beginning with "{") that is not a row of whole "{...}" groups, at most
    // seven: a stray or missing brace moves every later field, so the line cannot be read as
    // the definition it was, nor written again without changing it.
    static bool IsDamagedLine(const std::string& line);
    // Whether a line (as Content::lines holds it) is a definition: it begins with "{" and is
    // not damaged.
    static bool IsDefinitionLine(const std::string& line);
    // The ID of a definition line: part 0 of its second group ("" for empty lines and captions).
    static std::string LineId(const std::string& line);

    // The whole file for the lines (as Content::lines holds them), between the lines that
    // stood outside the markers ("VERSION=001" when there were none before them).
    static std::string Bytes(const std::vector<std::string>& lines, const std::vector<std::string>& before = {},
                             const std::vector<std::string>& after = {});
    // Replaces the file atomically.
    static bool Write(const std::filesystem::path& path, const std::vector<std::string>& lines,
                      const std::vector<std::string>& before, const std::vector<std::string>& after,
                      std::string* reason, FileOps& ops);

    // The file's bytes with the definitions inserted before its "DATA_STOP" line; every other
    // line is kept as it was, ended by CR LF. "" when there is no stop line.
    static std::string WithDefinitionsAdded(const std::string& bytes, const std::vector<std::string>& definitions);
    // Reads the file again and adds the definitions; false with the reason when the file cannot
    // be read, has no stop line, or cannot be written (it is then as it was).
    static bool AddDefinitions(const std::filesystem::path& path, const std::vector<std::string>& definitions,
                               std::string* reason, FileOps& ops);
};
