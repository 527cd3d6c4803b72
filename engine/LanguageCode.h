#pragma once

#include <string_view>

namespace lexidot {

/// Whether @p language ("en", "en_GB", "en-variant_1", ...) is an English
/// dictionary's: the English-only ranking data is read for these alone.
inline bool isEnglish(std::string_view language)
{
    return language.starts_with("en");
}

} // namespace lexidot
