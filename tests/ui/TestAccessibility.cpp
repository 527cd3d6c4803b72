#include "Form1Harness.h"

#include "ui/ResultList.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString InputDescription = u"Right-Click Mouse For Options, or press Shift+F10 or the Menu key"_s;

// What a screen reader reads as the description of @p control.
QString descriptionOf(QWidget* control)
{
    return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Description);
}

// The names of the window's notifications as each became shown. Qt tells
// the screen reader of every widget that shows (ObjectShow), and a shown
// notification is what Orca speaks.
class ShownNotices : public QObject
{
public:
    explicit ShownNotices(QWidget* window)
    {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(window);
        for (int i = 0; i < accessible->childCount(); ++i) {
            QAccessibleInterface* child = accessible->child(i);
            if (child->role() == QAccessible::Notification)
                child->object()->installEventFilter(this);
        }
    }

    QStringList names;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            names.append(QAccessible::queryAccessibleInterface(watched)->text(QAccessible::Name));
        return false;
    }
};

// The notifications among the window's accessible children that a screen
// reader finds shown.
QStringList showingNotices(QWidget* window)
{
    QStringList names;
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(window);
    for (int i = 0; i < accessible->childCount(); ++i) {
        QAccessibleInterface* child = accessible->child(i);
        if (child->role() == QAccessible::Notification && !child->state().invisible)
            names.append(child->text(QAccessible::Name));
    }
    return names;
}

void doubleClickFirstRow(const Form1Harness& harness)
{
    lexidot::ResultList* list = harness.ListBox1();
    const QPoint centre = list->viewport()->mapTo(harness.form.get(), list->visualItemRect(list->item(0)).center());
    QTest::mouseDClick(harness.form->windowHandle(), Qt::LeftButton, {}, centre);
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    // The hints name the mouse only; the descriptions add the keys that do the same.
    void controlsHaveNamesRolesAndTheirHintsAsDescriptions_data()
    {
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
        Form1Harness harness({u"hello"}, {{u"teh", {u"the", u"tea", u"ten"}}, {u"helo", {u"hello"}}});
        QVERIFY(harness.showAndConnect());
        harness.type(word);
        harness.press(Qt::Key_Return);
        QWidget* focused = harness.Edit1();
        QWidget* other = harness.ListBox1();
        if (focusOnList) {
            std::swap(focused, other);
            focused->setFocus();
            harness.press(Qt::Key_Return);
        }
        QCOMPARE(QApplication::focusWidget(), focused);
        QCOMPARE(descriptionOf(focused), announced);
        QVERIFY(descriptionOf(other) != announced);
    }

    void theHintIsTheDescriptionAgainOnceTheListHides()
    {
        Form1Harness harness({u"hello"});
        QVERIFY(harness.showAndConnect());
        harness.type(u"hello"_s);
        harness.press(Qt::Key_Return);
        QCOMPARE(descriptionOf(harness.Edit1()), u"Correct!"_s);
        harness.type(u"hell"_s);
        QCOMPARE(descriptionOf(harness.Edit1()), InputDescription);
    }

    // Orca speaks a notification that becomes shown, wherever the focus is.
    void eachAnswerIsShownAsANotice_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<bool>("focusStays");
        QTest::newRow("correct") << u"Enter hello"_s << u"Correct!"_s << true;
        QTest::newRow("suggestions") << u"Enter teh"_s << u"3 suggestions, the first: the"_s << true;
        QTest::newRow("none") << u"Enter qzxv"_s << u"Sorry, No Suggestions"_s << true;
        QTest::newRow("paste+check") << u"Ctrl+V teh"_s << u"3 suggestions, the first: the"_s << true;
        QTest::newRow("copy") << u"Ctrl+C"_s << u"the copied"_s << true;
        // The list hides, and the focus goes with it.
        QTest::newRow("double-click") << u"double-click"_s << u"This Word Now In Clipboard"_s << false;
    }

    void eachAnswerIsShownAsANotice()
    {
        QFETCH(QString, action);
        QFETCH(QString, notice);
        QFETCH(bool, focusStays);
        Form1Harness harness({u"hello"}, {{u"teh", {u"the", u"tea", u"ten"}}});
        QVERIFY(harness.showAndConnect());
        const bool onARow = action == u"Ctrl+C" || action == u"double-click";
        if (onARow) {
            harness.type(u"teh"_s);
            harness.press(Qt::Key_Return);
            harness.ListBox1()->setFocus();
            harness.press(Qt::Key_Down);
        }
        QWidget* focused = QApplication::focusWidget();
        ShownNotices shown(harness.form.get());

        if (action.startsWith(u"Enter ")) {
            harness.type(action.sliced(6));
            harness.press(Qt::Key_Return);
        } else if (action.startsWith(u"Ctrl+V ")) {
            QApplication::clipboard()->setText(action.sliced(7));
            harness.press(Qt::Key_V, Qt::ControlModifier);
        } else if (action == u"Ctrl+C") {
            harness.press(Qt::Key_C, Qt::ControlModifier);
        } else {
            doubleClickFirstRow(harness);
        }

        QCOMPARE(shown.names, QStringList{notice});
        QCOMPARE(showingNotices(harness.form.get()), QStringList{notice});
        if (focusStays)
            QCOMPARE(QApplication::focusWidget(), focused);
    }

    // A notification that was already shown does not become shown again.
    void theSameAnswerTwiceIsShownTwice()
    {
        Form1Harness harness({u"hello"});
        QVERIFY(harness.showAndConnect());
        ShownNotices shown(harness.form.get());
        harness.type(u"hello"_s);
        harness.press(Qt::Key_Return);
        harness.press(Qt::Key_Return);
        QCOMPARE(shown.names, (QStringList{u"Correct!"_s, u"Correct!"_s}));
    }

    void theNoticeGoesOnceTheListHides()
    {
        Form1Harness harness({u"hello"});
        QVERIFY(harness.showAndConnect());
        harness.type(u"hello"_s);
        harness.press(Qt::Key_Return);
        harness.type(u"hell"_s);
        QCOMPARE(showingNotices(harness.form.get()), QStringList{});
    }
};

QTEST_MAIN(TestAccessibility)
#include "TestAccessibility.moc"
