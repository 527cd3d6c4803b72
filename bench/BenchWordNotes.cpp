// Prints what the notes beside the window cost, with the real data and the
// real Aspell engine: the meaning of a row (median and worst over a sample
// of scowl's words), the start-up added (making the notes when the engine
// connects), the first check added (the first correct word's note through
// the window), the resident memory added, and the confusable sets: how long
// the thread takes to make them, how many there are, and a sample.
//
// Usage: bench_word_notes [--every N] [--sample N] [--sets]
// (defaults: every 29th word of scowl's english-words up to level 50, a
// sample of 24 sets; --sets prints them all).
#include "bench/ProcessMemory.h"
#include "bench/PrintedBoxes.h"
#include "engine/aspell/AspellEngine.h"
#include "engine/notes/PackagedNotes.h"
#include "ui/clipboard/Clipboard.h"
#include "ui/NoteText.h"
#include "ui/Unit1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <algorithm>
#include <ctime>
#include <cstdio>
#include <map>
#include <vector>

namespace {

using lexidot::bench::residentMegabytes;

// Counts only the time the calling thread spends on the processor, so waits for a busy machine and
// the work of other threads are left out.
double threadCpuMs()
{
    timespec now = {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// Gives 0 for an empty list, which can happen when none of the word lists is installed.
double medianOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// Takes every n-th word of each list, and skips lists that cannot be opened. The count starts
// again with each file, so the first word of each list is in the sample.
QStringList sampleWords(int every)
{
    QStringList words;
    for (const char* level : {"10", "20", "35", "40", "50"}) {
        QFile list(QStringLiteral("/usr/share/dict/scowl/english-words.") + QLatin1String(level));
        if (!list.open(QIODevice::ReadOnly))
            continue;
        int line = 0;
        // The counter moves on only for lines with text, because the second condition is not
        // evaluated for an empty one. With a step of 29, the words 1, 30, 59 and so on are taken.
        for (const QByteArray& word : list.readAll().split('\n'))
            if (!word.isEmpty() && line++ % every == 0)
                words << QString::fromLatin1(word);
    }
    return words;
}

// Enter in the box to the list filled, as the user sees a check.
double checkMs(TForm1& form, const QString& word)
{
    auto* edit = form.findChild<QLineEdit*>(QStringLiteral("Edit1"));
    edit->setText(word);
    QElapsedTimer timer;
    timer.start();
    // The key is handled before this returns, so the time covers the form's direct response. The
    // word stays in the box afterwards, and the next call replaces it.
    QTest::keyClick(edit, Qt::Key_Return);
    return timer.nsecsElapsed() / 1e6;
}

// Picks the first words that have any others, in the order of the sample, up to the limit. The map
// then prints them alphabetically and holds a word only once, even if two lists contain it.
void printSets(const lexidot::ConfusableSets& sets, const QStringList& words, int sample)
{
    std::map<std::string, std::vector<std::string>> shown;
    for (const QString& word : words) {
        const std::vector<std::string> others = sets.othersOf(word.toStdString());
        if (!others.empty() && int(shown.size()) < sample)
            shown.emplace(word.toStdString(), others);
    }
    for (const auto& [word, others] : shown) {
        std::printf("  %s:", word.c_str());
        for (const std::string& other : others)
            std::printf(" %s", other.c_str());
        std::printf("\n");
    }
}

} // namespace

int main(int argc, char* argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    const QStringList arguments = app.arguments();
    // Reads the argument after the name. A missing name or value gives the fallback, and text that
    // is not a number gives 0.
    auto option = [&arguments](const char* name, int fallback) {
        const qsizetype at = arguments.indexOf(QLatin1String(name));
        return at >= 0 && at + 1 < arguments.size() ? arguments[at + 1].toInt() : fallback;
    };
    // At least 1, because sampleWords takes a remainder by this step and 0 would be a division by
    // zero.
    const int every = std::max(1, option("--every", 29));
    // With --sets the limit is so high that it never stops the listing.
    const int sample = arguments.contains(QStringLiteral("--sets")) ? 1 << 30 : option("--sample", 24);

    lexidot::bench::PrintedBoxes boxes;
    TForm1 form([] { return lexidot::connectAspellEngine(); }, boxes, lexidot::Clipboard::forPlatform());
    form.show();
    auto* edit = form.findChild<QLineEdit*>(QStringLiteral("Edit1"));
    if (!QTest::qWaitFor([edit] { return edit->isEnabled(); }, 5000)) {
        std::fprintf(stderr, "the engine did not connect\n");
        return 1;
    }
    // Aspell's own first-check costs, before any figure.
    for (const char* word : {"spelling", "their", "teh"})
        checkMs(form, QString::fromLatin1(word));
    // The baseline has to be taken before the form gets its notes. The same five words are checked
    // again afterwards, so the two medians can be compared.
    std::vector<double> without;
    for (const char* word : {"there", "their", "affect", "loose", "principal"})
        without.push_back(checkMs(form, QString::fromLatin1(word)));

    // Both baselines are read just before the notes are made. RssAnon leaves out pages mapped from
    // files, such as dictionaries, while VmRSS includes them.
    const double anonBefore = residentMegabytes("RssAnon"), totalBefore = residentMegabytes("VmRSS");
    QElapsedTimer timer;
    timer.start();
    auto notes = std::make_unique<lexidot::PackagedNotes>();
    const double constructMs = timer.nsecsElapsed() / 1e6;
    // The form takes ownership in the next statement, so this plain pointer is what the later
    // lookups use. It is good only as long as the form keeps these notes.
    lexidot::PackagedNotes* packaged = notes.get();
    form.setWordNotes(std::move(notes));
    // The first check after the notes came, while the sets are still being made, and once they are.
    const double firstCheckMs = checkMs(form, QStringLiteral("there"));
    timer.restart();
    // Blocks until the sets are complete. The first check set their making off, so its time is
    // added to the wait: a check of 5 ms and a wait of 300 ms give 305 ms.
    const lexidot::ConfusableSets& sets = packaged->waitForSets();
    const double setsMs = timer.nsecsElapsed() / 1e6 + firstCheckMs;
    // Must follow the wait, so that this check finds the sets complete, unlike the one for "there"
    // above.
    const double firstWithSetsMs = checkMs(form, QStringLiteral("their"));
    std::vector<double> with;
    for (const char* word : {"there", "their", "affect", "loose", "principal"})
        with.push_back(checkMs(form, QString::fromLatin1(word)));
    // VmHWM is the highest resident size in the whole life of the process and never falls by
    // itself. It is therefore read before the large sample of lookups, which could raise it
    // further.
    const double peakWhileMade = residentMegabytes("VmHWM") - totalBefore;
    // Stored now, because the final report reads the same figures again after the sample and
    // prints both.
    const double anonAfterChecks = residentMegabytes("RssAnon") - anonBefore;
    const double totalAfterChecks = residentMegabytes("VmRSS") - totalBefore;

    const QStringList words = sampleWords(every);
    std::vector<double> lookups, lookupsOnCpu;
    int withMeaning = 0;
    for (const QString& word : words) {
        // Read before the wall clock restarts, so that the cost of this system call stays out of
        // the wall time.
        const double cpuBefore = threadCpuMs();
        timer.restart();
        const QString text = lexidot::noteText(*packaged, word);
        lookups.push_back(timer.nsecsElapsed() / 1e6);
        lookupsOnCpu.push_back(threadCpuMs() - cpuBefore);
        withMeaning += !text.isEmpty();
    }
    // A sorted copy, because lookups must keep the order of words: the position of the slowest
    // time is used below to find its word.
    std::vector<double> sorted = lookups;
    std::sort(sorted.begin(), sorted.end());
    // With 200 words this is index 198, the second slowest. With 100 words or fewer it is the last
    // index, so the figure equals the worst.
    const double percentile99 = sorted.empty() ? 0 : sorted[sorted.size() * 99 / 100];
    const auto worstAt = std::max_element(lookups.begin(), lookups.end());
    const double worst = worstAt == lookups.end() ? 0 : *worstAt;
    const QString worstWord = worstAt == lookups.end() ? QString() : words[worstAt - lookups.begin()];

    std::printf(
        "meaning of a row (the note's whole text, \"also\" line included), %lld scowl words, %d with a note: "
        "median %.3f ms, 99th percentile %.3f ms, worst %.3f ms (\"%s\"); on the thread's own CPU time worst %.3f "
        "ms (the wall clock's worst includes waits for a busy machine)\n",
        static_cast<long long>(words.size()), withMeaning, medianOf(lookups), percentile99, worst,
        qPrintable(worstWord), *std::max_element(lookupsOnCpu.begin(), lookupsOnCpu.end()));
    std::printf("start-up added: %.3f ms to make the notes when the engine connects (files opened; the sets are made "
                "from the first correct word on)\n",
                constructMs);
    // The added cost is the first check with notes minus the median without them. It compares one
    // run with a median, so it can vary between runs and even be negative.
    std::printf("first check added: %.3f ms (\"there\", sets not yet made: %.3f ms against a median of %.3f ms "
                "without notes); first with the sets: %.3f ms; then median %.3f ms\n",
                firstCheckMs - medianOf(without), firstCheckMs, medianOf(without), firstWithSetsMs, medianOf(with));
    std::printf("confusable sets made on their thread in %.0f ms: %zu homophone groups, %zu near pairs, %zu words\n",
                setsMs, sets.homophoneGroups(), sets.nearPairs(), sets.words());
    std::printf("resident memory added at its peak, while the sets were made: %.1f MB\n", peakWhileMade);
    std::printf("resident memory added after the sets and a few checks: %.1f MB of heap, %.1f MB in all; after the "
                "whole sample: %.1f MB of heap, %.1f MB in all (the dictionaries' pages read, which the kernel "
                "may drop again)\n",
                anonAfterChecks, totalAfterChecks, residentMegabytes("RssAnon") - anonBefore,
                residentMegabytes("VmRSS") - totalBefore);
    std::printf("a sample of the sets, among the words looked up:\n");
    // Only words from the sample are looked up here, so even --sets lists the sets that these
    // words reach. A smaller --every reaches more of them.
    printSets(sets, words, sample);
    return 0;
}
