/*
 * Drives the window by keyboard and compares the result with what the mouse does or with the
 * expected menu. Each test builds its own window, has it paste "teh cat" and starts from the two
 * suggestions that follow. Windows are separate but the clipboard is shared by the whole process,
 * so it is emptied before each run and its content is saved before a second window overwrites it.
 */
#include "Form1Harness.h"

#include "ui/ResultList.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// What a copy of a row leaves in the window and on the clipboard.
struct CopyOutcome
{
    // Everything is read at once during construction, so the values stay as they were when the
    // window is closed or the clipboard changes later.
    explicit CopyOutcome(const Form1Harness& harness)
        : clipboard(QApplication::clipboard()->text()), input(harness.Edit1()->text()),
          status(harness.Label1()->text()), listHidden(harness.ListBox1()->isHidden()),
          focusOnWindow(QApplication::focusWidget() == harness.form.get())
    {
    }
    QString clipboard;
    QString input;
    QString status;
    bool listHidden;
    // True only when the form itself has the focus, not one of its child controls.
    bool focusOnWindow;
};

// A window showing the suggestions for the pasted "teh cat", so that a copy adds the space.
struct SuggestionsShown : Form1Harness
{
    // The key ends in a space because the pasted word is checked together with the space that
    // follows it.
    SuggestionsShown() : Form1Harness({}, {{u"teh ", {u"the", u"tea"}}}) {}

    // Must succeed before a test relies on the rows. It leaves "teh cat" on the clipboard, which
    // later checks use to tell whether a copy took place.
    bool ready()
    {
        if (!showAndConnect())
            return false;
        QApplication::clipboard()->setText(u"teh cat"_s);
        press(Qt::Key_V, Qt::ControlModifier);
        return rows() == QStringList{u"the"_s, u"tea"_s};
    }

    // Chooses the second row with the keyboard: Tab into the list, then Down twice.
    void chooseSecondRow()
    {
        // Tab enters the list with no row chosen, so the first Down goes from -1 to row 0 and the
        // second to row 1, "tea".
        press(Qt::Key_Tab);
        press(Qt::Key_Down);
        press(Qt::Key_Down);
    }
};

} // namespace

class TestKeyboardCommands : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every data row, so that a "tea " left by the previous one cannot pass for a
    // fresh copy.
    void init() { QApplication::clipboard()->clear(); }
    // Runs even when a check has failed. A menu left open would take the input meant for the next
    // test.
    void cleanup()
    {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    }

    void enterOnAChosenRowCopiesItAsADoubleClickDoes_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    }

    // Performs the same copy in two windows, first by double click and then by key, and compares
    // the two snapshots field by field.
    void enterOnAChosenRowCopiesItAsADoubleClickDoes()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);

        SuggestionsShown byMouse;
        QVERIFY(byMouse.ready());
        QWidget* viewport = byMouse.ListBox1()->viewport();
        const QPoint secondRow = byMouse.ListBox1()->visualItemRect(byMouse.ListBox1()->item(1)).center();
        // The click goes to the native window, so the row's centre is converted from viewport to
        // form coordinates.
        QTest::mouseDClick(byMouse.form->windowHandle(), Qt::LeftButton, {},
                           viewport->mapTo(byMouse.form.get(), secondRow));
        // Taken before the second window is made ready, because that puts "teh cat" on the
        // clipboard again.
        const CopyOutcome doubleClicked(byMouse);
        // The copied row gains a space because the checked word "teh " had one: "tea" becomes "tea
        // ".
        QCOMPARE(doubleClicked.clipboard, u"tea "_s);
        byMouse.form->close();

        SuggestionsShown byKeys;
        QVERIFY(byKeys.ready());
        byKeys.chooseSecondRow();
        QCOMPARE(QApplication::focusWidget(), byKeys.ListBox1());
        const qsizetype checksBefore = byKeys.log->checked.size();

        byKeys.press(Qt::Key(key), Qt::KeyboardModifiers(modifiers));

        const CopyOutcome entered(byKeys);
        QCOMPARE(entered.clipboard, doubleClicked.clipboard);
        QCOMPARE(entered.input, doubleClicked.input);
        QCOMPARE(entered.status, doubleClicked.status);
        QCOMPARE(entered.listHidden, doubleClicked.listHidden);
        QCOMPARE(entered.focusOnWindow, doubleClicked.focusOnWindow);
        QCOMPARE(byKeys.log->checked.size(), checksBefore); // the key did not check the word as well
    }

    // With no row chosen Enter in the list checks the word, as everywhere in the window.
    void enterWithNoRowChosenChecksAgain()
    {
        SuggestionsShown window;
        QVERIFY(window.ready());
        window.press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), window.ListBox1());
        QCOMPARE(window.ListBox1()->selectedRow(), -1);

        window.press(Qt::Key_Return);

        // The first entry comes from the paste, the second from Enter. The untouched clipboard
        // below shows that nothing was copied.
        QCOMPARE(window.checkedWords(), (QStringList{u"teh "_s, u"teh "_s}));
        QVERIFY(window.ListBox1()->isVisible());
        QCOMPARE(QApplication::clipboard()->text(), u"teh cat"_s);
    }

    void shiftF10OpensTheFocusedControlsMenu_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("menuName");
        QTest::newRow("input box") << u"Edit1"_s << u"PopupMenu1"_s;
        QTest::newRow("result list") << u"ListBox1"_s << u"PopupMenu2"_s;
        // The window has no menu of its own here and is expected to open the same one as the input
        // box.
        QTest::newRow("the window itself") << u"TForm1"_s << u"PopupMenu1"_s;
    }

    void shiftF10OpensTheFocusedControlsMenu()
    {
        QFETCH(QString, focus);
        QFETCH(QString, menuName);
        SuggestionsShown window;
        QVERIFY(window.ready());
        // findChild looks only below the form, so the form itself has to be picked separately.
        QWidget* control = focus == u"TForm1"_s ? window.form.get() : window.form->findChild<QWidget*>(focus);
        control->setFocus();
        const QString input = window.Edit1()->text();

        window.press(Qt::Key_F10, Qt::ShiftModifier);

        // This is reached with the menu still open, so the key press must return without waiting
        // for the menu to close.
        QWidget* popup = QApplication::activePopupWidget();
        QVERIFY(popup);
        QCOMPARE(popup->objectName(), menuName);
        // The menu opens at the control, not wherever the pointer happens to be.
        const QRect controlOnScreen(control->mapToGlobal(QPoint(0, 0)), control->size());
        // Both sides are in screen coordinates; the menu's top left corner has to lie within the
        // control.
        QVERIFY(controlOnScreen.contains(popup->pos()));
        QCOMPARE(window.Edit1()->text(), input);
    }
};

QTEST_MAIN(TestKeyboardCommands)
#include "TestKeyboardCommands.moc"
