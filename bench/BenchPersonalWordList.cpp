// Prints what a large personal word list costs the Aspell engine: the time
// from loading to the first answer, the slowest suggestion search over many
// renewals of the speller, and the resident memory along the way, which
// must stay flat from one renewal to the next.
//
// Usage: bench_personal_word_list [--words N] [--searches N]
// (defaults: 1,000,000 words, 1,000 searches, five renewals).
#include "engine/aspell/AspellEngine.h"
#include "engine/aspell/AspellSession.h"
#include "engine/SpellEngine.h"

#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

double residentMegabytes()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

// Words no dictionary holds ("qxaaaaa", "qxaaaab", ...), so that every one
// of them is new to the speller.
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

} // namespace

int main(int argc, char** argv)
{
    const Options options = parseOptions(argc, argv);
    const QTemporaryDir home;
    if (!writeWordList(home.filePath(".aspell.en.pws"), options.words)) {
        std::fprintf(stderr, "cannot write the personal word list in %s\n", qPrintable(home.path()));
        return 1;
    }
    // Misspellings with many rows each, so that a search does real work.
    const std::vector<std::u16string> misspellings = {u"teh",   u"recieve", u"definately", u"seperate", u"occured",
                                                      u"wierd", u"untill",  u"begining",   u"tommorow", u"acheive"};
    try {
        const double atStart = residentMegabytes();
        QElapsedTimer timer;
        timer.start();
        lexidot::AspellEngine engine("en_US", home.path().toStdString());
        engine.isCorrect(u"hello");
        std::printf("A personal word list of %d words\n", options.words);
        std::printf("  ready (loaded, first check answered)  %8.2f s\n", timer.nsecsElapsed() / 1e9);
        std::printf("  resident memory after loading          %8.1f MB more than before\n",
                    residentMegabytes() - atStart);

        std::vector<double> times;
        times.reserve(options.searches);
        const int perRenewal = lexidot::AspellSession::suggestionsPerSpeller;
        for (int i = 0; i < options.searches; ++i) {
            timer.restart();
            engine.suggestions(misspellings[i % misspellings.size()]);
            times.push_back(timer.nsecsElapsed() / 1e6);
            if ((i + 1) % perRenewal == 0)
                std::printf("  after %5d searches: resident memory  %8.1f MB\n", i + 1, residentMegabytes());
        }
        std::sort(times.begin(), times.end());
        std::printf("  suggestion searches: median %.2f ms, 99th percentile %.2f ms, slowest %.2f ms (%d searches, "
                    "a renewal every %d)\n",
                    times[times.size() / 2], times[times.size() * 99 / 100], times.back(), options.searches,
                    perRenewal);
    } catch (const lexidot::EngineConnectError& error) {
        std::fprintf(stderr, "%s: %s\n", error.caption().c_str(), error.what());
        return 1;
    }
    return 0;
}
