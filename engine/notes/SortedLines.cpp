#include "engine/notes/SortedLines.h"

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

struct Line
{
    std::size_t start;
    std::string text;
};

// The line that holds @p offset, no earlier than @p floor: mostly from one
// read of the bytes around the offset, as index lines are short.
Line lineAround(const DataFile& file, std::size_t offset, std::size_t floor)
{
    constexpr std::size_t Before = 256, After = 512;
    const std::size_t windowStart = std::max(floor, offset > Before ? offset - Before : 0);
    const std::string window = file.read(windowStart, offset - windowStart + After);
    const std::size_t split = std::min(offset - windowStart, window.size());
    const std::size_t newline = split == 0 ? std::string::npos : window.rfind('\n', split - 1);
    std::size_t start = 0;
    if (newline != std::string::npos)
        start = windowStart + newline + 1;
    else if (windowStart == floor)
        start = floor;
    else
        start = file.lineStart(offset, floor);
    if (start >= windowStart) {
        const std::size_t end = window.find('\n', start - windowStart);
        if (end != std::string::npos)
            return {start, window.substr(start - windowStart, end - (start - windowStart))};
    }
    return {start, file.lineAt(start)};
}

} // namespace

std::vector<std::string> linesWithKey(const DataFile& file, std::string_view key, char separator, KeyOrder order)
{
    const std::string wanted = order == KeyOrder::Bytes ? std::string(key) : dictionaryKey(key);
    // lo and hi are always line starts; lo ends at the first line whose key is not below the wanted one.
    std::size_t lo = 0, hi = file.size();
    while (lo < hi) {
        const Line line = lineAround(file, lo + (hi - lo) / 2, lo);
        if (compareKeys(keyOf(line.text, separator), wanted, order) < 0)
            lo = line.start + line.text.size() + 1;
        else
            hi = line.start;
    }
    std::vector<std::string> found;
    for (std::size_t start = lo; start < file.size();) {
        std::string line = file.lineAt(start);
        if (compareKeys(keyOf(line, separator), wanted, order) != 0)
            break;
        start += line.size() + 1;
        found.push_back(std::move(line));
    }
    return found;
}

} // namespace lexidot
