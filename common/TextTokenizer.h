#pragma once

#include <cstddef>
#include <string>

// Reads the separated tokens of a text one after the other.
class CTextTokenizer
{
public:
    CTextTokenizer(std::string text, char separator);
    // A text of the program with its id: the tokens are those of its translation into the
    // language chosen (the German text itself without one).
    CTextTokenizer(int textId, std::string german, char separator);

    // The text up to the next separator, or the rest of the text when there is
    // none; "" at the end and for an empty token.
    std::string NextToken();

    // Starts again at the first token.
    void Reset();

private:
    std::string m_text;
    char m_separator;
    std::size_t m_next = 0;
};
