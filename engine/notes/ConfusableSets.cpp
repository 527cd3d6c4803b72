/*
 * Links words that sound alike by sorting keys instead of comparing each word with every other.
 * build writes a pronunciation as a string of one character per phoneme, once whole and once more
 * for each confusable sound with that sound hidden; forEachRun then sorts the keys and hands over
 * runs of equal ones. Words in a whole-key run are linked as homophones, while pairs in a
 * hidden-sound run must also pass closeSounds and letterDistance. The keys of one build share one
 * PhonemeCodes, because codes depend on the order in which phonemes turn up.
 */
#include "engine/notes/ConfusableSets.h"

#include <algorithm>
#include <array>
#include <set>
#include <utility>

namespace lexidot {

namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 4> voicedTwins = {{
    {"s", "z"},
    {"f", "v"},
    {"th", "dh"},
    {"sh", "zh"},
}};

// Takes the stress digit off a vowel, so that "ah0" and "ah1" both give "ah". The result is a view
// into the argument's text and must not outlive it.
std::string_view withoutStress(std::string_view phoneme)
{
    if (isVowel(phoneme) && !phoneme.empty() && phoneme.back() >= '0' && phoneme.back() <= '9')
        phoneme.remove_suffix(1);
    return phoneme;
}

// Each phoneme (stress left out) as one character, so that the keys of
// short pronunciations fit in a string without a heap block of their own.
class PhonemeCodes
{
public:
    char codeOf(std::string_view phoneme)
    {
        // The size is read before the insertion, so new phonemes are coded 1, 2, 3 and so on, and
        // a known one keeps its code. Fewer than 127 distinct phonemes may occur, or a code would
        // equal Wildcard.
        const auto [at, added] = m_codes.try_emplace(std::string(withoutStress(phoneme)), char(m_codes.size() + 1));
        return at->second;
    }

    // The pronunciation as one string, with @p hidden (when in range) written as a wildcard.
    std::string keyOf(const Phonemes& phonemes, std::size_t hidden = std::size_t(-1))
    {
        std::string key;
        // With l, uw, z and s coded 1 to 4, "lose" is 1 2 3 and "loose" 1 2 4; hiding the last
        // sound gives both the key 1 2 Wildcard.
        for (std::size_t at = 0; at < phonemes.size(); ++at)
            key += at == hidden ? Wildcard : codeOf(phonemes[at]);
        return key;
    }

    static constexpr char Wildcard = '\x7f';

private:
    std::unordered_map<std::string, char> m_codes;
};

// One word in one of its pronunciations. Both pointers lead into the map given to build, so they
// hold only while that map is left unchanged.
struct Spoken
{
    const std::string* word;
    const Phonemes* phonemes;
};

std::string_view phonemeAfter(const Phonemes& phonemes, std::size_t at)
{
    return at + 1 < phonemes.size() ? std::string_view(phonemes[at + 1]) : std::string_view();
}

} // namespace

int letterDistance(std::string_view a, std::string_view b)
{
    std::string left, right;
    std::copy_if(a.begin(), a.end(), std::back_inserter(left), [](char c) { return c != '\''; });
    std::copy_if(b.begin(), b.end(), std::back_inserter(right), [](char c) { return c != '\''; });
    // Two rows of the edit-distance table are enough: previous[j] is the cost of turning the
    // letters of left taken so far into the first j of right. "they're" is compared as "theyre"
    // and is 2 from "their": y becomes i and the last e goes.
    std::vector<int> previous(right.size() + 1), current(right.size() + 1);
    for (std::size_t j = 0; j <= right.size(); ++j)
        previous[j] = int(j);
    for (std::size_t i = 1; i <= left.size(); ++i) {
        current[0] = int(i);
        for (std::size_t j = 1; j <= right.size(); ++j)
            current[j] = std::min(
                {previous[j] + 1, current[j - 1] + 1, previous[j - 1] + (left[i - 1] == right[j - 1] ? 0 : 1)});
        std::swap(previous, current);
    }
    // The swap has left the last finished row in previous; with left empty it is still the
    // starting row, which is the length of right.
    return previous[right.size()];
}

bool closeSounds(std::string_view a, std::string_view b, std::string_view nextA, std::string_view nextB)
{
    for (const auto& [voiceless, voiced] : voicedTwins)
        if ((a == voiceless && b == voiced) || (a == voiced && b == voiceless))
            return true;
    if (!isVowel(a) || !isVowel(b))
        return false;
    // An unstressed vowel, but not the one that is an r ("employer" is not "employee").
    if (a.ends_with('0') && b.ends_with('0') && !a.starts_with("er") && !b.starts_with("er"))
        return true;
    if (nextA != "r" || nextB != "r")
        return false;
    // The blanks around each name make the search match whole names, and both vowels must be in
    // one set: "eh1" and "ae1" before r are close, "eh1" and "iy1" are not.
    for (const std::string_view merged :
         {std::string_view(" eh ey ae "), std::string_view(" ih iy "), std::string_view(" uh uw ")})
        if (merged.find(" " + std::string(withoutStress(a)) + " ") != std::string_view::npos
            && merged.find(" " + std::string(withoutStress(b)) + " ") != std::string_view::npos)
            return true;
    return false;
}

