/*
 * Sends QString samples through toUtf16, fromUtf16 and fromUtf8 and checks that no code unit is
 * lost, added or swapped. The rows put U+FEFF and U+FFFE at the edges of the text, where a decoder
 * that looks for a byte order mark would drop a character or swap the byte order.
 */
#include "engine/text/Utf16Text.h"

#include <QTest>

// Text crosses between UTF-16, Qt strings and UTF-8 unchanged, with no
// character taken for a byte order mark.
class TestUtf16Text : public QObject
{
    Q_OBJECT

private slots:
    void crossesUnchanged_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("word") << "teh cat";
        QTest::newRow("leading U+FEFF") << QString(QChar(0xfeff)) + "teh";
        QTest::newRow("leading U+FFFE") << QString(QChar(0xfffe)) + "teh cat";
        QTest::newRow("two leading marks") << QString(QChar(0xfeff)) + QChar(0xfeff) + "x";
        QTest::newRow("trailing U+FEFF") << "teh" + QString(QChar(0xfeff));
        // The length of 4 carries the text past the NUL; without it the string would end at "te".
        QTest::newRow("NUL inside") << QString::fromUtf16(u"te\0h", 4);
        QTest::newRow("beyond the BMP") << QString::fromUtf16(u"\U0001F600 \u00e9t\u00e9");
    }
    void crossesUnchanged()
    {
        QFETCH(QString, text);
        const std::u16string utf16 = lexidot::toUtf16(text);
        // Sizes come first because std::equal reads as many units from text as utf16 holds.
        QCOMPARE(qsizetype(utf16.size()), text.size());
        QVERIFY(std::equal(utf16.begin(), utf16.end(), text.utf16()));
        QCOMPARE(lexidot::fromUtf16(utf16), text);
        QCOMPARE(lexidot::fromUtf8(text.toUtf8()), text);
    }

    void loneSurrogateCrossesUnchanged()
    {
        // Half a surrogate pair has no UTF-8 form, so this case stays between UTF-16 and QString.
        const std::u16string utf16{u'a', char16_t(0xd800), u'b'};
        QCOMPARE(lexidot::toUtf16(lexidot::fromUtf16(utf16)), utf16);
    }
};

QTEST_GUILESS_MAIN(TestUtf16Text)
#include "TestUtf16Text.moc"
