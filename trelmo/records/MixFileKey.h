#pragma once

#include <array>
#include <string>

// The "KEY=[value]" lines of a mix file, read the same way by the mix-design program and by
// the main program's mix-file manager. A key counts only at the start of a line and with its
// "=" ("MATERIAL=" is not "MATERIALTABELLEDRUCKEN="). Values are stored as typed, without
// escaping, so a designation or remark may hold "[", "]" and "|" itself.
class MixFileKey
{
public:
    // Whether the line is the key's; key without its "=".
    static bool Is(const std::string& line, const std::string& key);

    // The whole value: from the first "[" after "KEY=" to the last "]" of the line. False when
    // the line is not the key's or lacks the brackets.
    static bool Value(const std::string& line, const std::string& key, std::string& value);

    // The first bracket group only: the text between the first "[" after "KEY=" and the next
    // "]". For the option keys, whose values never hold brackets.
    static bool FirstGroup(const std::string& line, const std::string& key, std::string& value);

    // The summary value "designation|number of materials|dd.mm.yyyy|requirement" in its four
    // parts. A "|" typed into the designation or standing in the requirement stays in that
    // part: the count and the date, which never hold one, mark where the designation ends.
    static std::array<std::string, 4> SummaryParts(const std::string& summary);
};
