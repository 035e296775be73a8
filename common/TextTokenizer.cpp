/*
 * Hands out the parts of a stored text through one cursor, which NextToken advances and Reset
 * rewinds.
 */
#include "common/TextTokenizer.h"

#include "common/Translate.h"

#include <utility>

CTextTokenizer::CTextTokenizer(std::string text, char separator) : m_text(std::move(text)), m_separator(separator) { }

CTextTokenizer::CTextTokenizer(int textId, std::string german, char separator)
    : m_text(std::move(german)), m_separator(separator)
{
    TranslateString(textId, m_text, false);
}

std::string CTextTokenizer::NextToken()
{
    if (m_next >= m_text.size())
        return std::string();
    const std::size_t end = m_text.find(m_separator, m_next);
    std::string token;
    if (end == std::string::npos) {
        token = m_text.substr(m_next);
        m_next = m_text.size();
    } else {
        token = m_text.substr(m_next, end - m_next);
        // Steps over the separator: in "a;b" the next token starts at 2. After "a;" the cursor is
        // at the end, so no further token follows.
        m_next = end + 1;
    }
    return token;
}

void CTextTokenizer::Reset()
{
    m_next = 0;
}
