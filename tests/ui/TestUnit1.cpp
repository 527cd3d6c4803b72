/*
 * Drives the main window, TForm1, and checks what a user would see of it: how it is built, when it
 * connects to the spelling engine, how typing, keys and clicks change its controls, and how a
 * check fills the list. Most tests take the same path through Form1Harness: show the window, wait
 * for the connection, type a word, press Return, then compare the controls with the words that the
 * engine was asked. Hooks on the harness and its log run in the middle of connecting, suggesting
 * or releasing, so a test can see states that are gone once the call returns. Each test builds its
 * own window, while popups, tool tips and the clipboard belong to the whole application and can
 * outlive a test.
 */
#include "Form1Harness.h"

#include "ui/clipboard/Clipboard.h"
#include "ui/ResultList.h"
#include "ui/Unit1.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <functional>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// The status line holds this text once the engine has connected, after a change of the input, and
// still after a check.
const QString ReadyPrompt = u"Type/Paste word then hit Enter"_s;

// The hint the control shows when the mouse rests over it, or an empty text.
QString hintShownOver(QWidget* control)
{
    // The application has a single tip, and the test at the end does not ask which control raised
    // it, so an earlier one is told to go first.
    QToolTip::hideText();
    auto* list = qobject_cast<QAbstractScrollArea*>(control);
    // A scroll area such as the result list takes its help events on the viewport, so the request
    // has to go there.
    QWidget* target = list ? list->viewport() : control;
    const QPoint centre = target->rect().center();
    // Sending the request by hand skips the wake-up delay, and sendEvent() returns after it has
    // been handled, so the tip can be read at once.
    QHelpEvent request(QEvent::ToolTip, centre, target->mapToGlobal(centre));
    QApplication::sendEvent(target, &request);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// Records the text of a label at each of its paints.
struct PaintedTexts : QObject
{
    // The label is not owned. The filter stays in place for the life of this object, and Qt drops
    // it when the object is destroyed.
    explicit PaintedTexts(QLabel* label) : label(label) { label->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        // A filter sees the event before the label does, so this is the very text that the paint
        // is about to draw.
        if (event->type() == QEvent::Paint)
            texts.append(label->text());
        // Returning true would swallow the event, and the label would never paint.
        return false;
    }
    QLabel* label;
    QStringList texts;
};

// A widget's palette answers for its current state, so a disabled control, such as the input box
// before the connection, is read with its disabled colour.
QColor colourOf(const QWidget* control, QPalette::ColorRole role)
{
    return control->palette().color(role);
}

// Keeps the engine's answers for the tests of this file in one place.
std::map<std::u16string, std::vector<std::u16string>> suggestionTable()
{
    // Apart from the blanks and marks, the keys are in lower case because suggestions are asked
    // for the lowered text. "ten" has ten answers to go past the four rows that the list shows,
    // and "teh " has a key of its own because a trailing space is not trimmed. A word that is in
    // neither this table nor the correct words, such as "xqzv", ends as "Sorry, No Suggestions".
    return {
        {u"teh", {u"the", u"tea", u"ten"}},
        {u"helo", {u"hello"}},
        {u"helo there", {u"hello there", u"hello"}},
        {u"tehh", {u"the", u"tech", u"teeth", u"tenth"}},
        {u"ten", {u"s1", u"s2", u"s3", u"s4", u"s5", u"s6", u"s7", u"s8", u"s9", u"s10"}},
        {u"pariss", {u"Paris", u"parish"}},
        {u"teh ", {u"the"}},
        {u"\ufffeteh", {u"\ufffethe"}},
        {u"\ufeffteh", {u"\ufeffthe"}},
    };
}

std::vector<std::u16string> correctWords()
{
    // "paris" is in lower case, so "Paris" is correct at the first question; "NASA" is in
    // capitals, so it is found only at the second question, as typed.
    return {u"hello", u"paris", u"école", u"NASA"};
}

} // namespace

// Qt Test runs the private slots in the order they are declared, initTestCase() once before the
// rest and cleanup() after each test and data row. A slot ending in _data supplies the rows for
// its namesake and is not a test itself.
class TestUnit1 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void buildsInItsWaitingState();
    void buildsItsMenus();
    void connectsOnceShortlyAfterTheFirstShow();
    void failedConnectShowsTheBoxAndAsksToEnd_data();
    void failedConnectShowsTheBoxAndAsksToEnd();
    void closingReleasesTheEngine();
    void closingBeforeTheTickConnectsNothing();
    void inputChangeSetsTheReadyStates_data();
    void inputChangeSetsTheReadyStates();
    void writingTheSameTextRunsNoChange();
    void shortcutKeysGoThroughTheFocusedControlsMenus_data();
    void shortcutKeysGoThroughTheFocusedControlsMenus();
    void rightClickOpensTheControlsMenu_data();
    void rightClickOpensTheControlsMenu();
    void windowFitsTheVisibleControls_data();
    void windowFitsTheVisibleControls();
    void checkAsksTheEngineAndFillsTheList_data();
    void checkAsksTheEngineAndFillsTheList();
    void checkingAgainRebuildsTheSameList();
    void abandonedCheckClaimsNoAnswer();
    void hintsShowUntilTheirControlIsClicked();
    void hiddenFocusedListLeavesTheFocusWithTheWindow();
};

