#pragma once

#include "engine/ranking/WordFrequency.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lexidot {

// The common words of a frequency table, grouped by first letter and length,
// so that every word within two or three slips of a typed one can be found
// by comparing it with the few hundred words that could be that close,
// rather than by making up every text that many slips away (tens of
// thousands and more).
class NearWordIndex
{
public:
    static constexpr std::size_t maxWordSize = 30; // bytes; longer words are left out
    static constexpr std::size_t maxSlips = 5;

    NearWordIndex() = default;
    /// The words of @p words up to @p maxLevel.
    NearWordIndex(const WordFrequency& words, int maxLevel);

    /// The words at most usualSlips() (a letter added, left out or changed,
    /// or two neighbours swapped) from @p typed that start with its first or
    /// second letter, in no particular order. @p typed is lowered UTF-8;
    /// slips count bytes.
    std::vector<std::string> wordsNear(std::string_view typed) const;
    /// The same, at most @p slips away, up to maxSlips.
    std::vector<std::string> wordsNear(std::string_view typed, std::size_t slips) const;
    /// Two slips, three for a typed word of nine bytes or more: a longer
    /// word has fewer words that close to it.
    static std::size_t usualSlips(std::size_t typedSize);

    /// The words that are @p typed with two to @p maxLeftOut letters put in
    /// anywhere but before its first letter or after its last: what a writer
    /// who left out a syllable or a group of letters typed ("beging" for
    /// "beginning", "extions" for "extensions"). The words with fewer letters
    /// left out come first, and at most @p limit are found.
    std::vector<std::string> wordsWithLettersLeftOut(std::string_view typed, std::size_t maxLeftOut,
                                                     std::size_t limit) const;

    bool empty() const { return m_text.empty(); }

private:
    static std::size_t bucketOf(std::uint8_t first, std::size_t size) { return first * (maxWordSize + 1) + size; }
    // Calls @p visit(word, its letters) for each word of the bucket.
    template <typename Visit>
    void forEachInBucket(std::uint8_t first, std::size_t size, Visit visit) const;
    void appendBucket(std::uint8_t first, std::size_t size, std::string_view typed, std::uint32_t typedLetters,
                      std::size_t slips, std::vector<std::string>& found) const;

    std::string m_text;                            // the words, bucket after bucket, with no separators
    std::vector<std::uint32_t> m_letters;          // each word's letters as a set, in the same order
    std::vector<std::uint32_t> m_bucketStarts;     // each bucket's first word
    std::vector<std::uint32_t> m_bucketTextStarts; // and that word's first byte in m_text
};

} // namespace lexidot
