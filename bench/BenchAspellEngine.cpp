// Prints how fast the Aspell engine loads and checks, and how often its
// suggestions hit the intended word over a list of common misspellings.
//
// Usage: bench_aspell_engine [misspellings.tab]   (lines: misspelling TAB correct word)

#include "engine/AspellEngine.h"

#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <numeric>
#include <vector>

using lexidot::AspellEngine;

namespace {

struct Timings
{
    double mean = 0;
    double median = 0;
    double max = 0;
};

// Takes its own copy of the samples because it sorts them. There must be at least one sample,
// since the mean divides by the count and the maximum reads the last element. For an even count
// the median is the upper of the two middle values: of 20 samples, the one at index 10.
Timings summarise(std::vector<double> milliseconds)
{
    std::sort(milliseconds.begin(), milliseconds.end());
    Timings timings;
    timings.mean = std::accumulate(milliseconds.begin(), milliseconds.end(), 0.0) / double(milliseconds.size());
    timings.median = milliseconds[milliseconds.size() / 2];
    timings.max = milliseconds.back();
    return timings;
}

// Times a single call on a monotonic clock read in nanoseconds. Whatever the callable constructs
// and destroys is part of the figure.
double timeMs(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

// Times each run on its own rather than the loop as a whole, so that a single slow run still shows
// in the maximum. The number of runs must be at least 1, because summarise cannot take an empty
// list.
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
    std::printf("%-40s mean %8.3f ms  median %8.3f ms  max %8.3f ms\n", what, timings.mean, timings.median,
                timings.max);
}

void benchLoad(const std::string& homeDir)
{
    std::printf("Load\n");
    // The first construction is timed alone, because one-time costs of the process fall on it and
    // would distort the mean of the repeated runs below. The engine is a local of the lambda, so
    // its destruction is timed too.
    std::printf("  first AspellEngine(\"en_US\")             %8.3f ms\n",
                timeMs([&] { AspellEngine engine("en_US", homeDir); }));
    printTimings("  connectAspellEngine() (locale choice)", timeRepeatedly(20, [] { lexidot::connectAspellEngine(); }));
    printTimings("  AspellEngine(\"en_US\")", timeRepeatedly(20, [&] { AspellEngine engine("en_US", homeDir); }));
}

void benchCheck(AspellEngine& engine)
{
    std::printf("Check (isCorrect, then suggestions when not correct), 1000 runs each\n");
    for (const char* word : {"the", "spelling", "teh", "recieve", "accomodation"}) {
        const QString text = QString::fromLatin1(word);
        // One untimed check beforehand gives the verdict for the label, so the printed line shows
        // what this dictionary says about the word and not what the list above assumes.
        const bool correct = engine.isCorrect(text.toStdU16String());
        const QString label = QStringLiteral("  \"%1\" (%2)").arg(text, correct ? "correct" : "misspelt");
        printTimings(qPrintable(label), timeRepeatedly(1000, [&] { check(engine, text); }));
    }
}

void benchJunk(AspellEngine& engine)
{
    std::printf("Long or junk input, 20 runs each (cap: %d characters)\n", AspellEngine::maxWordLength);
    QString manyWords;
    // The piece is 16 characters long, so the loop ends after 750 rounds at exactly 12,000
    // characters.
    while (manyWords.size() < 12000)
        manyWords += "hello world teh ";
    const QString letters = "abcdefghijklmnopqrstuvwxyz";
    // Because 7 and 26 share no factor, the text goes through all 26 letters before it repeats: a,
    // h, o, v, c and so on.
    auto lettersOf = [&](int length) {
        QString text;
        for (int i = 0; i < length; ++i)
            text += letters[(i * 7) % 26];
        return text;
    };
    // The first two inputs are exactly as long as the engine's cap, while the next two are far
    // longer in one run of letters and in many words. The last three are short, so their figures
    // reflect the kind of character and not the length.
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

// Repeats the piece until the text is long enough, then cuts it to the exact length, possibly in
// the middle of a piece. The piece must not be empty, or the loop would never end.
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
    // Converted once, outside the engine calls. The second isCorrect runs only when the first says
    // no, so correct text costs one call and misspelt text costs all three.
    const std::u16string utf16 = text.toStdU16String();
    if (!engine.isCorrect(utf16) && !engine.isCorrect(utf16))
        engine.suggestions(utf16);
}

void benchFullInputBox(AspellEngine& engine)
{
    std::printf("Full input box (%d characters), isCorrect twice then suggestions, 20 runs each\n", inputBoxLimit);
    QString han;
    // Steps of 37 through a range of 20,000 code points from U+4E00 share no factor with it, so
    // neighbours differ and no character returns within 20,000 places.
    for (int i = 0; i < inputBoxLimit; ++i)
        han += QChar(0x4e00 + (i * 37) % 20000);
    QString lettersOfTheAlphabet;
    // Every seventh character is a space, which leaves words of six letters. The first is
    // "alwhsd", from 0, 11, 22, 7, 18 and 3, and 26 different words follow one another before the
    // pattern repeats.
    for (int i = 0; i < inputBoxLimit; ++i)
        lettersOfTheAlphabet += QChar(i % 7 == 6 ? u' ' : QChar(u'a' + (i * 11) % 26));
    // The second entry leaves four characters for " teh", so it fills the box exactly. The
    // sentence has 18 characters, so the cut at 32,763 falls after a whole "The" and the only
    // misspelling is the last word.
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
    // The second field of statm counts resident pages, and the factor 4 turns pages of 4 KiB into
    // KiB. A result of -1 means that the figure could not be read.
    return fields.size() > 1 ? fields[1].toLong() * 4 : -1;
}

void benchMemory(const std::string& homeDir)
{
    constexpr int searches = 20000;
    const QStringList misspellings{"teh", "recieve", "accomodation", "wierd", "definately", "occured", "seperate",
                                   "untill"};
    // A separate engine, so that earlier benchmarks have not used it. The baseline is read after
    // its construction, which keeps what the constructor allocates out of the growth.
    AspellEngine engine("en_US", homeDir);
    const long before = residentKiB();
    QElapsedTimer timer;
    timer.start();
    // Goes straight to the suggestions without isCorrect, taking the eight words in turn, so each
    // is searched 2,500 times.
    for (int i = 0; i < searches; ++i)
        engine.suggestions(misspellings[i % misspellings.size()].toStdU16String());
    const double milliseconds = double(timer.nsecsElapsed()) / 1e6;
    std::printf("Memory over %d suggestion searches\n", searches);
    std::printf("  resident before %8ld KiB, after %8ld KiB; %.3f ms a search\n", before, residentKiB(),
                milliseconds / searches);
}

using MisspellingPairs = std::vector<std::pair<QString, QString>>;

// Keeps only lines with exactly one tab: "teh", tab, "the" gives a pair, while blank lines and
// lines with two tabs are skipped. A file that cannot be opened gives an empty list, just like a
// file without usable lines.
MisspellingPairs readMisspellings(const QString& path)
{
    MisspellingPairs pairs;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return pairs;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QStringList fields = in.readLine().split('\t');
        if (fields.size() == 2)
            pairs.emplace_back(fields[0], fields[1]);
    }
    return pairs;
}

