#pragma once

#include "engine/text/DataFile.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace lexidot {

// A dictzip file (dictd's .dict.dz): gzip whose header lists chunks that
// each inflate alone, so that one entry is read without inflating the
// whole dictionary before it.
class DictZip
{
public:
    explicit DictZip(const std::string& path);

    /// Whether the file is a dictzip file whose chunk table could be read.
    bool isOpen() const { return !m_chunkStarts.empty(); }

    /// @p length bytes of the uncompressed text from @p offset, or nothing
    /// when they are not all there or a chunk does not inflate.
    std::optional<std::string> read(std::size_t offset, std::size_t length) const;

private:
    bool readHeader();
    /// The chunk's text, at least @p needed bytes of it, or null when it does not inflate.
    const std::string* inflateChunk(std::size_t chunk, std::size_t needed) const;

    DataFile m_file;
    std::size_t m_chunkLength = 0;
    // Where each chunk starts in the file, and after the last one where it ends.
    std::vector<std::size_t> m_chunkStarts;
    // The chunk inflated last; an object is used by one thread at a time.
    mutable std::size_t m_lastChunk = std::size_t(-1);
    mutable std::string m_lastText;
};

} // namespace lexidot
