#pragma once

#include <cstddef>
#include <string>

namespace lexidot {

// Reads a file that the user or a package controls without trusting what it
// is: a FIFO would block the reader for ever, /dev/zero or a huge file would
// fill its memory. Only a regular file up to a size is read, opened so that
// opening it cannot block.
struct RegularFile
{
    enum class Fault {
        None,
        Missing,    // no file, or a folder on its way is missing
        NotRegular, // a FIFO, a device, a folder, a socket
        TooLarge,
        Unreadable,
    };

    Fault fault = Fault::Missing;
    std::string text;

    /// Reads @p path when it is a regular file of at most @p maxBytes.
    static RegularFile read(const std::string& path, std::size_t maxBytes);
    /// What read() would find wrong with @p path, without reading it.
    static Fault check(const std::string& path, std::size_t maxBytes);
};

} // namespace lexidot
