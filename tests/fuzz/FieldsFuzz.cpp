// Records, settings and exchange files keep their values in fields separated by a character
// or a text, and in groups between marks; the values come from files edited by hand.
#include "common/StringTool.h"
#include "tests/fuzz/FuzzTarget.h"

#include <string>

QALO_FUZZ_TARGET(fields)
{
    if (size < 4)
        return 0;
    const char separator = static_cast<char>(data[0]);
    const int n = data[1] % 40;
    const int last = static_cast<int>(data[2] % 42) - 2;
    const std::string rest(reinterpret_cast<const char*>(data + 3), size - 3);
    // The value to set is the part after the first NUL, the text the part before it.
    const size_t cut = rest.find('\0');
    const std::string text = rest.substr(0, cut);
    std::string value = cut == std::string::npos ? std::string() : rest.substr(cut + 1);
    const std::string textSeparator = text.substr(0, data[2] % 3);

    const int count = CStringTool::GetFieldCount(text, separator);
    if (count != CStringTool::CountChar(text, separator) + 1)
        __builtin_trap();
    std::string joined;
    for (int i = 0; i < count; ++i)
        joined += (i > 0 ? std::string(1, separator) : std::string()) + CStringTool::GetField(text, separator, i);
    if (joined != text)
        __builtin_trap();
    CStringTool::GetFieldRange(text, separator, n, last);
    CStringTool::GetFieldCountStr(text, textSeparator);
    CStringTool::GetFieldStr(text, textSeparator, n);
    CStringTool::GetDelimitedField(text, textSeparator, value.substr(0, 2), n);
    CStringTool::GetDelimitedFieldRange(text, separator, static_cast<char>(data[2]), n, last);

    // A value without the separator reads back from the field it was set to. The stand-in
    // must differ from the separator itself.
    const char standIn = separator == '_' ? '#' : '_';
    for (char& c : value) {
        if (c == separator)
            c = standIn;
    }
    std::string changed = text;
    CStringTool::SetField(changed, separator, n, value);
    if (CStringTool::GetField(changed, separator, n) != value)
        __builtin_trap();
    if (CStringTool::GetFieldCount(changed, separator) < n + 1)
        __builtin_trap();

    std::string grouped = text;
    CStringTool::SetDelimitedField(grouped, separator, static_cast<char>(data[2]), n, value);
    std::string groupedStr = text;
    CStringTool::SetDelimitedFieldStr(groupedStr, textSeparator, value.substr(0, 1), n, text.substr(0, 8));

    std::string replaced = text;
    CStringTool::FindReplace(replaced, textSeparator, value, true);
    CStringTool::ReverseFind(text, textSeparator);
    CStringTool::FindNoCase(text, value.substr(0, 3), n);
    return 0;
}
