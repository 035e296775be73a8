#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The lines of a text file in memory, as the text-mode reader sees them: LF ends a line, a CR
// before it is dropped, a last line without an end counts. Lines are views into the bytes.
class TextLines
{
public:
    explicit TextLines(std::string_view bytes) : m_bytes(bytes) { }

    bool Next(std::string_view& line)
    {
        const std::size_t size = m_bytes.size();
        if (m_pos >= size)
            return false;
        const char* base = m_bytes.data();
        const std::size_t found = FindLineFeed(m_pos);
        const std::size_t end = found < size ? found : size;
        std::size_t stop = end;
        if (found < size && stop > m_pos && base[stop - 1] == '\r')
            --stop;
        line = std::string_view(base + m_pos, stop - m_pos);
        m_pos = found < size ? end + 1 : end;
        return true;
    }

    // Where the next line begins.
    std::size_t Position() const { return m_pos; }

private:
#if defined(__SSE2__)
    // The line feeds of the 64 bytes from at, one bit each; lines of data files are short,
    // and one look at 64 bytes finds the ends of several.
    std::uint64_t Mask(std::size_t at) const
    {
        const char* p = m_bytes.data() + at;
        if (m_bytes.size() - at < 64) {
            std::uint64_t mask = 0;
            for (std::size_t i = 0; at + i < m_bytes.size(); ++i)
                mask |= std::uint64_t(p[i] == '\n') << i;
            return mask;
        }
        const __m128i feed = _mm_set1_epi8('\n');
        std::uint64_t mask = 0;
        for (int k = 0; k < 4; ++k) {
            const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
            mask |= std::uint64_t(static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, feed))))
                << (16 * k);
        }
        return mask;
    }

    // The first line feed at or after from; the size when there is none.
    std::size_t FindLineFeed(std::size_t from)
    {
        for (;;) {
            if (!m_hasBlock || from < m_block || from >= m_block + 64) {
                if (from >= m_bytes.size())
                    return m_bytes.size();
                m_block = from;
                m_mask = Mask(from);
                m_hasBlock = true;
            }
            const std::uint64_t mask = m_mask & (~std::uint64_t(0) << (from - m_block));
            if (mask)
                return m_block + static_cast<std::size_t>(__builtin_ctzll(mask));
            from = m_block + 64;
        }
    }

    std::size_t m_block = 0;
    std::uint64_t m_mask = 0;
    bool m_hasBlock = false;
#else
    std::size_t FindLineFeed(std::size_t from) const
    {
        const void* found = std::memchr(m_bytes.data() + from, '\n', m_bytes.size() - from);
        return found ? static_cast<std::size_t>(static_cast<const char*>(found) - m_bytes.data()) : m_bytes.size();
    }
#endif

    std::string_view m_bytes;
    std::size_t m_pos = 0;
};
