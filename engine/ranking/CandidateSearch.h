#pragma once

#include "engine/ranking/WordFrequency.h"

#include <string>
#include <vector>

namespace lexidot {

/// The words of @p words up to @p maxLevel that one slip away from @p typed
/// (a letter left out, added, changed, or two neighbours swapped), lowered
/// and each once, in the order found. Widens the dictionary's own
/// suggestions with common words it can miss. @p typed is lowered UTF-8; a
/// typed word of over 30 bytes is not searched.
std::vector<std::string> wordsOneSlipAway(const std::string& typed, const WordFrequency& words, int maxLevel);

/// Like wordsOneSlipAway, and also the words two slips away when the first is
/// two neighbours swapped, a letter doubled or a doubled one typed once, and
/// the second a cheap one of the same kinds, a letter left out or a vowel for
/// another ("tyhe" for "they", "ocurence" for "occurrence"). Words longer than @p maxLength get one slip
/// only, as the search grows with the square of the length.
std::vector<std::string> wordsTwoSlipsAway(const std::string& typed, const WordFrequency& words, int maxLevel,
                                           std::size_t maxLength = 20);

/// The ways @p typed splits into two words of @p words up to @p maxLevel,
/// each as the two words with a space between ("in fact" for "infact"):
/// the text of a writer who left the space out. @p typed is lowered UTF-8.
std::vector<std::string> wordsSplitInTwo(const std::string& typed, const WordFrequency& words, int maxLevel);

/// The ways @p typed splits into a word of @p words up to @p maxLevel and a
/// text one slip from another such word, each as the two words with a space
/// between ("of course" for "ofcource"): a missed space and a slip together.
/// A slipped text of three letters counts only with neighbours swapped or a
/// letter doubled or undoubled ("thankyuo"), a shorter one not at all; each
/// part has two letters or more. @p typed is lowered UTF-8.
std::vector<std::string> wordsSplitInTwoWithASlip(const std::string& typed, const WordFrequency& words, int maxLevel);

/// @p typed with its negative prefix ("un", "in", "im", "il", "ir", "dis",
/// "non") exchanged for each of the others, as a writer who knows the word
/// but not which of them it takes: "unpatient" gives "impatient" and the
/// rest. None when it has none, or fewer than four letters after it.
std::vector<std::string> withOtherNegativePrefix(const std::string& typed);

} // namespace lexidot