// A failure here ends the run before the first test, so no pixel size below is compared at a
// density it was not written for.
void TestUnit1::initTestCase()
{
    // The window tests below are written for 96 dpi; other densities are
    // covered by the tests of the list heights.
    QCOMPARE(QGuiApplication::primaryScreen()->logicalDotsPerInch(), 96.0);
}

void TestUnit1::cleanup()
{
    // QCOMPARE and QVERIFY leave a test at once when they fail, so closing a menu cannot be left
    // to the test that opened it. A popup still open would take the next test's keys.
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    QToolTip::hideText();
}

// The window is never shown here, so all that is compared is the work of the constructor. The zero
// factory calls at the end show that building the window does not ask for an engine.
void TestUnit1::buildsInItsWaitingState()
{
    Form1Harness harness;
    TForm1& form = *harness.form;

    QCOMPARE(form.VersionText, u"2.4"_s);
    QCOMPARE(form.ScaleFactor, 1.0f);
    QCOMPARE(form.windowTitle(), u"Lexidot"_s);
    const Qt::WindowFlags flags = form.windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    // Equal limits are what keep the user from resizing the window; code that resizes it has to
    // move both.
    QCOMPARE(form.minimumSize(), form.maximumSize());
    QCOMPARE(colourOf(&form, QPalette::Window), QColor(192, 192, 192));
    QCOMPARE(form.font().pointSize(), 8);
    // The delay comes from the application's style, not from the window, so it holds for all tool
    // tips of the program.
    QCOMPARE(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 100);

    // The auto-size rule has run with the list hidden: the visible controls
    // moved up by 2, the hidden list stayed where it was.
    QCOMPARE(form.size(), QSize(185, 39));
    // The height of 39 is the lower edge of the status line, 22 + 17. The hidden list would reach
    // 21 + 18, which is 39 as well.
    QCOMPARE(harness.Edit1()->geometry(), QRect(0, 0, 185, 17));
    QCOMPARE(harness.Label1()->geometry(), QRect(0, 22, 185, 17));
    QCOMPARE(harness.ListBox1()->geometry(), QRect(0, 21, 185, 18));

    QCOMPARE(harness.Label1()->text(), QString());
    QVERIFY(harness.Label1()->alignment().testFlag(Qt::AlignHCenter));
    QVERIFY(!harness.Edit1()->isEnabled());
    QCOMPARE(harness.Edit1()->text(), QString());
    QCOMPARE(harness.Edit1()->toolTip(), u"Right-Click Mouse For Options"_s);
    QCOMPARE(colourOf(harness.Edit1(), QPalette::Base), QColor(223, 223, 223));
    // isVisible() is false for all controls of a window that is not shown; isHidden() tells that
    // this one was hidden on purpose.
    QVERIFY(harness.ListBox1()->isHidden());
    // The list starts with one empty row, which is not the same as having no rows.
    QCOMPARE(harness.rows(), QStringList{QString()});
    QCOMPARE(harness.ListBox1()->toolTip(), u"Double-Click on Word  To Copy"_s);
    QCOMPARE(colourOf(harness.ListBox1(), QPalette::Base), QColor(213, 253, 214));
    QCOMPARE(harness.Edit1()->nextInFocusChain(), harness.ListBox1());

    QVERIFY(harness.item("Paste1")->isEnabled());
    QVERIFY(!harness.item("SpellCheck1")->isEnabled());
    QVERIFY(harness.item("AboutHelp1")->isEnabled());
    QVERIFY(!harness.item("Copy1")->isEnabled());
    QVERIFY(!harness.Timer1()->isActive());
    // The waits of 250 ms in other tests cover two of these intervals, long enough for an unwanted
    // further tick to be noticed.
    QCOMPARE(harness.Timer1()->interval(), 100);
    QCOMPARE(harness.factoryCalls, 0);
}

// Comparing the entry at a position with the item found by its name checks the order of the menu
// and the identity of its items together.
void TestUnit1::buildsItsMenus()
{
    Form1Harness harness;

    const QList<QAction*> items1 = harness.menu("PopupMenu1")->actions();
    QCOMPARE(items1.size(), 6);
    QCOMPARE(items1.at(0), harness.item("Paste1"));
    QCOMPARE(items1.at(0)->text(), u"Paste+Check"_s);
    QCOMPARE(items1.at(0)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_V));
    QCOMPARE(items1.at(1)->objectName(), u"N1"_s);
    // The separator is an action too, so it counts towards the six entries.
    QVERIFY(items1.at(1)->isSeparator());
    QCOMPARE(items1.at(2), harness.item("SpellCheck1"));
    QCOMPARE(items1.at(2)->text(), u"SpellCheck"_s);
    // The plain Return key runs this item as well, although the menu names just the keypad's
    // Enter; the shortcut test covers both keys.
    QCOMPARE(items1.at(2)->shortcut(), QKeySequence(Qt::Key_Enter)); // the one the menu shows
    QCOMPARE(items1.at(3), harness.item("SayIt1"));
    QCOMPARE(items1.at(4), harness.item("SpellItOut1"));
    QCOMPARE(items1.at(5), harness.item("AboutHelp1"));
    QCOMPARE(items1.at(5)->text(), u"About/Help"_s);
    QVERIFY(items1.at(5)->shortcut().isEmpty());

    const QList<QAction*> items2 = harness.menu("PopupMenu2")->actions();
    QCOMPARE(items2.size(), 3);
    QCOMPARE(items2.at(0), harness.item("Copy1"));
    QCOMPARE(items2.at(0)->text(), u"Copy"_s);
    QCOMPARE(items2.at(0)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
    QCOMPARE(items2.at(1), harness.item("SayIt2"));
    QCOMPARE(items2.at(2), harness.item("SpellItOut2"));
}

