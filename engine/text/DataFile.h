#pragma once

#include <cstddef>
#include <string>

namespace lexidot {

// A data file read piece by piece where a lookup needs it, with pread():
// a binary search in a sorted index reads a few short pieces, and nothing
// of the file stays in the process's memory. (A mapped file would count
// whole runs of the page cache as the process's own.) Plain POSIX calls
// and no statics, so that it is safe on a thread of its own even while
// the process ends.
class DataFile
{
public:
    DataFile() = default;
    /// Opens the regular file at @p path of at most @p maxBytes; closed when it cannot.
    explicit DataFile(const std::string& path, std::size_t maxBytes = std::size_t(256) << 20);
    ~DataFile();
    DataFile(DataFile&& other) noexcept;
    DataFile& operator=(DataFile&& other) noexcept;
    DataFile(const DataFile&) = delete;
    DataFile& operator=(const DataFile&) = delete;

    bool isOpen() const { return m_fd >= 0; }
    std::size_t size() const { return m_size; }

    /// Up to @p length bytes from @p offset; fewer at the file's end or on a read error.
    std::string read(std::size_t offset, std::size_t length) const;
    /// The line that starts at @p offset, without its line break.
    std::string lineAt(std::size_t offset) const;
    /// Where the line that holds @p offset starts, no earlier than @p floor (a line start).
    std::size_t lineStart(std::size_t offset, std::size_t floor = 0) const;

private:
    void close();

    int m_fd = -1;
    std::size_t m_size = 0;
};

} // namespace lexidot
