#pragma once

#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

// A file opened for reading and closed with its scope; Fd() is negative when it could not be
// opened (errno tells why).
class ReadOnlyFile
{
public:
    explicit ReadOnlyFile(const std::filesystem::path& path) : m_fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) { }
    ~ReadOnlyFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

    int Fd() const { return m_fd; }

private:
    int m_fd;
};
