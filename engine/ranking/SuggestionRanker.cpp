#include "engine/ranking/SuggestionRanker.h"

#include "engine/LanguageCode.h"
#include "engine/ranking/CandidateSearch.h"
#include "engine/ranking/GermanLetters.h"
#include "engine/ranking/RankingLog.h"
#include "engine/ranking/RankingTuning.h"
#include "engine/ranking/SoundKeyIndex.h"
#include "engine/ranking/SoundsLike.h"
#include "engine/ranking/SpokenSounds.h"
#include "engine/text/Utf16Text.h"

#include <QSet>
#include <QStringList>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <cmath>
#include <numeric>

namespace lexidot {

namespace {

constexpr int unknownRarity = int(WordFrequency::sizeLevels.size());

// Added words are kept to the common ones: rarer ones are mostly noise.
constexpr int addedWordsMaxLevel = 50;

// Every common word two slips away is looked for only from this length: a
// shorter typed word has hundreds of words that close, and the dictionary
// finds the right one among its own.
constexpr std::size_t nearWordsMinSize = 5;

// A missed space is looked for between everyday words only: with rarer ones
// nearly every typed word splits somewhere ("hel lo").
constexpr int splitWordsMaxLevel = 35;

// The sound search and the wider search, for a word of this many bytes or
// more: a shorter one sounds like, or is a part of, too many words to tell
// the one meant.
constexpr std::size_t farSearchMinSize = 4;
// The words of a sounds-like key that are weighed, those spelt most like the
// typed word; a short key can have hundreds.
constexpr std::size_t soundKeyWordsLimit = 24;
// The words said like the typed letters sound that are weighed: the ones
// nearest in sound, with the same consonants and no more than three or so
// vowels mistaken (SpokenSounds.h).
constexpr double saidAlikeMaxApart = 1.4;
constexpr std::size_t saidAlikeWordsLimit = 8;
// Keys one code away are looked for from this many codes: a shorter key is
// one code from a large share of all words.
constexpr qsizetype soundKeyNearMinSize = 3;
// The most letters a writer leaves out of one word, in a syllable or two,
// and never more than half as many as were typed: a short word is part of
// hundreds of longer ones ("sing" of every "s…ing"), of which the words
// with the fewest letters left out are kept.
constexpr std::size_t lettersLeftOutMax = 5;
constexpr std::size_t lettersLeftOutWordsLimit = 32;
// The wider search looks for common words a slip farther than the usual
// one, and two from this many bytes, whose letters leave fewer words that far.
constexpr std::size_t twoSlipsFartherFromSize = 11;

std::size_t fartherSlips(std::size_t typedSize)
{
    return NearWordIndex::usualSlips(typedSize) + (typedSize >= twoSlipsFartherFromSize ? 2 : 1);
}

int rarityStep(int level)
{
    const auto& levels = WordFrequency::sizeLevels;
    return int(std::lower_bound(levels.begin(), levels.end(), level) - levels.begin());
}

// Whether the typed word starts with another letter, not counting its first
// two letters typed the wrong way round ("htis" for "this").
bool firstLetterDiffers(const QString& typed, const QString& word)
{
    if (typed.isEmpty() || word.isEmpty())
        return true;
    if (typed[0] == word[0])
        return false;
    return !(typed.size() > 1 && word.size() > 1 && typed[0] == word[1] && typed[1] == word[0]);
}

bool startsWithCapital(const QString& word)
{
    return !word.isEmpty() && word[0].isUpper();
}

// A phrase or compound is as rare as its rarest part, and a possessive as
// its word: the largest of @p rarity(part's level) over the parts.
template <typename Rarity>
int rarestPart(const QString& lowered, const WordFrequency& table, Rarity rarity)
{
    int rarest = 0;
    QString parts = lowered;
    parts.replace(u'-', u' ');
    for (QString part : parts.split(u' ', Qt::SkipEmptyParts)) {
        if (part.endsWith(QLatin1String("'s")))
            part.chop(2);
        rarest = std::max(rarest, rarity(table.level(part.toStdString())));
    }
    return rarest;
}

PronouncingLexicon loadLexicon(const std::string& path)
{
    PronouncingLexicon lexicon = PronouncingLexicon::load(path);
    if (!path.empty())
        qCDebug(rankingLog, "pronunciations: %zu entries in %s", lexicon.size(), path.c_str());
#ifdef __GLIBC__
    // Reading the lexicon's 5 MB left freed pages in this thread's own arena; give them back.
    malloc_trim(0);
#endif
    return lexicon;
}

LetterToSound loadLetterRules(const std::string& path)
{
    LetterToSound rules = LetterToSound::load(path);
    if (!path.empty())
        qCDebug(rankingLog, "letter-to-sound rules: %s in %s", rules.empty() ? "none" : "read", path.c_str());
    return rules;
}

// Worked out once, for every ranker.
const RankingWeights& tunedWeightsOnce()
{
    static const RankingWeights weights = tunedWeights();
    return weights;
}

} // namespace

SuggestionRanker::SuggestionRanker(WordFrequency frequency, WordFrequency counts, IrregularForms verbs,
                                   ListedPhrases phrases, IrregularForms plurals, std::string lexiconPath,
                                   std::string letterRulesPath)
    : m_frequency(std::move(frequency)), m_counts(std::move(counts)), m_verbs(std::move(verbs)),
      m_plurals(std::move(plurals)), m_phrases(std::move(phrases)), m_nearWords(m_frequency, addedWordsMaxLevel),
      m_weights(&tunedWeightsOnce()),
      // Off the caller's thread, so that loading waits for none of it; the
      // first misspelling of four bytes or more waits for what is left. The
      // copy of the table is a few megabytes for a moment, against a ranker
      // that moves.
      m_soundKeys(
          std::async(std::launch::async, [words = m_frequency] { return SoundKeyIndex(words, addedWordsMaxLevel); })),
      m_lexicon(std::async(std::launch::async, loadLexicon, std::move(lexiconPath))),
      m_letterRules(std::async(std::launch::async, loadLetterRules, std::move(letterRulesPath)))
{
}

SuggestionRanker SuggestionRanker::load(const std::string& language, const RankingDataDirs& data)
{
    // One after the other, so that the ranking's log tells of them in this order.
    WordFrequency sizeLevels = WordFrequency::loadScowl(language, WordFrequency::defaultMaxLevel, data.sizeLevels);
    WordFrequency counts = WordFrequency::loadCounts(language, data.wordCounts);
    IrregularForms verbs = IrregularForms::load(language, Inflection::Past, data.irregularVerbs);
    IrregularForms plurals = IrregularForms::load(language, Inflection::Plural, data.irregularPlurals);
    ListedPhrases phrases = ListedPhrases::load(language, data.phrases);
    // The lexicon and its rules are English; read off the caller's thread, as the sound keys are built.
    const bool english = isEnglish(language);
    return SuggestionRanker(std::move(sizeLevels), std::move(counts), std::move(verbs), std::move(phrases),
                            std::move(plurals), english ? data.pronunciations : std::string(),
                            english ? data.letterToSound : std::string());
}

double SuggestionRanker::multiWordCost() const
{
    return m_weights->multiWord;
}

int SuggestionRanker::rarityOf(const QString& lowered) const
{
    if (m_frequency.empty())
        return 0;
    return rarestPart(lowered, m_frequency, [](int level) {
        return level == WordFrequency::unknownLevel ? unknownRarity : rarityStep(level);
    });
}

int SuggestionRanker::countRarityOf(const QString& lowered) const
{
    if (m_counts.empty())
        return 0;
    const int uncounted = uncountedLevel();
    return rarestPart(lowered, m_counts,
                      [uncounted](int level) { return level == WordFrequency::unknownLevel ? uncounted : level; });
}

Candidate SuggestionRanker::describe(const QString& typedLowered, const QString& typedKey,
                                     const std::vector<std::string>& typedReadings, const QString& word,
                                     int dictionaryRank) const
{
    Candidate candidate;
    candidate.word = word;
    candidate.lowered = word.toLower();
    candidate.dictionaryRank = dictionaryRank;
    candidate.rarity = rarityOf(candidate.lowered);
    candidate.countRarity = countRarityOf(candidate.lowered);
    candidate.soundsApart = plainEditDistance(typedKey, soundsLikeKey(candidate.lowered));
    candidate.spokenApart = spokenApart(typedReadings, candidate.lowered);
    candidate.multiWord = word.contains(u' ') || word.contains(u'-');
    const bool twoWords = candidate.lowered.count(u' ') == 1;
    candidate.missedSpace = twoWords && QString(candidate.lowered).remove(u' ') == typedLowered;
    candidate.listedPhrase = candidate.missedSpace && m_phrases.lists(candidate.lowered.toStdString());
    if (twoWords && !m_counts.empty())
        candidate.splitCommonness = uncountedLevel() - candidate.countRarity;
    candidate.capitalised = startsWithCapital(word) && !startsWithCapital(typedLowered);
    candidate.firstLetterDiffers = firstLetterDiffers(typedLowered, candidate.lowered);
    candidate.soundsAlike = candidate.soundsApart == 0;
    candidate.onlyCaseDiffers = candidate.lowered == typedLowered;
    return candidate;
}

std::vector<std::string> SuggestionRanker::readingsOf(const std::string& typedLowered) const
{
    std::vector<std::string> readings{soundsOfSpelling(typedLowered)};
    // The learnt rules say most words better, the spelling rules a few that
    // English spelling seldom has ("nollij" for "knowledge").
    if (const std::string learnt = m_letterRules.get().soundsOf(typedLowered);
        !learnt.empty() && learnt != readings.front())
        readings.push_back(learnt);
    return readings;
}

double SuggestionRanker::spokenApart(const std::vector<std::string>& typedReadings, const QString& lowered) const
{
    double nearest = -1;
    const std::vector<std::string> saidAs = pronunciationsOf(lowered);
    for (const std::string& typedSounds : typedReadings)
        for (const std::string& sounds : saidAs)
            if (!typedSounds.empty()) {
                const double apart = soundsDistance(typedSounds, sounds);
                nearest = nearest < 0 ? apart : std::min(nearest, apart);
            }
    return nearest;
}

std::vector<std::string> SuggestionRanker::pronunciationsOf(const QString& lowered) const
{
    const PronouncingLexicon& lexicon = m_lexicon.get();
    const QStringList parts = QString(lowered).replace(u'-', u' ').split(u' ', Qt::SkipEmptyParts);
    if (lexicon.size() == 0 || parts.isEmpty())
        return {};
    if (parts.size() == 1) {
        const std::vector<std::string_view> ways = lexicon.soundsOf(parts.front().toStdString());
        return {ways.begin(), ways.end()};
    }
    // Words run together are said one after the other, each as the lexicon
    // says it first; a hyphen is not said.
    std::string together;
    for (const QString& part : parts) {
        const std::vector<std::string_view> ways = lexicon.soundsOf(part.toStdString());
        if (ways.empty())
            return {};
        together += ways.front();
    }
    return {together};
}

// The candidates found so far, each word once: a word more than one source
// offers keeps the first one's.
class SuggestionRanker::CandidateList
{
public:
    CandidateList(const SuggestionRanker& ranker, const QString& typed, const Acceptor& accepts)
        : m_ranker(ranker), m_accepts(accepts), m_typedLowered(typed.toLower()),
          m_typedKey(soundsLikeKey(m_typedLowered)), m_typedReadings(ranker.readingsOf(m_typedLowered.toStdString()))
    {
    }

