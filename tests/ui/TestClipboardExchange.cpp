/*
 * Drives a shown main window with keys and mouse events while the clipboard changes, and checks
 * what passes between the two: pasting with a check, copying a suggestion, and refused drops. A
 * test builds its own window, puts content on the clipboard, acts, and compares the input box,
 * rows, status line, menu items and the words the fake engine was asked. The application's
 * clipboard outlives each window, so it is emptied before each test, and a menu left open is
 * closed after it.
 */
#include "Form1Harness.h"
#include "clipboard/FakeClipboard.h"

#include "ui/ResultList.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

// A change of the input box puts this text in the status line, so finding it also tells that no
// copy was reported since.
const QString ReadyPrompt = u"Type/Paste word then hit Enter"_s;
// Doubles as a suggestion in the table below, to get a row that reads like the status text.
const QString CopiedStatus = u"This Word Now In Clipboard"_s;

QClipboard* clipboard()
{
    return QApplication::clipboard();
}

QString clipboardText()
{
    return clipboard()->text();
}

// What a file manager copies: a list of files, no text.
void setFilesOnClipboard()
{
    // Not deleted here, because setMimeData takes ownership of the object.
    auto* files = new QMimeData;
    files->setUrls({QUrl::fromLocalFile(u"/tmp/notes.txt"_s)});
    clipboard()->setMimeData(files);
}

// The fake engine does not trim, so the word with its space is listed too.
// A word correct once lowered is asked about once, as the check only asks
// again with the capitals when the lowered word is wrong.
std::vector<std::u16string> correctWords()
{
    return {u"hello", u"the", u"the ", u"éclair "};
}

Form1Harness::Suggestions suggestionTable()
{
    // The keys are the exact texts sent to the engine, so "teh" and "teh " are separate entries.
    // "teh" lists itself first, which lets a test copy back the very text in the box; "perse" has
    // a suggestion with a space in it; "ful" ends with a row too wide for the list.
    return {
        {u"teh", {u"teh", u"the", u"tea"}},
        {u"teh ", {u"the", u"tea"}},
        {u"helo", {u"hello", u"help"}},
        {u"helo there", {u"hello there", u"hello"}},
        {u"perse", {u"per se"}},
        {u"odd", {u"This Word Now In Clipboard"}},
        {u"ful", {u"fuel", u"fun", u"fur", u"full of far too many letters for the narrow list to show whole"}},
    };
}

// A window connected to the fake engine, with the input box focused.
struct ReadyWindow : Form1Harness
{
    // Only builds the window. A test still has to call showAndConnect(), or show() alone when it
    // wants to act before the engine is there.
    ReadyWindow() : Form1Harness(correctWords(), suggestionTable()) {}

    // Checks @p text, typed into the input box, so that the list shows its result.
    void check(const QString& text)
    {
        // The text goes straight to the input box, while Enter goes to the window and follows the
        // focus, so a test that moved the focus may have to put it back first.
        type(text);
        press(Qt::Key_Return);
    }

    // Where row @p row of the list lies in the window.
    QPoint rowCentre(int row) const
    {
        // Item rectangles are relative to the viewport, so the mapping starts there and not at the
        // list, whose frame would shift the point. The row must exist.
        QWidget* viewport = ListBox1()->viewport();
        return viewport->mapTo(form.get(), ListBox1()->visualItemRect(ListBox1()->item(row)).center());
    }
    // Mouse input goes through the window, as the platform delivers it: a
    // double-click arrives as press, release, double-click, release.
    void clickRow(int row, Qt::MouseButton button = Qt::LeftButton) const
    {
        QTest::mouseClick(form->windowHandle(), button, {}, rowCentre(row));
    }
    void doubleClickRow(int row, Qt::MouseButton button = Qt::LeftButton) const
    {
        QTest::mouseDClick(form->windowHandle(), button, {}, rowCentre(row));
    }
    // Sends the press alone, without a release, and straight to the widget, for tests that look at
    // what the press does to "Paste+Check".
    void pressInInput(Qt::MouseButton button) const { QTest::mousePress(Edit1(), button); }
};

} // namespace

