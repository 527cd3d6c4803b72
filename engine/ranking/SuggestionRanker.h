#pragma once

#include "engine/ranking/EditCost.h"
#include "engine/ranking/IrregularVerbs.h"
#include "engine/ranking/NearWordIndex.h"
#include "engine/ranking/WordFrequency.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <string>
#include <vector>

namespace lexidot {

// How much each sign that a candidate is not the word meant weighs. A
// candidate's score is the sum; the lowest comes first.
struct RankingWeights
{
    EditCosts edit;
    double rarity = 0.1; // per step of size level, the unknown words one step past the rarest
    double countRarity = 0.0; // per power of ten a word's count falls below the commonest word's
    double rarityPastCommon = 0.0; // more per step past level 40, where words stop being everyday ones
    double dictionaryRank = 0.3; // times log2(1 + the dictionary's own rank, from 0)
    double notFromDictionary = 0.5; // a common word the dictionary did not offer
    double soundsApart = 0.3; // per step of difference between the sounds-like keys
    double soundsAlike = 0.0; // taken off when the keys are the same
    double unknownWord = 0.0; // a word the frequency lists do not have
    double multiWord = 0.5; // a candidate of several words
    double capitalised = 0.2; // a capital the typed word does not have
    double firstLetter = 0.5; // the first letter differs, and not by a swap of the first two
};

/// The weights that the tuning program under tools/ranking/ found best.
RankingWeights tunedWeights();

// What is known of one candidate before weighing it.
struct Candidate
{
    QString word; // as it is shown
    QString lowered;
    int dictionaryRank = -1; // -1 when the dictionary did not offer it
    int rarity = 0; // steps of size level; 0 without frequency data
    int countRarity = 0; // levels of the word counts; 0 without them
    int soundsApart = 0;
    bool soundsAlike = false;
    bool multiWord = false;
    bool capitalised = false;
    bool firstLetterDiffers = false;
    bool onlyCaseDiffers = false; // what was typed, with capitals the window took away
    bool lettersWrittenOut = false; // what was typed, with "ö" written "oe" and the like
    bool irregularPast = false; // the past of the verb that was typed with a regular ending
};

/// Where a row stands before its score is weighed: the pinned tiers come
/// first, in this order, whatever the other signs say; then the rows the
/// ranking weighed; then the rows it left unranked.
enum class RowTier
{
    MendedText, // the whole text with a ';' or '`' made an apostrophe, when that is right ("didn;t")
    OnlyCaseDiffers, // what was typed, with capitals the window took away ("paris": "Paris")
    LettersWrittenOut, // what was typed, with "oe" for "ö" and the like ("schoen": "schön")
    IrregularPast, // the past of the verb typed with a regular ending ("maked": "made")
    Scored, // weighed by its score
    Unranked, // past the dictionary's rows that are ranked, in the dictionary's order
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
// common the candidate is, how alike they sound, and the dictionary's own
// order. It adds common words one slip away that the dictionary left out,
// the typed word with German letters for their written-out forms, and the
// irregular past of a verb typed with a regular ending.
// The size levels tell everyday words from rare ones; the word counts,
// finer, tell which of two everyday words is the likelier. Both are
// optional; without them the other signs still rank.
class SuggestionRanker
{
public:
    using Acceptor = std::function<bool(const QString& word)>;

    explicit SuggestionRanker(WordFrequency frequency = {}, WordFrequency counts = {}, IrregularVerbs verbs = {},
                              const RankingWeights& weights = tunedWeights());

    /// @p dictionaryOrder re-ordered, with the added words that @p accepts.
    /// @p typed is what the dictionary was asked.
    QStringList rank(const QString& typed, const QStringList& dictionaryOrder, const Acceptor& accepts) const;
    /// rank() with the score of each word.
    std::vector<RankedWord> scoredRank(const QString& typed, const QStringList& dictionaryOrder,
                                       const Acceptor& accepts) const;
    std::vector<std::u16string> rank(const std::u16string& typed, const std::vector<std::u16string>& dictionaryOrder,
                                     const Acceptor& accepts) const;

    /// The candidates for @p typed, unweighed: the dictionary's first, in its order.
    std::vector<Candidate> candidates(const QString& typed, const std::vector<QString>& dictionaryOrder,
                                      const Acceptor& accepts) const;

    /// The candidates' words, best first; ties keep the candidates' order.
    static std::vector<QString> order(const QString& typed, const std::vector<Candidate>& candidates,
                                      const RankingWeights& weights);
    static std::vector<RankedWord> scoredOrder(const QString& typed, const std::vector<Candidate>& candidates,
                                               const RankingWeights& weights);

    /// The candidate's row: its tier and its score within the tier.
    static RankedWord scored(const QString& typedLowered, const Candidate& candidate, const RankingWeights& weights);
    /// The tier a candidate is pinned to, or RowTier::Scored.
    static RowTier tierOf(const Candidate& candidate);
    /// The score less the edit cost, which is the costly part to compute;
    /// nothing for a pinned candidate, which its edit cost alone orders.
    static double scoreBeyondEdits(const Candidate& candidate, const RankingWeights& weights);

    /// What a candidate of several words adds to its score: a word ranked
    /// alone that is spliced into a hyphenated compound takes it on.
    double multiWordCost() const { return m_weights.multiWord; }

    const WordFrequency& frequency() const { return m_frequency; }
    const WordFrequency& counts() const { return m_counts; }

private:
    Candidate describe(const QString& typedLowered, const QString& typedKey, const QString& word,
                       int dictionaryRank) const;
    int rarityOf(const QString& lowered) const;
    int countRarityOf(const QString& lowered) const;

    WordFrequency m_frequency;
    WordFrequency m_counts;
    IrregularVerbs m_verbs;
    NearWordIndex m_nearWords;
    RankingWeights m_weights;
};

} // namespace lexidot
