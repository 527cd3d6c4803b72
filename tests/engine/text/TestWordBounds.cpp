/*
 * Checks three text helpers with data rows: the mapping of UTF-8 byte offsets to UTF-16 positions,
 * the widening of a range to the whole word around it, and the search for number characters.
 * Ranges are half-open and count UTF-16 units, so a character beyond the BMP takes two positions.
 */
#include "engine/text/WordBounds.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestWordBounds : public QObject
{
    Q_OBJECT

private slots:
    void utf16Positions_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("ASCII") << u"teh cat"_s;
        QTest::newRow("two-byte letters") << u"naïve café"_s;
        QTest::newRow("three-byte letters and U+FEFF") << u"\ufeffпривет 漢字"_s;
        QTest::newRow("beyond the BMP") << u"a\U0001F600b \U0001D41A"_s;
        QTest::newRow("empty") << QString();
    }
    void utf16Positions()
    {
        QFETCH(QString, text);
        const QByteArray utf8 = text.toUtf8();
        // One object answers the whole loop, so it is asked with byte offsets that only rise. The
        // last offset is the end of the text, one past the last character.
        lexidot::Utf16Positions positions(utf8);
        // At every character's start, in order, the UTF-16 position of the same character.
        for (qsizetype i = 0; i <= text.size(); ++i) {
            // A cut before a low surrogate would split a character. In "a\U0001F600b" the
            // positions 0, 1, 3 and 4 are asked, at the byte offsets 0, 1, 5 and 6, and position 2
            // is passed over.
            if (i < text.size() && text[i].isLowSurrogate())
                continue;
            QCOMPARE(positions.at(text.left(i).toUtf8().size()), i);
        }
    }

    void wordAround_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<QString>("word");
        QTest::newRow("whole word already") << u"the teh, cat"_s << 4 << 7 << u"teh"_s;
        // The range 3 to 5 covers "th"; the digit at 2 belongs to the word, so the start moves
        // back to 2.
        QTest::newRow("digit before") << u"a 5th b"_s << 3 << 5 << u"5th"_s;
        QTest::newRow("digits after") << u"tehx22 b"_s << 0 << 4 << u"tehx22"_s;
        QTest::newRow("letters either side") << u"Łódź"_s << 1 << 3 << u"Łódź"_s;
        // The accent is a character of its own at position 4, just past the given end, and has to
        // stay with its letter.
        QTest::newRow("combining mark") << u"cafe\u0301 x"_s << 0 << 4 << u"cafe\u0301"_s;
        // The letter before the range fills positions 0 and 1, so widening has to step back over a
        // whole surrogate pair.
        QTest::newRow("letter beyond the BMP") << u"\U0001D41Aab"_s << 2 << 4 << u"\U0001D41Aab"_s;
        QTest::newRow("emoji is no part") << u"\U0001F600teh"_s << 2 << 5 << u"teh"_s;
        QTest::newRow("hyphen and apostrophe are no part") << u"5-teh'"_s << 2 << 5 << u"teh"_s;
        QTest::newRow("whole text") << u"th5"_s << 0 << 2 << u"th5"_s;
    }
    void wordAround()
    {
        QFETCH(QString, text);
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(QString, word);
        const auto [wordStart, wordEnd] = lexidot::wordAround(text, start, end);
        QCOMPARE(text.mid(wordStart, wordEnd - wordStart), word);
    }

    void containsNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("number");
        QTest::newRow("letters") << u"teh"_s << false;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("ASCII digit") << u"5th"_s << true;
        // Digits of other scripts count as numbers, and so does the superscript below, which
        // Unicode classes as a number but not as a decimal digit.
        QTest::newRow("Arabic-Indic digit") << u"x\u0663"_s << true;
        QTest::newRow("superscript two") << u"m\u00b2"_s << true;
    }
    void containsNumber()
    {
        QFETCH(QString, text);
        QFETCH(bool, number);
        QCOMPARE(lexidot::containsNumber(text), number);
    }
};

QTEST_GUILESS_MAIN(TestWordBounds)
#include "TestWordBounds.moc"
