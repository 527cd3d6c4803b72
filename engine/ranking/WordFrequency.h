#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lexidot {

// How common words are, as a level per word where lower is commoner: the
// size levels of the SCOWL word lists (10 for the most common English words,
// up to 95 for the rarest), or how far a word's count in a large collection
// of text falls below the commonest word's. Lookups are by the word's UTF-8
// text with ASCII letters lowered, so "Paris" and "paris" share one entry.
// An empty table knows no word; the ranking then goes without it.
class WordFrequency
{
public:
    static constexpr int unknownLevel = 0;
    static constexpr std::array<int, 10> sizeLevels{10, 20, 35, 40, 50, 55, 60, 70, 80, 95};
    // Level 70 would add a third more words, all uncommon, and a third more
    // load time, for the same order of suggestions.
    static constexpr int defaultMaxLevel = 60;

    /// The lists for @p language ("en_US", "en_GB", ...) from @p directory,
    /// up to @p maxLevel. Empty when the language has no lists or none can
    /// be read.
    static WordFrequency loadScowl(const std::string& language, int maxLevel, const std::string& directory);

    /// The word counts for @p language ("en_US", "de_DE"; "de" reads de_DE)
    /// from the file @p directory/<language>.lm, whose "\1-grams:" section
    /// has a line "<count> <word>" for each word. A word's level is 1 plus
    /// tenths of a power of ten below the commonest word: 1 for the
    /// commonest, 11 for a word a tenth as common, and so on. Words with
    /// letters beyond ASCII are stored lowered whole ("über" for "Über").
    /// Empty when there is no such file or it has no counts.
    static WordFrequency loadCounts(const std::string& language, const std::string& directory);

    /// Adds @p word at @p level; a word seen twice keeps its commoner level.
    void add(std::string_view word, int level);

    /// The word's level, or unknownLevel.
    int level(std::string_view word) const;
    /// Whether the word is known at @p maxLevel or a commoner level.
    bool isWithinLevel(std::string_view word, int maxLevel) const;

    bool empty() const { return m_count == 0; }
    std::size_t size() const { return m_count; }
    /// Calls @p visit(word, level) for each word, in no particular order.
    template <typename Visit>
    void forEachWord(Visit visit) const
    {
        for (std::size_t at = 0; at < m_entries.size();) {
            const auto size = std::uint8_t(m_entries[at]);
            visit(std::string_view(m_entries).substr(at + 2, size), int(std::uint8_t(m_entries[at + 1])));
            at += 2 + size;
        }
    }

    /// The length in bytes of the longest word known.
    std::size_t longestWordSize() const { return m_longestWordSize; }
    /// No known word has a higher level; unknownLevel for an empty table.
    int rarestLevel() const { return m_rarestLevel; }

private:
    // Open addressing over one text blob: each entry is its length, its
    // level and its bytes, and a slot holds the entry's offset plus one.
    // Far smaller and quicker to fill than a map of strings.
    std::size_t findSlot(std::string_view key, std::uint32_t hash) const;
    void grow();
    void reserve(std::size_t words, std::size_t bytes);

    std::string m_entries;
    std::vector<std::uint32_t> m_slots;
    // A bit per hash value, set for the words held: small enough to stay in
    // the processor's cache, it turns away most texts that are no word (the
    // ranking looks up thousands a word) before the far larger slots are read.
    std::vector<std::uint64_t> m_present;
    std::size_t m_count = 0;
    std::size_t m_longestWordSize = 0;
    int m_rarestLevel = unknownLevel;
};

/// @p word with its ASCII letters lowered; other bytes stay.
std::string asciiLowered(std::string_view word);

} // namespace lexidot
