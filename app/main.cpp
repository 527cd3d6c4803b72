#include "app/EngineFactory.h"
#include "app/LexidotApplication.h"
#include "app/SingleInstanceGuard.h"
#include "app/ZeroExitGuard.h"
#include "ui/clipboard/Clipboard.h"
#include "ui/QtMessageBoxes.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/speech/PlatformSpeaker.h"

#ifndef _WIN32
#include "app/DisplayProbe.h"
#include "app/InstanceChannel.h"
#include "app/WindowRecall.h"
#include "engine/notes/PackagedNotes.h"

#include <QFile>
#endif

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>

namespace lexidot {

namespace {

QtMessageHandler qtDefaultMessageHandler = nullptr;

// Qt ends the process with abort() on a fatal error of its own, such as no
// display to connect to. The message still goes out as usual, but the program
// ends with code 0 like on every other path.
void exitWithZeroOnFatalErrors(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    qtDefaultMessageHandler(type, context, message);
    if (type == QtFatalMsg)
        std::_Exit(0);
}

#ifndef _WIN32
// Qt gives up with a page of advice when it finds no display; one plain line
// says what is missing.
bool chooseDisplay()
{
    const Platform platform = choosePlatform(DisplayEnvironment::current(), realDisplayProbes());
    if (platform == Platform::None) {
        std::fputs("Lexidot needs a graphical session: no X11 display (DISPLAY) or Wayland display "
                   "(WAYLAND_DISPLAY) could be reached.\n",
                   stderr);
        return false;
    }
    selectPlatform(platform);
    return true;
}
#endif

} // namespace

} // namespace lexidot

int main(int argc, char* argv[])
{
    // Before the application starts: a second copy ends here, silently.
    // Where it can, it first asks the running copy to show its window,
    // passing on the startup tokens it was launched with, and shows nothing
    // of its own.
#ifdef _WIN32
    lexidot::SingleInstanceGuard guard;
    if (guard.state() == lexidot::SingleInstanceGuard::State::HeldElsewhere)
        return 0;
#else
    std::string runtimeFolderProblem;
    const std::string lockFolder = lexidot::SingleInstanceGuard::lockDirectory(&runtimeFolderProblem);
    const QString channelFolder = QFile::decodeName(lockFolder.c_str());
    lexidot::SingleInstanceGuard guard(lockFolder);
    if (guard.state() == lexidot::SingleInstanceGuard::State::HeldElsewhere) {
        lexidot::InstanceChannel::askToShow(channelFolder, lexidot::StartupTokens::fromEnvironment());
        return 0;
    }
    if (!runtimeFolderProblem.empty())
        std::fprintf(stderr, "lexidot: the single-instance lock goes to the cache folder: %s\n",
                     runtimeFolderProblem.c_str());
    if (guard.state() == lexidot::SingleInstanceGuard::State::Unavailable)
        std::fprintf(stderr, "lexidot: running without the single-instance lock: %s\n", guard.problem().c_str());
    if (!lexidot::chooseDisplay())
        return 0;
#endif
    // Declared before the application object, so that it outlives it.
    lexidot::ZeroExitGuard zeroExit;

    // Qt gets only the program name, so that options such as -platform or
    // -style on the command line have no effect.
    char fallbackName[] = "lexidot";
    char* qtArgv[] = {argc > 0 && argv[0] ? argv[0] : fallbackName, nullptr};
    int qtArgc = 1;

    lexidot::qtDefaultMessageHandler = qInstallMessageHandler(lexidot::exitWithZeroOnFatalErrors);
    lexidot::QtMessageBoxes boxes;
    lexidot::LexidotApplication app(qtArgc, qtArgv, boxes);
    try {
        // The engine connects once the main window shows, when Form2 exists.
        TForm2* Form2 = nullptr;
        auto noteEngine = [&Form2](const QString& note) {
            if (Form2)
                Form2->setEngineNote(note);
        };
        // The voice speaks the dictionary's language, and the notes are those
        // of its language, both known once the engine has connected.
        std::unique_ptr<lexidot::Speaker> speaker = lexidot::platformSpeaker();
        TForm1* notesWindow = nullptr;
        auto tellLanguage = [speaker = speaker.get(), &notesWindow](const QString& language) {
            speaker->setLanguage(language);
#ifndef _WIN32
            if (notesWindow)
                notesWindow->setWordNotes(lexidot::notesForLanguage(language.toStdString()));
#endif
        };
        auto Form1 = std::make_unique<TForm1>(lexidot::platformEngineFactory(noteEngine, tellLanguage), boxes,
                                              lexidot::Clipboard::forPlatform());
        Form1->setSpeaker(std::move(speaker));
        notesWindow = Form1.get();
        // Built second and parented to the main window, so that it stands above it.
        Form2 = new TForm2(Form1->VersionText, Form1.get());
        if (const QStringList launchStep = lexidot::platformLaunchStep(); !launchStep.isEmpty())
            Form2->setLaunchStep(launchStep);
        Form1->setAboutWindow(Form2);
        QObject::connect(Form1.get(), &TForm1::terminateRequested, &app, &QCoreApplication::quit, Qt::QueuedConnection);
        QObject::connect(Form1.get(), &TForm1::handlerFailed, &app, &lexidot::LexidotApplication::showException);
#ifndef _WIN32
        // Only the holder of the lock listens: it alone may replace a socket a dead copy left.
        lexidot::InstanceChannel channel;
        if (guard.state() == lexidot::SingleInstanceGuard::State::Owned && channel.listen(channelFolder)) {
            QObject::connect(&channel, &lexidot::InstanceChannel::showRequested, Form1.get(),
                             [window = Form1.get()](const lexidot::StartupTokens& tokens) {
                                 lexidot::recallWindow(window, tokens);
                             });
        }
#endif
        Form1->show();
        app.exec();
    } catch (const std::exception& e) {
        app.showException(QString::fromUtf8(e.what()));
    }
    return 0;
}
