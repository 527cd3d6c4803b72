#include "engine/ranking/CandidateSearch.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace lexidot {

namespace {

constexpr std::string_view letters = "abcdefghijklmnopqrstuvwxyz'";
constexpr std::string_view vowels = "aeiouy";

class Collector
{
public:
    Collector(const WordFrequency& words, int maxLevel) : m_words(words), m_maxLevel(maxLevel) {}

    void tryWord(const std::string& word)
    {
        const int level = m_words.level(word);
        if (level == WordFrequency::unknownLevel || level > m_maxLevel)
            return;
        if (std::find(m_found.begin(), m_found.end(), word) == m_found.end())
            m_found.push_back(word);
    }

    std::vector<std::string> found() && { return std::move(m_found); }

private:
    const WordFrequency& m_words;
    const int m_maxLevel;
    std::vector<std::string> m_found;
};

// The texts with the letter at @p i left out, and with it swapped with the next.
void collectDeletionAndSwap(const std::string& typed, std::size_t i, Collector& collector)
{
    std::string edit = typed;
    edit.erase(i, 1);
    collector.tryWord(edit);
    if (i + 1 < typed.size() && typed[i] != typed[i + 1]) {
        edit = typed;
        std::swap(edit[i], edit[i + 1]);
        collector.tryWord(edit);
    }
}

// The texts with each of @p choices in place of the letter at @p i.
void collectReplacements(const std::string& typed, std::size_t i, std::string_view choices, Collector& collector)
{
    std::string edit;
    for (const char choice : choices) {
        if (choice == typed[i])
            continue;
        edit = typed;
        edit[i] = choice;
        collector.tryWord(edit);
    }
}

void collectOneSlipAway(const std::string& typed, Collector& collector)
{
    for (std::size_t i = 0; i < typed.size(); ++i) {
        collectDeletionAndSwap(typed, i, collector);
        collectReplacements(typed, i, letters, collector);
    }
    std::string edit;
    for (std::size_t i = 0; i <= typed.size(); ++i) {
        for (const char letter : letters) {
            edit = typed;
            edit.insert(i, 1, letter);
            collector.tryWord(edit);
        }
    }
}

// The slips that the edit costs make cheap, after a first one: a letter left
// out, neighbours swapped, a letter doubled or undoubled, one vowel for
// another. Far fewer texts than every slip, which keeps two slips quick.
void collectCheapSlipAway(const std::string& typed, Collector& collector)
{
    std::string edit;
    for (std::size_t i = 0; i < typed.size(); ++i) {
        collectDeletionAndSwap(typed, i, collector);
        edit = typed;
        edit.insert(i, 1, typed[i]);
        collector.tryWord(edit);
        if (vowels.find(typed[i]) != std::string_view::npos)
            collectReplacements(typed, i, vowels, collector);
    }
}

// The texts one swap of neighbours or one doubling away from @p typed.
std::vector<std::string> commonFirstSlips(const std::string& typed)
{
    std::vector<std::string> slips;
    for (std::size_t i = 0; i < typed.size(); ++i) {
        if (i + 1 < typed.size() && typed[i] != typed[i + 1]) {
            slips.push_back(typed);
            std::swap(slips.back()[i], slips.back()[i + 1]);
        }
        if (i + 1 < typed.size() && typed[i] == typed[i + 1])
            slips.push_back(typed.substr(0, i) + typed.substr(i + 1));
        else if (std::uint8_t(typed[i]) < 0x80)
            slips.push_back(typed.substr(0, i + 1) + typed.substr(i));
    }
    return slips;
}

// Made-up texts are looked up only for words of up to this many bytes: no
// common word is longer, and past it the lookups, thousands a word, cost
// more than the rest of the ranking.
constexpr std::size_t maxSearchedSize = 30;

// Each slip changes the length by one at most: a text longer than every word
// by more than @p slips can reach none, and is not searched at all.
bool outOfReach(const std::string& typed, const WordFrequency& words, std::size_t slips)
{
    return words.empty() || typed.empty() || typed.size() > maxSearchedSize
           || typed.size() > words.longestWordSize() + slips;
}

// Not inside a letter of several bytes.
bool startsALetter(const std::string& text, std::size_t at)
{
    return (std::uint8_t(text[at]) & 0xc0) != 0x80;
}

// The words one slip from @p part, a part of a text split in two. Three
// letters are one slip from too many words to tell which was meant ("ing"
// from "king", "ring", "sing" and "wing"), so for them only neighbours
// swapped and a letter doubled or undoubled count ("yuo": "you", "rom":
// "room"); fewer count not at all.
std::vector<std::string> wordsOneSlipFromPart(const std::string& part, const WordFrequency& words, int maxLevel)
{
    constexpr std::size_t minSize = 3;
    constexpr std::size_t minSizeForEverySlip = 4;
    if (outOfReach(part, words, 1))
        return {};
    Collector collector(words, maxLevel);
    if (part.size() >= minSizeForEverySlip)
        collectOneSlipAway(part, collector);
    else if (part.size() >= minSize)
        for (const std::string& slip : commonFirstSlips(part))
            collector.tryWord(slip);
    return std::move(collector).found();
}

} // namespace

