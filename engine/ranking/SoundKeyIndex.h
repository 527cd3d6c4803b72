#pragma once

#include "engine/ranking/WordFrequency.h"

#include <QString>

#include <cstdint>
#include <string>
#include <vector>

namespace lexidot {

// The common words of a frequency table by their sounds-like key
// (SoundsLike.h), so that a word spelt by its sound ("bycicle", "resturant")
// finds the words that sound alike however far apart their letters are.
class SoundKeyIndex
{
public:
    SoundKeyIndex() = default;
    /// The words of @p words up to @p maxLevel; the one place that works out
    /// each word's key, some tens of milliseconds for the common words.
    SoundKeyIndex(const WordFrequency& words, int maxLevel);

    /// The words whose key is @p key, at most @p limit of them: those spelt
    /// most like @p typed first (the fewest letters apart), the commonest
    /// first among equals.
    std::vector<std::string> wordsWithKey(const QString& key, const QString& typed, std::size_t limit) const;
    /// The words whose key is one code away from @p key (one left out, put
    /// in or changed), in the same order and as many: a sound spelt so far
    /// off that the keys differ too ("sykology", "psychology").
    std::vector<std::string> wordsWithKeyNear(const QString& key, const QString& typed, std::size_t limit) const;

    std::size_t size() const { return m_entries.size(); }

private:
    struct Entry
    {
        std::uint32_t keyHash;
        std::uint32_t textStart;
        std::uint8_t size;
        std::uint8_t level;
    };
    // The entries whose key is @p key, each word's key checked against it.
    template <typename Visit>
    void forEachWithKey(const QString& key, Visit visit) const;

    std::vector<Entry> m_entries; // by key hash, then level
    std::string m_text;           // the words, one after the other
    QString m_codes;              // every code a key has, each once
};

} // namespace lexidot
