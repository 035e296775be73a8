#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

// The bytes of a whole file for reading: a private mapping where the system offers one
// (no copy, and no fresh memory to fault in), else one read into memory.
class MappedFile
{
public:
    MappedFile() = default;
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    // False, with the reason, when the file cannot be opened or read or is not a plain file.
    bool Open(const std::filesystem::path& path, std::string* error = nullptr);
    std::string_view Bytes() const { return std::string_view(m_data, m_size); }
    // The bytes are a mapping, whose read pages may be given back (madvise) and read again.
    bool IsMapped() const { return m_mapped; }

private:
    void Close();

    const char* m_data = nullptr;
    std::size_t m_size = 0;
    bool m_mapped = false;
    std::unique_ptr<char[]> m_buffer;
};