// The order checked is: show, wait for the timer tick, paint the waiting text, ask the factory,
// then open the input box for typing and give it the focus.
void TestUnit1::connectsOnceShortlyAfterTheFirstShow()
{
    Form1Harness harness;
    PaintedTexts painted(harness.Label1());
    QString statusWhileConnecting;
    QStringList paintedWhileConnecting;
    bool inputEnabledWhileConnecting = true;
    // The hook runs while the engine is being made. These states are overwritten before control
    // returns to the test, so they are copied here and compared afterwards.
    harness.whileConnecting = [&] {
        statusWhileConnecting = harness.Label1()->text();
        paintedWhileConnecting = painted.texts;
        inputEnabledWhileConnecting = harness.Edit1()->isEnabled();
    };

    QVERIFY(harness.show());
    const QPoint screenCentre = harness.form->screen()->geometry().center();
    // The Manhattan length adds the horizontal and the vertical error, so the two together may
    // come to 8 pixels.
    QVERIFY((harness.form->frameGeometry().center() - screenCentre).manhattanLength() <= 8);
    QVERIFY(harness.Timer1()->isActive());
    QCOMPARE(harness.factoryCalls, 0);
    QCOMPARE(harness.Label1()->text(), QString());
    // The input box is still disabled and a disabled control cannot hold the focus, so it rests
    // with the window or with nothing.
    QVERIFY(QApplication::focusWidget() == nullptr || QApplication::focusWidget() == harness.form.get());
    // The tick is delivered inside this wait. The condition is tested again only after the tick's
    // handler has returned, so the comparisons below see the finished state.
    QVERIFY(QTest::qWaitFor([&] { return harness.factoryCalls == 1; }));

    QCOMPARE(statusWhileConnecting, u"Please Wait..."_s);
    // Painted before the engine is asked, not after.
    QVERIFY(!paintedWhileConnecting.isEmpty());
    QCOMPARE(paintedWhileConnecting.last(), u"Please Wait..."_s);
    QVERIFY(!inputEnabledWhileConnecting);
    QCOMPARE(harness.Label1()->text(), ReadyPrompt);
    QVERIFY(harness.Edit1()->isEnabled());
    QCOMPARE(QApplication::focusWidget(), harness.Edit1());
    QVERIFY(!harness.Timer1()->isActive());

    // Restoring a minimised window shows it again, which must not connect again.
    harness.form->hide();
    harness.form->show();
    QTest::qWait(250);
    QCOMPARE(harness.factoryCalls, 1);
}

void TestUnit1::failedConnectShowsTheBoxAndAsksToEnd_data()
{
    // The column holds a function, not an error object, so that rows can throw exceptions of
    // different types.
    QTest::addColumn<std::function<void()>>("fail");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("text");

    // This error brings its own caption and text, and the box must show both unchanged, the
    // accented letter included.
    QTest::newRow("the engine's own connect error") << std::function<void()>([] {
        throw lexidot::EngineConnectError("Spelling Engine Error",
                                          "Cannot locate a spelling dictionary for de_DE (Wörterbuch)");
    }) << u"Spelling Engine Error"_s << u"Cannot locate a spelling dictionary for de_DE (Wörterbuch)"_s;
    // An ordinary exception has nothing but its message, so the window supplies the caption and
    // puts a sentence in front: "out of handles" becomes "Cannot start the spelling engine: out of
    // handles".
    QTest::newRow("any other error") << std::function<void()>([] { throw std::runtime_error("out of handles"); })
                                     << u"Spelling Engine Error"_s
                                     << u"Cannot start the spelling engine: out of handles"_s;
}