    void addDictionaryRow(const QString& word)
    {
        m_found.push_back(m_ranker.describe(m_typedLowered, m_typedKey, m_typedReadings, word, int(m_found.size())));
    }

    /// Adds @p key, lowered, as the dictionary accepts it: as it is or with a capital first letter.
    void add(const std::string& key, CandidateSource source)
    {
        QString word = QString::fromStdString(key);
        if (word.contains(u' ')) {
            const QStringList parts = word.split(u' ');
            if (!std::all_of(parts.begin(), parts.end(), m_accepts))
                return;
        } else if (!m_accepts(word)) {
            word[0] = word[0].toUpper();
            if (!m_accepts(word))
                return;
        }
        if (isOffered(word))
            return;
        m_found.push_back(m_ranker.describe(m_typedLowered, m_typedKey, m_typedReadings, word, -1));
        m_found.back().source = source;
    }

    /// Marks the candidates from @p first on that are another form of a
    /// word the candidates have in lower case, and so would take one of the
    /// few rows shown from a word of their own: a name ("Hazel") or a word in
    /// a title's form ("Left") beside the everyday word, and a possessive
    /// beside the plural it sounds as ("album's" beside "albums"), and two
    /// words joined by a hyphen beside the same two with a space ("beauty-full"
    /// beside "beauty full").
    void markTwins(std::size_t first)
    {
        QSet<QString> lowerCase;
        for (const Candidate& candidate : m_found)
            if (candidate.word == candidate.lowered)
                lowerCase.insert(candidate.word);
        for (std::size_t i = first; i < m_found.size(); ++i) {
            Candidate& candidate = m_found[i];
            candidate.capitalTwin = candidate.word != candidate.lowered && lowerCase.contains(candidate.lowered);
            candidate.possessiveTwin = candidate.lowered.endsWith(QLatin1String("'s"))
                                       && lowerCase.contains(candidate.lowered.chopped(2) + u's');
            candidate.hyphenTwin =
                candidate.lowered.contains(u'-') && lowerCase.contains(QString(candidate.lowered).replace(u'-', u' '));
        }
    }

