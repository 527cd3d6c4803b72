#include "engine/text/SortedFile.h"

#include <algorithm>
#include <string>

namespace lexidot {

namespace {

bool isDictionaryChar(char c)
{
    return c == ' ' || c == '\t' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

std::string dictionaryKey(std::string_view key)
{
    std::string folded;
    for (const char c : key)
        if (isDictionaryChar(c))
            folded += (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
    return folded;
}

// Negative, zero or positive as @p lineKey sorts before, with or after @p key (already folded for Dictionary).
int compareKeys(std::string_view lineKey, std::string_view key, KeyOrder order)
{
    if (order == KeyOrder::Bytes)
        return lineKey.compare(key);
    return std::string_view(dictionaryKey(lineKey)).compare(key);
}

std::string_view keyOf(std::string_view line, char separator)
{
    return line.substr(0, line.find(separator));
}

} // namespace

// Steps of the search whose lines are kept: the first ten, a thousand lines a file at most.
constexpr int KeptSteps = 10;

SortedFile::SortedFile(const std::string& path, char separator, KeyOrder order)
    : m_file(path), m_separator(separator), m_order(order)
{
}

// The line that holds @p offset, no earlier than @p floor: mostly from one
// read of the bytes around the offset, as index lines are short.
SortedFile::Line SortedFile::lineAround(std::size_t offset, std::size_t floor, int depth) const
{
    if (depth < KeptSteps)
        if (const auto kept = m_firstSteps.find(offset); kept != m_firstSteps.end())
            return kept->second;
    constexpr std::size_t Before = 256, After = 512;
    const std::size_t windowStart = std::max(floor, offset > Before ? offset - Before : 0);
    const std::string window = m_file.read(windowStart, offset - windowStart + After);
    const std::size_t split = std::min(offset - windowStart, window.size());
    const std::size_t newline = split == 0 ? std::string::npos : window.rfind('\n', split - 1);
    Line line;
    if (newline != std::string::npos)
        line.start = windowStart + newline + 1;
    else if (windowStart == floor)
        line.start = floor;
    else
        line.start = m_file.lineStart(offset, floor);
    const std::size_t end = line.start >= windowStart ? window.find('\n', line.start - windowStart) : std::string::npos;
    line.text = end != std::string::npos ? window.substr(line.start - windowStart, end - (line.start - windowStart))
                                         : m_file.lineAt(line.start);
    if (depth < KeptSteps)
        m_firstSteps.emplace(offset, line);
    return line;
}

std::vector<std::string> SortedFile::linesWithKey(std::string_view key) const
{
    const std::string wanted = m_order == KeyOrder::Bytes ? std::string(key) : dictionaryKey(key);
    // lo and hi are always line starts; lo ends at the first line whose key is not below the wanted one.
    std::size_t lo = 0, hi = m_file.size();
    for (int depth = 0; lo < hi; ++depth) {
        const Line line = lineAround(lo + (hi - lo) / 2, lo, depth);
        if (compareKeys(keyOf(line.text, m_separator), wanted, m_order) < 0)
            lo = line.start + line.text.size() + 1;
        else
            hi = line.start;
    }
    std::vector<std::string> found;
    for (std::size_t start = lo; start < m_file.size();) {
        std::string line = m_file.lineAt(start);
        if (compareKeys(keyOf(line, m_separator), wanted, m_order) != 0)
            break;
        start += line.size() + 1;
        found.push_back(std::move(line));
    }
    return found;
}

} // namespace lexidot
