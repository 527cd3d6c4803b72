/*
 * Checks the About/Help window, TForm2, first by itself and then as the main window opens it. The
 * tests of the window alone build it with a version text, find its labels and memo by object name,
 * and check that each line fits unwrapped. The others hand it to the main form with
 * setAboutWindow() and trigger AboutHelp1, which returns only after the window has closed. They
 * therefore queue a zero timer before the trigger; it fires inside the modal loop, looks at the
 * open window and closes it, and without that close the test would hang.
 */
#include "Form1Harness.h"

#include "ui/ResultList.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace {

// A block is a paragraph and not a line on screen, so wrapping does not change the result, and an
// empty line gives an empty entry.
QStringList linesOf(const QTextEdit* memo)
{
    QStringList lines;
    for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next())
        lines.append(block.text());
    return lines;
}

// What "About/Help" must leave as it was in the main window.
struct MainWindowState
{
    explicit MainWindowState(const Form1Harness& harness)
        : input(harness.Edit1()->text()), status(harness.Label1()->text()), rows(harness.rows()),
          listVisible(harness.ListBox1()->isVisible()), checkable(harness.item("SpellCheck1")->isEnabled()),
          copyable(harness.item("Copy1")->isEnabled())
    {
    }
    // Compares all fields in turn, so a field added later takes part by itself once the
    // constructor fills it.
    bool operator==(const MainWindowState&) const = default;

    QString input;
    QString status;
    QStringList rows;
    bool listVisible;
    bool checkable;
    bool copyable;
};

} // namespace

// The expected texts and sizes are those of a window built for version 2.4; the tests that open it
// from the menu take the version from the main form.
class TestUnit2 : public QObject
{
    Q_OBJECT

private slots:
    void buildsTheTitleCreditAndInstructions();
    void showsEveryInstructionLineWhole();
    void showsTheEngineNoteUnderTheCreditLine();
    void launchStepReplacesLinesThreeAndFour_data();
    void launchStepReplacesLinesThreeAndFour();
    void aboutHelpShowsItModallyAndItKeepsItsPlace();
    void escapeLeavesItOpen();
    void mainWindowGivesUpItsOnTopPlaceWhileItShows();
};

void TestUnit2::buildsTheTitleCreditAndInstructions()
{
    TForm2 about(u"2.4"_s);

    QVERIFY(about.isHidden());
    QCOMPARE(about.windowTitle(), u"About/Help"_s);
    const Qt::WindowFlags flags = about.windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(about.minimumSize(), about.maximumSize());
    // A lower limit and not an exact size, because the window may grow to hold its text, as with
    // the long launch step further down.
    QVERIFY(about.width() >= 353 && about.height() >= 267);
    QCOMPARE(about.palette().color(QPalette::Window), QColor(192, 192, 192));

    auto* title = about.findChild<QLabel*>(u"Label1"_s);
    QCOMPARE(title->text(), u"Lexidot v2.4"_s);
    QVERIFY(title->font().bold());
    auto* credit = about.findChild<QLabel*>(u"Label2"_s);
    QVERIFY(!credit->text().isEmpty());
    QVERIFY(!credit->text().contains(u'\n'));
    QVERIFY(credit->alignment().testFlag(Qt::AlignHCenter));
    QCOMPARE(about.findChild<QLabel*>(u"Label3"_s)->text(), QString()); // until the engine has connected

    auto* memo = about.findChild<QTextEdit*>(u"Memo1"_s);
    // The comparison is exact: the second line is a single blank, the fifth step ends its first
    // line with a blank, and the closing empty entry is the empty paragraph at the end of the
    // text.
    const QStringList instructions{
        u"INSTRUCTIONS"_s,
        u" "_s,
        u"1. Launch Lexidot - it will take a moment to find the spelling"_s,
        u"engine and connect with the Spell Checker"_s,
        u"2. Type (or paste) your word into the box."_s,
        u"3. Hit 'Enter' on your keyboard."_s,
        u"4. It will either be correct, or else you get a list of possibilities."_s,
        u"5. Double-Click on the word you want - it will be copied to your "_s,
        u"clipboard (or you can right-click > Copy, or use Ctrl-C)."_s,
        QString(),
        u"NOTES"_s,
        u"1. Lexidot should stay on top of any window you have open."_s,
        u"2. A hint will appear when you move your mouse over the text boxes."_s,
        u"As soon as you click the boxes, the hints will be suppressed"_s,
        u"until the next time you run Lexidot."_s,
        QString(),
    };
    QCOMPARE(linesOf(memo), instructions);
    QVERIFY(memo->isReadOnly());
    // A read-only box can still let the user select and copy text; this flag keeps that possible
    // from the keyboard.
    QVERIFY(memo->textInteractionFlags().testFlag(Qt::TextSelectableByKeyboard));
    // The alignment is set for the whole document, not for single paragraphs, so it also covers
    // lines that are replaced later.
    QCOMPARE(memo->document()->defaultTextOption().alignment(), Qt::AlignHCenter);
    QCOMPARE(memo->frameShape(), QFrame::NoFrame);
    QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(memo->lineWrapMode(), QTextEdit::WidgetWidth);
    QCOMPARE(memo->palette().color(QPalette::Base), QColor(192, 192, 192));
    QCOMPARE(memo->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
}

void TestUnit2::showsEveryInstructionLineWhole()
{
    TForm2 about(u"2.4"_s);
    about.show();
    // The lines are measured as laid out on screen, so the window has to be shown before any of
    // them is compared.
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    auto* memo = about.findChild<QTextEdit*>(u"Memo1"_s);

    // The box cannot scroll, so all of the text must fit, each line unwrapped.
    QVERIFY(memo->document()->size().height() <= memo->viewport()->height());
    for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next())
        QVERIFY2(block.layout()->lineCount() == 1, qPrintable(block.text()));
    // The memo has to end inside the window, or its last lines would be cut off although the
    // document fits the memo.
    QVERIFY(memo->geometry().bottom() < about.height());
}

