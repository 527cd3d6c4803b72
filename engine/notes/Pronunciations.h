#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace lexidot {

// A pronunciation as a list of phonemes in the CMU lexicon's names, a
// vowel with its stress after it: "dh eh1 r" is ("dh" "eh1" "r").
using Phonemes = std::vector<std::string>;

// The pronunciations of the words that @p wanted accepts, read from the
// text of Festival's CMU lexicon (Debian's festlex-cmu):
// ("their" nil (((dh eh r) 1))). A word with several has them all.
/// @p text is whole lines of the lexicon; the pronunciations go @p into.
void readFestivalLexicon(std::string_view text, const std::function<bool(std::string_view word)>& wanted,
                         std::unordered_map<std::string, std::vector<Phonemes>>& into);

/// Whether @p phoneme is a vowel (its stress follows it: "eh1").
bool isVowel(std::string_view phoneme);

} // namespace lexidot
