#pragma once

#include "engine/text/DataFile.h"
#include "engine/text/SortedFile.h"
#include "engine/notes/Sense.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace lexidot {

// WordNet's database as Debian's wordnet-base installs it, read straight
// from its sorted index files and their data files: a lookup is a binary
// search in the index of each part of speech and one read in a data file.
class WordNet
{
public:
    static constexpr const char* defaultFolder = "/usr/share/wordnet";

    explicit WordNet(const std::string& folder = defaultFolder);

    /// Whether the index files could be read.
    bool isOpen() const;

    /// The first sense of @p word (lower case, any inflection: "ran", "geese")
    /// in the part of speech in which the word is most often used, as WordNet's
    /// sense-tagged counts tell; nothing when WordNet has no such word.
    std::optional<Sense> firstSense(std::string_view word) const;

    /// How many times the senses of @p word (its dictionary form) were found
    /// in WordNet's tagged texts, all parts of speech together; 0 for a word
    /// that it knows only in a rare sense or not at all.
    int taggedCount(std::string_view word) const;
    /// The same for its senses as a noun alone.
    int taggedNounCount(std::string_view word) const;

private:
    struct Part
    {
        SortedFile index;
        DataFile data;
        SortedFile exceptions;
    };
    struct Entry
    {
        int part = -1;
        int tagged = 0;
        int senses = 0;
        std::string firstOffset;
    };

    std::optional<Entry> bestEntry(std::string_view lemma) const;
    std::optional<Entry> entryIn(int part, std::string_view lemma) const;
    std::optional<Sense> senseOf(const Entry& entry) const;

    std::array<Part, 4> m_parts;
};

} // namespace lexidot
