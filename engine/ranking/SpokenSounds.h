#pragma once

#include <string>
#include <string_view>

namespace lexidot {

// A word's sounds as one character each: what a pronouncing dictionary says
// of a word, and a guess at what a writer who spells by ear meant by the
// letters typed. Comparing the two finds "fuchsia" for "fewsha" and
// "physique" for "fizeek", whose letters are far apart.

/// The character of one phoneme in the CMU lexicon's names ("sh", "iy"; a
/// stress digit after it is left out), or '\0' for a name it does not know.
char soundOfPhoneme(std::string_view phoneme);

/// How @p lowered would most likely be said, by the rules English spelling
/// mostly keeps ("ph" as "f", "ee" as in "see", a final "e" silent...).
/// Characters other than a to z are left out.
std::string soundsOfSpelling(std::string_view lowered);

/// @p sounds without their vowels: words said alike but for a vowel or two
/// share them.
std::string consonantsOf(std::string_view sounds);

/// How far apart two words sound: a weighted edit distance over their
/// sounds, in which one vowel for another, a vowel left out and a consonant
/// for its voiced twin ("s" and "z") are cheaper than other slips, since a
/// writer who spells by ear hears them least; the vowel of an unstressed
/// syllable ("a" of "about"), for another or left out, is cheaper still.
double soundsDistance(std::string_view a, std::string_view b);

} // namespace lexidot
