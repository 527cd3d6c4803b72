/*
 * Checks that an exception thrown while a word is being checked ends as one message from the form
 * and does not escape into Qt's event delivery. A custom application object notes whatever does
 * escape, while a hook in the harness throws on chosen words. Each row triggers the check by a key
 * press, compares the shown message with the escaped ones, and then runs an ordinary check in the
 * same window to prove that it still works.
 */
#include "Form1Harness.h"

#include "ui/ResultList.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// Records what reaches Qt's notify(): an exception must stop at the
// handler's edge and never travel through Qt's own code to get here.
class RecordingApplication : public QApplication
{
public:
    using QApplication::QApplication;

    // Event delivery passes through here, so an exception leaving a handler is turned into an
    // entry in the list. It is not rethrown, which lets the test go on and report it as a failed
    // comparison.
    bool notify(QObject* receiver, QEvent* event) override
    {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& error) {
            caught.append(QString::fromUtf8(error.what()));
        } catch (...) {
            caught.append(u"something unknown"_s);
        }
        // Reached only after a catch; the event is then reported as not handled.
        return false;
    }

    QStringList caught;
};

// The cast is valid only because main() creates a RecordingApplication; with a plain QApplication
// it would be undefined behaviour.
RecordingApplication& application()
{
    return *static_cast<RecordingApplication*>(qApp);
}

} // namespace

class TestHandlerExceptions : public QObject
{
    Q_OBJECT

private slots:
    void engineFailureReachesTheExceptionDisplay_data();
    void engineFailureReachesTheExceptionDisplay();
};

void TestHandlerExceptions::engineFailureReachesTheExceptionDisplay_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("standard"); // a std::exception, or something else thrown
    QTest::addColumn<QString>("message");

    const QString failed = u"The engine failed"_s;
    const QString unexpected = u"An unexpected error occurred"_s;
    QTest::newRow("Enter in the input box") << int(Qt::Key_Return) << 0 << u"edit"_s << true << failed;
    QTest::newRow("Enter on the window") << int(Qt::Key_Return) << 0 << u"window"_s << true << failed;
    QTest::newRow("Paste+Check") << int(Qt::Key_V) << int(Qt::ControlModifier) << u"edit"_s << true << failed;
    // A thrown value without what() has no text to show, so a fixed message is expected instead.
    QTest::newRow("Enter, not a std::exception") << int(Qt::Key_Return) << 0 << u"edit"_s << false << unexpected;
    QTest::newRow("Paste+Check, not a std::exception")
        << int(Qt::Key_V) << int(Qt::ControlModifier) << u"edit"_s << false << unexpected;
}

void TestHandlerExceptions::engineFailureReachesTheExceptionDisplay()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, focus);
    QFETCH(bool, standard);
    QFETCH(QString, message);

    // The list belongs to the application and outlives each row, so entries from an earlier row
    // must go first.
    application().caught.clear();
    Form1Harness harness({}, {{u"teh", {u"the"}}});
    QStringList shown;
    QObject::connect(harness.form.get(), &TForm1::handlerFailed, [&](const QString& text) { shown.append(text); });
    // The flag is captured by value and picks the kind of exception. Only words beginning with
    // "boom" throw, so the later check of "teh" passes through the same hook unharmed.
    harness.log->onCheck = [standard](const std::u16string& word) {
        if (!word.starts_with(u"boom"))
            return;
        if (standard)
            throw std::runtime_error("The engine failed");
        throw 42;
    };
    QVERIFY(harness.showAndConnect());
    harness.type(u"boom"_s);
    // The word is both typed and on the clipboard, so the Enter rows and the paste rows lead to
    // the same failing check.
    QApplication::clipboard()->setText(u"boom"_s);
    if (focus == u"window"_s)
        harness.form->setFocus();

    harness.press(Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    // Comparing the whole list also catches a message that is shown twice.
    QCOMPARE(shown, QStringList{message});
    QCOMPARE(application().caught, QStringList());
    // The check stopped where the engine failed: the list is cleared and shown.
    QVERIFY(harness.ListBox1()->isVisible());
    QCOMPARE(harness.ListBox1()->count(), 0);
    QCOMPARE(harness.Edit1()->text(), u"boom"_s);

    // The window goes on.
    harness.Edit1()->setFocus();
    // The row "the" appears only if "teh" is checked by itself; "boomteh" would begin with "boom"
    // and throw again.
    harness.type(u"teh"_s);
    harness.press(Qt::Key_Return);
    QCOMPARE(harness.rows(), QStringList{u"the"_s});
    QCOMPARE(shown.size(), 1);
}

// Written out because QTEST_MAIN would create its own application object, and escaped exceptions
// would then go unrecorded.
int main(int argc, char** argv)
{
    RecordingApplication app(argc, argv);
    TestHandlerExceptions test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "TestHandlerExceptions.moc"
