#pragma once

#include "engine/ranking/EditCost.h"
#include "engine/ranking/SuggestionRanker.h"

#include <QString>

#include <vector>

// The inside of the suggestion ranking, for the program that tunes its
// weights (tools/ranking/tune_suggestion_ranker) and for the tests: the
// candidates as the ranking describes them, and how it weighs them. The
// engine needs only SuggestionRanker.h.
namespace lexidot {

// How much each sign that a candidate is not the word meant weighs. A
// candidate's score is the sum; the lowest comes first.
struct RankingWeights
{
    EditCosts edit;
    double rarity = 0.1;            // per step of size level, the unknown words one step past the rarest
    double countRarity = 0.0;       // per power of ten a word's count falls below the commonest word's
    double rarityPastCommon = 0.0;  // more per step past level 40, where words stop being everyday ones
    double dictionaryRank = 0.3;    // times log2(1 + the dictionary's own rank, from 0)
    double notFromDictionary = 0.5; // a common word the dictionary did not offer
    double soundsApart = 0.3;       // per step of difference between the sounds-like keys
    double soundsAlike = 0.0;       // taken off when the keys are the same
    double unknownWord = 0.0;       // a word the frequency lists do not have
    double multiWord = 0.5;         // a candidate of several words
    double capitalised = 0.2;       // a capital the typed word does not have
    double capitalTwin = 0.0;       // a word with capitals that is also a candidate without them
    double possessiveTwin = 0.0;    // a possessive whose plural is a candidate too
    double hyphenTwin = 0.0;        // words joined by a hyphen that are a candidate with a space too
    double firstLetter = 0.5;       // the first letter differs, and not by a swap of the first two
    // A text that is two words with the space between them left out
    // ("infact") is weighed as that one slip, in place of its edit cost and
    // of what a candidate of several words costs; with a slip in one of the
    // words as well ("ofcource"), that slip's edit cost is added.
    double missedSpace = 1.0;
    double listedPhrase = 0.0; // taken off a missed space whose two words are a phrase WordNet lists
    // Taken off a missed space per power of ten the rarer of its words
    // stands above the words too rare to count: a text splits by chance into
    // rarer words ("content ended") far more often than into two of the
    // commonest ("in the").
    double commonSplit = 0.0;
    // The wider search (CandidateSource::SoundKeyNear, LettersLeftOut,
    // FartherWords, SlippedSplit) is asked only when no usual candidate
    // scores below this: it brings in words far from the typed one, which
    // would push the right one down on easy slips.
    double weakBest = 2.0;
    double widerSearch = 0.5; // a word only the wider search found
};

/// The weights that the tuning program (tools/ranking/tune_suggestion_ranker) found best: TunedWeights.cpp.
RankingWeights tunedWeights();

// Where a candidate came from: the first source that offered it.
enum class CandidateSource {
    Dictionary,     // one of the dictionary rows
    GermanLetters,  // the typed word with German letters for their written-out forms
    IrregularForm,  // the irregular past or plural of a word typed with a regular ending
    NearWords,      // a common word a slip or two away (CandidateSearch.h, NearWordIndex.h)
    MissedSpace,    // the typed text as two common words (wordsSplitInTwo)
    SlippedSplit,   // wider search: the typed text as two common words, one with a slip (wordsSplitInTwoWithASlip)
    OtherPrefix,    // the typed word with another negative prefix (withOtherNegativePrefix)
    SoundKey,       // a common word with the typed word's sounds-like key (SoundKeyIndex.h)
    SaidAlike,      // a common word said as the typed letters sound (PronouncingLexicon::wordsSaidLike)
    LettersLeftOut, // wider search: a common word the typed one is with letters left out (NearWordIndex.h)
    SoundKeyNear,   // wider search: a common word whose sounds-like key is one code from the typed word's
    FartherWords,   // wider search: a common word a slip or two farther than NearWords go (NearWordIndex.h)
};

/// Whether only the wider search, asked when the usual candidates are weak, offers candidates from @p source.
bool isWiderSearch(CandidateSource source);

// What is known of one candidate before weighing it.
struct Candidate
{
    QString word; // as it is shown
    CandidateSource source = CandidateSource::Dictionary;
    QString lowered;
    int dictionaryRank = -1; // -1 when the dictionary did not offer it
    int rarity = 0;          // steps of size level; 0 without frequency data
    int countRarity = 0;     // levels of the word counts; 0 without them
    int soundsApart = 0;
    bool soundsAlike = false;
    // How far the pronouncing dictionary says the word from what the typed
    // letters sound like (SpokenSounds.h); -1 when it does not say.
    double spokenApart = -1;
    bool multiWord = false;
    bool missedSpace = false;  // the typed text with one space put in
    bool otherPrefix = false;  // the typed word with another negative prefix ("impatient" for "unpatient")
    bool listedPhrase = false; // a missed space whose two words are a phrase WordNet lists ("in fact")
    // Two words': the count levels the rarer stands above the words too rare
    // to count; 0 without the counts, which leave it in doubt.
    int splitCommonness = 0;
    bool capitalised = false;
    bool capitalTwin = false;    // with capitals, and the same word in lower case is a candidate too ("Hazel", "kW")
    bool possessiveTwin = false; // a possessive, and its plural is a candidate too ("album's", "albums")
    bool hyphenTwin = false;     // joined by a hyphen, and the same words with a space are a candidate too
    bool firstLetterDiffers = false;
    bool onlyCaseDiffers = false;   // what was typed, with capitals the window took away
    bool lettersWrittenOut = false; // what was typed, with "ö" written "oe" and the like
    bool irregularForm = false;     // the past or plural of the word that was typed with a regular ending
};

/// How the ranking describes and weighs candidates, step by step, so that
/// the tuning program can collect each misspelling's candidates once and
/// weigh them again for every trial of the weights.
class RankingTuning
{
public:
    /// The candidates for @p typed, unweighed: the dictionary's first, in its
    /// order, and those of the wider search last, whether or not they would
    /// be asked for: scoredOrder() leaves them out when the rest are not weak.
    static std::vector<Candidate> candidates(const SuggestionRanker& ranker, const QString& typed,
                                             const std::vector<QString>& dictionaryOrder,
                                             const SuggestionRanker::Acceptor& accepts);

