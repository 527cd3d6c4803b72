#pragma once

#include "engine/notes/ConfusableSets.h"

#include <functional>
#include <string>
#include <string_view>

namespace lexidot {

// Where the confusable sets' data lies: scowl's word lists and Festival's CMU lexicon.
struct ConfusableData
{
    std::string scowlFolder = "/usr/share/dict/scowl";
    std::string lexiconPath = "/usr/share/festival/dicts/cmu/cmudict-0.4.out";
    // Common words are those of scowl's size levels up to this one: its "medium" list.
    int maxLevel = 35;
};

/// The confusable sets among the common words of @p data. A word in "'s"
/// counts only when it is made of a word of the smallest list and
/// @p isContraction says it is a contraction ("it's"), not a possessive ("dog's"). The lexicon has no apostrophes: a
/// contraction sounds as the word before it with its ending's sound ("they're" is "they" and r), or as the lexicon has
/// it run together ("dont"). Reads files with plain POSIX calls only, so that it may run on a thread of its own. Empty
/// sets when the data is missing.
ConfusableSets loadConfusableSets(const ConfusableData& data,
                                  const std::function<bool(std::string_view word)>& isContraction);

} // namespace lexidot
