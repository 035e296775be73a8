/*
 * Decides whether a file's bytes are read as UTF-8 or as cp1252, and cuts them into lines
 * accordingly. One flag falls for good at the first sequence that rules UTF-8 out; the other
 * records that a multi-byte character was seen. Both must hold for UTF-8, so pure ASCII counts as
 * cp1252.
 */
#include "common/platform/DataFileEncoding.h"

#include "common/platform/Cp1252.h"
#include "common/platform/FileIo.h"
#include "common/platform/Utf8Text.h"

void DataFileEncoding::Look(std::string_view bytes)
{
    if (!m_couldBeUtf8)
        return;
    std::size_t pos = Cp1252::AsciiRun(bytes.data(), bytes.size());
    while (pos < bytes.size()) {
        char32_t codePoint = 0;
        unsigned char byte = 0;
        // A lead byte from here on: ASCII was skipped.
        const std::size_t length = Utf8Text::Decode(bytes, pos, codePoint);
        // Well-formed UTF-8 is not enough: U+0100, for one, has no cp1252 byte and settles the
        // matter too.
        if (length == 0 || !Cp1252::FromUnicode(codePoint, byte)) {
            m_couldBeUtf8 = false;
            return;
        }
        m_multiByte = true;
        pos += length;
        pos += Cp1252::AsciiRun(bytes.data() + pos, bytes.size() - pos);
    }
}

void DataFileEncoding::Join(const DataFileEncoding& later)
{
    m_couldBeUtf8 = m_couldBeUtf8 && later.m_couldBeUtf8;
    m_multiByte = m_multiByte || later.m_multiByte;
}

bool DataFileEncoding::IsUtf8(std::string_view bytes)
{
    DataFileEncoding encoding;
    encoding.Look(bytes);
    return encoding.Utf8();
}

std::vector<std::string> DataFileEncoding::DecodeLines(std::string_view bytes, bool* utf8)
{
    const bool asUtf8 = IsUtf8(bytes);
    if (utf8)
        *utf8 = asUtf8;
    return asUtf8 ? FileIo::SplitLines(bytes) : FileIo::DecodeTextLines(bytes);
}
