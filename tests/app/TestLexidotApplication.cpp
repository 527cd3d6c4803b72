/*
 * Throws exceptions from inside Qt's event delivery and checks that the application turns them
 * into an error box and carries on. The main function gives one RecordingMessageBoxes to both the
 * application and the test object, so the test reads what the application wrote there; init()
 * empties it before each test function and each data row, which is what makes the expected count
 * of one hold. The rest checks the text rule for such boxes, and the desktop file name and icon
 * that the application sets up.
 */
#include "app/ExceptionText.h"
#include "app/LexidotApplication.h"
#include "fakes/RecordingMessageBoxes.h"

#include <QIcon>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <stdexcept>

namespace {

// An object whose event handler throws what it is told to.
class ThrowingObject : public QObject
{
public:
    // Must be set before a User event is sent, as calling an empty std::function throws an
    // exception of its own.
    std::function<void()> raise;

protected:
    bool event(QEvent* event) override
    {
        // Other events go straight to QObject, so only the event that the test sends can throw.
        if (event->type() == QEvent::User)
            raise();
        return QObject::event(event);
    }
};

} // namespace

class TestLexidotApplication : public QObject
{
    Q_OBJECT

public:
    explicit TestLexidotApplication(RecordingMessageBoxes& boxes) : m_boxes(boxes) {}

private slots:
    void init() { m_boxes.boxes.clear(); }

    void exceptionFromAHandlerIsShownAndTheProgramGoesOn_data()
    {
        QTest::addColumn<std::function<void()>>("raise");
        QTest::addColumn<QString>("text");
        QTest::newRow("message without full stop")
            << std::function<void()>([] { throw std::runtime_error("Cannot open clipboard"); })
            << QStringLiteral("Cannot open clipboard.");
        QTest::newRow("message with full stop")
            << std::function<void()>([] { throw std::runtime_error("Disk full."); }) << QStringLiteral("Disk full.");
        // An int has no what() to show, so a fixed sentence is expected in its place.
        QTest::newRow("not a standard exception")
            << std::function<void()>([] { throw 42; }) << QStringLiteral("An unexpected error occurred.");
    }

    void exceptionFromAHandlerIsShownAndTheProgramGoesOn()
    {
        QFETCH(std::function<void()>, raise);
        QFETCH(QString, text);
        ThrowingObject object;
        object.raise = raise;
        QEvent event(QEvent::User);

        // sendEvent() delivers within the call, through the application's notify(), so the box is
        // already recorded when it returns.
        QCoreApplication::sendEvent(&object, &event);
        QCOMPARE(m_boxes.boxes.size(), 1);
        QCOMPARE(m_boxes.boxes[0].kind, QStringLiteral("error"));
        QCOMPARE(m_boxes.boxes[0].caption, QStringLiteral("Lexidot"));
        QCOMPARE(m_boxes.boxes[0].text, text);

        // The same object now handles an event without throwing. The count stays at one, so the
        // earlier exception is not shown again.
        object.raise = [] {};
        QCoreApplication::sendEvent(&object, &event);
        QCOMPARE(m_boxes.boxes.size(), 1);
    }

    void exceptionFromATimerIsShownByTheEventLoop()
    {
        // Here the throw happens while QTRY_COMPARE spins the event loop, so the exception comes
        // from a handler that the loop called and not from a sendEvent() in the test.
        QTimer::singleShot(0, this, [] { throw std::runtime_error("Boom"); });
        QTRY_COMPARE(m_boxes.boxes.size(), 1);
        QCOMPARE(m_boxes.boxes[0].text, QStringLiteral("Boom."));
    }

    // The desktop entry's file name, without ".desktop", is the one installed from dist/linux.
    void windowsAreMatchedToTheDesktopEntryAndShowTheIcon()
    {
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("io.github.lexidot.Lexidot"));
        const QIcon icon = QApplication::windowIcon();
        QVERIFY(!icon.isNull());
        // pixmap() may return less than was asked for but does not enlarge a smaller image: an
        // icon with nothing above 64 pixels would fail at 128.
        for (int size : {32, 64, 128})
            QCOMPARE(icon.pixmap(size).size(), QSize(size, size));
        // The window is given no icon, so what it reports is the application's.
        QWidget window;
        QVERIFY(!window.windowIcon().isNull());
    }

    void exceptionBoxText_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString() << QStringLiteral(".");
        QTest::newRow("plain") << QStringLiteral("Boom") << QStringLiteral("Boom.");
        QTest::newRow("full stop") << QStringLiteral("Boom.") << QStringLiteral("Boom.");
        QTest::newRow("ellipsis") << QStringLiteral("Wait...") << QStringLiteral("Wait...");
        // Only a full stop at the very end counts: "Why?" gets one added, "Wait..." already has
        // one, and an empty message becomes a lone ".".
        QTest::newRow("other punctuation") << QStringLiteral("Why?") << QStringLiteral("Why?.");
    }

    void exceptionBoxText()
    {
        QFETCH(QString, message);
        QFETCH(QString, text);
        QCOMPARE(lexidot::exceptionBoxText(message), text);
    }

private:
    RecordingMessageBoxes& m_boxes;
};

int main(int argc, char* argv[])
{
    // Declared first and so destroyed last: the application and the test object both work on this
    // one recorder.
    RecordingMessageBoxes boxes;
    lexidot::LexidotApplication app(argc, argv, boxes);
    TestLexidotApplication test(boxes);
    return QTest::qExec(&test, argc, argv);
}

#include "TestLexidotApplication.moc"