class TestClipboardExchange : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pasteCheckTakesTheFirstWord_data();
    void pasteCheckTakesTheFirstWord();
    void blankPasteHidesAnEarlierAnswer();
    void pasteWithoutTextChangesNothing_data();
    void pasteWithoutTextChangesNothing();
    void pasteOfAHugeTextStaysBounded();
    void pasteBeforeTheEngineConnectsAsksNothing();
    void copyAddsTheSpaceSuffix_data();
    void copyAddsTheSpaceSuffix();
    void doubleClickCopiesTheWordBack();
    void doubleClickOnTheTextAlreadyThereKeepsTheRows();
    void longRowShowsWithTheOthersAndCopiesWhole();
    void doubleClickAcrossRowsCopiesTheRowItEndsOn();
    void messageRowsAreNeverCopied_data();
    void messageRowsAreNeverCopied();
    void copyKeysInTheList_data();
    void copyKeysInTheList();
    void keyboardSelectionCountsAsAClick();
    void rightPressInTheListSelectsNothing();
    void rightPressInTheInputBoxRefreshesPaste();
    void inputBoxPasteKeysReadThroughTheWindowsClipboard_data();
    void inputBoxPasteKeysReadThroughTheWindowsClipboard();
    void dropsOnTheWindowAreRefused();
    void textInEitherPlainFormatIsText_data();
    void textInEitherPlainFormatIsText();
    void listHintShowsUntilTheFirstClick();
};

void TestClipboardExchange::init()
{
    // Without this, the text a test copied would be there for the next one, and its "empty
    // clipboard" case would not be empty.
    clipboard()->clear();
}

void TestClipboardExchange::cleanup()
{
    // A failed comparison returns from the test at once, possibly with a menu still open that
    // would take the next test's input.
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
}

void TestClipboardExchange::pasteCheckTakesTheFirstWord_data()
{
    QTest::addColumn<QString>("inputBefore");
    QTest::addColumn<QString>("clipboardText");
    QTest::addColumn<QString>("inputAfter");
    // A null string means that the engine must not be asked at all; the test tells it apart with
    // isNull().
    QTest::addColumn<QString>("asked");
    // How often the input box reports a changed text during the paste, which shows whether it was
    // emptied on the way.
    QTest::addColumn<int>("changes");

    // The first word is taken together with the space that ends it, and the rest of the text is
    // dropped.
    QTest::newRow("running text") << QString() << u"teh cat sat"_s << u"teh "_s << u"teh "_s << 1;
    QTest::newRow("leading spaces") << QString() << u"   teh cat"_s << u"teh "_s << u"teh "_s << 1;
    QTest::newRow("leading line break and tab") << QString() << u"\r\n\tteh cat"_s << u"teh "_s << u"teh "_s << 1;
    QTest::newRow("one word") << QString() << u"teh"_s << u"teh"_s << u"teh"_s << 1;
    // No space follows the word, so the text is not cut and its leading spaces stay, unlike in "
    // teh cat".
    QTest::newRow("one word after spaces, taken whole") << QString() << u"   teh"_s << u"   teh"_s << u"   teh"_s << 1;
    // A box left empty or blank has nothing to check: no word is asked and no list shown.
    QTest::newRow("only spaces, taken whole, not checked") << QString() << u"    "_s << u"    "_s << QString() << 1;
    // The control character \x01 counts as blank as well, so the whole text is blank.
    QTest::newRow("only blanks, taken whole, not checked")
        << QString() << u"\t\r\n \x01"_s << u"\t\r\n \x01"_s << QString() << 1;
    QTest::newRow("empty text, not checked") << QString() << QString() << QString() << QString() << 0;
    // The text ends at the NUL, which leaves nothing, so the result is that of an empty text.
    QTest::newRow("NUL first, not checked") << QString() << u"\0teh cat"_s << QString() << QString() << 0;
    // Between words only a space cuts: the tab stays inside the taken word, and so does the line
    // break in the next row.
    QTest::newRow("tab inside the word") << QString() << u"one\ttwo three"_s << u"one\ttwo "_s << u"one\ttwo "_s << 1;
    QTest::newRow("line break inside the word")
        << QString() << u"first\r\nsecond line"_s << u"first\r\nsecond "_s << u"first\r\nsecond "_s << 1;
    QTest::newRow("space before the line break")
        << QString() << u"first line\r\nsecond line"_s << u"first "_s << u"first "_s << 1;
    QTest::newRow("trailing line break kept") << QString() << u"teh\r\n"_s << u"teh\r\n"_s << u"teh\r\n"_s << 1;
    // A no-break space does not end the word either, so there is nothing to cut and all seven
    // characters are taken.
    QTest::newRow("no-break space, taken whole")
        << QString() << u"teh\u00a0cat"_s << u"teh\u00a0cat"_s << u"teh\u00a0cat"_s << 1;
    // The literal goes on after the NUL, but the space in "cat dog" lies behind the end of the
    // text. "teh" therefore has no space after it and is taken whole.
    QTest::newRow("NUL ends the text") << QString() << u"teh\0cat dog"_s << u"teh"_s << u"teh"_s << 1;
    // The box keeps the capital É while the engine gets "éclair ", which is in its list, so there
    // is no second question.
    QTest::newRow("accented capitals lowered for the engine only")
        << QString() << u"Éclair au chocolat"_s << u"Éclair "_s << u"éclair "_s << 1;
    // A cut word is set directly, and setting the same text again reports no change.
    QTest::newRow("the taken word is already there") << u"teh "_s << u"teh cat"_s << u"teh "_s << u"teh "_s << 0;
    // A text taken whole empties the box first: "teh" to "" and back to "teh" makes 2 changes.
    // From an empty box the first step reports nothing, hence the 1 in the rows above.
    QTest::newRow("taken whole, same text there: through the empty text")
        << u"teh"_s << u"teh"_s << u"teh"_s << u"teh"_s << 2;
    QTest::newRow("taken whole, other text there") << u"abc"_s << u"   teh"_s << u"   teh"_s << u"   teh"_s << 2;
    // Emptying the box is the one change; setting the empty text after it reports nothing.
    QTest::newRow("empty text, a word there") << u"teh"_s << QString() << QString() << QString() << 1;
    QTest::newRow("blank text, a word there") << u"teh"_s << u"  "_s << u"  "_s << QString() << 2;
}