// The window is built directly, with a factory that throws and boxes that are recorded, so a
// failure can be followed from the tick to the request to end.
void TestUnit1::failedConnectShowsTheBoxAndAsksToEnd()
{
    QFETCH(std::function<void()>, fail);
    QFETCH(QString, caption);
    QFETCH(QString, text);
    RecordingMessageBoxes boxes;
    int attempts = 0;
    TForm1 form(
        [&attempts, fail]() -> std::unique_ptr<lexidot::SpellEngine> {
            // Counted before the throw, so that failed attempts are included.
            ++attempts;
            fail();
            // Not reached, as the function of each row throws.
            return nullptr;
        },
        boxes, lexidot::Clipboard::forPlatform());
    QSignalSpy terminate(&form, &TForm1::terminateRequested);
    auto* status = form.findChild<QLabel*>(u"Label1"_s);
    auto* input = form.findChild<QLineEdit*>(u"Edit1"_s);
    QString statusWhileBoxOpen;
    // No signal count can be -1, so a hook that never ran would fail the comparison with 0 below.
    int terminateWhileBoxOpen = -1;
    boxes.whileOpen = [&](const RecordingMessageBoxes::Box&) {
        statusWhileBoxOpen = status->text();
        terminateWhileBoxOpen = terminate.count();
    };

    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(QTest::qWaitFor([&] { return !boxes.boxes.isEmpty(); }));

    QCOMPARE(boxes.boxes.size(), 1);
    QCOMPARE(boxes.boxes.at(0).kind, u"warning"_s);
    QCOMPARE(boxes.boxes.at(0).caption, caption);
    QCOMPARE(boxes.boxes.at(0).text, text);
    QCOMPARE(statusWhileBoxOpen, u"Please Wait..."_s);
    // Zero while the box is open and one afterwards: the request to end waits until the user has
    // dismissed the box.
    QCOMPARE(terminateWhileBoxOpen, 0);
    QCOMPARE(terminate.count(), 1);
    QCOMPARE(status->text(), u"Please Wait..."_s);
    QVERIFY(!input->isEnabled());
    QVERIFY(QApplication::focusWidget() != input);
    // Long enough for further ticks: a failed connection must not be tried again.
    QTest::qWait(250);
    QCOMPARE(attempts, 1);
}

// Closing has to hide the list and paint its message first and release the engine last. The user
// then reads the message for as long as the release takes.
void TestUnit1::closingReleasesTheEngine()
{
    Form1Harness harness({}, suggestionTable());
    QVERIFY(harness.showAndConnect());
    // A check with suggestions puts the list on screen, so there is something for the closing to
    // hide.
    harness.type(u"teh"_s);
    harness.press(Qt::Key_Return);
    QVERIFY(harness.ListBox1()->isVisible());
    PaintedTexts painted(harness.Label1());
    QStringList paintedAtRelease;
    // Starts with the wrong answer, so the test fails if the hook never runs.
    bool listVisibleAtRelease = true;
    // Runs as the engine is destroyed and records what was on screen at that moment. The log can
    // still be read after the engine has gone.
    harness.log->onDestroy = [&] {
        paintedAtRelease = painted.texts;
        listVisibleAtRelease = harness.ListBox1()->isVisible();
    };

    harness.form->close();

    QCOMPARE(harness.log->destroyed, 1);
    QVERIFY(!paintedAtRelease.isEmpty());
    QCOMPARE(paintedAtRelease.last(), u"Lexidot is closing down..."_s);
    QVERIFY(!listVisibleAtRelease);
    QCOMPARE(harness.Label1()->text(), u"Lexidot is closing down..."_s);
}

void TestUnit1::closingBeforeTheTickConnectsNothing()
{
    Form1Harness harness;
    QVERIFY(harness.show());

    harness.form->close();
    // Longer than the timer's interval, so a timer still running after the close would have called
    // the factory by now.
    QTest::qWait(250);

    QCOMPARE(harness.factoryCalls, 0);
    QCOMPARE(harness.Label1()->text(), u"Lexidot is closing down..."_s);
}

void TestUnit1::inputChangeSetsTheReadyStates_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("listHeight");

    // An empty box leaves the list's rows and height as the last check left them.
    QTest::newRow("empty") << QString() << false << QStringList{u"the"_s, u"tea"_s, u"ten"_s} << 45;
    // Text is judged by its length alone: three blanks make the word checkable, clear the rows and
    // put the list back to its first height of 18.
    QTest::newRow("blanks count as text") << u"   "_s << true << QStringList() << 18;
    QTest::newRow("a word") << u"tea"_s << true << QStringList() << 18;
}

void TestUnit1::inputChangeSetsTheReadyStates()
{
    QFETCH(QString, text);
    QFETCH(bool, checkable);
    QFETCH(QStringList, rows);
    QFETCH(int, listHeight);

    Form1Harness harness({}, suggestionTable());
    QVERIFY(harness.showAndConnect());
    // The check leaves three rows and a height of 45, which tells a list that was reset from one
    // that was left alone.
    harness.type(u"teh"_s);
    harness.press(Qt::Key_Return);
    QCOMPARE(harness.ListBox1()->height(), 45);
    // Copy1 and the status are set by hand to values that the change must undo. After a check the
    // prompt is there already, so without this step the comparison below would prove nothing.
    harness.item("Copy1")->setEnabled(true);
    harness.Label1()->setText(u"earlier status"_s);

    harness.type(text);

    QCOMPARE(harness.Edit1()->text(), text);
    QVERIFY(!harness.item("Copy1")->isEnabled());
    QVERIFY(harness.ListBox1()->isHidden());
    QCOMPARE(harness.Label1()->text(), ReadyPrompt);
    QCOMPARE(harness.item("SpellCheck1")->isEnabled(), checkable);
    QCOMPARE(harness.rows(), rows);
    QCOMPARE(harness.ListBox1()->height(), listHeight);
}

