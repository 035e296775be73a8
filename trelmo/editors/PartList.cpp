/*
 * Splits a text at a separator into numbered parts and joins them again, so that an editor can
 * change single parts of a stored field and leave the others as they were.
 */
#include "trelmo/editors/PartList.h"

PartList::PartList(const std::string& text, char separator) : m_separator(separator)
{
    if (text.empty())
        return;
    size_t start = 0;
    // Empty parts are kept, at the end too: "a||" gives "a", "" and "".
    for (;;) {
        const size_t end = text.find(separator, start);
        if (end == std::string::npos) {
            m_parts.push_back(text.substr(start));
            break;
        }
        m_parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

const std::string& PartList::Get(int n) const
{
    // Static because Get returns a reference, which has to outlive the call.
    static const std::string kEmpty;
    return n >= 0 && n < Count() ? m_parts[static_cast<size_t>(n)] : kEmpty;
}

void PartList::Set(int n, const std::string& value)
{
    if (n < 0)
        return;
    EnsureCount(n + 1);
    m_parts[static_cast<size_t>(n)] = value;
}

void PartList::EnsureCount(int count)
{
    // Grows the list but never cuts it.
    if (count > Count())
        m_parts.resize(static_cast<size_t>(count));
}

std::string PartList::Format() const
{
    std::string text;
    for (size_t i = 0; i < m_parts.size(); ++i) {
        if (i > 0)
            text += m_separator;
        text += m_parts[i];
    }
    return text;
}

std::string SafePartText(const std::string& text, bool alsoAt)
{
    std::string safe(text);
    for (char& c : safe) {
        if (c == '|' || c == '~' || c == '$' || (alsoAt && c == '@'))
            c = '#';
    }
    return safe;
}
