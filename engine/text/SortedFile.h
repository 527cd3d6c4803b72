#pragma once

#include "engine/text/DataFile.h"

#include <string>
#include <unordered_map>
#include <string_view>
#include <vector>

namespace lexidot {

// How the lines of a sorted index file are ordered by their keys.
enum class KeyOrder {
    Bytes,      // byte by byte, as WordNet's index and exception files
    Dictionary, // blanks and ASCII letters and digits only, case folded ("sort -df"), as dictd's indexes
};

// A sorted index file searched by binary search: WordNet's index and
// exception files, dictd's indexes. The lines that the search's first steps
// read are the same for every key, and are kept; the others are read anew.
class SortedFile
{
public:
    SortedFile() = default;
    /// The file at @p path, whose lines have their key before the first @p separator.
    SortedFile(const std::string& path, char separator, KeyOrder order);

    bool isOpen() const { return m_file.isOpen(); }

    /// The lines whose key equals @p key in the file's order; in Dictionary
    /// order "It's" and "its" are the same key.
    std::vector<std::string> linesWithKey(std::string_view key) const;

private:
    struct Line
    {
        std::size_t start = 0;
        std::string text;
    };
    Line lineAround(std::size_t offset, std::size_t floor, int depth) const;

    DataFile m_file;
    char m_separator = ' ';
    KeyOrder m_order = KeyOrder::Bytes;
    // The lines of the search's first steps by the offset they were read at; an object serves one thread.
    mutable std::unordered_map<std::size_t, Line> m_firstSteps;
};

} // namespace lexidot
