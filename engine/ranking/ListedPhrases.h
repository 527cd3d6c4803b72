#pragma once

#include "engine/text/SortedFile.h"

#include <string>
#include <string_view>
#include <vector>

namespace lexidot {

// The phrases of two or more words that WordNet lists as one entry ("in
// fact", "a lot", "leap year"), so that a text typed without their space
// can be told from one that merely splits into two words ("adress": "a
// dress"). Looked up in WordNet's sorted index files (Debian's
// wordnet-base) when asked, so that loading reads none of them; optional.
// Like SortedFile, an object serves one thread at a time.
class ListedPhrases
{
public:
    /// The index files in @p folder, for an English @p language ("en", "en_GB", ...);
    /// none for any other language or when no file can be read.
    static ListedPhrases load(const std::string& language, const std::string& folder);

    /// Whether @p phrase, lowered, with its words split by single spaces, is
    /// listed; a single word never is.
    bool lists(std::string_view phrase) const;

    bool empty() const { return m_indexes.empty(); }

private:
    std::vector<SortedFile> m_indexes;
};

} // namespace lexidot
