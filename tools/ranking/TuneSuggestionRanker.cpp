// Finds the weights of the suggestion ranking: collects each misspelling's
// candidates once, then searches the weights one at a time (coordinate
// descent) for the most right words first and in the top 4 over the lists.
// Tunes on lines outside the benchmark's held-out quarter (isHeldOut) and
// reports that quarter apart, so that a weight that only fits the lines it
// saw shows up. Prints the weights
// it found for engine/ranking/TunedWeights.cpp.
//
// Usage: tune_suggestion_ranker [--misses] [--hard-weight W] list...
//   (misspelling TAB correct, or codespell's format)
//   --misses: print the lines whose word meant is not first with today's weights, and stop.
//   --hard-weight: how much the hard lines (two slips or more) count beside all lines; 1 by default.

#include "MisspellingList.h"
#include "PlainAspell.h"

#include "engine/ranking/RankingTuning.h"

#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <limits>

using lexidot::Candidate;
using lexidot::RankingWeights;

namespace {

struct Case
{
    QString typed;
    QStringList meant;
    std::vector<Candidate> candidates;
    std::vector<std::size_t> right;      // the candidates that are a word meant
    std::vector<lexidot::RowTier> tiers; // each candidate's: a pinned one comes first whatever its score
    bool hard = false;                   // two slips or more from the word meant (isHard)
    bool heldOut = false;                // one of the quarter never tuned on (isHeldOut), as the benchmark has it
    // The edit cost of each candidate under editCostsOf, kept while only the other weights change.
    mutable std::vector<double> editCosts;
    mutable lexidot::EditCosts editCostsOf;
};

struct List
{
    QString name;
    std::vector<Case> cases;
    std::vector<const Case*> tuned, heldOut;
    int lines = 0, skipped = 0;
};

List collect(const QString& path, const PlainAspell& aspell, const lexidot::SuggestionRanker& ranker)
{
    List list{path, {}, {}, {}, 0, 0};
    const auto accepts = [&aspell](const QString& word) { return aspell.isCorrect(word); };
    for (const Misspelling& line : readMisspellings(path)) {
        // A correction of two words counts too: "a lot" is known when "a" and "lot" are.
        if (line.codespellFormat && !knowsACorrection(line, accepts)) {
            ++list.skipped;
            continue;
        }
        Case c{line.typed.toLower(), line.meant, {}, {}, {}, isHard(line), isHeldOut(line), {}, {}};
        if (!aspell.isCorrect(c.typed))
            c.candidates = lexidot::RankingTuning::candidates(ranker, c.typed, aspell.suggestions(c.typed), accepts);
        for (std::size_t i = 0; i < c.candidates.size(); ++i) {
            if (line.meant.contains(c.candidates[i].word))
                c.right.push_back(i);
            c.tiers.push_back(lexidot::RankingTuning::tierOf(c.candidates[i]));
        }
        list.cases.push_back(std::move(c));
        ++list.lines;
    }
    // About 4,000 lines to tune on keep a round of the search to seconds; the
    // held-out quarter is the benchmark's, so that its figures tell of lines the tuning never saw.
    const std::size_t stride = std::max<std::size_t>(1, list.cases.size() * 3 / 4 / 4000);
    std::size_t tunable = 0;
    for (const Case& c : list.cases) {
        if (c.heldOut)
            list.heldOut.push_back(&c);
        else if (tunable++ % stride == 0)
            list.tuned.push_back(&c);
    }
    return list;
}

struct Figures
{
    double first = 0, topFour = 0;
};

// Where the best-placed word meant stands in @p c's order, or the number of candidates.
std::size_t rankOfRight(const Case& c, const RankingWeights& weights, std::vector<double>& scores)
{
    if (c.editCosts.size() != c.candidates.size() || !(c.editCostsOf == weights.edit)) {
        c.editCosts.clear();
        for (const Candidate& candidate : c.candidates)
            c.editCosts.push_back(lexidot::RankingTuning::editCostOf(c.typed, candidate, weights.edit));
        c.editCostsOf = weights.edit;
    }
    scores.clear();
    for (std::size_t i = 0; i < c.candidates.size(); ++i)
        scores.push_back(c.editCosts[i] + lexidot::RankingTuning::scoreBeyondEdits(c.candidates[i], weights));
    // The wider search's candidates count only when the rest are weak, as RankingTuning::isWeak tells.
    bool weak = true;
    for (std::size_t i = 0; i < scores.size() && weak; ++i)
        if (!lexidot::isWiderSearch(c.candidates[i].source))
            weak = c.tiers[i] > lexidot::RowTier::Scored
                   || (c.tiers[i] == lexidot::RowTier::Scored && scores[i] >= weights.weakBest);
    const auto counts = [&](std::size_t i) { return weak || !lexidot::isWiderSearch(c.candidates[i].source); };
    std::size_t best = c.candidates.size();
    for (const std::size_t right : c.right) {
        if (!counts(right))
            continue;
        std::size_t above = 0;
        for (std::size_t i = 0; i < scores.size(); ++i)
            above += counts(i)
                     && (c.tiers[i] < c.tiers[right]
                         || (c.tiers[i] == c.tiers[right]
                             && (scores[i] < scores[right] || (scores[i] == scores[right] && i < right))));
        best = std::min(best, above);
    }
    return best;
}

enum class Lines { All, Hard };

Figures measure(const std::vector<const Case*>& cases, const RankingWeights& weights, Lines lines = Lines::All)
{
    int first = 0, topFour = 0, counted = 0;
    std::vector<double> scores;
    for (const Case* pointer : cases) {
        const Case& c = *pointer;
        if (lines == Lines::Hard && !c.hard)
            continue;
        ++counted;
        if (c.right.empty())
            continue;
        const std::size_t best = rankOfRight(c, weights, scores);
        first += best == 0;
        topFour += best < 4;
    }
    const double total = std::max<double>(1, double(counted));
    return {100.0 * first / total, 100.0 * topFour / total};
}

// How much the hard lines count beside all lines, of which they are a few
// per cent: at 1, a point on the hard lines weighs as much as a point on all.
double hardLinesWeight = 1.0;

// The figures on all lines of each list that the tuning must not fall below,
// those of the ranking without the candidates it adds for hard lines: what
// the hard lines gain must not be paid for by the easy ones.
std::vector<Figures> floors;
// What each point below a floor costs the objective: far more than any gain.
constexpr double belowFloorCost = 20;

double objective(const std::vector<List>& lists, const RankingWeights& weights)
{
    double sum = 0;
    for (std::size_t i = 0; i < lists.size(); ++i) {
        const Figures figures = measure(lists[i].tuned, weights);
        const Figures hard = measure(lists[i].tuned, weights, Lines::Hard);
        sum += figures.first + figures.topFour + hardLinesWeight * (hard.first + hard.topFour);
        if (i < floors.size())
            sum -=
                belowFloorCost
                * (std::max(0.0, floors[i].first - figures.first) + std::max(0.0, floors[i].topFour - figures.topFour));
    }
    return sum;
}

// @p weights without what is there for hard lines: no word is weak enough
// for the wider search, a missed space costs what any space and any
// candidate of several words cost, no letter group is cheaper than its
// letters, and no word is cheaper for how it sounds.
RankingWeights withoutHardLineCandidates(RankingWeights weights)
{
    weights.weakBest = std::numeric_limits<double>::infinity();
    weights.missedSpace = weights.edit.punctuation + weights.multiWord;
    weights.listedPhrase = 0;
    weights.commonSplit = 0;
    weights.edit.letterGroup = std::numeric_limits<double>::infinity();
    weights.edit.spokenLike = std::numeric_limits<double>::infinity();
    return weights;
}

struct Parameter
{
    const char* name;
    double RankingWeights::*weight;
    double lexidot::EditCosts::*cost;
    double stepScale = 1; // for a weight on a sign that often reaches tens
};

double& valueOf(RankingWeights& weights, const Parameter& parameter)
{
    return parameter.weight ? weights.*parameter.weight : weights.edit.*parameter.cost;
}

const Parameter parameters[] = {
    {"vowelForVowel", nullptr, &lexidot::EditCosts::vowelForVowel},
    {"keyboardNeighbour", nullptr, &lexidot::EditCosts::keyboardNeighbour},
    {"extraLetter", nullptr, &lexidot::EditCosts::extraLetter},
    {"missingLetter", nullptr, &lexidot::EditCosts::missingLetter},
    {"extraVowel", nullptr, &lexidot::EditCosts::extraVowel},
    {"missingVowel", nullptr, &lexidot::EditCosts::missingVowel},
    {"doubling", nullptr, &lexidot::EditCosts::doubling},
    {"swap", nullptr, &lexidot::EditCosts::swap},
    {"moved", nullptr, &lexidot::EditCosts::moved},
    {"punctuation", nullptr, &lexidot::EditCosts::punctuation},
    {"soundAlike", nullptr, &lexidot::EditCosts::soundAlike},
    {"apostrophe", nullptr, &lexidot::EditCosts::apostrophe},
    {"contraction", nullptr, &lexidot::EditCosts::contraction},
    {"letterRarity", nullptr, &lexidot::EditCosts::letterRarity},
    {"letterGroup", nullptr, &lexidot::EditCosts::letterGroup},
    {"letterGroupRarity", nullptr, &lexidot::EditCosts::letterGroupRarity},
    {"negativePrefix", nullptr, &lexidot::EditCosts::negativePrefix},
    {"spokenLike", nullptr, &lexidot::EditCosts::spokenLike},
    {"spokenApart", nullptr, &lexidot::EditCosts::spokenApart},
    {"rarity", &RankingWeights::rarity, nullptr},
    {"countRarity", &RankingWeights::countRarity, nullptr, 0.25},
    {"rarityPastCommon", &RankingWeights::rarityPastCommon, nullptr},
    {"dictionaryRank", &RankingWeights::dictionaryRank, nullptr},
    {"notFromDictionary", &RankingWeights::notFromDictionary, nullptr},
    {"soundsApart", &RankingWeights::soundsApart, nullptr},
    {"soundsAlike", &RankingWeights::soundsAlike, nullptr},
    {"unknownWord", &RankingWeights::unknownWord, nullptr},
    {"multiWord", &RankingWeights::multiWord, nullptr},
    {"capitalised", &RankingWeights::capitalised, nullptr},
    {"capitalTwin", &RankingWeights::capitalTwin, nullptr},
    {"possessiveTwin", &RankingWeights::possessiveTwin, nullptr},
    {"hyphenTwin", &RankingWeights::hyphenTwin, nullptr},
    {"firstLetter", &RankingWeights::firstLetter, nullptr},
    {"missedSpace", &RankingWeights::missedSpace, nullptr},
    {"listedPhrase", &RankingWeights::listedPhrase, nullptr},
    {"commonSplit", &RankingWeights::commonSplit, nullptr, 0.25},
    {"weakBest", &RankingWeights::weakBest, nullptr},
    {"widerSearch", &RankingWeights::widerSearch, nullptr},
};

// Tries each weight a step up and down, keeping what helps, with the steps
// halved each round. The substitution cost stays 1 as the unit of the rest.
RankingWeights tune(const std::vector<List>& lists, RankingWeights weights)
{
    double best = objective(lists, weights);
    for (double step : {0.2, 0.1, 0.05}) {
        bool improved = true;
        for (int pass = 0; improved && pass < 3; ++pass) {
            improved = false;
            for (const Parameter& parameter : parameters) {
                for (const double direction : {step * parameter.stepScale, -step * parameter.stepScale}) {
                    RankingWeights trial = weights;
                    double& value = valueOf(trial, parameter);
                    value = std::max(0.0, value + direction);
                    const double score = objective(lists, trial);
                    if (score > best + 1e-9) {
                        best = score;
                        weights = trial;
                        improved = true;
                        std::printf("  %-18s %.3f  objective %.2f\n", parameter.name, value, best);
                        std::fflush(stdout);
                    }
                }
            }
        }
    }
    return weights;
}

// The lines of @p list whose word meant is not first, with where it stands and the first candidates, to see which
// kinds of slip the ranking still misses.
void printMisses(const List& list, const RankingWeights& weights, std::FILE* out)
{
    std::vector<double> scores;
    for (const Case& c : list.cases) {
        const std::size_t rank = rankOfRight(c, weights, scores);
        if (rank == 0)
            continue;
        std::fprintf(out, "%zu\t%s\t%s\t", rank == c.candidates.size() ? 99 : rank, qPrintable(c.typed),
                     qPrintable(c.meant.join(u',')));
        const std::vector<QString> order = lexidot::RankingTuning::order(c.typed, c.candidates, weights);
        for (std::size_t i = 0; i < std::min<std::size_t>(6, order.size()); ++i)
            std::fprintf(out, "%s ", qPrintable(order[i]));
        std::fprintf(out, "\n");
    }
}

void report(const std::vector<List>& lists, const RankingWeights& weights, const char* what)
{
    for (const List& list : lists) {
        for (const Lines lines : {Lines::All, Lines::Hard}) {
            const Figures tuned = measure(list.tuned, weights, lines);
            const Figures heldOut = measure(list.heldOut, weights, lines);
            std::printf("%-8s %-5s %s: tuned lines first %.2f %% top 4 %.2f %%; held-out lines first %.2f %% top 4 "
                        "%.2f %%\n",
                        what, lines == Lines::All ? "all" : "hard", qPrintable(list.name), tuned.first, tuned.topFour,
                        heldOut.first, heldOut.topFour);
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    QStringList paths;
    bool onlyMisses = false;
    for (int i = 1; i < argc; ++i) {
        if (QByteArray(argv[i]) == "--misses")
            onlyMisses = true;
        else if (QByteArray(argv[i]) == "--hard-weight" && i + 1 < argc)
            hardLinesWeight = QByteArray(argv[++i]).toDouble();
        else
            paths << QString::fromLocal8Bit(argv[i]);
    }
    if (paths.isEmpty()) {
        std::fprintf(stderr, "usage: %s [--misses] [--hard-weight W] LIST...\n", argv[0]);
        return 2;
    }
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const QTemporaryDir home;
    const PlainAspell aspell("en_US", home.path().toStdString());
    const lexidot::SuggestionRanker ranker = lexidot::SuggestionRanker::load("en_US");
    std::printf("size levels of %zu words, counts of %zu words\n", ranker.frequency().size(), ranker.counts().size());
    std::vector<List> lists;
    for (const QString& path : paths) {
        lists.push_back(collect(path, aspell, ranker));
        std::printf("%s: %d lines, %d skipped (no correction in the dictionary)\n", qPrintable(path),
                    lists.back().lines, lists.back().skipped);
    }
    report(lists, lexidot::tunedWeights(), "current");
    const RankingWeights floorWeights = withoutHardLineCandidates(lexidot::tunedWeights());
    report(lists, floorWeights, "floor");
    for (const List& list : lists)
        floors.push_back(measure(list.tuned, floorWeights));
    if (onlyMisses) {
        for (const List& list : lists)
            printMisses(list, lexidot::tunedWeights(), stdout);
        return 0;
    }
    const RankingWeights tuned = tune(lists, lexidot::tunedWeights());
    report(lists, tuned, "tuned");
    std::printf("\nRankingWeights weights;\n");
    for (const Parameter& parameter : parameters) {
        RankingWeights copy = tuned;
        std::printf("weights.%s%s = %.3f;\n", parameter.weight ? "" : "edit.", parameter.name,
                    valueOf(copy, parameter));
    }
    return 0;
}
