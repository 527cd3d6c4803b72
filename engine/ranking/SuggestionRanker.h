#pragma once

#include "engine/ranking/IrregularForms.h"
#include "engine/ranking/LetterToSound.h"
#include "engine/ranking/ListedPhrases.h"
#include "engine/ranking/NearWordIndex.h"
#include "engine/ranking/PronouncingLexicon.h"
#include "engine/ranking/SoundKeyIndex.h"
#include "engine/ranking/WordFrequency.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <future>
#include <string>
#include <vector>

namespace lexidot {

struct Candidate;
struct RankingWeights;

/// Where the data that ranks the suggestions is read from; each is optional,
/// and each default is where its Debian package puts it.
struct RankingDataDirs
{
    std::string sizeLevels = "/usr/share/dict/scowl";     // scowl's lists
    std::string wordCounts = "/usr/share/onboard/models"; // onboard-data's word counts
    // wordnet-base's irregular verb and noun forms; its index.verb beside verb.exc
    std::string irregularVerbs = "/usr/share/wordnet/verb.exc";
    std::string irregularPlurals = "/usr/share/wordnet/noun.exc";
    std::string phrases = "/usr/share/wordnet"; // wordnet-base's index of words and phrases
    std::string pronunciations = "/usr/share/festival/dicts/cmu/cmudict-0.4.out";  // festlex-cmu's lexicon
    std::string letterToSound = "/usr/share/festival/dicts/cmu/cmu_lts_rules.scm"; // and its letter-to-sound rules
};

/// Where a row stands before its score is weighed: the pinned tiers come
/// first, in this order, whatever the other signs say; then the rows the
/// ranking weighed; then the rows it left unranked.
enum class RowTier {
    MendedText,        // the whole text with a ';' or '`' made an apostrophe, when that is right ("didn;t")
    OnlyCaseDiffers,   // what was typed, with capitals the window took away ("paris": "Paris")
    LettersWrittenOut, // what was typed, with "oe" for "ö" and the like ("schoen": "schön")
    IrregularForm,     // the past or plural of the word typed with a regular ending ("maked": "made")
    Scored,            // weighed by its score
    Unranked,          // past the dictionary's rows that are ranked, in the dictionary's order
    LeavesMisspelt,    // mends one part of a compound that has another misspelt ("miss-alignement")
};

struct RankedWord
{
    QString word;
    RowTier tier = RowTier::Scored;
    // The lower, the likelier, within the row's tier: a pinned row's is its
    // edit cost, and an unranked row's counts for nothing.
    double score = 0;
};

/// Whether @p a comes before @p b: by tier, then by score except among unranked rows.
bool rankedBefore(const RankedWord& a, const RankedWord& b);

/// Puts the likeliest first; rows that neither comes before keep their order.
void sortRanked(std::vector<RankedWord>& words);

// Orders a dictionary's suggestions for one typed word so that the word meant
// comes first more often: how far the typed word is from each candidate, how
// common the candidate is, how alike they sound (and how a pronouncing
// dictionary says it, against what the typed letters sound like), and the
// dictionary's own order. It adds common words one slip away that the dictionary left out,
// the typed word with German letters for their written-out forms, the
// irregular past or plural of a word typed with a regular ending, the two words a
// missed space joined, the cheaper when they make a phrase WordNet lists
// ("infact": "in fact"), common words that sound alike, and those the
// pronouncing dictionary says as the typed letters sound; for a word whose
// candidates are all weak, it also looks wider: words that nearly sound
// alike, words with letters left out, common words farther than it looks
// for the others, and two words with the space left out and a slip in one
// ("ofcource": "of course").
// The size levels tell everyday words from rare ones; the word counts,
// finer, tell which of two everyday words is the likelier. Both are
// optional; without them the other signs still rank. What the ranking
// weighs, and with which weights, is RankingTuning.h's: the tuning program
// and the tests reach it there. GLOSSARY.md beside this file tells what its
// words (row, candidate, slip, tier, level...) mean.
class SuggestionRanker
{
public:
    using Acceptor = std::function<bool(const QString& word)>;

    /// Ranks with the tuned weights (RankingTuning.h).
    explicit SuggestionRanker(WordFrequency frequency = {}, WordFrequency counts = {}, IrregularForms verbs = {},
                              ListedPhrases phrases = {}, IrregularForms plurals = IrregularForms(Inflection::Plural),
                              std::string lexiconPath = {}, std::string letterRulesPath = {});
    /// The ranker for a dictionary of @p language ("en_US"), with what it
    /// finds of the ranking data in @p data; the "lexidot.ranking" logging
    /// category (RankingLog.h) tells what it read and what was missing.
    static SuggestionRanker load(const std::string& language, const RankingDataDirs& data = {});

    /// @p dictionaryOrder re-ordered, with the added words that @p accepts.
    /// @p typed is what the dictionary was asked.
    QStringList rank(const QString& typed, const QStringList& dictionaryOrder, const Acceptor& accepts) const;
    /// rank() with the tier and score of each word.
    std::vector<RankedWord> scoredRank(const QString& typed, const QStringList& dictionaryOrder,
                                       const Acceptor& accepts) const;
    std::vector<std::u16string> rank(const std::u16string& typed, const std::vector<std::u16string>& dictionaryOrder,
                                     const Acceptor& accepts) const;

    /// What a candidate of several words adds to its score: a word ranked
    /// alone that is spliced into a hyphenated compound takes it on.
    double multiWordCost() const;

    const WordFrequency& frequency() const { return m_frequency; }
    const WordFrequency& counts() const { return m_counts; }

private:
    // The tuning program weighs the candidates itself, many times over.
    friend class RankingTuning;

    class CandidateList;
    std::vector<Candidate> candidates(const QString& typed, const std::vector<QString>& dictionaryOrder,
                                      const Acceptor& accepts) const;
    // The dictionary rows and the words the ranking always adds.
    void addUsualCandidates(CandidateList& list, const std::vector<QString>& dictionaryOrder) const;
    // The words of the wider search, for when the usual ones are weak (RankingTuning::isWeak).
    void addWiderCandidates(CandidateList& list) const;
    Candidate describe(const QString& typedLowered, const QString& typedKey,
                       const std::vector<std::string>& typedReadings, const QString& word, int dictionaryRank) const;
    // The ways the typed letters may be said: by the spelling rules (SpokenSounds.h) and by the lexicon's
    // letter-to-sound rules, each once.
    std::vector<std::string> readingsOf(const std::string& typedLowered) const;
    // How far @p lowered is said from the nearest of @p typedReadings, or -1 when the lexicon does not say.
    double spokenApart(const std::vector<std::string>& typedReadings, const QString& lowered) const;
    // Each way the lexicon says @p lowered; none when it lacks a word of it.
    std::vector<std::string> pronunciationsOf(const QString& lowered) const;
    int rarityOf(const QString& lowered) const;
    int countRarityOf(const QString& lowered) const;
    // The level of the words the counts leave out as too rare: one past the rarest counted.
    int uncountedLevel() const { return m_counts.rarestLevel() + 1; }

    WordFrequency m_frequency;
    WordFrequency m_counts;
    IrregularForms m_verbs;
    IrregularForms m_plurals;
    ListedPhrases m_phrases;
    NearWordIndex m_nearWords;
    const RankingWeights* m_weights; // the tuned ones, which outlive every ranker
    std::shared_future<SoundKeyIndex> m_soundKeys;
    std::shared_future<PronouncingLexicon> m_lexicon;
    std::shared_future<LetterToSound> m_letterRules;
};

} // namespace lexidot
