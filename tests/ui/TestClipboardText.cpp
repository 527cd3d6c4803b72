/*
 * Table-driven checks of four string helpers that decide which part of a clipboard text is used.
 * Each test slot runs once per row of its matching _data slot, fetches the input and the expected
 * value by column name, and compares. The rows share no state, so they can run in any order. Two
 * separate ideas run through the tables: blanks, which may be skipped, and the plain space, which
 * alone ends a word.
 */
#include "ui/ClipboardText.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestClipboardText : public QObject
{
    Q_OBJECT

private slots:
    void pastedWord_data();
    void pastedWord();
    void textUpToNul_data();
    void textUpToNul();
    void spaceSuffix_data();
    void spaceSuffix();
    void isBlankText_data();
    void isBlankText();
};

// Blanks are skipped at the start only, then the word runs through the first space and includes
// it. For "   teh cat" three spaces are dropped and "teh " is left. With no space after the word
// the result is empty.
void TestClipboardText::pastedWord_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("word"); // empty: the whole text is taken instead

    QTest::newRow("running text") << u"teh cat sat"_s << u"teh "_s;
    QTest::newRow("leading spaces stripped") << u"   teh cat"_s << u"teh "_s;
    QTest::newRow("leading line break and tab stripped") << u"\r\n\tteh cat"_s << u"teh "_s;
    // The t after \x1f is no hex digit, so the escape ends there. A letter from a to f in that
    // place would be read as part of it.
    QTest::newRow("control characters are blanks") << u"\x01\x1fteh cat"_s << u"teh "_s;
    QTest::newRow("trailing spaces, one kept") << u"teh   "_s << u"teh "_s;
    QTest::newRow("no space") << u"teh"_s << QString();
    QTest::newRow("no space after the blanks") << u"   teh"_s << QString();
    QTest::newRow("only spaces") << u"    "_s << QString();
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("a tab does not end the word") << u"one\ttwo three"_s << u"one\ttwo "_s;
    QTest::newRow("a line break does not end the word") << u"first\r\nsecond line"_s << u"first\r\nsecond "_s;
    QTest::newRow("space before the line break") << u"first line\r\nsecond line"_s << u"first "_s;
    QTest::newRow("trailing line break") << u"teh\r\n"_s << QString();
    QTest::newRow("no-break space is no space") << u"teh\u00a0cat"_s << QString();
    QTest::newRow("no-break space is no blank") << u"\u00a0teh cat"_s << u"\u00a0teh "_s;
    QTest::newRow("accented word") << u"Éclair au chocolat"_s << u"Éclair "_s;
    // \U takes exactly eight digits, so b and c are letters of the word. The first character fills
    // two UTF-16 units, which must stay together.
    QTest::newRow("word beyond the basic plane") << u"\U0001D49Cbc def"_s << u"\U0001D49Cbc "_s;
}

void TestClipboardText::pastedWord()
{
    QFETCH(QString, clipboard);
    QFETCH(QString, word);

    QCOMPARE(lexidot::pastedWord(clipboard).toString(), word);
}

void TestClipboardText::textUpToNul_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("text");

    QTest::newRow("no NUL") << u"teh cat"_s << u"teh cat"_s;
    // The _s literal keeps its full length, so the text after the embedded NUL really reaches the
    // helper.
    QTest::newRow("NUL inside") << u"teh\0cat dog"_s << u"teh"_s;
    // QCOMPARE treats a null and an empty QString as equal, so these rows do not fix which of the
    // two comes back.
    QTest::newRow("NUL first") << u"\0teh"_s << QString();
    QTest::newRow("empty") << QString() << QString();
}

void TestClipboardText::textUpToNul()
{
    QFETCH(QString, clipboard);
    QFETCH(QString, text);

    QCOMPARE(lexidot::textUpToNul(clipboard), text);
}

void TestClipboardText::spaceSuffix_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("suffix");

    QTest::newRow("pasted word with its space") << u"teh "_s << u" "_s;
    QTest::newRow("typed word") << u"helo"_s << QString();
    // The space may stand anywhere in the input: "helo there" gives " " although it does not end
    // in one.
    QTest::newRow("space inside") << u"helo there"_s << u" "_s;
    QTest::newRow("leading space") << u" helo"_s << u" "_s;
    QTest::newRow("a tab is no space") << u"one\ttwo"_s << QString();
    QTest::newRow("no-break space is no space") << u"teh\u00a0"_s << QString();
    QTest::newRow("empty") << QString() << QString();
}

void TestClipboardText::spaceSuffix()
{
    QFETCH(QString, input);
    QFETCH(QString, suffix);

    QCOMPARE(lexidot::spaceSuffix(input), suffix);
}

void TestClipboardText::isBlankText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("blank");

    QTest::newRow("empty") << QString() << true;
    QTest::newRow("spaces") << u"   "_s << true;
    QTest::newRow("tab, line break and control characters") << u"\t\r\n\x01\x1f"_s << true;
    QTest::newRow("a word after blanks") << u"  teh"_s << false;
    // This literal is one character long, not empty. Together with \x01, \x1f and \x7f it marks
    // the edges of the blank control characters.
    QTest::newRow("NUL is no blank") << u"\0"_s << false;
    QTest::newRow("no-break space is no blank") << u"\u00a0"_s << false;
    QTest::newRow("DEL is no blank") << u"\x7f"_s << false;
}

void TestClipboardText::isBlankText()
{
    QFETCH(QString, text);
    QFETCH(bool, blank);

    QCOMPARE(lexidot::isBlankText(text), blank);
}

// Strings are passed in directly and no clipboard or window is used, so an application object
// without a GUI is enough.
QTEST_GUILESS_MAIN(TestClipboardText)

#include "TestClipboardText.moc"