    /// The candidates' words, best first; ties keep the candidates' order.
    static std::vector<QString> order(const QString& typed, const std::vector<Candidate>& candidates,
                                      const RankingWeights& weights);
    static std::vector<RankedWord> scoredOrder(const QString& typed, const std::vector<Candidate>& candidates,
                                               const RankingWeights& weights);

    /// The candidate's row: its tier and its score within the tier.
    static RankedWord scored(const QString& typedLowered, const Candidate& candidate, const RankingWeights& weights);
    /// What the slips from the typed word to the candidate cost: a missed
    /// space is weighed apart (RankingWeights::missedSpace), so costs nothing
    /// here, and a slipped split costs its slip.
    static double editCostOf(const QString& typedLowered, const Candidate& candidate, const EditCosts& costs);
    /// Whether the usual candidates, scored as @p rows, leave the word meant
    /// in doubt, so that the wider search is asked: none is pinned, and none
    /// scores below RankingWeights::weakBest.
    static bool isWeak(const std::vector<RankedWord>& rows, const RankingWeights& weights);
    /// The tier a candidate is pinned to, or RowTier::Scored.
    static RowTier tierOf(const Candidate& candidate);
    /// The score less the edit cost, which is the costly part to compute;
    /// nothing for a pinned candidate, which its edit cost alone orders.
    static double scoreBeyondEdits(const Candidate& candidate, const RankingWeights& weights);
};

} // namespace lexidot
