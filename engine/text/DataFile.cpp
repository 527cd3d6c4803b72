/*
 * Reads parts of a regular file by offset, keeping only its descriptor and the size seen at
 * opening. A path that fails the checks opens nothing, and reads then give empty text. lineAt()
 * and lineStart() fetch small pieces through read(), so finding a line does not load the whole
 * file.
 */
#include "engine/text/DataFile.h"

#include "engine/text/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

namespace lexidot {

namespace {

// Index lines are short; a piece of this size holds most of them whole.
constexpr std::size_t PieceBytes = 512;
// A line longer than this is no line of the dictionaries' files: its end is not looked for.
constexpr std::size_t MaxLineBytes = std::size_t(1) << 20;

} // namespace

DataFile::DataFile(const std::string& path, std::size_t maxBytes)
{
    // Checked first, so that a FIFO or a device put in the data's place is never opened for reading.
    if (RegularFile::check(path, maxBytes) != RegularFile::Fault::None)
        return;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat status = {};
    // Asked again of the descriptor, since the path may have come to name another file after the
    // check.
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || std::size_t(status.st_size) > maxBytes) {
        ::close(fd);
        return;
    }
    m_fd = fd;
    m_size = std::size_t(status.st_size);
}

DataFile::~DataFile()
{
    close();
}

// The source is left with -1, so that its destructor does not close the descriptor taken over.
DataFile::DataFile(DataFile&& other) noexcept
    : m_fd(std::exchange(other.m_fd, -1)), m_size(std::exchange(other.m_size, 0))
{
}

DataFile& DataFile::operator=(DataFile&& other) noexcept
{
    if (this != &other) {
        close();
        m_fd = std::exchange(other.m_fd, -1);
        m_size = std::exchange(other.m_size, 0);
    }
    return *this;
}

void DataFile::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_size = 0;
}

std::string DataFile::read(std::size_t offset, std::size_t length) const
{
    if (!isOpen() || offset >= m_size)
        return {};
    std::string bytes(std::min(length, m_size - offset), '\0');
    std::size_t done = 0;
    // pread may give fewer bytes than asked; at an error or the file's end, what came so far is
    // returned.
    while (done < bytes.size()) {
        const ssize_t got = ::pread(m_fd, bytes.data() + done, bytes.size() - done, off_t(offset + done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        done += std::size_t(got);
    }
    bytes.resize(done);
    return bytes;
}

// Gives the text from the offset up to the newline, which is left out, or to the file's end.
std::string DataFile::lineAt(std::size_t offset) const
{
    std::string line;
    for (std::size_t at = offset; at < m_size && line.size() < MaxLineBytes; at += PieceBytes) {
        const std::string piece = read(at, PieceBytes);
        if (piece.empty())
            break;
        const std::size_t end = piece.find('\n');
        if (end != std::string::npos) {
            line.append(piece, 0, end);
            break;
        }
        line += piece;
    }
    return line;
}

// Searches backwards for the last newline before the offset: in "ab\ncd", offset 4 finds it at 2
// and gives 3. Without one the line starts at the floor.
std::size_t DataFile::lineStart(std::size_t offset, std::size_t floor) const
{
    std::size_t end = std::min(offset, m_size);
    while (end > floor) {
        const std::size_t start = end - std::min(PieceBytes, end - floor);
        const std::string piece = read(start, end - start);
        const std::size_t newline = piece.rfind('\n');
        if (newline != std::string::npos)
            return start + newline + 1;
        // A short read or a line past the size limit ends the search where it stands.
        if (piece.size() < end - start || offset - start >= MaxLineBytes)
            return start;
        end = start;
    }
    return floor;
}

} // namespace lexidot
