/*
 * Reads any stretch of a gzip file's uncompressed text by inflating only the chunks it touches. On
 * construction readHeader turns the header's table of chunk sizes into file offsets in
 * m_chunkStarts, which stays empty when the file cannot be used. read divides offsets by
 * m_chunkLength to find the chunks and joins the pieces inflateChunk gives. The last chunk is kept
 * in mutable members, so a pointer from inflateChunk holds only until its next call.
 */
#include "engine/notes/DictZip.h"

#include <zlib.h>

namespace lexidot {

namespace {

constexpr unsigned char FlagHeaderCrc = 0x02, FlagExtra = 0x04, FlagName = 0x08, FlagComment = 0x10;

unsigned littleEndian16(std::string_view bytes, std::size_t at)
{
    // The casts keep bytes from 0x80 up from turning negative where char is signed. Bytes 0x34
    // 0x12 give 0x1234; the caller makes sure that at + 1 is in range.
    return unsigned(static_cast<unsigned char>(bytes[at])) | unsigned(static_cast<unsigned char>(bytes[at + 1])) << 8;
}

} // namespace

DictZip::DictZip(const std::string& path) : m_file(path)
{
    // The offsets may be filled in already when the header's last check fails, and isOpen goes by
    // them alone.
    if (!readHeader())
        m_chunkStarts.clear();
}

bool DictZip::readHeader()
{
    // The fixed header, the extra field of at most 64 KiB, then the file name and comment.
    const std::string header = m_file.read(0, std::size_t(80) << 10);
    const std::string_view bytes = header;
    if (bytes.size() < 12 || bytes[0] != '\x1f' || bytes[1] != '\x8b' || bytes[2] != 8)
        return false;
    const auto flags = static_cast<unsigned char>(bytes[3]);
    if (!(flags & FlagExtra))
        return false;
    const std::size_t extraLength = littleEndian16(bytes, 10);
    std::size_t at = 12;
    const std::size_t extraEnd = at + extraLength;
    if (extraEnd > bytes.size())
        return false;
    std::vector<unsigned> chunkSizes;
    // The extra field's subfields; dictzip's is "RA": version, chunk length, chunk count, sizes.
    while (at + 4 <= extraEnd) {
        const std::size_t fieldLength = littleEndian16(bytes, at + 2);
        const std::size_t data = at + 4;
        if (data + fieldLength > extraEnd)
            return false;
        if (bytes[at] == 'R' && bytes[at + 1] == 'A' && fieldLength >= 6) {
            m_chunkLength = littleEndian16(bytes, data + 2);
            const std::size_t count = littleEndian16(bytes, data + 4);
            // Six bytes come before the sizes and each size takes two, so 3 chunks need a field of
            // at least 12 bytes.
            if (6 + 2 * count > fieldLength)
                return false;
            for (std::size_t chunk = 0; chunk < count; ++chunk)
                chunkSizes.push_back(littleEndian16(bytes, data + 6 + 2 * chunk));
        }
        at = data + fieldLength;
    }
    at = extraEnd;
    for (const unsigned char field : {FlagName, FlagComment})
        if (flags & field) {
            at = bytes.find('\0', at);
            if (at == std::string_view::npos)
                return false;
            ++at;
        }
    if (flags & FlagHeaderCrc)
        at += 2;
    if (chunkSizes.empty() || m_chunkLength == 0)
        return false;
    // Compressed data from 100 with sizes 40 and 30 gives 100, 140, 170: one more entry than
    // chunks, so that each chunk's end can be looked up too.
    m_chunkStarts.push_back(at);
    for (const unsigned size : chunkSizes)
        m_chunkStarts.push_back(m_chunkStarts.back() + size);
    return m_chunkStarts.back() <= m_file.size();
}

const std::string* DictZip::inflateChunk(std::size_t chunk, std::size_t needed) const
{
    // Lookups in alphabetical order, and a word's several entries, read one chunk again and again.
    if (chunk == m_lastChunk && m_lastText.size() >= needed)
        return &m_lastText;
    const std::size_t compressedLength = m_chunkStarts[chunk + 1] - m_chunkStarts[chunk];
    const std::string compressed = m_file.read(m_chunkStarts[chunk], compressedLength);
    if (compressed.size() != compressedLength)
        return nullptr;
    // Inflated no further than the entry ends: half a chunk on average.
    std::string text(std::min(needed, m_chunkLength), '\0');
    z_stream stream = {};
    // Negative window bits tell zlib to expect raw deflate data, as a chunk has no gzip or zlib
    // header of its own.
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        return nullptr;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
    stream.avail_in = uInt(compressed.size());
    stream.next_out = reinterpret_cast<Bytef*>(text.data());
    stream.avail_out = uInt(text.size());
    const int result = inflate(&stream, Z_SYNC_FLUSH);
    const std::size_t produced = text.size() - stream.avail_out;
    inflateEnd(&stream);
    // Output that fills up before the chunk ends is no failure here; read checks whether enough
    // bytes came out.
    if (result != Z_OK && result != Z_STREAM_END && result != Z_BUF_ERROR)
        return nullptr;
    text.resize(produced);
    m_lastChunk = chunk;
    m_lastText = std::move(text);
    return &m_lastText;
}

std::optional<std::string> DictZip::read(std::size_t offset, std::size_t length) const
{
    if (!isOpen() || length == 0)
        return std::nullopt;
    const std::size_t chunks = m_chunkStarts.size() - 1;
    // With chunks of 100, offset 250 and length 100 touch chunks 2 and 3: bytes 50 to 99 of the
    // first, then 0 to 49 of the second.
    const std::size_t first = offset / m_chunkLength, last = (offset + length - 1) / m_chunkLength;
    if (last >= chunks)
        return std::nullopt;
    std::string text;
    for (std::size_t chunk = first; chunk <= last; ++chunk) {
        const std::size_t needed = chunk == last ? offset + length - chunk * m_chunkLength : m_chunkLength;
        const std::string* inflated = inflateChunk(chunk, needed);
        if (!inflated || inflated->size() < needed)
            return std::nullopt;
        const std::size_t from = chunk == first ? offset - first * m_chunkLength : 0;
        text.append(*inflated, from, needed - from);
    }
    return text;
}

} // namespace lexidot
