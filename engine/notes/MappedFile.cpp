/*
 * Maps a non-empty regular file of at most maxBytes into memory for reading, and sets m_data and
 * m_size only when each step succeeds. A mapping has one owner: moving empties the source, and
 * unmap releases what is held.
 */
#include "engine/notes/MappedFile.h"

#include "engine/text/RegularFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace lexidot {

MappedFile::MappedFile(const std::string& path, std::size_t maxBytes)
{
    // Checked first, so that a FIFO or a device put in the data's place is never opened for reading.
    if (RegularFile::check(path, maxBytes) != RegularFile::Fault::None)
        return;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat status = {};
    // Asks about the file actually opened, which may differ from the one checked by path. mmap
    // refuses a length of zero.
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0
        && std::size_t(status.st_size) <= maxBytes) {
        // The mapping outlasts the descriptor, which can therefore be closed either way.
        void* data = ::mmap(nullptr, std::size_t(status.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
        if (data != MAP_FAILED) {
            m_data = static_cast<const char*>(data);
            m_size = std::size_t(status.st_size);
        }
    }
    ::close(fd);
}

MappedFile::~MappedFile()
{
    unmap();
}

MappedFile::MappedFile(MappedFile&& other) noexcept
    : m_data(std::exchange(other.m_data, nullptr)), m_size(std::exchange(other.m_size, 0))
{
}

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept
{
    // Without this test, assigning an object to itself would unmap its own data.
    if (this != &other) {
        unmap();
        m_data = std::exchange(other.m_data, nullptr);
        m_size = std::exchange(other.m_size, 0);
    }
    return *this;
}

void MappedFile::unmap()
{
    if (m_data)
        ::munmap(const_cast<char*>(m_data), m_size);
    m_data = nullptr;
    m_size = 0;
}

} // namespace lexidot