// The result of a check must survive a write that changes nothing. QLineEdit emits textChanged
// only when the text differs, and the window relies on that.
void TestUnit1::writingTheSameTextRunsNoChange()
{
    Form1Harness harness({}, suggestionTable());
    QVERIFY(harness.showAndConnect());
    harness.type(u"teh"_s);
    harness.press(Qt::Key_Return);
    QSignalSpy changes(harness.Edit1(), &QLineEdit::textChanged);
    int changesSeenInside = -1;
    // Qt calls slots in the order they were connected, so this one runs after the window's own and
    // finds the list already hidden: the value is 1.
    connect(harness.Edit1(), &QLineEdit::textChanged, harness.form.get(),
            [&] { changesSeenInside = harness.ListBox1()->isHidden() ? 1 : 0; });

    harness.Edit1()->setText(u"teh"_s);
    QCOMPARE(changes.count(), 0);
    QVERIFY(harness.ListBox1()->isVisible());

    // A different text runs the change before the write returns.
    harness.Edit1()->setText(u"tehh"_s);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changesSeenInside, 1);
    QVERIFY(harness.ListBox1()->isHidden());
}

// Three places for the focus, the item on or off, and four keys give 24 rows. "enabled" and "runs"
// are separate columns because an item can be enabled and still not run, as Ctrl+C does when the
// window itself has the focus.
void TestUnit1::shortcutKeysGoThroughTheFocusedControlsMenus_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("itemName");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("runs");
    QTest::addColumn<QString>("inputAfter");
    QTest::addColumn<QString>("clipboardAfter");
    QTest::addColumn<int>("checks");

    const QString input = u"teh"_s;             // selected in the input box
    const QString before = u"from elsewhere"_s; // on the clipboard
    // Paste+Check takes the first word together with the space after it, five characters here, and
    // not the whole clipboard text.
    const QString pasted = u"from "_s;          // what Paste+Check takes from it
    const int keypad = Qt::KeypadModifier;
    const int ctrl = Qt::ControlModifier;
    for (const QString& focus : {u"edit"_s, u"list"_s, u"window"_s}) {
        for (const bool on : {true, false}) {
            const QByteArray suffix = on ? " on" : " off";
            const QByteArray prefix = focus.toLatin1() + ": ";
            // Qt reports the keypad's Enter as a key of its own with the keypad modifier, apart
            // from the Return key of the next row.
            QTest::newRow(prefix + "keypad Enter" + suffix) << focus << int(Qt::Key_Enter) << keypad << u"SpellCheck1"_s
                                                            << on << on << input << before << (on ? 1 : 0);
            QTest::newRow(prefix + "Return" + suffix)
                << focus << int(Qt::Key_Return) << 0 << u"SpellCheck1"_s << on << on << input << before << (on ? 1 : 0);
            // Pasting replaces "teh" with "from " and checks it at once, hence one more question;
            // with the item off, the text stays and nothing is asked.
            QTest::newRow(prefix + "Ctrl+V" + suffix) << focus << int(Qt::Key_V) << ctrl << u"Paste1"_s << on << on
                                                      << (on ? pasted : input) << before << (on ? 1 : 0);
            // Ctrl+C is "Copy" only in the list's menu; the input box copies its own selection.
            const bool copies = focus == u"list"_s && on;
            // With the list focused the item runs, yet the clipboard keeps its text because no row
            // is selected. In the input box the clipboard receives "teh" whether the item is on or
            // off.
            QTest::newRow(prefix + "Ctrl+C" + suffix) << focus << int(Qt::Key_C) << ctrl << u"Copy1"_s << on << copies
                                                      << input << (focus == u"edit"_s ? input : before) << 0;
        }
    }
}

void TestUnit1::shortcutKeysGoThroughTheFocusedControlsMenus()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, itemName);
    QFETCH(bool, enabled);
    QFETCH(bool, runs);
    QFETCH(QString, inputAfter);
    QFETCH(QString, clipboardAfter);
    QFETCH(int, checks);

    Form1Harness harness({}, suggestionTable());
    QVERIFY(harness.showAndConnect());
    harness.type(u"teh"_s);
    harness.press(Qt::Key_Return);
    QVERIFY(harness.ListBox1()->isVisible());
    if (focus == u"edit"_s) {
        harness.Edit1()->setFocus();
        harness.Edit1()->selectAll();
    } else if (focus == u"list"_s) {
        harness.ListBox1()->setFocus(); // a current row, but no selection
    } else {
        harness.form->setFocus();
    }
    // Set after the typing and the check, so the clipboard holds a known text at the moment of the
    // key press.
    QApplication::clipboard()->setText(u"from elsewhere"_s);
    QAction* item = harness.item(itemName.toLatin1().constData());
    // This must come after the typing, because a change of the input sets the states of
    // SpellCheck1 and Copy1 itself.
    item->setEnabled(enabled);
    QSignalSpy triggered(item, &QAction::triggered);
    QSignalSpy returnPressed(harness.Edit1(), &QLineEdit::returnPressed);
    // The check above has already been logged, so the key's own questions are counted from here.
    // Neither "teh" nor "from " has a capital, so one check is one question.
    const qsizetype checksBefore = harness.log->checked.size();

    harness.press(Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    QCOMPARE(triggered.count(), runs ? 1 : 0);
    // The controls never see a menu's key: no Return, no paste or copy of their own.
    QCOMPARE(returnPressed.count(), 0);
    QCOMPARE(harness.Edit1()->text(), inputAfter);
    QCOMPARE(QApplication::clipboard()->text(), clipboardAfter);
    QCOMPARE(harness.log->checked.size(), checksBefore + checks);
}