void TestClipboardExchange::pasteCheckTakesTheFirstWord()
{
    QFETCH(QString, inputBefore);
    QFETCH(QString, clipboardText);
    QFETCH(QString, inputAfter);
    QFETCH(QString, asked);
    QFETCH(int, changes);

    ReadyWindow window;
    QVERIFY(window.showAndConnect());
    window.Edit1()->setText(inputBefore);
    // Set after the input text, because a change of the input writes the prompt over the status
    // line.
    window.Label1()->setText(u"earlier status"_s);
    clipboard()->setText(clipboardText);
    // Created after the setup, so that it counts the changes made by the paste and not the
    // setText() above.
    QSignalSpy inputChanges(window.Edit1(), &QLineEdit::textChanged);

    window.press(Qt::Key_V, Qt::ControlModifier);

    QCOMPARE(window.Edit1()->text(), inputAfter);
    // One question at most is right for these rows: the lowered text is either the text as taken
    // or, for "éclair ", already correct.
    QCOMPARE(window.checkedWords(), asked.isNull() ? QStringList() : QStringList{asked});
    QCOMPARE(inputChanges.count(), changes);
    // The last change decides the menu and the status line; without one they stay.
    QCOMPARE(window.item("SpellCheck1")->isEnabled(), changes > 0 ? !inputAfter.isEmpty() : !inputBefore.isEmpty());
    QCOMPARE(window.Label1()->text(), changes > 0 ? ReadyPrompt : u"earlier status"_s);
    // A list must be visible exactly when a word was asked about, whether the answer was good or
    // bad.
    QCOMPARE(window.ListBox1()->isVisible(), !asked.isNull());
}

// A blank text pasted over the same blank text changes nothing in the box,
// yet the answer shown for it before must not stay beside it.
void TestClipboardExchange::blankPasteHidesAnEarlierAnswer()
{
    ReadyWindow window;
    QVERIFY(window.showAndConnect());
    // Enter does ask about a blank text, unlike a paste, and this gives the answer that has to
    // disappear.
    window.check(u"    "_s);
    QVERIFY(window.ListBox1()->isVisible());
    clipboard()->setText(u"    "_s);

    window.press(Qt::Key_V, Qt::ControlModifier);

    QCOMPARE(window.Edit1()->text(), u"    "_s);
    QVERIFY(!window.ListBox1()->isVisible());
    // The single question comes from the Enter above; the paste has added none.
    QCOMPARE(window.checkedWords(), QStringList{u"    "_s});
}

void TestClipboardExchange::pasteWithoutTextChangesNothing_data()
{
    QTest::addColumn<QString>("content");

    // A null content matches neither branch in the test, so the clipboard stays as init() left it.
    QTest::newRow("empty clipboard") << QString();
    QTest::newRow("only a picture") << u"picture"_s;
    QTest::newRow("only files") << u"files"_s;
}

void TestClipboardExchange::pasteWithoutTextChangesNothing()
{
    QFETCH(QString, content);

    ReadyWindow window;
    QVERIFY(window.showAndConnect());
    // Puts a word, its rows and a visible list in place first, so that a paste which wrongly
    // cleared one of them would be noticed.
    window.check(u"helo"_s);
    if (content == u"picture"_s) {
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::red);
        clipboard()->setImage(picture);
    } else if (content == u"files"_s) {
        setFilesOnClipboard();
    }
    const QStringList rows = window.rows();

    window.press(Qt::Key_V, Qt::ControlModifier);

    QCOMPARE(window.Edit1()->text(), u"helo"_s);
    QCOMPARE(window.rows(), rows);
    QVERIFY(window.ListBox1()->isVisible());
    QCOMPARE(window.Label1()->text(), ReadyPrompt);
    // Still the question from the setup alone: a refused paste does not check the old word again.
    QCOMPARE(window.checkedWords(), QStringList{u"helo"_s});
}

