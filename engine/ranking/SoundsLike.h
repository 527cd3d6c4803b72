#pragma once

#include <QString>

namespace lexidot {

/// A rough key of how an English word sounds, so that "fone" and "phone", or
/// "nite" and "night", share one: letter groups that spell one sound map to
/// one code, vowels after the first letter and doubled codes drop out.
/// @p word is expected in lower case; other characters than a to z are
/// left out.
QString soundsLikeKey(const QString& word);

/// The plain edit distance between two texts (a letter or code added, left
/// out or changed): between two keys, how far apart two words sound.
int plainEditDistance(const QString& a, const QString& b);

} // namespace lexidot