// Where @p intended stands among @p suggestions, or -1.
int rankOf(const std::vector<std::u16string>& suggestions, const QString& intended)
{
    // The match is exact, including upper and lower case.
    const auto hit = std::find(suggestions.begin(), suggestions.end(), intended.toStdU16String());
    return hit == suggestions.end() ? -1 : int(hit - suggestions.begin());
}

bool benchAccuracy(AspellEngine& engine, const QString& path)
{
    const MisspellingPairs pairs = readMisspellings(path);
    // Besides reporting the problem, this return protects the divisions by the number of lines
    // below and summarise, which needs a sample.
    if (pairs.empty()) {
        std::fprintf(stderr, "No misspelling TAB word lines in %s\n", qPrintable(path));
        return false;
    }
    int first = 0, topFour = 0, judgedCorrect = 0, noSuggestions = 0;
    std::map<QString, bool> firstRightByMisspelling; // a misspelling may have several intended words
    std::vector<double> milliseconds;
    for (const auto& [misspelling, intended] : pairs) {
        const QString word = misspelling.toLower();
        std::vector<std::u16string> suggestions;
        // Only this call is timed. The isCorrect calls that follow serve the counters and stay out
        // of the figures.
        milliseconds.push_back(timeMs([&] { suggestions = check(engine, word); }));
        judgedCorrect += engine.isCorrect(word.toStdU16String());
        // An empty list alone is not enough, because check also returns one for a correct word.
        // Only words the engine rejects without offering anything are counted.
        noSuggestions += suggestions.empty() && !engine.isCorrect(word.toStdU16String());
        // A misspelling that the engine takes for correct has no suggestions, so its rank is -1
        // and it counts as a miss in both percentages.
        const int rank = rankOf(suggestions, intended);
        first += rank == 0;
        topFour += rank >= 0 && rank < 4;
        // A new key starts as false, and one hit keeps it true. If a misspelling has two lines
        // with different intended words and the first suggestion matches one of them, it counts as
        // right once here but as half right in the figures per line.
        firstRightByMisspelling[misspelling] |= rank == 0;
    }
    const int distinct = int(firstRightByMisspelling.size());
    const auto distinctFirst = std::count_if(firstRightByMisspelling.begin(), firstRightByMisspelling.end(),
                                             [](const auto& entry) { return entry.second; });
    const double lines = double(pairs.size());
    std::printf("Accuracy over %d lines of %s\n", int(pairs.size()), qPrintable(path));
    std::printf("  first suggestion right            %6.1f %%\n", 100.0 * first / lines);
    std::printf("  right one in top 4                %6.1f %%\n", 100.0 * topFour / lines);
    std::printf("  first suggestion right, per distinct misspelling (%d)  %6.1f %%\n", distinct,
                100.0 * double(distinctFirst) / distinct);
    std::printf("  judged correct                    %6d\n", judgedCorrect);
    std::printf("  no suggestions                    %6d\n", noSuggestions);
    printTimings("  check per misspelling", summarise(std::move(milliseconds)));
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    // The macro must expand to a string literal, because QStringLiteral builds its data at compile
    // time.
    const QString path = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(LEXIDOT_MISSPELLINGS_FILE);
    // An empty home keeps the user's personal word list out of the figures.
    const QTemporaryDir home;
    try {
        // Must come before any other engine is made, or its first figure would no longer be the
        // first load in this process.
        benchLoad(home.path().toStdString());
        AspellEngine engine("en_US", home.path().toStdString());
        benchCheck(engine);
        benchJunk(engine);
        benchFullInputBox(engine);
        benchMemory(home.path().toStdString());
        // The exit code is 1 when the file gave no pairs, although the other benchmarks have
        // printed their figures by then.
        return benchAccuracy(engine, path) ? 0 : 1;
    } catch (const lexidot::EngineConnectError& error) {
        std::fprintf(stderr, "%s: %s\n", error.caption().c_str(), error.what());
        return 1;
    }
}
