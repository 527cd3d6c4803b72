#pragma once

#include <QString>

#include <vector>

namespace lexidot {

/// The other spellings of @p typed with "ae", "oe", "ue" and "ss" written as
/// the letters they stand for where a keyboard lacks them: "schoen" gives
/// "schön", "strasse" gives "straße". Every mix of the two ways is given,
/// for the first few such pairs only, so that a long word stays cheap.
std::vector<QString> withGermanLetters(const QString& typed);

} // namespace lexidot
