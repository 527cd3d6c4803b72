// Prints, for the main window with the real Aspell engine: the time from
// construction to the ready status, a check through the window (Enter to the
// result list filled) for a correct word and for misspellings, and Paste+Check
// (Ctrl+V to the result list filled) of huge clipboard texts.
#include "bench/PrintedBoxes.h"
#include "engine/aspell/AspellEngine.h"
#include "ui/clipboard/Clipboard.h"
#include "ui/Unit1.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Sorts its own copy and needs at least one value. Of 200 values it returns the one at index 100.
double medianMs(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The form must be ready, with its input box enabled, and must hold children with these two object
// names, since the pointers are used unchecked.
double checkThroughWindowMs(TForm1& form, const QString& word, int runs)
{
    auto* edit = form.findChild<QLineEdit*>(QStringLiteral("Edit1"));
    auto* list = form.findChild<QListWidget*>(QStringLiteral("ListBox1"));
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        edit->setText(word);
        QElapsedTimer timer;
        timer.start();
        // QTest delivers the key before it returns, so the work done directly in the form's
        // handlers is inside the time. Work left for a later turn of the event loop would not be.
        QTest::keyClick(edit, Qt::Key_Return);
        times.push_back(timer.nsecsElapsed() / 1e6);
        // Read after the time is taken. An empty list is reported, but the run still counts
        // towards the median.
        if (list->count() == 0)
            std::fprintf(stderr, "no result for %s\n", qPrintable(word));
        edit->clear();
    }
    return medianMs(times);
}

// One Paste+Check of @p text, and the repaint that follows it.
void printPasteCheck(TForm1& form, const char* what, const QString& text)
{
    auto* edit = form.findChild<QLineEdit*>(QStringLiteral("Edit1"));
    QGuiApplication::clipboard()->setText(text);
    // Replaces what an earlier call left in the box, so each paste starts from the same content.
    // This and filling the clipboard happen before the timer starts.
    edit->setText(QStringLiteral("a"));
    QElapsedTimer timer;
    timer.start();
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    const double pasteMs = timer.nsecsElapsed() / 1e6;
    timer.restart();
    // Unlike update(), repaint() paints at once, so the cost of drawing is measured here and not
    // put off to the event loop.
    form.repaint();
    std::printf("Paste+Check of %s: %.1f ms, then repaint %.1f ms (input box holds %lld characters)\n", what, pasteMs,
                timer.nsecsElapsed() / 1e6, static_cast<long long>(edit->text().size()));
}

} // namespace

int main(int argc, char* argv[])
{
    // Has to happen before QApplication is constructed, which is when the platform plugin is
    // chosen. A value that is already set wins, so the benchmark can also run on a real display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The offscreen platform warns at every resize; the figures are what matters here.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    lexidot::bench::PrintedBoxes boxes;

    double connectMs = 0;
    // Runs when the form asks for its engine, not here. It writes to connectMs by reference, so
    // that variable is declared before the form and outlives it.
    auto factory = [&connectMs] {
        QElapsedTimer timer;
        timer.start();
        auto engine = lexidot::connectAspellEngine();
        connectMs = timer.nsecsElapsed() / 1e6;
        return engine;
    };

    QElapsedTimer sinceStart;
    sinceStart.start();
    TForm1 form(factory, boxes, lexidot::Clipboard::forPlatform());
    form.show();
    auto* edit = form.findChild<QLineEdit*>(QStringLiteral("Edit1"));
    // Runs the event loop until the input box is enabled, which serves as the sign that the engine
    // has connected, and gives up after five seconds.
    const bool ready = QTest::qWaitFor([edit] { return edit->isEnabled(); }, 5000);
    const double readyMs = sinceStart.nsecsElapsed() / 1e6;
    if (!ready) {
        std::fprintf(stderr, "the engine did not connect\n");
        return 1;
    }

    std::printf("construction to ready status: %.1f ms (of which the 100 ms start-up timer, engine connect %.2f ms)\n",
                readyMs, connectMs);
    // The three measurements are arguments of one call, so C++ does not fix the order in which
    // they run.
    std::printf("check through the window, median of 200: correct word \"spelling\" %.3f ms, "
                "misspelling \"teh\" %.3f ms, \"recieve\" %.3f ms\n",
                checkThroughWindowMs(form, QStringLiteral("spelling"), 200),
                checkThroughWindowMs(form, QStringLiteral("teh"), 200),
                checkThroughWindowMs(form, QStringLiteral("recieve"), 200));

    // The first text has a space after its first word, while the second offers no place to break
    // in ten million characters.
    printPasteCheck(form, "10 MB of running text", QStringLiteral("teh ") + QString(10'000'000, u'x'));
    printPasteCheck(form, "10 MB without a space", QString(10'000'000, u'y'));
    printPasteCheck(form, "a 1 MB line", QString(1'000'000, u'z'));
    printPasteCheck(form, "5 MB of line breaks, then a word", QString(5'000'000, u'\n') + QStringLiteral("teh cat"));
    return 0;
}
