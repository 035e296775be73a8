/*
 * Opens a plain file and exposes its bytes through one pointer and size, whichever way they were
 * obtained. A mapping is tried first and a heap buffer is the fallback; m_mapped records which one
 * has to be released.
 */
#include "common/platform/MappedFile.h"

#include "common/platform/ErrorText.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string CannotRead(const std::filesystem::path& path, const std::string& why)
{
    return "Cannot read \"" + path.string() + "\": " + why;
}

} // namespace

MappedFile::~MappedFile()
{
    Close();
}

// Also run at the start of Open, so views from Bytes end there as well. The unmapping needs the
// old pointer and size, hence the reset afterwards.
void MappedFile::Close()
{
    if (m_mapped)
        ::munmap(const_cast<char*>(m_data), m_size);
    m_buffer.reset();
    m_data = nullptr;
    m_size = 0;
    m_mapped = false;
}

bool MappedFile::Open(const std::filesystem::path& path, std::string* error)
{
    Close();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return Fail(error, CannotRead(path, ErrnoText(errno)));
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return Fail(error, CannotRead(path, "not a file"));
    }
    const std::size_t size = static_cast<std::size_t>(st.st_size);
    // mmap refuses a length of zero, so an empty file goes straight to the buffer.
    if (size > 0) {
        void* map = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
        if (map != MAP_FAILED) {
            ::close(fd);
            // The mapping outlives the descriptor closed above.
            m_data = static_cast<const char*>(map);
            m_size = size;
            m_mapped = true;
            return true;
        }
    }
    // No mapping (an empty file, or a file system without one): read it whole.
    m_buffer.reset(new char[size + 1]);
    std::size_t got = 0;
    for (;;) {
        const ssize_t n = ::read(fd, m_buffer.get() + got, size - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int err = errno;
            ::close(fd);
            m_buffer.reset();
            return Fail(error, CannotRead(path, ErrnoText(err)));
        }
        // A read may return less than asked: with size 10, reads of 6 and 4 end the loop at 10. A
        // file that shrank ends it at n == 0, and got then holds the true length.
        if (n == 0 || got + static_cast<std::size_t>(n) == size) {
            got += static_cast<std::size_t>(n);
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    m_data = m_buffer.get();
    m_size = got;
    return true;
}