void TestUnit2::showsTheEngineNoteUnderTheCreditLine()
{
    TForm2 about(u"2.4"_s);
    // The tags are there on purpose: read as rich text they would vanish and turn the name bold,
    // so the user would not see the note as it was given.
    const QString note = u"Dictionary: en_US (none installed for <b>de_DE</b>)"_s;
    about.setEngineNote(note);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));

    auto* line = about.findChild<QLabel*>(u"Label3"_s);
    QCOMPARE(line->text(), note);
    QCOMPARE(line->textFormat(), Qt::PlainText); // a locale name is no markup
    QVERIFY(line->isVisible());
    QVERIFY(line->alignment().testFlag(Qt::AlignHCenter));
    const QWidget* credit = about.findChild<QLabel*>(u"Label2"_s);
    const QWidget* memo = about.findChild<QTextEdit*>(u"Memo1"_s);
    QVERIFY(line->y() > credit->y());
    QVERIFY(line->geometry().bottom() < memo->y());
    // The width that the text asks for must not exceed what the label has, otherwise the end of
    // the note would be cut off.
    QVERIFY(line->sizeHint().width() <= line->width());
}

void TestUnit2::launchStepReplacesLinesThreeAndFour_data()
{
    QTest::addColumn<QStringList>("step");
    QTest::newRow("the word processor's") << QStringList{
        u"1. Launch Lexidot - it will take a few moments to find MS Word"_s, u"and connect with the Spell Checker"_s};
    // Too long for the window's first width, so the window has to widen, or the check for
    // unwrapped lines below fails.
    QTest::newRow("wider than the window")
        << QStringList{u"1. Launch Lexidot - it will take a while to find a spelling engine with a very long name"_s,
                       u"and connect with it"_s};
}

void TestUnit2::launchStepReplacesLinesThreeAndFour()
{
    QFETCH(QStringList, step);
    TForm2 about(u"2.4"_s);
    auto* memo = about.findChild<QTextEdit*>(u"Memo1"_s);
    // Starting from the window's own text means that just entries 2 and 3, lines three and four,
    // may differ afterwards; a lost or added line would show as well.
    QStringList expected = linesOf(memo);
    expected[2] = step[0];
    expected[3] = step[1];

    about.setLaunchStep(step);
    QCOMPARE(linesOf(memo), expected);
    // The window may take a new size for the longer text, but the user still must not be able to
    // resize it.
    QCOMPARE(about.minimumSize(), about.maximumSize());
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QVERIFY(memo->document()->size().height() <= memo->viewport()->height());
    for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next())
        QVERIFY2(block.layout()->lineCount() == 1, qPrintable(block.text()));
}

