#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace lexidot {

// A data file mapped into memory read-only: pages are read only when a
// lookup touches them, so a large sorted index costs almost nothing until
// it is searched. Plain POSIX calls and no statics, so that it is safe on a
// thread of its own even while the process ends.
class MappedFile
{
public:
    MappedFile() = default;
    /// Maps the regular file at @p path of at most @p maxBytes; empty when it cannot.
    explicit MappedFile(const std::string& path, std::size_t maxBytes = std::size_t(256) << 20);
    ~MappedFile();
    MappedFile(MappedFile&& other) noexcept;
    MappedFile& operator=(MappedFile&& other) noexcept;
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    std::string_view text() const { return {m_data, m_size}; }
    bool isOpen() const { return m_data != nullptr; }

private:
    void unmap();

    const char* m_data = nullptr;
    std::size_t m_size = 0;
};

} // namespace lexidot
