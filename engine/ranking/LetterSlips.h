#pragma once

#include <QChar>

namespace lexidot {

// How rarely each letter a to z is typed one too many or left out, beside
// the other letters: in bits, 0 for a letter slipped as often as the average
// letter, positive for one slipped less often ("x"), negative for one slipped
// more often ("h", as in "wich" for "which"). 0 for every other character.
double extraLetterRarity(QChar typed);
double missingLetterRarity(QChar meant);

} // namespace lexidot