void TestUnit1::rightClickOpensTheControlsMenu_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("menuName");

    QTest::newRow("input box") << u"Edit1"_s << u"PopupMenu1"_s;
    // The label has no menu of its own; the event it does not take passes on to its parent, the
    // window.
    QTest::newRow("status line, through the window") << u"Label1"_s << u"PopupMenu1"_s;
    QTest::newRow("window background") << u"TForm1"_s << u"PopupMenu1"_s;
    QTest::newRow("result list") << u"ListBox1"_s << u"PopupMenu2"_s;
}

void TestUnit1::rightClickOpensTheControlsMenu()
{
    QFETCH(QString, control);
    QFETCH(QString, menuName);

    Form1Harness harness({}, suggestionTable());
    QVERIFY(harness.showAndConnect());
    harness.type(u"teh"_s);
    harness.press(Qt::Key_Return);
    // findChild() looks below the form and never returns the form itself, so the window's own row
    // needs a case to itself.
    QWidget* target = control == u"TForm1"_s ? harness.form.get() : harness.form->findChild<QWidget*>(control);
    QVERIFY(target);
    if (auto* list = qobject_cast<QAbstractScrollArea*>(target))
        target = list->viewport();
    const QPoint inside(3, 3);

    QContextMenuEvent click(QContextMenuEvent::Mouse, inside, target->mapToGlobal(inside));
    QApplication::sendEvent(target, &click);

    // sendEvent() has returned while the menu is still open, so the window must open it without
    // waiting for a choice; a blocking menu would stop the test above.
    QVERIFY(QApplication::activePopupWidget());
    QCOMPARE(QApplication::activePopupWidget()->objectName(), menuName);
}

void TestUnit1::windowFitsTheVisibleControls_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("listHeight");
    QTest::addColumn<QSize>("clientSize");

    // The client height is the lowest edge among the visible controls. The status line ends at 22
    // + 17 = 39, and a list 17 or 18 high from 21 does not pass that. Three suggestions give 21 +
    // 45 = 66 and four give 21 + 59 = 80. A list of suggestions is 14 per row plus 3, so 17, 31,
    // 45 and 59; a list with a message is 18.
    QTest::newRow("list hidden") << QString() << 18 << QSize(185, 39);
    QTest::newRow("one row, 18 high") << u"hello"_s << 18 << QSize(185, 39);
    QTest::newRow("one suggestion, 17 high") << u"helo"_s << 17 << QSize(185, 39);
    QTest::newRow("three suggestions") << u"teh"_s << 45 << QSize(185, 66);
    QTest::newRow("four suggestions") << u"tehh"_s << 59 << QSize(185, 80);
    QTest::newRow("ten suggestions, cut to four rows") << u"ten"_s << 59 << QSize(185, 80);
}

void TestUnit1::windowFitsTheVisibleControls()
{
    QFETCH(QString, word);
    QFETCH(int, listHeight);
    QFETCH(QSize, clientSize);

    Form1Harness harness(correctWords(), suggestionTable());
    QVERIFY(harness.showAndConnect());
    // Taken before the check: the window may grow downwards, but its upper left corner must not
    // move on the screen.
    const QPoint corner = harness.form->pos();
    if (!word.isEmpty()) {
        harness.type(word);
        harness.press(Qt::Key_Return);
    }

    QCOMPARE(harness.ListBox1()->isVisible(), !word.isEmpty());
    QCOMPARE(harness.ListBox1()->height(), listHeight);
    QCOMPARE(harness.form->size(), clientSize);
    QCOMPARE(harness.form->pos(), corner);
    // These are the positions that the constructor left, so fitting the window again must not
    // shift the controls a second time.
    QCOMPARE(harness.Edit1()->pos(), QPoint(0, 0));
    QCOMPARE(harness.Label1()->pos(), QPoint(0, 22));
    QCOMPARE(harness.ListBox1()->pos(), QPoint(0, 21));
}

