#pragma once

#include "engine/notes/DictZip.h"
#include "engine/text/SortedFile.h"
#include "engine/notes/Sense.h"

#include <optional>
#include <string>
#include <string_view>

namespace lexidot {

// The GNU Collaborative International Dictionary of English as Debian's
// dict-gcide installs it for dictd: a sorted index and a dictzip file,
// read entry by entry. It has the common words WordNet leaves out:
// pronouns, determiners, prepositions, some contractions.
class Gcide
{
public:
    static constexpr const char* defaultFolder = "/usr/share/dictd";

    explicit Gcide(const std::string& folder = defaultFolder);

    bool isOpen() const;

    /// The first sense of the first entry headed @p word (any case) that is
    /// neither obsolete nor only a pointer to another entry.
    std::optional<Sense> firstSense(std::string_view word) const;

    /// The sense that one entry's text gives, when it is headed @p word.
    static std::optional<Sense> senseOfEntry(std::string_view entry, std::string_view word);

private:
    SortedFile m_index;
    DictZip m_dictionary;
};

/// Whether @p partOfSpeech names a closed word class (pronoun, article,
/// preposition, conjunction), which WordNet leaves out.
bool isFunctionWordPart(std::string_view partOfSpeech);

} // namespace lexidot
