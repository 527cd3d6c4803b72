/*
 * Converts text between UTF-8 and wide strings, returning a new string.
 */
#pragma once

#include <string>
#include <string_view>

namespace lexidot::word::win {

std::wstring toWide(std::string_view utf8);
std::string toUtf8(std::wstring_view wide);

} // namespace lexidot::word::win