void TestUnit1::checkAsksTheEngineAndFillsTheList_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QStringList>("checked");
    QTest::addColumn<QStringList>("suggested");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("listHeight");
    QTest::addColumn<int>("listMaximum");

    // QWIDGETSIZE_MAX is Qt's value for no maximum. A list with a message has no limit, while one
    // with suggestions is held to four rows, 59 pixels.
    const int unlimited = QWIDGETSIZE_MAX;
    QTest::newRow("correct word") << u"hello"_s << QStringList{u"hello"_s} << QStringList()
                                  << QStringList{u"Correct!"_s} << 18 << unlimited;
    QTest::newRow("misspelling") << u"teh"_s << QStringList{u"teh"_s} << QStringList{u"teh"_s}
                                 << QStringList{u"the"_s, u"tea"_s, u"ten"_s} << 45 << 59;
    QTest::newRow("no suggestions") << u"xqzv"_s << QStringList{u"xqzv"_s} << QStringList{u"xqzv"_s}
                                    << QStringList{u"Sorry, No Suggestions"_s} << 18 << unlimited;
    QStringList ten;
    for (int i = 1; i <= 10; ++i)
        ten.append(u"s%1"_s.arg(i));
    // All ten rows stay in the list; the limit cuts what shows at once, not what the list holds.
    QTest::newRow("ten suggestions") << u"ten"_s << QStringList{u"ten"_s} << QStringList{u"ten"_s} << ten << 59 << 59;
    // Capitals: the lowered text first; the text as typed only when that
    // fails and differs; suggestions for the lowered text, shown with the
    // typed word's capitals.
    QTest::newRow("capitals lowered, then as typed, rows with the typed capitals")
        << u"PariSS"_s << QStringList{u"pariss"_s, u"PariSS"_s} << QStringList{u"pariss"_s}
        << QStringList{u"Paris"_s, u"Parish"_s} << 31 << 59;
    QTest::newRow("capital first, rows with a capital first")
        << u"Teh"_s << QStringList{u"teh"_s, u"Teh"_s} << QStringList{u"teh"_s}
        << QStringList{u"The"_s, u"Tea"_s, u"Ten"_s} << 45 << 59;
    QTest::newRow("all capitals, rows in capitals")
        << u"TEH"_s << QStringList{u"teh"_s, u"TEH"_s} << QStringList{u"teh"_s}
        << QStringList{u"THE"_s, u"TEA"_s, u"TEN"_s} << 45 << 59;
    QTest::newRow("capital word correct when lowered, asked once")
        << u"Paris"_s << QStringList{u"paris"_s} << QStringList() << QStringList{u"Correct!"_s} << 18 << unlimited;
    // "nasa" is unknown and differs from what was typed, so "NASA" is asked next and found; no
    // suggestions are requested.
    QTest::newRow("correct only as typed") << u"NASA"_s << QStringList{u"nasa"_s, u"NASA"_s} << QStringList()
                                           << QStringList{u"Correct!"_s} << 18 << unlimited;
    // Lowering has to work beyond the plain Latin letters: "É" becomes "é", and the first question
    // succeeds.
    QTest::newRow("accented capitals lowered")
        << u"ÉCOLE"_s << QStringList{u"école"_s} << QStringList() << QStringList{u"Correct!"_s} << 18 << unlimited;
    QTest::newRow("two words passed whole")
        << u"Helo there"_s << QStringList{u"helo there"_s, u"Helo there"_s} << QStringList{u"helo there"_s}
        << QStringList{u"Hello there"_s, u"Hello"_s} << 31 << 59;
    QTest::newRow("trailing space passed on")
        << u"teh "_s << QStringList{u"teh "_s} << QStringList{u"teh "_s} << QStringList{u"the"_s} << 17 << 59;
    // Lowering "12 !" gives the same text, so a second question would repeat the first and is left
    // out.
    QTest::newRow("no letters to lower, asked once") << u"12 !"_s << QStringList{u"12 !"_s} << QStringList{u"12 !"_s}
                                                     << QStringList{u"Sorry, No Suggestions"_s} << 18 << unlimited;
    // Qt's own conversions from UTF-16 would drop a leading U+FEFF and
    // byte-swap what follows a leading U+FFFE.
    QTest::newRow("leading U+FFFE kept both ways")
        << QChar(0xfffe) + u"teh"_s << QStringList{QChar(0xfffe) + u"teh"_s} << QStringList{QChar(0xfffe) + u"teh"_s}
        << QStringList{QChar(0xfffe) + u"the"_s} << 17 << 59;
    QTest::newRow("leading U+FEFF kept both ways")
        << QChar(0xfeff) + u"teh"_s << QStringList{QChar(0xfeff) + u"teh"_s} << QStringList{QChar(0xfeff) + u"teh"_s}
        << QStringList{QChar(0xfeff) + u"the"_s} << 17 << 59;
}

void TestUnit1::checkAsksTheEngineAndFillsTheList()
{
    QFETCH(QString, input);
    QFETCH(QStringList, checked);
    QFETCH(QStringList, suggested);
    QFETCH(QStringList, rows);
    QFETCH(int, listHeight);
    QFETCH(int, listMaximum);

    Form1Harness harness(correctWords(), suggestionTable());
    QVERIFY(harness.showAndConnect());
    harness.Edit1()->setText(input);
    // Made after the text is set, so it counts only changes that the check itself would cause.
    QSignalSpy inputChanges(harness.Edit1(), &QLineEdit::textChanged);

    harness.press(Qt::Key_Return);

    // The engine is new in each row, so the log holds this check's questions and nothing else, in
    // the order they were asked.
    QCOMPARE(harness.checkedWords(), checked);
    QCOMPARE(harness.suggestedWords(), suggested);
    QVERIFY(harness.ListBox1()->isVisible());
    QCOMPARE(harness.rows(), rows);
    QCOMPARE(harness.ListBox1()->height(), listHeight);
    QCOMPARE(harness.ListBox1()->maximumHeight(), listMaximum);
    QCOMPARE(harness.ListBox1()->selectedRow(), -1);
    // Nothing beyond the list changes.
    QCOMPARE(harness.Edit1()->text(), input);
    QCOMPARE(inputChanges.count(), 0);
    QCOMPARE(harness.Label1()->text(), ReadyPrompt);
    QCOMPARE(QApplication::focusWidget(), harness.Edit1());
}

