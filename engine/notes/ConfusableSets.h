#pragma once

#include "engine/notes/Pronunciations.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace lexidot {

// Sets of common words that writers confuse because they sound alike:
// homophones, words of one pronunciation ("their", "there"), and near
// pairs, words one or two letters apart whose pronunciations differ in one
// close sound ("lose" and "loose", "affect" and "effect"). Sounds are close
// when they are a fricative and its voiced twin (s z, f v, th dh, sh zh),
// two vowels that are both unstressed (but for the r of "er"), or two vowels before an r that most
// speakers say alike there: those of "merry", "Mary" and "marry" (eh ey
// ae), of "mirror" and "nearer" (ih iy), of "tour" and "poor" (uh uw).
class ConfusableSets
{
public:
    ConfusableSets() = default;

    /// The sets among @p pronounced, each word with its pronunciations.
    static ConfusableSets build(const std::unordered_map<std::string, std::vector<Phonemes>>& pronounced);

    /// The words often confused with @p word, in alphabetical order; empty for a word in no set.
    std::vector<std::string> othersOf(std::string_view word) const;

    std::size_t homophoneGroups() const { return m_homophoneGroups; }
    std::size_t nearPairs() const { return m_nearPairs; }
    std::size_t words() const { return m_others.size(); }

private:
    void link(const std::string& a, const std::string& b);

    std::unordered_map<std::string, std::vector<std::string>> m_others;
    std::size_t m_homophoneGroups = 0;
    std::size_t m_nearPairs = 0;
};

/// How many letters one must add, drop or change to turn @p a into @p b, apostrophes left out.
int letterDistance(std::string_view a, std::string_view b);

/// Whether two phonemes are close enough to be heard as one (see ConfusableSets); @p nextA
/// and @p nextB are the phonemes after them, empty at the word's end.
bool closeSounds(std::string_view a, std::string_view b, std::string_view nextA, std::string_view nextB);

} // namespace lexidot
