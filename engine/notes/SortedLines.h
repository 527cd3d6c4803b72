#pragma once

#include "engine/notes/DataFile.h"

#include <string>
#include <string_view>
#include <vector>

namespace lexidot {

// How the lines of a sorted index file are ordered by their keys.
enum class KeyOrder {
    Bytes,      // byte by byte, as WordNet's index and exception files
    Dictionary, // blanks and ASCII letters and digits only, case folded ("sort -df"), as dictd's indexes
};

/// The lines of @p file, sorted by their keys in @p order, whose key (the
/// line up to the first @p separator) equals @p key in that order, found by
/// binary search. In Dictionary order "It's" and "its" are the same key.
std::vector<std::string> linesWithKey(const DataFile& file, std::string_view key, char separator, KeyOrder order);

} // namespace lexidot