// Ten rows followed by three must leave no old row and no old height behind, and a check started
// from the list must leave the focus there.
void TestUnit1::checkingAgainRebuildsTheSameList()
{
    Form1Harness harness({}, suggestionTable());
    QVERIFY(harness.showAndConnect());
    harness.type(u"ten"_s);
    harness.press(Qt::Key_Return);
    harness.type(u"teh"_s);
    harness.press(Qt::Key_Return);
    QCOMPARE(harness.ListBox1()->height(), 45); // shrunk after the longer list
    harness.ListBox1()->setFocus();

    harness.press(Qt::Key_Return); // Enter in the list checks the input again

    // None of the words has a capital, so three checks make three questions.
    QCOMPARE(harness.checkedWords(), (QStringList{u"ten"_s, u"teh"_s, u"teh"_s}));
    QCOMPARE(harness.rows(), (QStringList{u"the"_s, u"tea"_s, u"ten"_s}));
    QCOMPARE(QApplication::focusWidget(), harness.ListBox1());
}

void TestUnit1::abandonedCheckClaimsNoAnswer()
{
    Form1Harness harness({}, suggestionTable());
    QVERIFY(harness.showAndConnect());
    harness.type(u"teh"_s);
    // This first check fills the list, so the empty list below shows that the old rows go even
    // when no answer follows.
    harness.press(Qt::Key_Return);
    // The engine gives up while it is asked for suggestions, after it has already called the word
    // wrong. The window must take this as no answer: no rows, no "Sorry, No Suggestions" and no
    // message box.
    harness.log->onSuggest = [](const std::u16string&) { throw lexidot::CheckAbandoned(); };

    harness.press(Qt::Key_Return);

    QVERIFY(harness.ListBox1()->isVisible());
    QCOMPARE(harness.rows(), QStringList());
    QCOMPARE(harness.Label1()->text(), u"Type/Paste word then hit Enter"_s);
    QVERIFY(harness.boxes.boxes.isEmpty());
}

void TestUnit1::hintsShowUntilTheirControlIsClicked()
{
    Form1Harness harness({}, suggestionTable());
    QVERIFY(harness.show());
    // The hint text is set from the start, as the waiting state test shows, so this checks that it
    // is held back, not that it is missing.
    QCOMPARE(hintShownOver(harness.Edit1()), QString()); // not before the engine connects
    QVERIFY(QTest::qWaitFor([&] { return harness.Edit1()->isEnabled(); }));
    QCOMPARE(hintShownOver(harness.Edit1()), u"Right-Click Mouse For Options"_s);

    // The click ends the hints of the input box alone; the list has not been clicked, so its own
    // hint still appears further down.
    QTest::mouseClick(harness.Edit1(), Qt::LeftButton);
    QCOMPARE(hintShownOver(harness.Edit1()), QString());

    harness.type(u"teh"_s);
    harness.press(Qt::Key_Return);
    QCOMPARE(hintShownOver(harness.ListBox1()), u"Double-Click on Word  To Copy"_s);
}

// Hiding a focused control normally makes Qt pass the focus on to another one. Here it must stay
// with the window until the window is activated again.
void TestUnit1::hiddenFocusedListLeavesTheFocusWithTheWindow()
{
    Form1Harness harness({}, suggestionTable());
    QVERIFY(harness.showAndConnect());
    harness.type(u"teh"_s);
    harness.press(Qt::Key_Return);
    harness.ListBox1()->setFocus();

    harness.Edit1()->setText(u"tea"_s); // the change hides the list

    QCOMPARE(QApplication::focusWidget(), harness.form.get());
    // Sent to the native window and not to a control, so the key takes the route of a real one and
    // ends wherever the focus is.
    QTest::keyClick(harness.form->windowHandle(), Qt::Key_X);
    QCOMPARE(harness.Edit1()->text(), u"tea"_s); // typed keys go nowhere

    // Coming back to the window hands the focus to the input box, all of its text selected.
    QWidget other;
    // A second window has to take the activation away first, since the focus is handed over when
    // the form becomes active again.
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    harness.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(harness.form.get()));
    QCOMPARE(QApplication::focusWidget(), harness.Edit1());
    QCOMPARE(harness.Edit1()->selectedText(), u"tea"_s);
}

// Creates the QApplication that widgets need and runs the slots. The include below brings in the
// meta-object code, which a Q_OBJECT class in a source file needs there.
QTEST_MAIN(TestUnit1)

#include "TestUnit1.moc"
