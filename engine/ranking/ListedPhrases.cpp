/*
 * Opens WordNet's index files by part of speech, then answers whether a text of several words is
 * an entry in one of them by searching for its underscored key, stopping at the first file that
 * has it.
 */
#include "engine/ranking/ListedPhrases.h"

#include "engine/LanguageCode.h"
#include "engine/ranking/RankingLog.h"

#include <algorithm>

namespace lexidot {

ListedPhrases ListedPhrases::load(const std::string& language, const std::string& folder)
{
    ListedPhrases phrases;
    if (!isEnglish(language)) {
        qCDebug(rankingLog, "phrases for \"%s\": none, WordNet is English only", language.c_str());
        return phrases;
    }
    for (const char* part : {"noun", "verb", "adj", "adv"}) {
        SortedFile index(folder + "/index." + part, ' ', KeyOrder::Bytes);
        // A part whose file does not open is skipped, so the others still serve; with none open,
        // lists() is false for every phrase.
        if (index.isOpen())
            phrases.m_indexes.push_back(std::move(index));
    }
    qCDebug(rankingLog, "phrases for \"%s\": %zu of WordNet's index files in %s", language.c_str(),
            phrases.m_indexes.size(), folder.c_str());
    return phrases;
}

bool ListedPhrases::lists(std::string_view phrase) const
{
    // The index files hold single words too, so without this check a lone word would pass as a
    // phrase.
    if (phrase.find(' ') == std::string_view::npos)
        return false;
    // WordNet joins a phrase's words with underscores, and its keys have no blanks.
    std::string key(phrase);
    // "in fact" is looked up as "in_fact"; each blank gives one underscore, so a doubled blank
    // would make another key.
    std::replace(key.begin(), key.end(), ' ', '_');
    return std::any_of(m_indexes.begin(), m_indexes.end(),
                       [&key](const SortedFile& index) { return !index.linesWithKey(key).empty(); });
}

} // namespace lexidot
