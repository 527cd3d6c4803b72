#pragma once

#include <QString>

#include <functional>

namespace lexidot {

/// @p text with each Cyrillic or Greek letter that looks like a Latin one
/// ("с" in "сontain") written as that Latin letter, in each word that has
/// other letters of the dictionary's alphabet (@p inAlphabet) and where the
/// look-alike is outside it while its Latin twin is inside. Text copied
/// from the web can hide such letters, and a reader cannot tell them apart.
QString withLatinLookAlikes(const QString& text, const std::function<bool(char32_t)>& inAlphabet);

} // namespace lexidot
