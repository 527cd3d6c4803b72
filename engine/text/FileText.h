#pragma once

#include <optional>
#include <string>

namespace lexidot {

/// The bytes of the file at @p path, or nothing when it cannot be opened:
/// the one way the engine reads a file, its ranking data as the user's
/// Aspell settings.
std::optional<std::string> readFile(const std::string& path);

} // namespace lexidot
