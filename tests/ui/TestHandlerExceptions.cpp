#include "Form1Harness.h"

#include "ui/ResultList.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// Stands in for the program's exception display: the place where an
// exception that escapes a handler must arrive.
class RecordingApplication : public QApplication
{
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override
    {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& error) {
            caught.append(QString::fromUtf8(error.what()));
            return false;
        }
    }

    QStringList caught;
};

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

    QTest::newRow("Enter in the input box") << int(Qt::Key_Return) << 0 << u"edit"_s;
    QTest::newRow("Enter on the window") << int(Qt::Key_Return) << 0 << u"window"_s;
    QTest::newRow("Paste+Check") << int(Qt::Key_V) << int(Qt::ControlModifier) << u"edit"_s;
}

void TestHandlerExceptions::engineFailureReachesTheExceptionDisplay()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, focus);

    application().caught.clear();
    Form1Harness harness({}, {{u"teh", {u"the"}}});
    harness.log->onCheck = [](const std::u16string& word) {
        if (word.starts_with(u"boom"))
            throw std::runtime_error("The engine failed");
    };
    QVERIFY(harness.showAndConnect());
    harness.type(u"boom"_s);
    QApplication::clipboard()->setText(u"boom"_s);
    if (focus == u"window"_s)
        harness.form->setFocus();

    harness.press(Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    QCOMPARE(application().caught, QStringList{u"The engine failed"_s});
    // The check stopped where the engine failed: the list is cleared and shown.
    QVERIFY(harness.ListBox1()->isVisible());
    QCOMPARE(harness.ListBox1()->count(), 0);
    QCOMPARE(harness.Edit1()->text(), u"boom"_s);

    // The window goes on.
    harness.Edit1()->setFocus();
    harness.type(u"teh"_s);
    harness.press(Qt::Key_Return);
    QCOMPARE(harness.rows(), QStringList{u"the"_s});
    QCOMPARE(application().caught.size(), 1);
}

int main(int argc, char** argv)
{
    RecordingApplication app(argc, argv);
    TestHandlerExceptions test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "TestHandlerExceptions.moc"
