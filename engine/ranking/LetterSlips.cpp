#include "engine/ranking/LetterSlips.h"

#include <array>

namespace lexidot {

namespace {

// Printed by tools/ranking/learn_letter_slips from codespell's list of misspellings
// (a line per misspelling, its letters lined up with the word meant's):
// each letter's rate of being typed extra, per time it was typed, and of
// being left out, per time it was meant, beside the average letter's, in bits,
// from a to z.
// 30245 lines of dictionary.txt, leaving out the misspellings of common-misspellings.tab
constexpr std::array<double, 26> extraRarity = {
    -0.25, +0.61, +0.03, +0.50, -0.11, -0.84, +0.62, -0.82, -0.10, -0.28, -0.27, -0.23, -0.10,
    +0.13, +0.46, +0.34, +1.39, +0.08, +0.14, -0.29, +0.13, +0.74, -1.11, +1.29, +1.20, +0.60,
};
constexpr std::array<double, 26> missingRarity = {
    +0.03, +0.59, -0.23, +0.69, -0.08, +0.52, +0.43, -1.07, -0.37, +0.82, -0.24, -0.32, +0.61,
    -0.07, +0.76, +0.05, -0.47, -0.31, +0.26, -0.13, +0.13, +1.74, +0.00, +1.80, +1.08, +1.41,
};

double rarityIn(const std::array<double, 26>& table, QChar letter)
{
    const char16_t code = letter.unicode();
    return code >= u'a' && code <= u'z' ? table[std::size_t(code - u'a')] : 0.0;
}

} // namespace

double extraLetterRarity(QChar typed)
{
    return rarityIn(extraRarity, typed);
}

double missingLetterRarity(QChar meant)
{
    return rarityIn(missingRarity, meant);
}

} // namespace lexidot
