#pragma once

#include <QString>

#include <string>

namespace lexidot {

/// The About/Help window's line on the dictionary in use: "Dictionary: en_US",
/// and when the user's own language has none installed, which one that was:
/// "Dictionary: en_US (none installed for de_DE)".
QString dictionaryNote(const std::string& language, const std::string& missing);

} // namespace lexidot
