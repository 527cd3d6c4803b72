/*
 * Checks the two texts made from one input: the trimmed one to say, and the one spelled letter by
 * letter.
 */
#include "ui/speech/SpokenText.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestSpokenText : public QObject
{
    Q_OBJECT

private slots:
    void saysAndSpellsOut_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("said");
        QTest::addColumn<QString>("spelled");
        QTest::newRow("a word") << u"cat"_s << u"cat"_s << u"c, a, t"_s;
        QTest::newRow("blanks around") << u"  cat\t"_s << u"cat"_s << u"c, a, t"_s;
        QTest::newRow("capitals stay") << u"NASA"_s << u"NASA"_s << u"N, A, S, A"_s;
        // Blanks inside stay as they are when said. Spelled out, letters are joined by ", " and
        // words by ". ", and the double blank counts as one break: "t, o" and "g, o" give "t, o.
        // g, o".
        QTest::newRow("two words") << u"to  go"_s << u"to  go"_s << u"t, o. g, o"_s;
        QTest::newRow("an apostrophe") << u"it's"_s << u"it's"_s << u"i, t, ', s"_s;
        QTest::newRow("one letter") << u"a"_s << u"a"_s << u"a"_s;
        // The letter and its accent are two code units but one character to the reader, so no
        // comma parts them.
        QTest::newRow("a letter and its combining accent")
            << u"e\u0301te\u0301"_s << u"e\u0301te\u0301"_s << u"e\u0301, t, e\u0301"_s;
        // A surrogate pair must stay whole; split, neither half is a character.
        QTest::newRow("beyond UTF-16's first plane") << u"\U0001D49Cb"_s << u"\U0001D49Cb"_s << u"\U0001D49C, b"_s;
        QTest::newRow("blanks only") << u" \t "_s << QString() << QString();
        QTest::newRow("empty") << QString() << QString() << QString();
    }

    void saysAndSpellsOut()
    {
        QFETCH(QString, text);
        QFETCH(QString, said);
        QFETCH(QString, spelled);
        QCOMPARE(lexidot::sayableText(text), said);
        QCOMPARE(lexidot::spelledOut(text), spelled);
    }
};

QTEST_APPLESS_MAIN(TestSpokenText)
#include "TestSpokenText.moc"
