/*
 * Keeps a text file as an in-memory buffer with one cursor that searches, edits and reads share.
 * Opening or creating first closes whatever was held, so pending edits reach the disk before the
 * buffer is replaced. Edits set the dirty flag, and only then does WriteBack touch the file. The
 * cursor stays between 0 and the buffer size, which the substr calls rely on.
 */
#include "common/FileTool.h"

#include "common/Numbers.h"
#include "common/platform/FileIo.h"

#include <algorithm>

CFileTool::~CFileTool()
{
    // The qualified call fixes which Close runs, as a derived override is no longer reachable
    // here. The result is dropped, so a caller who must know of a failed write calls Close
    // beforehand.
    CFileTool::Close();
}

bool CFileTool::OpenWhole(const std::filesystem::path& path, std::string* error)
{
    // Must come before the read: when the same path is reopened, the pending edits are then part
    // of what is read.
    Close();
    std::string bytes;
    if (!FileIo::ReadAll(path, bytes, error))
        return false;
    m_path = path;
    m_buffer = std::move(bytes);
    m_cursor = 0;
    m_dirty = false;
    m_open = true;
    return true;
}

bool CFileTool::CreateWithText(const std::filesystem::path& path, std::string_view text, std::string* error)
{
    Close();
    return FileIo::WriteAll(path, text, error) && OpenWhole(path, error);
}

void CFileTool::CreateEmpty(const std::filesystem::path& path, std::string_view text)
{
    Close();
    m_path = path;
    m_buffer.assign(text);
    m_cursor = 0;
    m_dirty = true;
    m_open = true;
}

bool CFileTool::WriteBack(std::string* error)
{
    if (!m_open || !m_dirty)
        return true;
    if (!FileIo::WriteAll(m_path, m_buffer, error))
        return false;
    // Cleared only after a successful write, so a failed WriteBack can be tried again.
    m_dirty = false;
    return true;
}

bool CFileTool::Close(std::string* error)
{
    const bool ok = WriteBack(error);
    // Runs after a failed write too; the edits are then gone, and the return value is the only
    // sign of it.
    Discard();
    return ok;
}

void CFileTool::Discard()
{
    m_buffer.clear();
    m_buffer.shrink_to_fit();
    m_cursor = 0;
    m_dirty = false;
    m_open = false;
}

void CFileTool::SetCursor(std::size_t offset)
{
    m_cursor = offset < m_buffer.size() ? offset : m_buffer.size();
}

bool CFileTool::Find(std::string_view text)
{
    if (text.empty())
        return false;
    // The length is passed along because a string_view need not end in a zero byte.
    const std::size_t at = m_buffer.find(text.data(), m_cursor, text.size());
    if (at == std::string::npos)
        return false;
    m_cursor = at;
    return true;
}

bool CFileTool::FindBefore(std::string_view text, std::string_view limit)
{
    std::size_t end = m_buffer.size();
    if (!limit.empty()) {
        const std::size_t at = m_buffer.find(limit.data(), m_cursor, limit.size());
        if (at != std::string::npos)
            end = at;
    }
    if (!text.empty() && m_cursor < end) {
        // Only matches that begin before the limit count: the rest is not searched.
        const std::size_t at = std::string_view(m_buffer).substr(m_cursor, end - m_cursor + text.size() - 1).find(text);
        if (at != std::string_view::npos) {
            m_cursor += at;
            return true;
        }
    }
    m_cursor = end;
    return false;
}

bool CFileTool::FindBeforeAndSkip(std::string_view text, std::string_view limit)
{
    if (!FindBefore(text, limit))
        return false;
    m_cursor += text.size();
    return true;
}

std::size_t CFileTool::FindOrAppend(std::string_view text)
{
    m_cursor = 0;
    if (Find(text)) {
        m_cursor += text.size();
        return m_cursor;
    }
    m_cursor = m_buffer.size();
    InsertAtCursor(text);
    return m_cursor;
}

void CFileTool::InsertAtCursor(std::string_view text)
{
    if (m_cursor > m_buffer.size())
        m_cursor = m_buffer.size();
    m_buffer.insert(m_cursor, text.data(), text.size());
    m_cursor += text.size();
    if (!text.empty())
        m_dirty = true;
}

void CFileTool::DeleteRange(std::size_t offset, std::size_t count)
{
    // Subtracting avoids the overflow that offset + count could have. With 10 bytes, offset 8 and
    // count 3, 3 > 2 and nothing is removed.
    if (offset > m_buffer.size() || count > m_buffer.size() - offset)
        return;
    m_buffer.erase(offset, count);
    m_cursor = offset;
    m_dirty = true;
}

int CFileTool::ReadLine(std::string& destination, int size)
{
    destination.clear();
    if (size <= 1 || m_cursor >= m_buffer.size())
        return 0;
    std::size_t end = m_buffer.find('\r', m_cursor);
    if (end == std::string::npos)
        end = m_buffer.size();
    // The cursor stops on the CR, not behind it, so the next call there copies nothing until the
    // caller moves on. For "ab\r\ncd" the first call copies 2 bytes.
    const std::size_t count = std::min(end - m_cursor, static_cast<std::size_t>(size - 1));
    destination.assign(m_buffer, m_cursor, count);
    m_cursor += count;
    return static_cast<int>(count);
}

int CFileTool::ReadInt() const
{
    if (!m_open)
        return 0;
    return qnum::ToInt(std::string_view(m_buffer).substr(m_cursor));
}

double CFileTool::ReadDouble() const
{
    if (!m_open)
        return 0.0;
    return qnum::ToDouble(std::string_view(m_buffer).substr(m_cursor));
}
