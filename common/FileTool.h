#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

// A whole text file held as one buffer with a cursor, searched and edited in memory and
// written back whole when it was changed. The write-back replaces the file atomically, so a
// reader never sees half a file; the file itself is not held open between the calls.
class CFileTool
{
public:
    CFileTool() = default;
    // Writes back a changed buffer.
    virtual ~CFileTool();
    CFileTool(const CFileTool&) = delete;
    CFileTool& operator=(const CFileTool&) = delete;

    // Closes what is open and reads the file whole; cursor 0, not dirty. False when the file
    // cannot be read.
    bool OpenWhole(const std::filesystem::path& path, std::string* error = nullptr);
    // Creates (or replaces) the file with the text, then opens it with OpenWhole.
    bool CreateWithText(const std::filesystem::path& path, std::string_view text, std::string* error = nullptr);
    // Holds the text as the buffer of a file still to be written; dirty.
    void CreateEmpty(const std::filesystem::path& path, std::string_view text);
    // Writes back when dirty, then drops the buffer. False when the write failed (the file
    // is then as it was).
    virtual bool Close(std::string* error = nullptr);
    // Writes back when dirty and keeps the buffer.
    bool WriteBack(std::string* error = nullptr);

    // Searches from the cursor; when found the cursor moves onto the match.
    bool Find(std::string_view text);
    // True when text occurs before the first limit (before the end when the limit is empty or
    // absent), cursor on the match; otherwise the cursor moves onto the limit (or to the end).
    bool FindBefore(std::string_view text, std::string_view limit);
    // FindBefore; when found the cursor moves past the text.
    bool FindBeforeAndSkip(std::string_view text, std::string_view limit);
    // From the start: past the text when found, else the text is appended and the cursor
    // stands after it. Returns the cursor.
    std::size_t FindOrAppend(std::string_view text);
    // Inserts at the cursor and moves the cursor past the text.
    void InsertAtCursor(std::string_view text);
    // Removes count bytes at offset when they lie inside the text (otherwise nothing);
    // the cursor goes to offset.
    void DeleteRange(std::size_t offset, std::size_t count);

    // Copies from the cursor up to the next CR, at most size - 1 bytes, and moves the cursor
    // by the count copied.
    int ReadLine(std::string& destination, int size);
    // The number at the cursor, 0 when there is none.
    int ReadInt() const;
    double ReadDouble() const;

    bool IsOpen() const { return m_open; }
    bool IsDirty() const { return m_dirty; }
    const std::filesystem::path& Path() const { return m_path; }
    // The file's bytes (the terminating zero of the stored form is implied).
    const std::string& Text() const { return m_buffer; }
    // Bytes including the terminating zero.
    std::size_t Length() const { return m_buffer.size() + 1; }
    std::size_t Cursor() const { return m_cursor; }
    // Clamped to the end of the text.
    void SetCursor(std::size_t offset);

protected:
    // Forgets the buffer without writing it.
    void Discard();

    std::filesystem::path m_path;
    std::string m_buffer;
    std::size_t m_cursor = 0;
    bool m_dirty = false;
    bool m_open = false;
};
