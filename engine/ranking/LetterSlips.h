#pragma once

#include <QChar>
#include <QStringView>

#include <span>

namespace lexidot {

// How rarely each letter a to z is typed one too many or left out, beside
// the other letters: in bits, 0 for a letter slipped as often as the average
// letter, positive for one slipped less often ("x"), negative for one slipped
// more often ("h", as in "wich" for "which"). 0 for every other character.
double extraLetterRarity(QChar typed);
double missingLetterRarity(QChar meant);

// A group of letters typed for another, or typed extra or left out, as
// writers slip them most: a syllable left out ("" for "ti"), a spelling of
// a sound for another ("f" for "ph").
struct LetterGroupSlip
{
    QStringView typed, meant;
    double rarerBits; // log2 of how many times rarer than the commonest group it is
};

/// The commonest groups, commonest first.
std::span<const LetterGroupSlip> letterGroupSlips();

} // namespace lexidot
