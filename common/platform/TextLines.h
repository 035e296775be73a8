#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

// The lines of a text file in memory, as the text-mode reader sees them: LF ends a line, a CR
// before it is dropped, a last line without an end counts. Lines are views into the bytes.
class TextLines
{
public:
    explicit TextLines(std::string_view bytes) : m_bytes(bytes) {}

    bool Next(std::string_view& line)
    {
        const std::size_t size = m_bytes.size();
        if (m_pos >= size)
            return false;
        const char* base = m_bytes.data();
        const void* found = std::memchr(base + m_pos, '\n', size - m_pos);
        const std::size_t end = found ? static_cast<std::size_t>(static_cast<const char*>(found) - base) : size;
        std::size_t stop = end;
        if (found && stop > m_pos && base[stop - 1] == '\r')
            --stop;
        line = std::string_view(base + m_pos, stop - m_pos);
        m_pos = found ? end + 1 : end;
        return true;
    }

    // Where the next line begins.
    std::size_t Position() const { return m_pos; }

private:
    std::string_view m_bytes;
    std::size_t m_pos = 0;
};