void TestClipboardExchange::pasteOfAHugeTextStaysBounded()
{
    ReadyWindow window;
    QVERIFY(window.showAndConnect());

    // Ten megabytes of running text: only its first word is taken.
    clipboard()->setText(u"teh "_s + QString(10'000'000, u'x'));
    window.press(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(window.Edit1()->text(), u"teh "_s);
    QCOMPARE(window.checkedWords().last(), u"teh "_s);

    // One line of a million letters is taken whole, cut to what the input box holds.
    clipboard()->setText(QString(1'000'000, u'y'));
    window.press(Qt::Key_V, Qt::ControlModifier);
    // Read from the box itself, so the test holds for whatever limit the window sets.
    const int limit = window.Edit1()->maxLength();
    QCOMPARE(window.Edit1()->text(), QString(limit, u'y'));
    // The engine gets the cut text too, not the million letters from the clipboard.
    QCOMPARE(window.checkedWords().last().size(), limit);
    QCOMPARE(window.rows(), QStringList{u"Sorry, No Suggestions"_s});
}

void TestClipboardExchange::pasteBeforeTheEngineConnectsAsksNothing()
{
    ReadyWindow window;
    // show() and not showAndConnect(): the paste has to arrive in the short time before the engine
    // connects, which the factoryCalls comparison confirms.
    QVERIFY(window.show());
    clipboard()->setText(u"teh cat"_s);

    window.press(Qt::Key_V, Qt::ControlModifier);

    // The word is taken, but nothing is asked and no result shows until the engine is there.
    QCOMPARE(window.factoryCalls, 0);
    QCOMPARE(window.Edit1()->text(), u"teh "_s);
    QVERIFY(window.ListBox1()->isHidden());
    QVERIFY(QTest::qWaitFor([&] { return window.Edit1()->isEnabled(); }));
    // Connecting does not check the waiting text by itself. It leaves the text selected, so that
    // typing replaces it, while Enter checks it as it stands.
    QVERIFY(window.log->checked.empty());
    QCOMPARE(window.Edit1()->selectedText(), u"teh "_s);
    window.press(Qt::Key_Return);
    QCOMPARE(window.checkedWords(), QStringList{u"teh "_s});
}

void TestClipboardExchange::copyAddsTheSpaceSuffix_data()
{
    QTest::addColumn<QString>("pasted"); // the clipboard text for Paste+Check, or empty
    QTest::addColumn<QString>("typed");  // else the text typed into the input box
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("byKeys");
    QTest::addColumn<QString>("copied");

    // A space is added to the copied word if the input box contains one. "helo" has none, so
    // "hello" is copied plain.
    QTest::newRow("typed word: no suffix") << QString() << u"helo"_s << 0 << false << u"hello"_s;
    // The box holds "teh " after the paste, so row 0, "the", is copied as "the ".
    QTest::newRow("pasted word: its space comes back") << u"teh cat"_s << QString() << 0 << true << u"the "_s;
    // The space may stand anywhere in the input: for "helo there", row 1 is "hello" and is copied
    // as "hello ".
    QTest::newRow("space inside the input") << QString() << u"helo there"_s << 1 << true << u"hello "_s;
    // What counts is the input, not the suggestion: "perse" has no space, so "per se" gets none at
    // its end.
    QTest::newRow("a space in the suggestion only") << QString() << u"perse"_s << 0 << false << u"per se"_s;
}

void TestClipboardExchange::copyAddsTheSpaceSuffix()
{
    QFETCH(QString, pasted);
    QFETCH(QString, typed);
    QFETCH(int, row);
    QFETCH(bool, byKeys);
    QFETCH(QString, copied);

    ReadyWindow window;
    QVERIFY(window.showAndConnect());
    if (pasted.isEmpty()) {
        window.check(typed);
    } else {
        clipboard()->setText(pasted);
        window.press(Qt::Key_V, Qt::ControlModifier);
    }
    window.clickRow(row);
    // The click on the row is what enables "Copy"; were it still disabled, neither way of copying
    // below would do anything.
    QVERIFY(window.item("Copy1")->isEnabled());
    // Taken after the click, so that the comparisons below show the effect of the copy alone.
    const QString input = window.Edit1()->text();
    const QStringList rows = window.rows();
    const QString status = window.Label1()->text();

    if (byKeys)
        window.press(Qt::Key_C, Qt::ControlModifier);
    else
        window.item("Copy1")->trigger(); // "Copy" chosen from the list's menu

    QCOMPARE(clipboardText(), copied);
    // Only the clipboard changes.
    QCOMPARE(window.Edit1()->text(), input);
    QCOMPARE(window.rows(), rows);
    QCOMPARE(window.ListBox1()->selectedRow(), row);
    QVERIFY(window.ListBox1()->isVisible());
    QCOMPARE(window.Label1()->text(), status);
    QVERIFY(window.item("Copy1")->isEnabled());
}

void TestClipboardExchange::doubleClickCopiesTheWordBack()
{
    ReadyWindow window;
    QVERIFY(window.showAndConnect());
    clipboard()->setText(u"teh cat"_s);
    window.press(Qt::Key_V, Qt::ControlModifier);
    // These are the rows for "teh " with its space, which has its own entry in the table.
    QCOMPARE(window.rows(), (QStringList{u"the"_s, u"tea"_s}));

    window.doubleClickRow(0);

    QCOMPARE(clipboardText(), u"the "_s);
    // The box gets the same text as the clipboard, added space included. That changes the input,
    // which hides the list, empties it and disables "Copy".
    QCOMPARE(window.Edit1()->text(), u"the "_s);
    QVERIFY(window.ListBox1()->isHidden());
    QCOMPARE(window.ListBox1()->count(), 0);
    // The change of the input also writes the prompt, so this status has to be set after it to be
    // seen.
    QCOMPARE(window.Label1()->text(), CopiedStatus);
    // The window itself has the focus and no control does, which is why the letter typed below is
    // lost while the window's own keys still work.
    QCOMPARE(QApplication::focusWidget(), window.form.get());
    QVERIFY(!window.item("Copy1")->isEnabled());
    QVERIFY(window.item("SpellCheck1")->isEnabled());

    // Typed characters go nowhere now, while Enter and Ctrl+V still work.
    window.press(Qt::Key_X);
    QCOMPARE(window.Edit1()->text(), u"the "_s);
    window.press(Qt::Key_Return);
    QCOMPARE(window.checkedWords().last(), u"the "_s);
    QCOMPARE(window.rows(), QStringList{u"Correct!"_s});
    // Pasting what is already in the box runs no change: the status line stays.
    window.press(Qt::Key_V, Qt::ControlModifier);
    // The three questions are "teh " from the first paste, "the " from Enter and "the " again from
    // this paste, which checks even though the box does not change.
    QCOMPARE(window.checkedWords().size(), 3);
    QCOMPARE(window.Label1()->text(), CopiedStatus);
    QVERIFY(window.ListBox1()->isVisible());
}

void TestClipboardExchange::doubleClickAcrossRowsCopiesTheRowItEndsOn()
{
    ReadyWindow window;
    QVERIFY(window.showAndConnect());
    window.check(u"helo"_s);
    QCOMPARE(window.rows(), (QStringList{u"hello"_s, u"help"_s}));
    // Two presses a few pixels apart, either side of the rows' boundary, as the list receives them.
    QWidget* viewport = window.ListBox1()->viewport();
    // For a first row of 20 pixels starting at 0, bottom() is 19, so the points lie at 18 in the
    // first row and 21 in the second.
    const QRect firstRow = window.ListBox1()->visualItemRect(window.ListBox1()->item(0));
    const QPoint onFirst(firstRow.center().x(), firstRow.bottom() - 1);
    const QPoint onSecond(firstRow.center().x(), firstRow.bottom() + 2);
    const auto send = [viewport](QEvent::Type type, QPoint at) {
        // The last arguments are the button that caused the event and those still held after it;
        // on a release none is held any more.
        QMouseEvent event(type, at, viewport->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    };

    send(QEvent::MouseButtonPress, onFirst);
    send(QEvent::MouseButtonRelease, onFirst);
    // A double-click event takes the place of the second press, and its position, not that of the
    // first press, decides the row.
    send(QEvent::MouseButtonDblClick, onSecond);
    send(QEvent::MouseButtonRelease, onSecond);

    QCOMPARE(clipboardText(), u"help"_s);
    QCOMPARE(window.Edit1()->text(), u"help"_s);
    QCOMPARE(window.Label1()->text(), CopiedStatus);
}

// The long row is cut short on screen, so that all four rows stay in view,
// but the clipboard gets its whole text.
void TestClipboardExchange::longRowShowsWithTheOthersAndCopiesWhole()
{
    ReadyWindow window;
    QVERIFY(window.showAndConnect());
    window.check(u"ful"_s);
    lexidot::ResultList* list = window.ListBox1();
    QCOMPARE(list->count(), 4);
    // The whole rectangle of the fourth row must lie in the visible part, so neither its height
    // nor its width needs scrolling. The click on its centre below relies on this.
    QVERIFY(list->viewport()->rect().contains(list->visualItemRect(list->item(3))));

    window.clickRow(3);
    window.press(Qt::Key_C, Qt::ControlModifier);

    QCOMPARE(clipboardText(), u"full of far too many letters for the narrow list to show whole"_s);
}

void TestClipboardExchange::doubleClickOnTheTextAlreadyThereKeepsTheRows()
{
    ReadyWindow window;
    QVERIFY(window.showAndConnect());
    window.check(u"teh"_s);
    QSignalSpy inputChanges(window.Edit1(), &QLineEdit::textChanged);

    // The input has no space, so nothing is added and the copied text equals the box's. Setting it
    // reports no change, and the rows are therefore hidden but not cleared, as they are when the
    // text differs.
    window.doubleClickRow(0); // "teh", the text in the box

    QCOMPARE(clipboardText(), u"teh"_s);
    QCOMPARE(inputChanges.count(), 0);
    QVERIFY(window.ListBox1()->isHidden());
    QCOMPARE(window.rows(), (QStringList{u"teh"_s, u"the"_s, u"tea"_s}));
    // Disabling "Copy" belongs to the change of the input as well, so it stays enabled here.
    QVERIFY(window.item("Copy1")->isEnabled());
    QCOMPARE(window.Label1()->text(), CopiedStatus);
}

void TestClipboardExchange::messageRowsAreNeverCopied_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("doubleClick");

    // Gives six rows: three kinds of message, each with a single and a double click.
    for (const bool doubleClick : {false, true}) {
        const QByteArray how = doubleClick ? ", double-click" : ", click";
        QTest::newRow("correct" + how) << u"hello"_s << u"Correct!"_s << doubleClick;
        QTest::newRow("no suggestions" + how) << u"xqzv"_s << u"Sorry, No Suggestions"_s << doubleClick;
        // Here the engine returns the text as a suggestion, yet the row is treated as a message
        // because it reads like one.
        QTest::newRow("the copied status as a row" + how) << u"odd"_s << CopiedStatus << doubleClick;
    }
}

void TestClipboardExchange::messageRowsAreNeverCopied()
{
    QFETCH(QString, word);
    QFETCH(QString, message);
    QFETCH(bool, doubleClick);

    ReadyWindow window;
    QVERIFY(window.showAndConnect());
    window.check(word);
    QCOMPARE(window.rows(), QStringList{message});
    // A known text that must survive; any copy would replace it.
    clipboard()->setText(u"from elsewhere"_s);
    // Enabled by hand, so that the comparison below shows the click on a message turning it off,
    // not that it was off all along.
    window.item("Copy1")->setEnabled(true);

    if (doubleClick)
        window.doubleClickRow(0);
    else
        window.clickRow(0);
    window.press(Qt::Key_C, Qt::ControlModifier);

    QCOMPARE(window.ListBox1()->selectedRow(), -1);
    QVERIFY(!window.item("Copy1")->isEnabled());
    QCOMPARE(clipboardText(), u"from elsewhere"_s);
    QCOMPARE(window.Edit1()->text(), word);
    QVERIFY(window.ListBox1()->isVisible());
    QCOMPARE(window.rows(), QStringList{message});
    // The prompt is still there, so no copy was reported either.
    QCOMPARE(window.Label1()->text(), ReadyPrompt);
}

void TestClipboardExchange::copyKeysInTheList_data()
{
    QTest::addColumn<bool>("checkAgain");
    QTest::addColumn<bool>("copyEnabled");
    QTest::addColumn<QString>("copied");

    // The test clicks row 1 of "helo", which is "help".
    QTest::newRow("a selected suggestion") << false << true << u"help"_s;
    QTest::newRow("no selection after checking again") << true << true << u"from elsewhere"_s;
    // The row stays selected in this case, so the disabled action alone has to stop the key.
    QTest::newRow("Copy greyed") << false << false << u"from elsewhere"_s;
}

void TestClipboardExchange::copyKeysInTheList()
{
    QFETCH(bool, checkAgain);
    QFETCH(bool, copyEnabled);
    QFETCH(QString, copied);

    ReadyWindow window;
    QVERIFY(window.showAndConnect());
    window.check(u"helo"_s);
    // Selects "help", enables "Copy" and gives the list the focus, which is checked before the key
    // is pressed.
    window.clickRow(1);
    if (checkAgain) {
        // Checked from the input box: Enter on the list's chosen row would copy it.
        window.Edit1()->setFocus();
        window.press(Qt::Key_Return);
        window.ListBox1()->setFocus();
        // A check of the unchanged input keeps "Copy" enabled, with nothing selected.
        QVERIFY(window.item("Copy1")->isEnabled());
        QCOMPARE(window.ListBox1()->selectedRow(), -1);
    }
    // Set last, after the click and the repeated check, since a click on a row enables the action
    // itself.
    window.item("Copy1")->setEnabled(copyEnabled);
    clipboard()->setText(u"from elsewhere"_s);
    QCOMPARE(QApplication::focusWidget(), window.ListBox1());

    window.press(Qt::Key_C, Qt::ControlModifier);

    QCOMPARE(clipboardText(), copied);
}

void TestClipboardExchange::keyboardSelectionCountsAsAClick()
{
    ReadyWindow window;
    QVERIFY(window.showAndConnect());
    window.check(u"helo"_s);
    // Reaching the list by Tab selects nothing yet, so "Copy" has to stay disabled until a key
    // moves to a row.
    window.ListBox1()->setFocus(Qt::TabFocusReason);
    QVERIFY(!window.item("Copy1")->isEnabled());

    // End goes to the last of the two rows, row 1, which must enable "Copy" just as a mouse click
    // does.
    QTest::keyClick(window.ListBox1(), Qt::Key_End);

    QCOMPARE(window.ListBox1()->selectedRow(), 1);
    QVERIFY(window.item("Copy1")->isEnabled());
    window.press(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboardText(), u"help"_s);
}

void TestClipboardExchange::rightPressInTheListSelectsNothing()
{
    ReadyWindow window;
    QVERIFY(window.showAndConnect());
    window.check(u"helo"_s);

    window.clickRow(1, Qt::RightButton);
    QCOMPARE(QApplication::activePopupWidget(), window.menu("PopupMenu2"));
    // An open menu would take the next mouse input, so it is closed before the double-click.
    QApplication::activePopupWidget()->close();
    window.doubleClickRow(1, Qt::RightButton);

    // Pointing at a row with the right button opens the menu but neither selects nor copies, so
    // there is nothing for "Copy" to act on.
    QCOMPARE(window.ListBox1()->selectedRow(), -1);
    QVERIFY(!window.item("Copy1")->isEnabled());
    QVERIFY(window.ListBox1()->isVisible());
}

void TestClipboardExchange::rightPressInTheInputBoxRefreshesPaste()
{
    ReadyWindow window;
    QVERIFY(window.showAndConnect());
    window.check(u"helo"_s);
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    clipboard()->setImage(picture);
    // Starts as true, so the test also fails if the menu never opens and the slot does not run.
    bool pasteOfferedInMenu = true;
    connect(window.menu("PopupMenu1"), &QMenu::aboutToShow, window.form.get(),
            [&] { pasteOfferedInMenu = window.item("Paste1")->isEnabled(); });

    // The press is handled before the input box's menu opens, which then shows "Paste+Check" greyed.
    QTest::mouseClick(window.form->windowHandle(), Qt::RightButton, {}, window.Edit1()->geometry().center());
    QCOMPARE(QApplication::activePopupWidget(), window.menu("PopupMenu1"));
    QVERIFY(!pasteOfferedInMenu);
    QApplication::activePopupWidget()->close();
    QVERIFY(!window.item("Paste1")->isEnabled());

    // Text copied elsewhere is not noticed until the next right-button press.
    clipboard()->setText(u"teh cat"_s);
    // A left press does not look at the clipboard, so the item keeps the state it got from the
    // picture.
    window.pressInInput(Qt::LeftButton);
    QVERIFY(!window.item("Paste1")->isEnabled());
    window.Edit1()->setFocus();
    window.press(Qt::Key_V, Qt::ControlModifier);
    // With "Paste+Check" disabled its key does nothing, although the clipboard holds text by now.
    QCOMPARE(window.Edit1()->text(), u"helo"_s);
    QCOMPARE(window.checkedWords().size(), 1);

    QTest::mouseDClick(window.Edit1(), Qt::RightButton); // a double-click counts as a press
    QVERIFY(window.item("Paste1")->isEnabled());
    // The reverse case: the clipboard has no text any more, but left and middle presses leave the
    // item enabled.
    clipboard()->setImage(picture);
    window.pressInInput(Qt::LeftButton);
    window.pressInInput(Qt::MiddleButton);
    QVERIFY(window.item("Paste1")->isEnabled());

    // A list of files is no text either.
    setFilesOnClipboard();
    window.pressInInput(Qt::RightButton);
    QVERIFY(!window.item("Paste1")->isEnabled());
}

// The input box's own paste reads the clipboard as Paste+Check does, with
// its time limit: text goes in at the cursor, and an owner that does not
// hand it over is reported as for Paste+Check, the box keeping its text.
void TestClipboardExchange::inputBoxPasteKeysReadThroughTheWindowsClipboard_data()
{
    QTest::addColumn<bool>("readable");
    QTest::addColumn<QString>("inputAfter");

    // The fake clipboard holds " cat", which goes in behind the typed "teh".
    QTest::newRow("text") << true << u"teh cat"_s;
    QTest::newRow("an owner that does not answer") << false << u"teh"_s;
}

void TestClipboardExchange::inputBoxPasteKeysReadThroughTheWindowsClipboard()
{
    QFETCH(bool, readable);
    QFETCH(QString, inputAfter);

    auto windowsClipboard = std::make_unique<FakeClipboard>(
        readable ? FakeClipboard::Holds::Text : FakeClipboard::Holds::Unreadable, u" cat"_s);
    // Taken before the pointer is moved into the window, which then owns the object; the reference
    // is good as long as the window lives.
    const FakeClipboard& read = *windowsClipboard;
    Form1Harness window({}, {}, std::move(windowsClipboard));
    QVERIFY(window.showAndConnect());
    window.type(u"teh"_s);
    clipboard()->setText(u"from Qt"_s); // what the box's own paste would take
    QStringList failures;
    connect(window.form.get(), &TForm1::handlerFailed, [&failures](const QString& text) { failures.append(text); });

    // Shift+Insert is the line edit's own paste key, whereas Ctrl+V would run Paste+Check.
    window.press(Qt::Key_Insert, Qt::ShiftModifier);

    QCOMPARE(window.Edit1()->text(), inputAfter);
    // The clipboard is read once in both cases, so a failed read is not tried again.
    QCOMPARE(read.reads, 1);
    // The reported text must be the exception's own message, so the expected value is taken from
    // it and not written out here.
    const QString unreadable = QString::fromUtf8(lexidot::ClipboardUnreadable().what());
    QCOMPARE(failures, readable ? QStringList() : QStringList{unreadable});
    QVERIFY(window.checkedWords().isEmpty()); // a paste into the box is no Paste+Check
}

// Any program on the display can drag text onto the window and drop it there
// without the user; Qt would read it from that program without a time limit.
void TestClipboardExchange::dropsOnTheWindowAreRefused()
{
    ReadyWindow window;
    QVERIFY(window.showAndConnect());
    // findChildren also returns nested widgets, such as the list's viewport, but not the window
    // itself, which is added on the next line.
    QList<QWidget*> widgets = window.form->findChildren<QWidget*>();
    widgets.append(window.form.get());
    for (const QWidget* widget : std::as_const(widgets))
        QVERIFY2(!widget->acceptDrops(), widget->metaObject()->className());

    // Can live on the stack: the events just point to it, and sendEvent returns once they have
    // been handled.
    QMimeData text;
    text.setText(u"dropped"_s);
    const QPoint onInput = window.Edit1()->geometry().center();
    QDragEnterEvent enter(onInput, Qt::CopyAction, &text, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window.form->windowHandle(), &enter);
    QVERIFY(!enter.isAccepted());
    // Sent although the enter event was refused, so that a drop arriving all the same is shown to
    // leave the box empty.
    QDropEvent drop(onInput, Qt::CopyAction, &text, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window.form->windowHandle(), &drop);
    QCOMPARE(window.Edit1()->text(), QString());
}

void TestClipboardExchange::textInEitherPlainFormatIsText_data()
{
    QTest::addColumn<QString>("format");

    QTest::newRow("text/plain") << u"text/plain"_s;
    QTest::newRow("only UTF-8 text") << u"text/plain;charset=utf-8"_s;
}

// Some programs offer their text only in the UTF-8 form of plain text.
void TestClipboardExchange::textInEitherPlainFormatIsText()
{
    QFETCH(QString, format);

    ReadyWindow window;
    QVERIFY(window.showAndConnect());
    auto* data = new QMimeData;
    // setData offers the text under the named format alone, as encoded bytes, whereas setText
    // would pick the format itself.
    data->setData(format, u"teh cat"_s.toUtf8());
    clipboard()->setMimeData(data);

    // The right press makes the window look at the clipboard again; the item being enabled then
    // shows that the format is recognised as text.
    window.pressInInput(Qt::RightButton);
    QVERIFY(window.item("Paste1")->isEnabled());
    window.Edit1()->setFocus();
    window.press(Qt::Key_V, Qt::ControlModifier);

    QCOMPARE(window.Edit1()->text(), u"teh "_s);
    QCOMPARE(window.checkedWords(), QStringList{u"teh "_s});
}

void TestClipboardExchange::listHintShowsUntilTheFirstClick()
{
    ReadyWindow window;
    QVERIFY(window.showAndConnect());
    window.check(u"helo"_s);
    // Asks for the tip as a mouse resting on the middle of the list would, and compares its text
    // too, so that a tip from another control does not count.
    const auto hintShown = [&] {
        QToolTip::hideText();
        QWidget* viewport = window.ListBox1()->viewport();
        const QPoint centre = viewport->rect().center();
        QHelpEvent request(QEvent::ToolTip, centre, viewport->mapToGlobal(centre));
        QApplication::sendEvent(viewport, &request);
        return QToolTip::isVisible() && QToolTip::text() == u"Double-Click on Word  To Copy"_s;
    };
    QVERIFY(hintShown());

    window.clickRow(0);
    QVERIFY(!hintShown());
    // New rows must not bring the hint back: after one click on the list it is gone for the life
    // of the window.
    window.check(u"teh"_s);
    QVERIFY(!hintShown());
    QToolTip::hideText();
}

QTEST_MAIN(TestClipboardExchange)

#include "TestClipboardExchange.moc"