void ConfusableSets::link(const std::string& a, const std::string& b)
{
    // Each word is entered in the other's list, so a lookup works from either side. Lists stay
    // sorted and free of duplicates, which upper_bound needs and othersOf passes on.
    for (const auto& [word, other] : {std::pair(&a, &b), std::pair(&b, &a)}) {
        std::vector<std::string>& others = m_others[*word];
        if (std::find(others.begin(), others.end(), *other) == others.end())
            others.insert(std::upper_bound(others.begin(), others.end(), *other), *other);
    }
}

namespace {

// Whether a sound has any close sound to be confused with: a vowel, or a fricative with a voiced twin.
bool mayBeConfused(std::string_view phoneme)
{
    // Must admit whatever closeSounds can accept: build makes no hidden-sound key for a phoneme
    // refused here, so its pairs would be lost.
    if (isVowel(phoneme))
        return true;
    for (const auto& [voiceless, voiced] : voicedTwins)
        if (phoneme == voiceless || phoneme == voiced)
            return true;
    return false;
}

template <typename Entry, typename Visit>
void forEachRun(std::vector<std::pair<std::string, Entry>>& entries, Visit visit)
{
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Each run starts where the last one ended. Sorted keys a a b c c give visits to the first two
    // and the last two entries; b stands alone and is skipped.
    for (std::size_t start = 0, end = 0; start < entries.size(); start = end) {
        while (end < entries.size() && entries[end].first == entries[start].first)
            ++end;
        if (end - start > 1)
            visit(entries.begin() + std::ptrdiff_t(start), entries.begin() + std::ptrdiff_t(end));
    }
}

} // namespace

ConfusableSets ConfusableSets::build(const std::unordered_map<std::string, std::vector<Phonemes>>& pronounced)
{
    ConfusableSets sets;
    PhonemeCodes codes;
    // Sorted lists rather than maps of lists: the keys of short pronunciations need no heap blocks.
    std::vector<std::pair<std::string, const std::string*>> sameSound;
    std::vector<std::pair<std::string, Spoken>> oneSoundApart;
    for (const auto& [word, pronunciations] : pronounced)
        for (const Phonemes& phonemes : pronunciations) {
            sameSound.emplace_back(codes.keyOf(phonemes), &word);
            for (std::size_t at = 0; at < phonemes.size(); ++at)
                if (mayBeConfused(phonemes[at]))
                    oneSoundApart.emplace_back(codes.keyOf(phonemes, at), Spoken{&word, &phonemes});
        }
    forEachRun(sameSound, [&sets](auto first, auto last) {
        std::vector<const std::string*> group;
        // A word whose pronunciations differ in stress alone has the same key twice. Comparing
        // pointers finds such repeats, since each word is a single key of the map.
        for (auto entry = first; entry != last; ++entry)
            if (std::find(group.begin(), group.end(), entry->second) == group.end())
                group.push_back(entry->second);
        if (group.size() < 2)
            return;
        ++sets.m_homophoneGroups;
        for (std::size_t i = 0; i < group.size(); ++i)
            for (std::size_t j = i + 1; j < group.size(); ++j)
                sets.link(*group[i], *group[j]);
    });
    std::set<std::pair<std::string, std::string>> nearPairs;
    forEachRun(oneSoundApart, [&sets, &nearPairs](auto first, auto last) {
        // Equal keys have Wildcard at the same place and the same length, so the first entry's
        // position is a valid index into the phonemes of the whole run.
        const std::size_t hidden = first->first.find(PhonemeCodes::Wildcard);
        for (auto i = first; i != last; ++i)
            for (auto j = i + 1; j != last; ++j) {
                const Spoken& a = i->second;
                const Spoken& b = j->second;
                if (*a.word == *b.word)
                    continue;
                const std::string_view soundA = (*a.phonemes)[hidden], soundB = (*b.phonemes)[hidden];
                // Sounds equal but for stress make the two homophones, which the first pass has
                // linked already.
                if (withoutStress(soundA) == withoutStress(soundB)
                    || !closeSounds(soundA, soundB, phonemeAfter(*a.phonemes, hidden),
                                    phonemeAfter(*b.phonemes, hidden))
                    || letterDistance(*a.word, *b.word) > 2)
                    continue;
                // Put in a fixed order so that a pair met again, through another pronunciation or
                // with its words swapped, is counted once.
                const auto pair = std::minmax(*a.word, *b.word);
                if (nearPairs.insert({pair.first, pair.second}).second)
                    sets.link(*a.word, *b.word);
            }
    });
    sets.m_nearPairs = nearPairs.size();
    return sets;
}

std::vector<std::string> ConfusableSets::othersOf(std::string_view word) const
{
    const auto found = m_others.find(std::string(word));
    return found == m_others.end() ? std::vector<std::string>() : found->second;
}

} // namespace lexidot