// The first showing centres the window. After the user has moved it, a second showing must use the
// new place and not centre it again.
void TestUnit2::aboutHelpShowsItModallyAndItKeepsItsPlace()
{
    Form1Harness harness({}, {{u"teh", {u"the", u"tea"}}});
    auto* about = new TForm2(harness.form->VersionText, harness.form.get());
    harness.form->setAboutWindow(about);
    QVERIFY(harness.showAndConnect());
    harness.type(u"teh"_s);
    harness.press(Qt::Key_Return);
    // Taken after a check, with a word, suggestions and a visible list in place, so there is a
    // state that opening the window could disturb.
    const MainWindowState before(harness);
    bool modal = false;
    QPoint firstPlace;
    // Nothing is looked at before trigger() enters the modal loop, where the timer fires. The
    // window is closed last, because that lets trigger() return.
    QTimer::singleShot(0, about, [&] {
        modal = QApplication::activeModalWidget() == about;
        firstPlace = about->pos();
        about->move(firstPlace + QPoint(40, 30)); // the user moves it
        about->close();
    });

    harness.item("AboutHelp1")->trigger();

    QVERIFY(modal);
    QVERIFY(about->isHidden());
    const QPoint screenCentre = about->screen()->geometry().center();
    // Centred when first shown, up to the window frame, which is not known before the first showing.
    QVERIFY((about->frameGeometry().center() - QPoint(40, 30) - screenCentre).manhattanLength() <= 8);
    QVERIFY(MainWindowState(harness) == before);

    QPoint secondPlace;
    QString secondTitle;
    QTimer::singleShot(0, about, [&] {
        secondPlace = about->pos();
        secondTitle = about->findChild<QLabel*>(u"Label1"_s)->text();
        about->close();
    });
    harness.item("AboutHelp1")->trigger();

    // The position was read while the window was open the second time, so this is the place the
    // user saw, not one left over from the move.
    QCOMPARE(secondPlace, firstPlace + QPoint(40, 30));
    QCOMPARE(secondTitle, u"Lexidot v2.4"_s);
    QVERIFY(MainWindowState(harness) == before);
}

void TestUnit2::escapeLeavesItOpen()
{
    Form1Harness harness;
    auto* about = new TForm2(harness.form->VersionText, harness.form.get());
    harness.form->setAboutWindow(about);
    QVERIFY(harness.show());
    bool openAfterEscape = false;
    QTimer::singleShot(0, about, [&] {
        // The key goes to the focused control, as it would for a user, because the memo could
        // treat Escape differently from the window; with no focus the window gets it directly.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : about, Qt::Key_Escape);
        // Read before close(), since after that the window is hidden in any case and the test
        // could not tell what Escape did.
        openAfterEscape = about->isVisible();
        about->close();
    });
    harness.item("AboutHelp1")->trigger();
    QVERIFY(openAfterEscape);
    QVERIFY(about->isHidden());
}

// The window system keeps an always-on-top window above all others, a modal
// window of the program too, unless the main window gives up that place.
void TestUnit2::mainWindowGivesUpItsOnTopPlaceWhileItShows()
{
    Form1Harness harness;
    auto* about = new TForm2(harness.form->VersionText, harness.form.get());
    harness.form->setAboutWindow(about);
    QVERIFY(harness.show());
    // The native window is there only once the form has been shown, so the handle is fetched after
    // show().
    QWindow* mainWindow = harness.form->windowHandle();
    QVERIFY(mainWindow->flags().testFlag(Qt::WindowStaysOnTopHint));
    // Starts with the wrong answer, so the test fails if the timer never fires.
    bool onTopWhileShown = true;
    QTimer::singleShot(0, about, [&] {
        onTopWhileShown = mainWindow->flags().testFlag(Qt::WindowStaysOnTopHint);
        about->close();
    });

    harness.item("AboutHelp1")->trigger();

    QVERIFY(!onTopWhileShown);
    // Changing the flags through QWidget::setWindowFlags() would hide the form. The same handle
    // and a form that is still visible show that the flag changed on the living window and came
    // back after the closing.
    QCOMPARE(harness.form->windowHandle(), mainWindow); // the same window, not one made anew
    QVERIFY(mainWindow->flags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(harness.form->isVisible());
}

QTEST_MAIN(TestUnit2)

#include "TestUnit2.moc"