    const QString& typedLowered() const { return m_typedLowered; }
    const QString& typedKey() const { return m_typedKey; }
    const std::vector<std::string>& typedReadings() const { return m_typedReadings; }
    const Acceptor& accepts() const { return m_accepts; }
    std::vector<Candidate>& found() { return m_found; }

private:
    bool isOffered(const QString& word) const
    {
        return std::any_of(m_found.begin(), m_found.end(), [&](const Candidate& c) { return c.word == word; });
    }

    const SuggestionRanker& m_ranker;
    const Acceptor& m_accepts;
    const QString m_typedLowered;
    const QString m_typedKey;
    const std::vector<std::string> m_typedReadings; // how the typed letters may be said (readingsOf)
    std::vector<Candidate> m_found;
};

void SuggestionRanker::addUsualCandidates(CandidateList& list, const std::vector<QString>& dictionaryOrder) const
{
    const QString& typedLowered = list.typedLowered();
    for (const QString& word : dictionaryOrder)
        list.addDictionaryRow(word);
    const std::vector<QString> germanSpellings = withGermanLetters(typedLowered);
    for (const QString& spelling : germanSpellings)
        list.add(spelling.toStdString(), CandidateSource::GermanLetters);
    const QStringList irregularForms = m_verbs.formsFor(typedLowered)
                                       + m_verbs.unchangedPastsFor(typedLowered, list.accepts())
                                       + m_plurals.formsFor(typedLowered);
    for (const QString& form : irregularForms)
        list.add(form.toStdString(), CandidateSource::IrregularForm);
    const std::string typedUtf8 = typedLowered.toStdString();
    for (const std::string& key : wordsTwoSlipsAway(typedUtf8, m_frequency, addedWordsMaxLevel))
        list.add(key, CandidateSource::NearWords);
    if (typedUtf8.size() >= nearWordsMinSize)
        for (const std::string& key : m_nearWords.wordsNear(typedUtf8))
            list.add(key, CandidateSource::NearWords);
    for (const std::string& split : wordsSplitInTwo(typedUtf8, m_frequency, splitWordsMaxLevel))
        list.add(split, CandidateSource::MissedSpace);
    QStringList otherPrefixes;
    for (const std::string& word : withOtherNegativePrefix(typedUtf8)) {
        otherPrefixes << QString::fromStdString(word);
        list.add(word, CandidateSource::OtherPrefix);
    }
    // A word spelt as it sounds can be a slip or two from others ("brite":
    // "brute", "bride") and still be meant for the one it sounds like.
    if (typedUtf8.size() >= farSearchMinSize)
        for (const std::string& key : m_soundKeys.get().wordsWithKey(list.typedKey(), typedLowered, soundKeyWordsLimit))
            list.add(key, CandidateSource::SoundKey);
    // Said as typed, a word spelt by ear may keep no letter group of its word's
    // spelling, nor its sounds-like key ("tuff" for "tough", "laff" for "laugh").
    const auto isCommon = [this](std::string_view word) { return m_frequency.isWithinLevel(word, addedWordsMaxLevel); };
    if (typedUtf8.size() >= farSearchMinSize)
        for (const std::string& sounds : list.typedReadings())
            for (const std::string_view word :
                 m_lexicon.get().wordsSaidLike(sounds, saidAlikeMaxApart, saidAlikeWordsLimit, isCommon))
                list.add(std::string(word), CandidateSource::SaidAlike);
    for (Candidate& candidate : list.found()) {
        candidate.lettersWrittenOut =
            std::find(germanSpellings.begin(), germanSpellings.end(), candidate.lowered) != germanSpellings.end();
        // Not the form's capitalised twin ("Left" for "lefted").
        candidate.irregularForm = irregularForms.contains(candidate.word);
        candidate.otherPrefix = otherPrefixes.contains(candidate.lowered);
    }
    list.markTwins(0);
}

void SuggestionRanker::addWiderCandidates(CandidateList& list) const
{
    const std::string typedUtf8 = list.typedLowered().toStdString();
    if (typedUtf8.size() < farSearchMinSize)
        return;
    const std::size_t usual = list.found().size();
    if (list.typedKey().size() >= soundKeyNearMinSize)
        for (const std::string& key :
             m_soundKeys.get().wordsWithKeyNear(list.typedKey(), list.typedLowered(), soundKeyWordsLimit))
            list.add(key, CandidateSource::SoundKeyNear);
    // A weak speller's word is often farther than the usual search goes.
    if (typedUtf8.size() >= nearWordsMinSize)
        for (const std::string& key : m_nearWords.wordsNear(typedUtf8, fartherSlips(typedUtf8.size())))
            list.add(key, CandidateSource::FartherWords);
    const std::size_t leftOut = std::min(lettersLeftOutMax, typedUtf8.size() / 2);
    for (const std::string& key : m_nearWords.wordsWithLettersLeftOut(typedUtf8, leftOut, lettersLeftOutWordsLimit))
        list.add(key, CandidateSource::LettersLeftOut);
    for (const std::string& split : wordsSplitInTwoWithASlip(typedUtf8, m_frequency, splitWordsMaxLevel))
        list.add(split, CandidateSource::SlippedSplit);
    list.markTwins(usual);
}

std::vector<Candidate> SuggestionRanker::candidates(const QString& typed, const std::vector<QString>& dictionaryOrder,
                                                    const Acceptor& accepts) const
{
    CandidateList list(*this, typed, accepts);
    addUsualCandidates(list, dictionaryOrder);
    addWiderCandidates(list);
    return std::move(list.found());
}

std::vector<Candidate> RankingTuning::candidates(const SuggestionRanker& ranker, const QString& typed,
                                                 const std::vector<QString>& dictionaryOrder,
                                                 const SuggestionRanker::Acceptor& accepts)
{
    return ranker.candidates(typed, dictionaryOrder, accepts);
}

RowTier RankingTuning::tierOf(const Candidate& candidate)
{
    // The window lowers what is typed, so "paris" was most likely typed as
    // "Paris": that comes first whatever the other signs say.
    if (candidate.onlyCaseDiffers)
        return RowTier::OnlyCaseDiffers;
    // Likewise "schoen" was most likely typed for "schön" on a keyboard without it,
    // and "maked" for "made" by a writer who gave the verb the ending most verbs take.
    if (candidate.lettersWrittenOut)
        return RowTier::LettersWrittenOut;
    if (candidate.irregularForm)
        return RowTier::IrregularForm;
    return RowTier::Scored;
}

bool isWiderSearch(CandidateSource source)
{
    return source == CandidateSource::SoundKeyNear || source == CandidateSource::LettersLeftOut
           || source == CandidateSource::SlippedSplit || source == CandidateSource::FartherWords;
}

double RankingTuning::editCostOf(const QString& typedLowered, const Candidate& candidate, const EditCosts& costs)
{
    if (candidate.missedSpace)
        return 0.0;
    // A slipped split costs its slip: the typed text against its two words
    // joined. Any other row, a split the dictionary offered among them,
    // costs its edit cost.
    double cost = candidate.source == CandidateSource::SlippedSplit
                      ? editCost(typedLowered, QString(candidate.lowered).remove(u' '), costs)
                      : editCost(typedLowered, candidate.lowered, costs);
    if (candidate.otherPrefix)
        cost = std::min(cost, costs.negativePrefix);
    if (candidate.spokenApart >= 0)
        cost = std::min(cost, costs.spokenLike + costs.spokenApart * candidate.spokenApart);
    return cost;
}

RankedWord RankingTuning::scored(const QString& typedLowered, const Candidate& candidate, const RankingWeights& weights)
{
    return {candidate.word, tierOf(candidate),
            editCostOf(typedLowered, candidate, weights.edit) + scoreBeyondEdits(candidate, weights)};
}

bool RankingTuning::isWeak(const std::vector<RankedWord>& rows, const RankingWeights& weights)
{
    return std::none_of(rows.begin(), rows.end(), [&weights](const RankedWord& row) {
        return row.tier < RowTier::Scored || (row.tier == RowTier::Scored && row.score < weights.weakBest);
    });
}

double RankingTuning::scoreBeyondEdits(const Candidate& candidate, const RankingWeights& weights)
{
    if (tierOf(candidate) != RowTier::Scored)
        return 0;
    double score = weights.rarity * candidate.rarity;
    score += weights.rarityPastCommon * std::max(0, candidate.rarity - rarityStep(40));
    // A count level is a tenth of a power of ten.
    score += weights.countRarity * candidate.countRarity / 10.0;
    if (candidate.dictionaryRank >= 0)
        score += weights.dictionaryRank * std::log2(1.0 + candidate.dictionaryRank);
    else
        score += weights.notFromDictionary;
    score += weights.soundsApart * candidate.soundsApart;
    score -= weights.soundsAlike * candidate.soundsAlike;
    score += weights.unknownWord * (candidate.rarity == unknownRarity);
    if (candidate.missedSpace || candidate.source == CandidateSource::SlippedSplit)
        score += weights.missedSpace - weights.commonSplit * candidate.splitCommonness / 10.0
                 - weights.listedPhrase * candidate.listedPhrase;
    else
        score += weights.multiWord * candidate.multiWord;
    score += weights.widerSearch * isWiderSearch(candidate.source);
    score += weights.capitalised * candidate.capitalised;
    score += weights.capitalTwin * candidate.capitalTwin;
    score += weights.possessiveTwin * candidate.possessiveTwin;
    score += weights.hyphenTwin * candidate.hyphenTwin;
    score += weights.firstLetter * candidate.firstLetterDiffers;
    return score;
}

bool rankedBefore(const RankedWord& a, const RankedWord& b)
{
    if (a.tier != b.tier)
        return a.tier < b.tier;
    return a.tier != RowTier::Unranked && a.score < b.score;
}

void sortRanked(std::vector<RankedWord>& words)
{
    std::stable_sort(words.begin(), words.end(), rankedBefore);
}

std::vector<RankedWord> RankingTuning::scoredOrder(const QString& typed, const std::vector<Candidate>& candidates,
                                                   const RankingWeights& weights)
{
    const QString typedLowered = typed.toLower();
    std::vector<RankedWord> ranked;
    for (const Candidate& candidate : candidates)
        if (!isWiderSearch(candidate.source))
            ranked.push_back(scored(typedLowered, candidate, weights));
    if (isWeak(ranked, weights))
        for (const Candidate& candidate : candidates)
            if (isWiderSearch(candidate.source))
                ranked.push_back(scored(typedLowered, candidate, weights));
    sortRanked(ranked);
    return ranked;
}

std::vector<QString> RankingTuning::order(const QString& typed, const std::vector<Candidate>& candidates,
                                          const RankingWeights& weights)
{
    std::vector<QString> words;
    for (const RankedWord& ranked : scoredOrder(typed, candidates, weights))
        words.push_back(ranked.word);
    return words;
}

std::vector<RankedWord> SuggestionRanker::scoredRank(const QString& typed, const QStringList& dictionaryOrder,
                                                     const Acceptor& accepts) const
{
    // As RankingTuning::scoredOrder weighs all candidates, with the wider
    // search made only when it is asked.
    CandidateList list(*this, typed, accepts);
    addUsualCandidates(list, std::vector<QString>(dictionaryOrder.begin(), dictionaryOrder.end()));
    std::vector<RankedWord> ranked;
    for (const Candidate& candidate : list.found())
        ranked.push_back(RankingTuning::scored(list.typedLowered(), candidate, *m_weights));
    if (RankingTuning::isWeak(ranked, *m_weights)) {
        const std::size_t usual = list.found().size();
        addWiderCandidates(list);
        for (std::size_t i = usual; i < list.found().size(); ++i)
            ranked.push_back(RankingTuning::scored(list.typedLowered(), list.found()[i], *m_weights));
    }
    sortRanked(ranked);
    return ranked;
}

QStringList SuggestionRanker::rank(const QString& typed, const QStringList& dictionaryOrder,
                                   const Acceptor& accepts) const
{
    QStringList words;
    for (const RankedWord& ranked : scoredRank(typed, dictionaryOrder, accepts))
        words.append(ranked.word);
    return words;
}

std::vector<std::u16string> SuggestionRanker::rank(const std::u16string& typed,
                                                   const std::vector<std::u16string>& dictionaryOrder,
                                                   const Acceptor& accepts) const
{
    QStringList offered;
    for (const std::u16string& word : dictionaryOrder)
        offered.append(fromUtf16(word));
    std::vector<std::u16string> ranked;
    for (const RankedWord& row : scoredRank(fromUtf16(typed), offered, accepts))
        ranked.push_back(toUtf16(row.word));
    return ranked;
}

} // namespace lexidot
