#include "engine/notes/SortedLines.h"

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

std::string_view lineAt(std::string_view text, std::size_t start)
{
    const std::size_t end = text.find('\n', start);
    return text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

std::string_view keyOf(std::string_view line, char separator)
{
    return line.substr(0, line.find(separator));
}

} // namespace

std::vector<std::string_view> linesWithKey(std::string_view text, std::string_view key, char separator, KeyOrder order)
{
    const std::string wanted = order == KeyOrder::Bytes ? std::string(key) : dictionaryKey(key);
    // lo and hi are always line starts; lo ends at the first line whose key is not below the wanted one.
    std::size_t lo = 0, hi = text.size();
    while (lo < hi) {
        const std::size_t mid = lo + (hi - lo) / 2;
        const std::size_t newline = mid == 0 ? std::string_view::npos : text.rfind('\n', mid - 1);
        const std::size_t start = newline == std::string_view::npos || newline < lo ? lo : newline + 1;
        const std::string_view line = lineAt(text, start);
        if (compareKeys(keyOf(line, separator), wanted, order) < 0)
            lo = start + line.size() + 1;
        else
            hi = start;
    }
    std::vector<std::string_view> found;
    for (std::size_t start = lo; start < text.size();) {
        const std::string_view line = lineAt(text, start);
        if (compareKeys(keyOf(line, separator), wanted, order) != 0)
            break;
        found.push_back(line);
        start += line.size() + 1;
    }
    return found;
}

} // namespace lexidot
