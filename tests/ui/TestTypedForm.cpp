/*
 * Checks how the engine's suggestions, found for the lower-cased text, are given the capitals and
 * apostrophes of what was typed. One form of inTypedForm handles a single row; the other takes the
 * whole list, drops forms that have become equal and puts a row differing from the typed text only
 * in accents first. The tables hold typed text, engine rows and the expected result.
 */
#include "ui/TypedForm.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestTypedForm : public QObject
{
    Q_OBJECT

private slots:
    void inTypedForm_data();
    void inTypedForm();
    void repeatedFormsShownOnce();
    void accentTwinComesFirst_data();
    void accentTwinComesFirst();
};

void TestTypedForm::inTypedForm_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("row"); // as the engine gives it for the typed text in lower case
    QTest::addColumn<QString>("shown");

    // Capitals
    QTest::newRow("lower case: the row as given") << u"teh"_s << u"the"_s << u"the"_s;
    QTest::newRow("lower case: the row's own capital") << u"paris"_s << u"Paris"_s << u"Paris"_s;
    // Only the pattern of capitals is carried over, not letter positions, so it also works when
    // the row is longer or shorter than the typed word.
    QTest::newRow("capital first") << u"Teh"_s << u"the"_s << u"The"_s;
    QTest::newRow("capital first, longer row") << u"Recieve"_s << u"receive"_s << u"Receive"_s;
    QTest::newRow("all capitals") << u"RECIEVE"_s << u"receive"_s << u"RECEIVE"_s;
    QTest::newRow("all capitals over the row's own") << u"NASSA"_s << u"NASA"_s << u"NASA"_s;
    QTest::newRow("a single capital is a capital first") << u"I"_s << u"i"_s << u"I"_s;
    QTest::newRow("mixed: capital first") << u"McDonlad"_s << u"McDonald"_s << u"McDonald"_s;
    // A row with capitals of its own keeps them: the typed capital does not turn "iPhone" into
    // "IPhone".
    QTest::newRow("row with its own capitals") << u"Iphone"_s << u"iPhone"_s << u"iPhone"_s;
    QTest::newRow("row only known capitalised") << u"Nasa"_s << u"NASA"_s << u"NASA"_s;
    QTest::newRow("German noun, dictionary's capital") << u"strasse"_s << u"Straße"_s << u"Straße"_s;
    QTest::newRow("German noun typed capitalised") << u"Grüsse"_s << u"grüße"_s << u"Grüße"_s;
    QTest::newRow("German accent lost") << u"Tatsachlich"_s << u"tatsächlich"_s << u"Tatsächlich"_s;
    QTest::newRow("capital on a letter beyond ASCII") << u"Élan"_s << u"élan"_s << u"Élan"_s;
    // One typed word may become two; the capital goes to the first letter only.
    QTest::newRow("two-word row") << u"Infact"_s << u"in fact"_s << u"In fact"_s;
    QTest::newRow("hyphen kept in the word") << u"Mis-match"_s << u"mismatch"_s << u"Mismatch"_s;

    // Several words: only the replaced one's capitals count
    QTest::newRow("first word replaced") << u"Teh Cat"_s << u"the cat"_s << u"The Cat"_s;
    // "The" and "sat" match the row and stay as typed; only "Cta" is replaced, and its capital
    // passes to "Cat".
    QTest::newRow("second word replaced") << u"The Cta sat"_s << u"the cat sat"_s << u"The Cat sat"_s;
    // The capitals of "NASA" belong to that word alone and do not spread to the replacement for
    // "teh".
    QTest::newRow("lower word among capitals") << u"NASA teh"_s << u"nasa the"_s << u"NASA the"_s;
    QTest::newRow("punctuation as typed")
        << u"Wouldnt you agree?"_s << u"wouldn't you agree?"_s << u"Wouldn't you agree?"_s;
    // The trailing space is not carried into the shown row.
    QTest::newRow("space after a pasted word") << u"Teh "_s << u"the"_s << u"The"_s;

    // Apostrophes
    QTest::newRow("typographic apostrophe") << u"Dosen’t"_s << u"doesn't"_s << u"Doesn’t"_s;
    // The row always comes with the typewriter apostrophe; the character typed in the replaced
    // word takes its place.
    QTest::newRow("modifier letter apostrophe") << u"dosenʼt"_s << u"doesn't"_s << u"doesnʼt"_s;
    QTest::newRow("typewriter apostrophe") << u"dosen't"_s << u"doesn't"_s << u"doesn't"_s;
    // With no apostrophe typed there is none to copy, so the row's own stays.
    QTest::newRow("apostrophe the typed word lacks") << u"Dont"_s << u"don't"_s << u"Don't"_s;
    QTest::newRow("apostrophe of another word left") << u"it’s teh"_s << u"it's the"_s << u"it’s the"_s;

    // Lowering that changes the length cannot be laid over the row
    QTest::newRow("dotted capital I") << u"İstanbl"_s << u"istanbul"_s << u"Istanbul"_s;
    QTest::newRow("empty") << QString() << QString() << QString();
}

