#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace lexidot {

// The ranking data's files are at most a megabyte each (onboard-data's word
// counts are the largest); a file far beyond that is no such file.
constexpr std::size_t maxDataFileBytes = std::size_t(64) << 20;

/// The bytes of the file at @p path, or nothing when it is missing, is no
/// regular file (a FIFO, a device: read through RegularFile, which neither
/// blocks nor reads without end) or holds more than @p maxBytes: the one way
/// the engine reads a file, its ranking data as the user's Aspell settings.
std::optional<std::string> readFile(const std::string& path, std::size_t maxBytes = maxDataFileBytes);

} // namespace lexidot
