#pragma once

#include "engine/notes/Gcide.h"
#include "engine/notes/Sense.h"
#include "engine/notes/WordNet.h"

#include <optional>
#include <string>
#include <string_view>

namespace lexidot {

// A word's first sense from the dictionaries together: WordNet, and GCIDE
// for the function words WordNet leaves out or knows only in a rare sense
// ("it" as information technology); then the contractions by their endings.
class Meanings
{
public:
    Meanings(const std::string& wordNetFolder, const std::string& gcideFolder);

    /// The first sense of @p word, lower case with a straight apostrophe.
    std::optional<Sense> senseOf(std::string_view word) const;

    /// Whether @p word ends in "'s" that stands for "is" ("it's", "who's",
    /// "there's"), not for a possessive ("dog's", "chew's"): a possessive is
    /// a noun's, so the word before it is a pronoun or an adverb, and no noun
    /// of common use.
    bool isContractionOfIs(std::string_view word) const;

private:
    std::optional<Sense> dictionarySense(std::string_view word) const;

    WordNet m_wordNet;
    Gcide m_gcide;
};

} // namespace lexidot
