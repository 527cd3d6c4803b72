// Prints how fast the Aspell engine loads and checks, and how often its
// suggestions hit the intended word over lists of misspellings, beside plain
// Aspell's own order.
//
// Usage: bench_aspell_engine LIST...
//   A list has lines "misspelling TAB correct word", or codespell's
//   "misspelling->correction" and "misspelling->one, other,".

#include "bench/ProcessMemory.h"
#include "MisspellingList.h"
#include "PlainAspell.h"

#include "engine/aspell/AspellEngine.h"
#include "engine/ranking/RankingTuning.h"
#include "engine/text/Utf16Text.h"
#include "ui/TypedForm.h"

#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <memory>
#include <numeric>
#include <optional>
#include <vector>

using lexidot::AspellEngine;

namespace {

using lexidot::bench::residentMegabytes;

struct Timings
{
    double mean = 0;
    double median = 0;
    double p95 = 0;
    double p99 = 0;
    double max = 0;
};

Timings summarise(std::vector<double> milliseconds)
{
    if (milliseconds.empty())
        return {};
    std::sort(milliseconds.begin(), milliseconds.end());
    Timings timings;
    timings.mean = std::accumulate(milliseconds.begin(), milliseconds.end(), 0.0) / double(milliseconds.size());
    timings.median = milliseconds[milliseconds.size() / 2];
    timings.p95 = milliseconds[milliseconds.size() * 95 / 100];
    timings.p99 = milliseconds[milliseconds.size() * 99 / 100];
    timings.max = milliseconds.back();
    return timings;
}

double timeMs(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

Timings timeRepeatedly(int runs, const std::function<void()>& work)
{
    std::vector<double> milliseconds;
    for (int i = 0; i < runs; ++i)
        milliseconds.push_back(timeMs(work));
    return summarise(std::move(milliseconds));
}

// One check as the window runs it: suggestions only for a word that is not correct.
std::vector<std::u16string> check(lexidot::SpellEngine& engine, const QString& word)
{
    const std::u16string text = word.toStdU16String();
    if (engine.isCorrect(text))
        return {};
    return engine.suggestions(text);
}

void printTimings(const char* what, const Timings& timings)
{
    std::printf("%-40s mean %8.3f ms  median %8.3f ms  p95 %8.3f ms  p99 %8.3f ms  max %8.3f ms\n", what, timings.mean,
                timings.median, timings.p95, timings.p99, timings.max);
}

// No candidate of the usual search is near it, so it asks the wider search as well.
const std::u16string weakWord = u"qwrtpsdfgk";

// Only the constructor is timed: an engine's destructor waits for what its
// ranking still builds off the main thread (SuggestionRanker), which the
// window meets once, on quitting.
Timings timeLoads(int runs, const std::function<std::unique_ptr<lexidot::SpellEngine>()>& load)
{
    std::vector<double> milliseconds;
    for (int i = 0; i < runs; ++i) {
        std::unique_ptr<lexidot::SpellEngine> engine;
        milliseconds.push_back(timeMs([&] { engine = load(); }));
    }
    return summarise(std::move(milliseconds));
}

void benchLoad(const std::string& homeDir)
{
    std::printf("Load\n");
    printTimings("  plain Aspell", timeRepeatedly(20, [&] { PlainAspell aspell("en_US", homeDir); }));
    std::optional<AspellEngine> first;
    std::printf("  first AspellEngine(\"en_US\")             %8.3f ms\n",
                timeMs([&] { first.emplace("en_US", homeDir); }));
    // Asked at once, a word waits for the ranking data, and a weak one for the sound-key index too.
    std::printf("  its first suggestions, asked at once      %8.3f ms\n",
                timeMs([&] { first->suggestions(weakWord); }));
    first.reset();
    printTimings("  connectAspellEngine() (locale choice)",
                 timeLoads(20, [] { return lexidot::connectAspellEngine(); }));
    printTimings("  AspellEngine(\"en_US\")",
                 timeLoads(20, [&] { return std::make_unique<AspellEngine>("en_US", homeDir); }));
}

void benchCheck(AspellEngine& engine)
{
    std::printf("Check (isCorrect, then suggestions when not correct), 1000 runs each\n");
    for (const char* word : {"the", "spelling", "teh", "recieve", "accomodation"}) {
        const QString text = QString::fromLatin1(word);
        const bool correct = engine.isCorrect(text.toStdU16String());
        const QString label = QStringLiteral("  \"%1\" (%2)").arg(text, correct ? "correct" : "misspelt");
        printTimings(qPrintable(label), timeRepeatedly(1000, [&] { check(engine, text); }));
    }
}

void benchJunk(AspellEngine& engine)
{
    std::printf("Long or junk input, 20 runs each (cap: %d characters)\n", AspellEngine::maxWordLength);
    QString manyWords;
    while (manyWords.size() < 12000)
        manyWords += "hello world teh ";
    const QString letters = "abcdefghijklmnopqrstuvwxyz";
    auto lettersOf = [&](int length) {
        QString text;
        for (int i = 0; i < length; ++i)
            text += letters[(i * 7) % 26];
        return text;
    };
    const std::vector<std::pair<QString, QString>> inputs = {
        {"mixed letters at the cap", lettersOf(AspellEngine::maxWordLength)},
        {"one letter at the cap", QString(AspellEngine::maxWordLength, 'a')},
        {"10,000 letters", QString(10000, 'a')},
        {"12,000 characters of words", manyWords},
        {"control characters", QString::fromUtf16(u"\x01\x02te\x07h\x1b\x7f")},
        {"lone surrogate", QString("te") + QChar(0xd800) + "h"},
        {"mixed scripts", QString::fromUtf16(u"hello\u043c\u0438\u0440\u6f22\u5b57")},
    };
    for (const auto& [name, text] : inputs)
        printTimings(qPrintable("  " + name), timeRepeatedly(20, [&] { check(engine, text); }));
}

// The longest text the input box holds.
constexpr int inputBoxLimit = 32767;

QString filledWith(const QString& piece, int length = inputBoxLimit)
{
    QString text;
    while (text.size() < length)
        text += piece;
    text.truncate(length);
    return text;
}

// The worst a check through the window asks of the engine: the lowered text,
// the text as typed again, then suggestions.
void windowCheck(lexidot::SpellEngine& engine, const QString& text)
{
    const std::u16string utf16 = text.toStdU16String();
    if (!engine.isCorrect(utf16) && !engine.isCorrect(utf16))
        engine.suggestions(utf16);
}

void benchFullInputBox(AspellEngine& engine)
{
    std::printf("Full input box (%d characters), isCorrect twice then suggestions, 20 runs each\n", inputBoxLimit);
    QString han;
    for (int i = 0; i < inputBoxLimit; ++i)
        han += QChar(0x4e00 + (i * 37) % 20000);
    QString lettersOfTheAlphabet;
    for (int i = 0; i < inputBoxLimit; ++i)
        lettersOfTheAlphabet += QChar(i % 7 == 6 ? u' ' : QChar(u'a' + (i * 11) % 26));
    const std::vector<std::pair<QString, QString>> inputs = {
        {"correct words", filledWith("The cat, the dog. ")},
        {"correct words, misspelling at the end", filledWith("The cat, the dog. ", inputBoxLimit - 4) + " teh"},
        {"misspelt words", filledWith("teh ")},
        {"words with digits", filledWith("5th 3rd ")},
        {"one word", filledWith("q")},
        {"made-up words of 6 letters", lettersOfTheAlphabet},
        {"Cyrillic words", filledWith(QString::fromUtf16(u"\u043f\u0440\u0438\u0432\u0435\u0442 "))},
        {"Chinese, all different", han},
        {"punctuation", filledWith("!")},
        {"accented words", filledWith(QString::fromUtf16(u"na\u00efve caf\u00e9 "))},
    };
    for (const auto& [name, text] : inputs)
        printTimings(qPrintable("  " + name), timeRepeatedly(20, [&] { windowCheck(engine, text); }));
}

// Resident memory of this process, in KiB.
long residentKiB()
{
    QFile statm("/proc/self/statm");
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * 4 : -1;
}

void benchMemory(const std::string& homeDir)
{
    constexpr int searches = 20000;
    const QStringList misspellings{"teh",        "recieve", "accomodation", "wierd",
                                   "definately", "occured", "seperate",     "untill"};
    AspellEngine engine("en_US", homeDir);
    engine.suggestions(weakWord);
    const long before = residentKiB();
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < searches; ++i)
        engine.suggestions(misspellings[i % misspellings.size()].toStdU16String());
    const double milliseconds = double(timer.nsecsElapsed()) / 1e6;
    std::printf("Memory over %d suggestion searches\n", searches);
    std::printf("  resident before %8ld KiB, after %8ld KiB; %.3f ms a search\n", before, residentKiB(),
                milliseconds / searches);
}

// The suggestions a check shows for @p word, or nothing when the word is correct.
using CheckFunction = std::function<std::optional<std::vector<QString>>(const QString& word)>;

struct Accuracy
{
    int lines = 0, skipped = 0, judgedCorrect = 0, noSuggestions = 0;
    int first = 0, topFour = 0, topTen = 0, anywhere = 0;
    std::vector<double> milliseconds;
};

// The kinds of line the figures are given for apart, besides all of them.
struct LineGroup
{
    const char* name;
    bool (*holds)(const Misspelling& line);
};

bool hasTwoWordCorrection(const Misspelling& line)
{
    return std::any_of(line.meant.begin(), line.meant.end(), [](const QString& word) { return word.contains(u' '); });
}

const LineGroup lineGroups[] = {
    {"all lines", [](const Misspelling&) { return true; }},
    {"hard lines (two slips or more)", isHard},
    {"hard lines held out of the tuning", [](const Misspelling& line) { return isHard(line) && isHeldOut(line); }},
    // The kind of line that tells a weak speller's words apart from typing slips.
    {"lines three slips or more away", [](const Misspelling& line) { return slipsFromMeant(line) >= 3; }},
    {"lines whose correction is two words", hasTwoWordCorrection},
    // The lines that the figures were given for before two-word corrections counted.
    {"lines with a one-word correction", [](const Misspelling& line) { return !hasTwoWordCorrection(line); }},
};
constexpr std::size_t lineGroupCount = std::size(lineGroups);
using GroupAccuracy = std::array<Accuracy, lineGroupCount>;

// Whether @p row is a word meant. Our engine's rows keep what stands around
// the misspelt word ("arent;" gives the row "aren't;"), so a word meant
// inside the typed text's own leading and trailing marks counts as well.
bool isRight(const QString& row, const QString& typed, const QStringList& meant)
{
    if (meant.contains(row))
        return true;
    qsizetype lead = 0, trail = 0;
    while (lead < typed.size() && !typed[lead].isLetter())
        ++lead;
    while (trail < typed.size() - lead && !typed[typed.size() - 1 - trail].isLetter())
        ++trail;
    if (lead + trail == 0 || row.size() <= lead + trail)
        return false;
    return row.startsWith(typed.first(lead)) && row.endsWith(typed.last(trail))
           && meant.contains(row.sliced(lead, row.size() - lead - trail));
}

// Where the first of @p meant stands among the rows for @p typed, or -1.
int rankOf(const std::vector<QString>& rows, const QString& typed, const QStringList& meant)
{
    const auto hit =
        std::find_if(rows.begin(), rows.end(), [&](const QString& row) { return isRight(row, typed, meant); });
    return hit == rows.end() ? -1 : int(hit - rows.begin());
}

// How a line's misspelling reaches the check: lowered, as the engines have
// always been measured, or as the list writes it, as a writer types it into
// the window.
enum class Typed { Lowered, AsWritten };

// Counts every line of a misspelling TAB word list; a codespell line only
// when the dictionary knows one of its corrections. Each group of lines is
// counted apart.
GroupAccuracy measureAccuracy(const std::vector<Misspelling>& list, const PlainAspell& dictionary,
                              const CheckFunction& check, Typed typed = Typed::Lowered)
{
    GroupAccuracy groups;
    const auto known = [&dictionary](const QString& word) { return dictionary.isCorrect(word); };
    for (const Misspelling& line : list) {
        if (line.codespellFormat && !knowsACorrection(line, known)) {
            for (Accuracy& accuracy : groups)
                ++accuracy.skipped;
            continue;
        }
        const QString word = typed == Typed::Lowered ? line.typed.toLower() : line.typed;
        std::optional<std::vector<QString>> suggestions;
        const double milliseconds = timeMs([&] { suggestions = check(word); });
        const int rank = suggestions ? rankOf(*suggestions, word, line.meant) : -1;
        for (std::size_t group = 0; group < lineGroupCount; ++group) {
            if (!lineGroups[group].holds(line))
                continue;
            Accuracy& accuracy = groups[group];
            ++accuracy.lines;
            accuracy.milliseconds.push_back(milliseconds);
            if (!suggestions) {
                ++accuracy.judgedCorrect;
                continue;
            }
            accuracy.noSuggestions += suggestions->empty();
            accuracy.first += rank == 0;
            accuracy.topFour += rank >= 0 && rank < 4;
            accuracy.topTen += rank >= 0 && rank < 10;
            accuracy.anywhere += rank >= 0;
        }
    }
    return groups;
}

void printAccuracy(const char* engine, const Accuracy& accuracy)
{
    const double lines = std::max(1, accuracy.lines);
    std::printf("%s\n", engine);
    std::printf("  lines counted                     %6d\n", accuracy.lines);
    std::printf("  first suggestion right            %6.1f %%\n", 100.0 * accuracy.first / lines);
    std::printf("  right one in top 4                %6.1f %%\n", 100.0 * accuracy.topFour / lines);
    std::printf("  right one in top 10               %6.1f %%\n", 100.0 * accuracy.topTen / lines);
    std::printf("  right one anywhere                %6.1f %%\n", 100.0 * accuracy.anywhere / lines);
    std::printf("  judged correct                    %6d\n", accuracy.judgedCorrect);
    std::printf("  no suggestions                    %6d\n", accuracy.noSuggestions);
    printTimings("  check per misspelling", summarise(accuracy.milliseconds));
}

std::vector<QString> toQStrings(const std::vector<std::u16string>& words)
{
    std::vector<QString> list;
    for (const std::u16string& word : words)
        list.push_back(QString::fromStdU16String(word));
    return list;
}

void printGroups(const char* engine, const GroupAccuracy& groups)
{
    for (std::size_t group = 1; group < lineGroupCount; ++group) {
        const Accuracy& accuracy = groups[group];
        const double lines = std::max(1, accuracy.lines);
        std::printf("  %-24s %-38s %6d lines  first %5.1f %%  top 4 %5.1f %%  top 10 %5.1f %%  anywhere %5.1f %%\n",
                    engine, lineGroups[group].name, accuracy.lines, 100.0 * accuracy.first / lines,
                    100.0 * accuracy.topFour / lines, 100.0 * accuracy.topTen / lines,
                    100.0 * accuracy.anywhere / lines);
    }
}

const char* sourceName(lexidot::CandidateSource source)
{
    using lexidot::CandidateSource;
    switch (source) {
    case CandidateSource::Dictionary:
        return "dictionary rows";
    case CandidateSource::GermanLetters:
        return "German letters";
    case CandidateSource::IrregularForm:
        return "irregular past or plural";
    case CandidateSource::NearWords:
        return "common words a few slips away";
    case CandidateSource::MissedSpace:
        return "missed space";
    case CandidateSource::SlippedSplit:
        return "missed space and a slip";
    case CandidateSource::OtherPrefix:
        return "another negative prefix";
    case CandidateSource::SoundKey:
        return "same sounds-like key";
    case CandidateSource::SaidAlike:
        return "said alike";
    case CandidateSource::LettersLeftOut:
        return "wider: letters left out";
    case CandidateSource::SoundKeyNear:
        return "wider: sounds-like key one off";
    case CandidateSource::FartherWords:
        return "wider: farther words";
    }
    return "?";
}

constexpr std::size_t sourceCount = std::size_t(lexidot::CandidateSource::FartherWords) + 1;

struct SourceShare
{
    int lines = 0;
    std::array<int, sourceCount> found{}, topFour{};
};

// Which source offered the word meant, on the lines whose rows hold it, and
// how often it then stands in the top 4: where the right words come from.
// The candidates are plain Aspell's rows and the ranking's own, weighed as
// the tuning weighs them; a word two sources offer is the first one's.
void printSourceShares(const std::vector<Misspelling>& list, const PlainAspell& plain,
                       const lexidot::SuggestionRanker& ranker)
{
    using lexidot::RankingTuning;
    const auto accepts = [&plain](const QString& word) { return plain.isCorrect(word); };
    const lexidot::RankingWeights weights = lexidot::tunedWeights();
    std::array<SourceShare, 2> shares; // all lines, hard lines
    for (const Misspelling& line : list) {
        if (line.codespellFormat && !knowsACorrection(line, accepts))
            continue;
        const QString typed = line.typed.toLower();
        const bool hard = isHard(line);
        ++shares[0].lines;
        shares[1].lines += hard;
        if (plain.isCorrect(typed))
            continue;
        const std::vector<lexidot::Candidate> candidates =
            RankingTuning::candidates(ranker, typed, plain.suggestions(typed), accepts);
        const std::vector<lexidot::RankedWord> order = RankingTuning::scoredOrder(typed, candidates, weights);
        const auto right = std::find_if(order.begin(), order.end(),
                                        [&](const lexidot::RankedWord& row) { return line.meant.contains(row.word); });
        if (right == order.end())
            continue;
        const auto candidate = std::find_if(candidates.begin(), candidates.end(),
                                            [&](const lexidot::Candidate& c) { return c.word == right->word; });
        const auto source = std::size_t(candidate->source);
        const bool topFour = right - order.begin() < 4;
        for (std::size_t group = 0; group < (hard ? 2 : 1); ++group) {
            ++shares[group].found[source];
            shares[group].topFour[source] += topFour;
        }
    }
    std::printf("  Which source found the word meant (share of the lines; in brackets, with it in the top 4)\n");
    std::printf("    %-32s %22s %22s\n", "", "all lines", "hard lines");
    for (std::size_t source = 0; source < sourceCount; ++source) {
        std::printf("    %-32s", sourceName(lexidot::CandidateSource(source)));
        for (const SourceShare& share : shares) {
            const double lines = std::max(1, share.lines);
            std::printf("  %6.2f %% (%6.2f %%)   ", 100.0 * share.found[source] / lines,
                        100.0 * share.topFour[source] / lines);
        }
        std::printf("\n");
    }
}

bool benchAccuracy(AspellEngine& engine, const PlainAspell& plain, const lexidot::SuggestionRanker& ranker,
                   const QString& path, const std::string& homeDir)
{
    const std::vector<Misspelling> list = readMisspellings(path);
    if (list.empty()) {
        std::fprintf(stderr, "No misspelling lines in %s\n", qPrintable(path));
        return false;
    }
    const GroupAccuracy plainAccuracy = measureAccuracy(list, plain, [&plain](const QString& word) {
        return plain.isCorrect(word) ? std::nullopt : std::optional(plain.suggestions(word));
    });
    const GroupAccuracy ours = measureAccuracy(list, plain, [&engine](const QString& word) {
        const std::u16string text = word.toStdU16String();
        return engine.isCorrect(text) ? std::nullopt : std::optional(toQStrings(engine.suggestions(text)));
    });
    // The window's own path: the text lowered for the engine, asked again as
    // typed when that fails, and the rows put back into the typed form. A
    // row counts only when it is the word meant exactly, capitals and all.
    const GroupAccuracy shown = measureAccuracy(
        list, plain,
        [&engine](const QString& typed) {
            const QString lowered = typed.toLower();
            if (engine.isCorrect(lexidot::toUtf16(lowered))
                || (typed != lowered && engine.isCorrect(lexidot::toUtf16(typed))))
                return std::optional<std::vector<QString>>();
            const QStringList rows = lexidot::inTypedForm(typed, engine.suggestions(lexidot::toUtf16(lowered)));
            return std::optional(std::vector<QString>(rows.begin(), rows.end()));
        },
        Typed::AsWritten);
    // Last, and freed at once: Aspell keeps what every search allocated
    // until the speller goes, some gigabytes for the bad spellers' searches,
    // which would slow every search after them.
    const GroupAccuracy plainBadSpellers = [&] {
        const PlainAspell badSpellers("en_US", homeDir, "bad-spellers");
        return measureAccuracy(list, plain, [&badSpellers](const QString& word) {
            return badSpellers.isCorrect(word) ? std::nullopt : std::optional(badSpellers.suggestions(word));
        });
    }();
    std::printf("Accuracy over %d lines of %s (%d left out: the dictionary knows none of their corrections)\n",
                ours[0].lines, qPrintable(path), ours[0].skipped);
    printAccuracy("  Plain Aspell, \"normal\" suggestion mode", plainAccuracy[0]);
    printAccuracy("  Lexidot's Aspell engine, ranked", ours[0]);
    printAccuracy("  Lexidot as the window shows it (typed as the list writes it, rows compared exactly)", shown[0]);
    std::printf("  By kind of line\n");
    printGroups("plain Aspell", plainAccuracy);
    printGroups("Aspell, bad-spellers", plainBadSpellers);
    printGroups("Lexidot, ranked", ours);
    printGroups("Lexidot, as shown", shown);
    printSourceShares(list, plain, ranker);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QStringList paths;
    for (int i = 1; i < argc; ++i)
        paths << QString::fromLocal8Bit(argv[i]);
    if (paths.isEmpty()) {
        std::fprintf(stderr, "usage: %s LIST...\n", argv[0]);
        return 2;
    }
    // An empty home keeps the user's personal word list out of the figures.
    const QTemporaryDir home;
    try {
        // Aspell shares a loaded dictionary between its spellers, so what the
        // engine adds over plain Aspell is mostly its ranking data.
        const double atStart = residentMegabytes();
        const PlainAspell plain("en_US", home.path().toStdString());
        const double withPlain = residentMegabytes();
        AspellEngine engine("en_US", home.path().toStdString());
        // What the engine loads and builds off the main thread is all there once a weak word is answered.
        engine.suggestions(weakWord);
        std::printf("Resident memory\n  plain Aspell                             %6.1f MB\n"
                    "  AspellEngine(\"en_US\") added to it       %6.1f MB\n",
                    withPlain - atStart, residentMegabytes() - withPlain);
        benchLoad(home.path().toStdString());
        benchCheck(engine);
        benchJunk(engine);
        benchFullInputBox(engine);
        benchMemory(home.path().toStdString());
        const lexidot::SuggestionRanker ranker = lexidot::SuggestionRanker::load("en_US");
        bool ok = true;
        for (const QString& path : paths)
            ok = benchAccuracy(engine, plain, ranker, path, home.path().toStdString()) && ok;
        return ok ? 0 : 1;
    } catch (const lexidot::EngineConnectError& error) {
        std::fprintf(stderr, "%s: %s\n", error.caption().c_str(), error.what());
        return 1;
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "Plain Aspell: %s\n", error.what());
        return 1;
    }
}