std::vector<std::string> wordsOneSlipAway(const std::string& typed, const WordFrequency& words, int maxLevel)
{
    if (outOfReach(typed, words, 1))
        return {};
    Collector collector(words, maxLevel);
    collectOneSlipAway(typed, collector);
    return std::move(collector).found();
}

std::vector<std::string> wordsTwoSlipsAway(const std::string& typed, const WordFrequency& words, int maxLevel,
                                           std::size_t maxLength)
{
    if (typed.size() > maxLength)
        return wordsOneSlipAway(typed, words, maxLevel);
    if (outOfReach(typed, words, 2))
        return {};
    Collector collector(words, maxLevel);
    collectOneSlipAway(typed, collector);
    for (const std::string& slip : commonFirstSlips(typed))
        collectCheapSlipAway(slip, collector);
    return std::move(collector).found();
}

std::vector<std::string> wordsSplitInTwo(const std::string& typed, const WordFrequency& words, int maxLevel)
{
    std::vector<std::string> splits;
    if (words.empty() || typed.size() < 2 || typed.size() > maxSearchedSize)
        return splits;
    const std::string_view text = typed;
    for (std::size_t at = 1; at < text.size(); ++at)
        if (startsALetter(typed, at) && words.isWithinLevel(text.substr(0, at), maxLevel)
            && words.isWithinLevel(text.substr(at), maxLevel))
            splits.push_back(typed.substr(0, at) + ' ' + typed.substr(at));
    return splits;
}

std::vector<std::string> wordsSplitInTwoWithASlip(const std::string& typed, const WordFrequency& words, int maxLevel)
{
    constexpr std::size_t minPartSize = 2;
    std::vector<std::string> splits;
    if (words.empty() || typed.size() > maxSearchedSize)
        return splits;
    for (std::size_t at = minPartSize; at + minPartSize <= typed.size(); ++at) {
        if (!startsALetter(typed, at))
            continue;
        const std::string first = typed.substr(0, at), second = typed.substr(at);
        const bool firstIsWord = words.isWithinLevel(first, maxLevel);
        const bool secondIsWord = words.isWithinLevel(second, maxLevel);
        if (firstIsWord && !secondIsWord)
            for (const std::string& word : wordsOneSlipFromPart(second, words, maxLevel))
                splits.push_back(first + ' ' + word);
        if (secondIsWord && !firstIsWord)
            for (const std::string& word : wordsOneSlipFromPart(first, words, maxLevel))
                splits.push_back(word + ' ' + second);
    }
    return splits;
}

std::vector<std::string> withOtherNegativePrefix(const std::string& typed)
{
    static constexpr std::string_view prefixes[] = {"dis", "non", "un", "in", "im", "il", "ir"};
    constexpr std::size_t minRest = 4;
    std::vector<std::string> words;
    const auto typedPrefix = std::find_if(std::begin(prefixes), std::end(prefixes),
                                          [&typed](std::string_view prefix) { return typed.starts_with(prefix); });
    if (typedPrefix == std::end(prefixes) || typed.size() < typedPrefix->size() + minRest)
        return words;
    const std::string_view rest = std::string_view(typed).substr(typedPrefix->size());
    for (const std::string_view prefix : prefixes)
        if (prefix != *typedPrefix)
            words.push_back(std::string(prefix) + std::string(rest));
    return words;
}

} // namespace lexidot