void TestTypedForm::inTypedForm()
{
    QFETCH(QString, typed);
    QFETCH(QString, row);
    QFETCH(QString, shown);
    QCOMPARE(lexidot::inTypedForm(typed, row), shown);
}

void TestTypedForm::repeatedFormsShownOnce()
{
    // "paris" and "Paris" both become "Paris" for a word typed capitalised.
    const QStringList shown = lexidot::inTypedForm(u"Pari"_s, {u"paris", u"Paris", u"pair"});
    // The rows become "Paris", "Paris" and "Pair"; the repeat is dropped and the first keeps its
    // place.
    QCOMPARE(shown, QStringList({u"Paris"_s, u"Pair"_s}));
}

void TestTypedForm::accentTwinComesFirst_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("shown");

    // "cafe" moves from fifth place to the front, and the other four keep their order.
    QTest::newRow("accent typed, none in the dictionary")
        << u"café"_s << QStringList{u"caff"_s, u"chafe"_s, u"cf"_s, u"cuff"_s, u"cafe"_s}
        << QStringList{u"cafe"_s, u"caff"_s, u"chafe"_s, u"cf"_s, u"cuff"_s};
    // Both "resume" and "résumé" match once accents are set aside, and they stay in the engine's
    // order.
    QTest::newRow("other accents") << u"resumé"_s << QStringList{u"resume"_s, u"résumé"_s, u"presume"_s}
                                   << QStringList{u"resume"_s, u"résumé"_s, u"presume"_s};
    QTest::newRow("accents left out") << u"naive"_s << QStringList{u"nave"_s, u"naïve"_s}
                                      << QStringList{u"naïve"_s, u"nave"_s};
    // The twin is found despite the typed capital, and both rows still receive it.
    QTest::newRow("with the typed capitals")
        << u"Cafe"_s << QStringList{u"cage"_s, u"café"_s} << QStringList{u"Café"_s, u"Cage"_s};
    // The text is compared as a whole, so the twin may differ in just one of its words.
    QTest::newRow("in a text of several words")
        << u"the cafe"_s << QStringList{u"the cage"_s, u"the café"_s} << QStringList{u"the café"_s, u"the cage"_s};
    QTest::newRow("no twin: the engine's order")
        << u"teh"_s << QStringList{u"the"_s, u"tea"_s} << QStringList{u"the"_s, u"tea"_s};
}

void TestTypedForm::accentTwinComesFirst()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, shown);
    // The list form takes the engine's UTF-16 strings, so the table's rows are converted first.
    std::vector<std::u16string> engineRows;
    for (const QString& row : rows)
        engineRows.push_back(row.toStdU16String());
    QCOMPARE(lexidot::inTypedForm(typed, engineRows), shown);
}

QTEST_GUILESS_MAIN(TestTypedForm)
#include "TestTypedForm.moc"
