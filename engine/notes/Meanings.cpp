/*
 * Finds one sense for a word by trying the whole word in both dictionaries first, and its parts as
 * a contraction only after that. A sense found for the whole word wins. When there is none, the
 * split decides between the meaning of the possessive's noun and the expanded words.
 */
#include "engine/notes/Meanings.h"

#include "engine/notes/Contraction.h"

namespace lexidot {

Meanings::Meanings(const std::string& wordNetFolder, const std::string& gcideFolder)
    : m_wordNet(wordNetFolder), m_gcide(gcideFolder)
{
}

std::optional<Sense> Meanings::dictionarySense(std::string_view word) const
{
    // GCIDE is asked first but wins at once only with a function word's part of speech; its other
    // senses wait as the fallback for words WordNet lacks.
    const std::optional<Sense> gcideSense = m_gcide.firstSense(word);
    if (gcideSense && isFunctionWordPart(gcideSense->partOfSpeech))
        return gcideSense;
    if (std::optional<Sense> wordNetSense = m_wordNet.firstSense(word))
        return wordNetSense;
    return gcideSense;
}

bool Meanings::isContractionOfIs(std::string_view word) const
{
    const std::optional<Contraction> contraction = splitContraction(word);
    if (!contraction || contraction->ending != "'s")
        return false;
    // The common case first, from WordNet alone: a noun it often meets ("dog's").
    if (m_wordNet.taggedNounCount(contraction->base) > 0)
        return false;
    // GCIDE is read only when the base has no tagged noun count; a base it lacks leaves the word a
    // possessive.
    const std::optional<Sense> base = m_gcide.firstSense(contraction->base);
    return base && (isFunctionWordPart(base->partOfSpeech) || base->partOfSpeech == "adverb");
}

std::optional<Sense> Meanings::senseOf(std::string_view word) const
{
    if (word.empty())
        return std::nullopt;
    if (std::optional<Sense> sense = dictionarySense(word))
        return sense;
    const std::optional<Contraction> contraction = splitContraction(word);
    if (!contraction)
        return std::nullopt;
    // A possessive means what its noun means.
    if (contraction->ending == "'s" && !isContractionOfIs(word))
        return dictionarySense(contraction->base);
    return Sense{"contraction", contraction->expanded};
}

} // namespace lexidot
