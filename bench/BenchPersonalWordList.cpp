// Prints what a large personal word list costs the Aspell engine, connected
// as the program connects it (the dictionary chosen from the locale, the
// list in the home folder): the time from the start of the connect to the
// first answer, with and without the list; the median and slowest
// suggestion searches over many renewals of the speller; and the resident
// memory, lowest and highest, in each stretch of as many searches as a
// speller serves before its renewal is due. The lowest must stay flat from
// one stretch to the next; the highest holds two spellers while a renewal
// is loaded.
//
// Usage: bench_personal_word_list [--words N] [--searches N]
// (defaults: 1,000,000 words, 1,000 searches, a renewal due every 200).
#include "bench/ProcessMemory.h"
#include "engine/aspell/AspellEngine.h"
#include "engine/aspell/AspellSession.h"
#include "engine/SpellEngine.h"

#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QtGlobal>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using lexidot::bench::residentMegabytes;

// Words no dictionary holds ("qxaaaaa", "qxaaaab", ...), so that every one
// of them is new to the speller. They all sound alike at the start ("KS..."),
// which makes Aspell's reading of them slow: it grows faster than the list,
// and a million words of random letters load in a third of the time.
std::string madeUpWord(int index)
{
    std::string word = "qx";
    for (int place = 0; place < 5; ++place) {
        word += static_cast<char>('a' + index % 26);
        index /= 26;
    }
    return word;
}

bool writeWordList(const QString& path, int words)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QByteArray("personal_ws-1.1 en ") + QByteArray::number(words) + '\n');
    for (int i = 0; i < words; ++i) {
        file.write(madeUpWord(i).c_str());
        file.write("\n");
    }
    return file.error() == QFileDevice::NoError;
}

struct Options
{
    int words = 1'000'000;
    int searches = 1'000;
};

Options parseOptions(int argc, char** argv)
{
    Options options;
    bool ok = argc % 2 == 1;
    for (int i = 1; ok && i + 1 < argc; i += 2) {
        const QString name = QString::fromLocal8Bit(argv[i]);
        const int value = QString::fromLocal8Bit(argv[i + 1]).toInt(&ok);
        if (name == QLatin1String("--words"))
            options.words = value;
        else if (name == QLatin1String("--searches"))
            options.searches = value;
        else
            ok = false;
        ok = ok && value > 0;
    }
    if (!ok) {
        std::fprintf(stderr, "usage: %s [--words N] [--searches N]\n", argv[0]);
        std::exit(2);
    }
    return options;
}

// Connects the engine as the program does, with @p home as the user's home
// folder and no Aspell settings of the user's, and has it answer once.
std::unique_ptr<lexidot::SpellEngine> readyEngine(const QString& home)
{
    qputenv("HOME", QFile::encodeName(home));
    auto engine = lexidot::connectAspellEngine();
    engine->isCorrect(u"hello");
    return engine;
}

// The resident memory, lowest and highest, and the slowest search of one
// stretch of searches.
struct Stretch
{
    double lowest = 1e300;
    double highest = 0;
    double slowest = 0;

    void add(double megabytes, double milliseconds)
    {
        lowest = std::min(lowest, megabytes);
        highest = std::max(highest, megabytes);
        slowest = std::max(slowest, milliseconds);
    }
};

} // namespace

int main(int argc, char** argv)
{
    // The figures come as they are measured, also into a pipe or a file.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const Options options = parseOptions(argc, argv);
    const QTemporaryDir emptyHome;
    const QTemporaryDir home;
    if (!writeWordList(home.filePath(".aspell.en.pws"), options.words)) {
        std::fprintf(stderr, "cannot write the personal word list in %s\n", qPrintable(home.path()));
        return 1;
    }
    qunsetenv("ASPELL_CONF");
    qunsetenv("LANGUAGE");
    qputenv("LC_ALL", "en_US.UTF-8");
    // Misspellings with many rows each, so that a search does real work.
    const std::vector<std::u16string> misspellings = {u"teh",   u"recieve", u"definately", u"seperate", u"occured",
                                                      u"wierd", u"untill",  u"begining",   u"tommorow", u"acheive"};
    try {
        const double atStart = residentMegabytes();
        QElapsedTimer timer;
        timer.start();
        readyEngine(emptyHome.path());
        std::printf("Without a personal word list\n");
        std::printf("  ready (connected, first check answered)  %8.2f s\n", timer.nsecsElapsed() / 1e9);
        std::printf("A personal word list of %d words\n", options.words);
        timer.restart();
        const std::unique_ptr<lexidot::SpellEngine> engine = readyEngine(home.path());
        std::printf("  ready (connected, first check answered)  %8.2f s\n", timer.nsecsElapsed() / 1e9);
        std::printf("  resident memory before connecting         %8.1f MB\n", atStart);
        std::printf("  resident memory once ready                %8.1f MB\n", residentMegabytes());

        std::vector<double> times;
        times.reserve(options.searches);
        const int perRenewal = lexidot::AspellSession::suggestionsPerSpeller;
        Stretch stretch;
        for (int i = 0; i < options.searches; ++i) {
            timer.restart();
            engine->suggestions(misspellings[i % misspellings.size()]);
            times.push_back(timer.nsecsElapsed() / 1e6);
            stretch.add(residentMegabytes(), times.back());
            if ((i + 1) % perRenewal == 0 || i + 1 == options.searches) {
                std::printf("  searches %5d to %5d: resident memory %6.1f to %6.1f MB, slowest search %7.2f ms\n",
                            i / perRenewal * perRenewal + 1, i + 1, stretch.lowest, stretch.highest, stretch.slowest);
                stretch = {};
            }
        }
        std::sort(times.begin(), times.end());
        std::printf("  suggestion searches: median %.2f ms, 99th percentile %.2f ms, slowest %.2f ms (%d searches, "
                    "a renewal due every %d)\n",
                    times[times.size() / 2], times[times.size() * 99 / 100], times.back(), options.searches,
                    perRenewal);
    } catch (const lexidot::EngineConnectError& error) {
        std::fprintf(stderr, "%s: %s\n", error.caption().c_str(), error.what());
        return 1;
    }
    return 0;
}
