/*
 * Checks what a screen reader is told about the main window through Qt's accessibility interface.
 * One test compares each control's role, name and description; the others follow the description
 * as a check puts its answer there and a change of the input takes it away again. Each test drives
 * a window of its own, connected to a fake engine.
 */
#include "Form1Harness.h"

#include "ui/ResultList.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Shared by two tests: the input box has this text at the start and must get exactly it back after
// an answer has been shown.
const QString InputDescription = u"Right-Click Mouse For Options, or press Shift+F10 or the Menu key"_s;

// What a screen reader reads as the description of @p control.
QString descriptionOf(QWidget* control)
{
    return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Description);
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    // The hints name the mouse only; the descriptions add the keys that do the same.
    void controlsHaveNamesRolesAndTheirHintsAsDescriptions_data()
    {
        // The control column holds an object name, by which the test finds the widget.
        QTest::addColumn<QString>("control");
        QTest::addColumn<QAccessible::Role>("role");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::newRow("input box") << u"Edit1"_s << QAccessible::EditableText << u"Word to check"_s << InputDescription;
        QTest::newRow("result list")
            << u"ListBox1"_s << QAccessible::List << u"Result"_s
            << u"Double-Click on Word  To Copy, or choose it with the arrow keys and press Enter"_s;
        // The status line's name is its text, which changes; its description says what it is.
        QTest::newRow("status line") << u"Label1"_s << QAccessible::StaticText << u"Type/Paste word then hit Enter"_s
                                     << u"Status"_s;
    }

    void controlsHaveNamesRolesAndTheirHintsAsDescriptions()
    {
        QFETCH(QString, control);
        QFETCH(QAccessible::Role, role);
        QFETCH(QString, name);
        QFETCH(QString, description);
        Form1Harness harness;
        QVERIFY(harness.showAndConnect());
        // Looked up as a plain QWidget, since the three rows name controls of three different
        // classes.
        QAccessibleInterface* accessible =
            QAccessible::queryAccessibleInterface(harness.form->findChild<QWidget*>(control));
        QCOMPARE(accessible->role(), role);
        QCOMPARE(accessible->text(QAccessible::Name), name);
        QCOMPARE(accessible->text(QAccessible::Description), description);
    }

    void checkAnnouncesTheAnswerWhereTheFocusIs_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("focusOnList");
        QTest::addColumn<QString>("announced");
        // The last column is the full text expected: no count for a correct word, the count and
        // first word for several suggestions, and the word alone after "1 suggestion:" for one.
        QTest::newRow("correct") << u"hello"_s << false << u"Correct!"_s;
        QTest::newRow("suggestions") << u"teh"_s << false << u"3 suggestions, the first: the"_s;
        QTest::newRow("one suggestion") << u"helo"_s << false << u"1 suggestion: hello"_s;
        QTest::newRow("none") << u"qzxv"_s << false << u"Sorry, No Suggestions"_s;
        QTest::newRow("checked again from the list") << u"teh"_s << true << u"3 suggestions, the first: the"_s;
    }

    void checkAnnouncesTheAnswerWhereTheFocusIs()
    {
        QFETCH(QString, word);
        QFETCH(bool, focusOnList);
        QFETCH(QString, announced);
        // "qzxv" is in neither list, so it takes the path without suggestions.
        Form1Harness harness({u"hello"}, {{u"teh", {u"the", u"tea", u"ten"}}, {u"helo", {u"hello"}}});
        QVERIFY(harness.showAndConnect());
        harness.type(word);
        harness.press(Qt::Key_Return);
        QWidget* focused = harness.Edit1();
        QWidget* other = harness.ListBox1();
        // The roles are swapped before the second Enter, which then goes to the list. No row is
        // chosen there, so it repeats the check, and the answer has to move to the list.
        if (focusOnList) {
            std::swap(focused, other);
            focused->setFocus();
            harness.press(Qt::Key_Return);
        }
        QCOMPARE(QApplication::focusWidget(), focused);
        QCOMPARE(descriptionOf(focused), announced);
        // The answer must be on one control alone; left on the other as well, it would be stale
        // there.
        QVERIFY(descriptionOf(other) != announced);
    }

    void theHintIsTheDescriptionAgainOnceTheListHides()
    {
        Form1Harness harness({u"hello"});
        QVERIFY(harness.showAndConnect());
        harness.type(u"hello"_s);
        harness.press(Qt::Key_Return);
        QCOMPARE(descriptionOf(harness.Edit1()), u"Correct!"_s);
        // Typing over "hello" changes the input, which hides the list and with it ends the
        // answer's time as description.
        harness.type(u"hell"_s);
        QCOMPARE(descriptionOf(harness.Edit1()), InputDescription);
    }
};

QTEST_MAIN(TestAccessibility)
#include "TestAccessibility.moc"
