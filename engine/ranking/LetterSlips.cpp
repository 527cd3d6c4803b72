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

// Printed by the same program, from the same lines less the quarter the
// benchmark holds out: each run of slips between two letters that match is a
// group; those of two or three letters on one side, seen ten times or more.
constexpr LetterGroupSlip groupSlips[] = {
    {u"fi", u"", 0.00},  {u"ta", u"", 0.75},   {u"", u"er", 1.06},  {u"it", u"", 1.09},   {u"", u"ti", 1.17},
    {u"y", u"ie", 1.26}, {u"", u"en", 1.30},   {u"at", u"", 1.40},  {u"ec", u"ne", 1.40}, {u"", u"at", 1.45},
    {u"en", u"", 1.55},  {u"", u"it", 1.60},   {u"on", u"", 1.78},  {u"", u"al", 1.78},   {u"", u"ci", 1.78},
    {u"er", u"", 1.84},  {u"ot", u"", 1.84},   {u"", u"ic", 1.84},  {u"et", u"", 1.98},   {u"", u"gh", 2.06},
    {u"", u"in", 2.06},  {u"co", u"on", 2.13}, {u"f", u"ph", 2.13}, {u"", u"ri", 2.13},   {u"in", u"", 2.22},
    {u"ed", u"", 2.30},  {u"ie", u"y", 2.30},  {u"", u"ta", 2.30},  {u"al", u"", 2.40},   {u"an", u"", 2.40},
    {u"ati", u"", 2.50}, {u"me", u"rm", 2.50}, {u"ne", u"", 2.50},  {u"", u"ent", 2.60},  {u"gh", u"", 2.72},
    {u"ti", u"", 2.72},  {u"", u"if", 2.72},   {u"ll", u"f", 2.84}, {u"e", u"is", 2.98},  {u"fi", u"c", 2.98},
    {u"il", u"", 2.98},  {u"", u"et", 2.98},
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

std::span<const LetterGroupSlip> letterGroupSlips()
{
    return groupSlips;
}

} // namespace lexidot
