// Prints what speech costs the program: making the speaker (at start-up),
// looking for engines (as a menu first opens), the first word said (the engine
// started) and the next one, each with the resident memory it adds. Run it
// through bench/speech.sh, which gives it a private speech-dispatcher.
#include "ui/speech/QtSpeaker.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>
#include <memory>

namespace {

// /proc files have no size, so they are read whole rather than to their end.
double residentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble();
    }
    return 0;
}

// Runs @p step and prints its time and the resident memory it added.
template <typename Step>
void measure(const char* what, Step step)
{
    const double before = residentKilobytes();
    QElapsedTimer timer;
    timer.start();
    step();
    const double ms = timer.nsecsElapsed() / 1e6;
    std::printf("  %-44s %8.3f ms  %+7.0f kB resident\n", what, ms, residentKilobytes() - before);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    std::unique_ptr<lexidot::QtSpeaker> speaker;
    std::printf("speech, in this process:\n");
    measure("the speaker made (start-up)", [&] {
        speaker = std::make_unique<lexidot::QtSpeaker>();
        speaker->setLanguage(QStringLiteral("en_US"));
    });
    measure("engines looked for (a menu's first opening)", [&] { speaker->probe(); });
    measure("first word said (the engine started)", [&] { speaker->say(QStringLiteral("receive")); });
    measure("next word said", [&] { speaker->say(QStringLiteral("believe")); });
    if (!speaker->unavailableReason().isEmpty())
        std::printf("  no speech: %s\n", qPrintable(speaker->unavailableReason()));
    measure("the engine ended", [&] { speaker.reset(); });
    return 0;
}
