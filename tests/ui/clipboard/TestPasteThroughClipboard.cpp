/*
 * Sends real paste keys to a line edit with the filter attached and checks the text left in the
 * box, the number of clipboard reads and the failure signal. The filter reads a FakeClipboard
 * while Qt's own clipboard holds another text, so the box itself tells which of the two a paste
 * came from. The spy has to be in place before the key is sent.
 */
#include "FakeClipboard.h"

#include "ui/clipboard/PasteThroughClipboard.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(FakeClipboard::Holds)

class TestPasteThroughClipboard : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // What Qt's own paste would insert, so that a paste past the filter shows.
        QApplication::clipboard()->setText(u"from Qt"_s);
    }

    // Inserted as the box's own paste does: in place of the selection, or at
    // the cursor, and no further than the box's length limit.
    void pasteKeysReadThroughTheClipboard_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<FakeClipboard::Holds>("holds");
        QTest::addColumn<QString>("clipboardText");
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<QString>("boxAfter");
        QTest::addColumn<bool>("fails");

        using Holds = FakeClipboard::Holds;
        const int shift = Qt::ShiftModifier;
        const int ctrl = Qt::ControlModifier;
        // The box holds "teh cat" with "cat" selected.
        QTest::newRow("Shift+Insert replaces the selection")
            << int(Qt::Key_Insert) << shift << Holds::Text << u"dog"_s << 32767 << u"teh dog"_s << false;
        QTest::newRow("Ctrl+V, the other Paste key")
            << int(Qt::Key_V) << ctrl << Holds::Text << u"dog"_s << 32767 << u"teh dog"_s << false;
        // The selection is gone first, leaving "teh " with 4 characters. A limit of 6 then has
        // room for 2, so "dogs" goes in as "do".
        QTest::newRow("only as far as the box has room")
            << int(Qt::Key_Insert) << shift << Holds::Text << u"dogs"_s << 6 << u"teh do"_s << false;
        QTest::newRow("an empty text removes the selection")
            << int(Qt::Key_Insert) << shift << Holds::Text << QString() << 32767 << u"teh "_s << false;
        QTest::newRow("no text removes the selection")
            << int(Qt::Key_Insert) << shift << Holds::NoText << QString() << 32767 << u"teh "_s << false;
        QTest::newRow("an owner that does not answer changes nothing")
            << int(Qt::Key_Insert) << shift << Holds::Unreadable << QString() << 32767 << u"teh cat"_s << true;
    }

    void pasteKeysReadThroughTheClipboard()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(FakeClipboard::Holds, holds);
        QFETCH(QString, clipboardText);
        QFETCH(int, maxLength);
        QFETCH(QString, boxAfter);
        QFETCH(bool, fails);

        FakeClipboard clipboard(holds, clipboardText);
        QLineEdit box(u"teh cat"_s);
        // The limit comes before the selection because it cuts a longer text and drops any
        // selection: with 6 the box holds "teh ca", and the selection below then covers just "ca".
        box.setMaxLength(maxLength);
        box.setSelection(4, 3);
        auto* filter = new lexidot::PasteThroughClipboard(&box, clipboard);
        QSignalSpy failed(filter, &lexidot::PasteThroughClipboard::readFailed);

        QTest::keyClick(&box, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

        QCOMPARE(box.text(), boxAfter);
        // One read in every row, the failing one too: a failure is reported at once and not tried
        // again.
        QCOMPARE(clipboard.reads, 1);
        QCOMPARE(failed.count(), fails ? 1 : 0);
        // The signal carries the exception's own message, taken here from a fresh exception so
        // that the wording is not repeated in the test.
        if (fails)
            QCOMPARE(failed.at(0).at(0).toString(), QString::fromUtf8(lexidot::ClipboardUnreadable().what()));
    }

    void readOnlyBoxReadsNothing()
    {
        FakeClipboard clipboard(FakeClipboard::Holds::Text, u"dog"_s);
        QLineEdit box(u"teh"_s);
        box.setReadOnly(true);
        new lexidot::PasteThroughClipboard(&box, clipboard);

        QTest::keyClick(&box, Qt::Key_Insert, Qt::ShiftModifier);

        // A read-only box would refuse the text anyway, so the count below is what shows that the
        // clipboard was left alone.
        QCOMPARE(box.text(), u"teh"_s);
        QCOMPARE(clipboard.reads, 0);
    }
};

QTEST_MAIN(TestPasteThroughClipboard)
#include "TestPasteThroughClipboard.moc"
