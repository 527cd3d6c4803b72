/*
 * Puts texts to real spelling engines and compares two answers, whether the text is correct and
 * which replacement texts are offered, with fixed expectations. Qt Test calls initTestCase first,
 * which builds the English engine that many of the tests share, and then runs the slots in their
 * declared order, once per row where a data slot exists. Tests that need another language, home
 * folder, set of ranking files or speller build their own engine or session, so the shared one
 * stays as it was. Texts start as QString, pass through u16() to the engine and come back as
 * string lists. The last tests go through connectAspellEngine instead and look at how a failed or
 * defaulted connection is reported.
 */
#include "engine/aspell/AspellEngine.h"
#include "engine/aspell/AspellSession.h"
#include "engine/text/Utf16Text.h"
#include "fakes/ScopedEnvironment.h"
#include "support/Utf16Lists.h"

#include <aspell.h>

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using lexidot::AspellEngine;
using namespace Qt::StringLiterals;

// Runs against the installed en_US and de_DE dictionaries, with an empty
// temporary home so that the user's personal word list cannot change the
// answers.
class TestAspellEngine : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds this slot by its name and runs it before the others; if it fails, none of them
    // runs, so they may use m_engine without a check.
    void initTestCase();

    // Qt Test joins a slot to the one with the same name plus _data. Rename both together, or the
    // test runs without its rows and QFETCH finds nothing to fetch.
    void correctTextIsCorrect_data();
    void correctTextIsCorrect();
    void nothingToMisspellIsCorrect_data();
    void nothingToMisspellIsCorrect();
    void misspellingSuggestsInAspellOrder();
    void firstMisspeltWordIsReplacedInTheText_data();
    void firstMisspeltWordIsReplacedInTheText();
    void markOrHyphenReadAsMeantComesFirst_data();
    void markOrHyphenReadAsMeantComesFirst();
    void latinLookAlikesAreMadeLatin_data();
    void latinLookAlikesAreMadeLatin();
    void surroundingBlanksAreTrimmed_data();
    void surroundingBlanksAreTrimmed();
    void textIsCutAtNul();
    void notCorrectWithoutSuggestions_data();
    void notCorrectWithoutSuggestions();
    void junkInputIsNotCorrect_data();
    void junkInputIsNotCorrect();
    void wordOverLengthCapHasNoSuggestions();
    void fullInputBoxIsAnswered();
    void germanNounsAreCorrectAsTyped_data();
    void germanNounsAreCorrectAsTyped();
    void germanLettersWrittenOutComeFirst_data();
    void germanLettersWrittenOutComeFirst();
    void personalWordListAndAnswersOutlastSpellerRenewal();
    void renewedSpellerKeepsThePersonalWords();

    void intendedWordRanksHigh_data();
    void intendedWordRanksHigh();
    void hardMisspellingGivesItsWordInTopFour_data();
    void hardMisspellingGivesItsWordInTopFour();
    void lowerCasedProperNounKeepsItsCapitalFirst_data();
    void lowerCasedProperNounKeepsItsCapitalFirst();
    void sameWordGivesSameList();
    void answersAreAspellsOwn();
    void engineWithoutRankingDataStillAnswers();

    void missingDictionaryThrowsConnectError();
    void wrongAspellSettingsAreNamed();
    void defaultConnectFallsBackToEnglish();

private:
    // The de_DE engine, for the German tests only; the shared m_engine is English.
    AspellEngine& german();

    // Declared before m_engine on purpose: members are destroyed in reverse order, so the folder
    // is still there while the engine that was given its path shuts down.
    QTemporaryDir m_home;
    // Null until initTestCase has checked the folder, which is why this is a pointer and not a
    // plain member.
    std::unique_ptr<AspellEngine> m_engine;
};

namespace {

// The rows hold NULs, lone surrogates and leading U+FEFF or U+FFFE, so the conversion must hand
// each code unit on unchanged or those rows would test something else.
std::u16string u16(const QString& text)
{
    return lexidot::toUtf16(text);
}

// The longest text the input box holds.
constexpr int inputBoxLimit = 32767;

// Repeats whole pieces only, so the result can be shorter than the length: a piece of 18
// characters with a length of 32763 gives 1820 copies, 32760 characters. The piece must not be
// empty, or the loop would never end.
QString repeatedUpTo(const QString& piece, int length)
{
    QString text;
    // The room is tested before a piece is added, so the text never passes the length and never
    // ends in a cut word, which could count as a misspelling.
    while (text.size() + piece.size() <= length)
        text += piece;
    return text;
}

} // namespace

void TestAspellEngine::initTestCase()
{
    // On failure QVERIFY returns from the slot at once, so no engine is built on a folder that
    // does not exist.
    QVERIFY(m_home.isValid());
    // The dictionary is named outright; defaultConnectFallsBackToEnglish is the test that leaves
    // the choice to the locale.
    m_engine = std::make_unique<AspellEngine>("en_US", m_home.path().toStdString());
}

void TestAspellEngine::correctTextIsCorrect_data()
{
    // Qt Test turns a plain literal streamed into a row into a QString, so both "the" and
    // fromUtf16 results fit this column. Other types must match the column exactly.
    QTest::addColumn<QString>("text");
    QTest::newRow("common word") << "the";
    // The counterpart of "paris", which misspellingSuggestsInAspellOrder expects to be wrong: the
    // two together show that case counts.
    QTest::newRow("capitalised name, not lowered") << "Paris";
    QTest::newRow("apostrophe") << "don't";
    // U+2019 has to join the word just as the plain apostrophe does; split there, the text would
    // leave a stray "isn".
    QTest::newRow("typographic apostrophe") << QString::fromUtf16(u"isn\u2019t");
    QTest::newRow("trailing space") << "spelling ";
    QTest::newRow("comma after") << "Hello,";
    QTest::newRow("comma and space after") << "Hello, ";
    QTest::newRow("two words and punctuation") << "Hello, world";
    QTest::newRow("full stop") << "hello.";
    QTest::newRow("in brackets") << "(cat)";
    QTest::newRow("hyphenated") << "well-known";
    QTest::newRow("two words") << "the cat";
    QTest::newRow("abbreviation with stops") << "U.S.A.";
    QTest::newRow("ordinal, not checked for its digit") << "3rd";
    QTest::newRow("ordinal Aspell alone would flag") << "5th";
    QTest::newRow("letters and digits") << "MP3s";
    // "teh" alone is wrong in the tests below, so this row can only pass because the digit exempts
    // the whole word.
    QTest::newRow("misspelling with a digit is not checked") << "teh5";
    QTest::newRow("sentence") << "The cat sat on the mat, didn't it?";
    // The piece has 12 characters, so 1000 copies fill the 12000 exactly and the text also ends in
    // a blank.
    QTest::newRow("a thousand words") << repeatedUpTo("hello world ", 12000);
}

void TestAspellEngine::correctTextIsCorrect()
{
    QFETCH(QString, text);
    QVERIFY(m_engine->isCorrect(u16(text)));
}

// Texts without a word that could be checked. They must count as correct and also get no
// suggestions, so that the two answers never contradict each other.
void TestAspellEngine::nothingToMisspellIsCorrect_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("one space") << " ";
    QTest::newRow("tabs and newlines") << "\t\n\t ";
    QTest::newRow("no-break space") << QString::fromUtf16(u"\u00a0");
    // The length of 4 is needed: without it fromUtf16 stops at the NUL and this becomes the empty
    // row again. The engine cuts the text at the NUL, so "teh" must go unseen.
    QTest::newRow("NUL first") << QString::fromUtf16(u"\0teh", 4);
    QTest::newRow("number") << "123";
    QTest::newRow("punctuation") << "!!!";
    QTest::newRow("control characters") << QString::fromUtf16(u"\x01\x02\x1b\x7f");
    QTest::newRow("replacement characters") << QString::fromUtf16(u"\ufffd\ufffd");
    // U+E000 stands first for a reason: fromUtf16 takes a leading U+FFFE for a byte-order mark and
    // would change the text.
    QTest::newRow("private use and noncharacters") << QString::fromUtf16(u"\ue000\uffff\ufffe");
    QTest::newRow("emoji") << QString::fromUtf16(u"\U0001F600 \U0001F44D");
}

void TestAspellEngine::nothingToMisspellIsCorrect()
{
    QFETCH(QString, text);
    QVERIFY(m_engine->isCorrect(u16(text)));
    QVERIFY(m_engine->suggestions(u16(text)).empty());
}

void TestAspellEngine::misspellingSuggestsInAspellOrder()
{
    QVERIFY(!m_engine->isCorrect(u"teh"));
    // value(0) gives an empty string when the list is empty, so a missing suggestion shows as a
    // failed comparison and not as an access out of range.
    QCOMPARE(toStringList(m_engine->suggestions(u"teh")).value(0), "the");

    // The engine does not lower-case or capitalise: "paris" is wrong, and
    // Aspell's own capitalised name comes first.
    QVERIFY(!m_engine->isCorrect(u"paris"));
    const QStringList parisSuggestions = toStringList(m_engine->suggestions(u"paris"));
    // Asked before the order is, so that a failure tells whether "Paris" is missing altogether or
    // only stands too low; the message lists the rows.
    QVERIFY2(parisSuggestions.contains("Paris"), qPrintable(parisSuggestions.join(", ")));
    QCOMPARE(parisSuggestions.value(0), "Paris");
}

void TestAspellEngine::firstMisspeltWordIsReplacedInTheText_data()
{
    // Every row must be the text with only the first misspelt word replaced.
    QTest::addColumn<QString>("text");
    // What stands left of the first misspelt word, and in the next column what stands right of it.
    // Each suggestion for the text must begin with the one and end with the other, not just the
    // first suggestion.
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("firstRow");
    // One more suggestion that must be somewhere in the list; empty when the row asks for none.
    QTest::addColumn<QString>("alsoRow");

    QTest::newRow("one word") << "teh"
                              << ""
                              << ""
                              << "the"
                              << "tech";
    // The comma is no part of the word but must come back with it: the suggestions are "the," and
    // "tech,", ready to take the place of the whole text.
    QTest::newRow("comma after") << "teh,"
                                 << ""
                                 << ","
                                 << "the,"
                                 << "tech,";
    QTest::newRow("first of two words") << "teh cat"
                                        << ""
                                        << " cat"
                                        << "the cat"
                                        << "";
    // The result repeats "the", and that is expected: the engine mends the spelling of one word
    // and does not drop doubled words.
    QTest::newRow("between correct words") << "the teh cat"
                                           << "the "
                                           << " cat"
                                           << "the the cat"
                                           << "";
    QTest::newRow("in brackets") << "(teh)"
                                 << "("
                                 << ")"
                                 << "(the)"
                                 << "";
    // These apostrophes are quotation marks and stay outside the word, unlike the one inside
    // "don't".
    QTest::newRow("quoted") << "'teh'"
                            << "'"
                            << "'"
                            << "'the'"
                            << "";
    QTest::newRow("punctuation both sides, several words") << "Hello, wrold!"
                                                           << "Hello, "
                                                           << "!"
                                                           << "Hello, world!"
                                                           << "";
    // "tehh" must be left wrong in the suggestions; it is the first misspelling only once "teh"
    // has been mended.
    QTest::newRow("only the first of two misspellings") << "teh tehh"
                                                        << ""
                                                        << " tehh"
                                                        << "the tehh"
                                                        << "";
    // The window lowers the text it asks about, so a name lost its capitals
    // on the way: the misspelling after it is the one to mend.
    QTest::newRow("after a name lowered") << "paris teh"
                                          << "paris "
                                          << ""
                                          << "paris the"
                                          << "";
    // With no other misspelling to prefer, the first lowered name is the one mended, and "london"
    // stays as typed.
    QTest::newRow("only names lowered") << "paris london"
                                        << ""
                                        << " london"
                                        << "Paris london"
                                        << "";
    // A word with a digit is not checked, so the search for the first misspelling must pass over
    // it.
    QTest::newRow("after a word with a digit") << "5th teh"
                                               << "5th "
                                               << ""
                                               << "5th the"
                                               << "";
    // The Cyrillic word cannot be mended and would make the text incorrect by itself, but it must
    // not keep the engine from reaching "teh".
    QTest::newRow("after a word in another script")
        << QString::fromUtf16(u"\u043c\u0438\u0440 teh") << QString::fromUtf16(u"\u043c\u0438\u0440 ") << ""
        << QString::fromUtf16(u"\u043c\u0438\u0440 the") << "";
    // The emoji takes two UTF-16 units, so three units stand before "teh". A position counted in
    // characters would cut the text one unit too early.
    QTest::newRow("after a character beyond the BMP")
        << QString::fromUtf16(u"\U0001F600 teh") << QString::fromUtf16(u"\U0001F600 ") << ""
        << QString::fromUtf16(u"\U0001F600 the") << "";
    // The word has five UTF-16 units but six bytes in UTF-8. A length counted in bytes would also
    // swallow the blank before "cat".
    QTest::newRow("accented word replaced whole") << QString::fromUtf16(u"na\u00efve cat") << ""
                                                  << " cat"
                                                  << "naive cat"
                                                  << "";
    // Qt's own conversions would drop a leading U+FEFF, or byte-swap all
    // after a leading U+FFFE.
    QTest::newRow("leading U+FEFF kept") << QChar(0xfeff) + u"teh cat"_s << QString(QChar(0xfeff)) << " cat"
                                         << QChar(0xfeff) + u"the cat"_s << "";
    QTest::newRow("leading U+FFFE kept") << QChar(0xfffe) + u"teh cat"_s << QString(QChar(0xfffe)) << " cat"
                                         << QChar(0xfffe) + u"the cat"_s << "";
}

// Covers two readings that should beat the ordinary suggestions: a mistyped apostrophe inside a
// word, and a hyphen that is either superfluous or joins parts of which one is misspelt.
void TestAspellEngine::markOrHyphenReadAsMeantComesFirst_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("firstRow");
    // A ';' or '`' typed for an apostrophe.
    QTest::newRow("semicolon") << "didn;t"
                               << "didn't";
    QTest::newRow("backtick, words after") << "isn`t it"
                                           << "isn't it";
    // Takes two repairs: the mark read as an apostrophe gives "dosen't", and swapping the s and
    // the e then gives "doesn't".
    QTest::newRow("word still wrong") << "dosen;t"
                                      << "doesn't";
    QTest::newRow("backtick, word still wrong") << "coulden`t"
                                                << "couldn't";
    // Only the misspelt word's own mark: here "teh" is the misspelt word.
    QTest::newRow("another word wrong") << "teh didn;t"
                                        << "the didn;t";
    // A hyphenated compound, weighed whole and by its misspelt part.
    QTest::newRow("hyphen the word lacks") << "mis-match"
                                           << "mismatch";
    // Two repairs again: without the hyphen it is "defualt", and swapping the u and the a gives
    // "default".
    QTest::newRow("hyphen and a slip") << "de-fualt"
                                       << "default";
    // Here the hyphen is right and must stay; only "knwn" lacks its o. Dropping the hyphen, as in
    // the rows above, would be wrong.
    QTest::newRow("slip in the second part") << "well-knwn"
                                             << "well-known";
    QTest::newRow("slip in the first part") << "slef-esteem"
                                            << "self-esteem";
    QTest::newRow("three parts") << "mother-in-lwa"
                                 << "mother-in-law";
    QTest::newRow("among other words") << "a well-knwn fact"
                                       << "a well-known fact";
    // Mending "mis" alone would leave "alignement" wrong.
    QTest::newRow("both parts wrong") << "mis-alignement"
                                      << "misalignment";
}

void TestAspellEngine::markOrHyphenReadAsMeantComesFirst()
{
    QFETCH(QString, text);
    QFETCH(QString, firstRow);
    QVERIFY(!m_engine->isCorrect(u16(text)));
    const QStringList rows = toStringList(m_engine->suggestions(u16(text)));
    QCOMPARE(rows.value(0), firstRow);
    // The preferred reading may also be among the ordinary suggestions; moved to the top, it must
    // not show a second time further down.
    QCOMPARE(rows.count(firstRow), 1);
}

// Words that look right on screen but hold a letter from another alphabet. The other letters of
// the word are Latin, which tells these from real Cyrillic words.
void TestAspellEngine::latinLookAlikesAreMadeLatin_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("firstRows");
    // The suggestion looks just like the typed text and differs only in the code of its first
    // letter, U+0441 against a Latin c.
    QTest::newRow("Cyrillic c, right once Latin") << u"\u0441ontain"_s << QStringList{"contain"};
    QTest::newRow("Cyrillic e, in a sentence") << u"the h\u0435llo cat"_s << QStringList{"the hello cat"};
    // Changing the letter gives "helo", which is still wrong, so the ordinary search has to go on
    // from the Latin form.
    QTest::newRow("Cyrillic e, and a slip") << u"h\u0435lo"_s << QStringList{"hello"};
    QTest::newRow("Greek capital O") << u"\u039fxford"_s << QStringList{"Oxford"};
}

void TestAspellEngine::latinLookAlikesAreMadeLatin()
{
    QFETCH(QString, text);
    QFETCH(QStringList, firstRows);
    QVERIFY(!m_engine->isCorrect(u16(text)));
    const QStringList rows = toStringList(m_engine->suggestions(u16(text)));
    // mid() returns fewer rows when the list is short, so too few suggestions fail the comparison
    // and cannot read past the end.
    QCOMPARE(rows.mid(0, firstRows.size()), firstRows);
}

void TestAspellEngine::firstMisspeltWordIsReplacedInTheText()
{
    QFETCH(QString, text);
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QString, firstRow);
    QFETCH(QString, alsoRow);

    QVERIFY(!m_engine->isCorrect(u16(text)));
    const QStringList rows = toStringList(m_engine->suggestions(u16(text)));
    QVERIFY(!rows.isEmpty());
    // first() needs a list that is not empty, which the check just above makes certain.
    QCOMPARE(rows.first(), firstRow);
    if (!alsoRow.isEmpty())
        QVERIFY2(rows.contains(alsoRow), qPrintable(rows.join(" | ")));
    for (const QString& row : rows) {
        QVERIFY2(row.startsWith(before) && row.endsWith(after), qPrintable(row));
        // Matching both ends is not enough, as they may touch or overlap. For "the teh cat" both
        // parts have 4 units, and "the cat" with 7 would match both while the word is simply gone;
        // more than 8 units means that something stands in its place.
        QVERIFY2(row.size() > before.size() + after.size(), qPrintable(row));
    }
}

// Blanks around the text, in contrast to those between words, which the suggestions must keep.
void TestAspellEngine::surroundingBlanksAreTrimmed_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("trailing space") << "teh ";
    QTest::newRow("leading space") << " teh";
    QTest::newRow("tab and newline") << "\tteh\r\n";
    // U+00A0 and U+3000 lie outside ASCII, so trimming only the ASCII blanks would fail here.
    QTest::newRow("no-break and ideographic spaces") << QString::fromUtf16(u"\u00a0teh\u3000");
}

void TestAspellEngine::surroundingBlanksAreTrimmed()
{
    QFETCH(QString, text);
    QVERIFY(!m_engine->isCorrect(u16(text)));
    const QStringList suggestions = toStringList(m_engine->suggestions(u16(text)));
    QCOMPARE(suggestions.value(0), "the");
    // The whole list is compared, not just its head: blanks at the ends may change neither the
    // rows nor their order.
    QCOMPARE(suggestions, toStringList(m_engine->suggestions(u"teh")));
}

void TestAspellEngine::textIsCutAtNul()
{
    // The length counts three letters, the NUL and three letters. Without it the string would end
    // at the NUL and the test would have nothing to cut.
    const std::u16string teh(u"teh\0the", 7);
    QVERIFY(!m_engine->isCorrect(teh));
    // Neither the NUL nor the "the" behind it may show in a suggestion, so the rows are those of
    // plain "teh".
    QCOMPARE(toStringList(m_engine->suggestions(teh)), toStringList(m_engine->suggestions(u"teh")));

    // Nine units, of which the cut leaves "the " with its blank. If the rest were read, "zzzq"
    // would make the text wrong.
    QVERIFY(m_engine->isCorrect(std::u16string(u"the \0zzzq", 9)));
}

// Texts that are wrong but for which the engine has nothing to offer. The empty list is a valid
// answer here, so callers cannot take it to mean that the text is correct.
void TestAspellEngine::notCorrectWithoutSuggestions_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("Cyrillic") << QString::fromUtf16(u"\u043f\u0440\u0438\u0432\u0435\u0442");
    // Each letter has a Latin twin, yet the word is Cyrillic throughout and must not be turned
    // into a Latin one; compare latinLookAlikesAreMadeLatin, where one foreign letter stands among
    // Latin ones.
    QTest::newRow("Cyrillic letters all like Latin ones") << QString::fromUtf16(u"\u0441\u043e\u0440");
    QTest::newRow("Chinese") << QString::fromUtf16(u"\u6f22\u5b57");
    // "hello" is right and the second word cannot be mended, so the text as a whole is wrong with
    // no suggestions.
    QTest::newRow("correct word, then Cyrillic") << QString::fromUtf16(u"hello \u043c\u0438\u0440");
    QTest::newRow("word with letters outside the alphabet") << QString::fromUtf16(u"\u0141\u00f3d\u017a");
    // In the alphabet, but no English word is made of them: Aspell offers only single letters.
    QTest::newRow("letters English does not use") << QString::fromUtf16(u"\u00df\u00fe\u00df\u00fe\u00df\u00fe");
    QTest::newRow("lone high surrogate") << QString(QChar(0xd800));
    // The stray unit must not be dropped on the way: what remained would be "teh", which does have
    // suggestions.
    QTest::newRow("lone low surrogate in a word") << QString("te") + QChar(0xdc00) + "h";
    // A low surrogate before a high one forms no pair, so these are two lone units and not one
    // character.
    QTest::newRow("surrogates in the wrong order") << QString(QChar(0xdc00)) + QChar(0xd800);
}

void TestAspellEngine::notCorrectWithoutSuggestions()
{
    QFETCH(QString, text);
    QVERIFY(!m_engine->isCorrect(u16(text)));
    QCOMPARE(toStringList(m_engine->suggestions(u16(text))), QStringList());
}

// For these texts the suggestions are left open, as long as the text counts as wrong and no
// suggestion is empty.
void TestAspellEngine::junkInputIsNotCorrect_data()
{
    QTest::addColumn<QString>("text");
    // The escape ends before the h because h is no hexadecimal digit; a letter from a to f in its
    // place would be read as part of the number.
    QTest::newRow("control character inside a word") << QString::fromUtf16(u"te\x07h");
    QTest::newRow("10,000 letters") << QString(10000, 'a');
    QTest::newRow("mixed scripts") << QString::fromUtf16(u"hello\u043c\u0438\u0440\u6f22\u5b57");
}

void TestAspellEngine::junkInputIsNotCorrect()
{
    QFETCH(QString, text);
    QVERIFY(!m_engine->isCorrect(u16(text)));
    const std::vector<std::u16string> suggestions = m_engine->suggestions(u16(text));
    // A suggestion stands for the whole text, so an empty one would wipe out what was typed.
    for (const auto& suggestion : suggestions)
        QVERIFY(!suggestion.empty());
}

void TestAspellEngine::wordOverLengthCapHasNoSuggestions()
{
    // A run of one letter is a case where Aspell itself does find
    // suggestions, so the cap is what stops them.
    const QString atCap(AspellEngine::maxWordLength, 'a');
    // The cap itself is still allowed. The next two lines add blanks, another word and a full
    // stop, which must not count towards the length of the word.
    QVERIFY(!m_engine->suggestions(u16(atCap)).empty());
    QVERIFY(!m_engine->suggestions(u16("  " + atCap + " ")).empty());
    QVERIFY(!m_engine->suggestions(u16("the " + atCap + ".")).empty());

    // One letter more than the cap is enough to lose the suggestions, though the word still counts
    // as wrong.
    const QString overCap(AspellEngine::maxWordLength + 1, 'a');
    QVERIFY(!m_engine->isCorrect(u16(overCap)));
    QVERIFY(m_engine->suggestions(u16(overCap)).empty());
    // The engine does not go on to "teh": an overlong word is the first misspelling and ends the
    // search, unlike a word with a digit or in another script, which is passed over.
    QVERIFY(m_engine->suggestions(u16("the " + overCap + " teh")).empty());
}

// Each row names a typed word, the word meant and the lowest place it may take, so a change to the
// ranking that harms one kind of slip shows up under that kind's name.
void TestAspellEngine::intendedWordRanksHigh_data()
{
    // Slips of several kinds, none of them from the lists the ranking was tuned on.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("intended");
    QTest::addColumn<int>("within"); // 1: first; 4: among the rows that show without scrolling
    QTest::newRow("swap: hwen") << "hwen"
                                << "when" << 1;
    QTest::newRow("swap: colse") << "colse"
                                 << "close" << 4;
    QTest::newRow("doubling: aple") << "aple"
                                    << "apple" << 4;
    QTest::newRow("doubling: leter") << "leter"
                                     << "letter" << 1;
    QTest::newRow("doubling: bigest") << "bigest"
                                      << "biggest" << 1;
    QTest::newRow("doubling: coffe") << "coffe"
                                     << "coffee" << 1;
    QTest::newRow("doubling: sumer") << "sumer"
                                     << "summer" << 4;
    QTest::newRow("doubling: yelow") << "yelow"
                                     << "yellow" << 1;
    // Lacks two letters, the second l and the second o, where the other rows of this kind lack
    // one.
    QTest::newRow("doubling: balon") << "balon"
                                     << "balloon" << 4;
    QTest::newRow("doubling: dolar") << "dolar"
                                     << "dollar" << 1;
    QTest::newRow("doubling: tomorow") << "tomorow"
                                       << "tomorrow" << 1;
    QTest::newRow("typed twice: housse") << "housse"
                                         << "house" << 1;
    QTest::newRow("typed twice: thhe") << "thhe"
                                       << "the" << 1;
    QTest::newRow("typed twice: wherre") << "wherre"
                                         << "where" << 1;
    QTest::newRow("typed twice: moneey") << "moneey"
                                         << "money" << 1;
    QTest::newRow("typed three times: helllo") << "helllo"
                                               << "hello" << 1;
    // Two slips at once: an m is missing, and an e stands for the a.
    QTest::newRow("vowel: gramer") << "gramer"
                                   << "grammar" << 4;
    // The wrong key lies beside the right one on a QWERTY keyboard: in the rows of this kind p
    // stands for o, or s for a.
    QTest::newRow("keyboard: wprd") << "wprd"
                                    << "word" << 1;
    QTest::newRow("keyboard: chsir") << "chsir"
                                     << "chair" << 1;
    QTest::newRow("keyboard: mpney") << "mpney"
                                     << "money" << 1;
    QTest::newRow("keyboard: hpuse") << "hpuse"
                                     << "house" << 1;
    QTest::newRow("keyboard: bpok") << "bpok"
                                    << "book" << 4;
    QTest::newRow("keyboard: tesm") << "tesm"
                                    << "team" << 4;
    QTest::newRow("keyboard: wster") << "wster"
                                     << "water" << 4;
    // In this group a single vowel is missing, here the e.
    QTest::newRow("left out: problm") << "problm"
                                      << "problem" << 1;
    QTest::newRow("left out: compny") << "compny"
                                      << "company" << 1;
    QTest::newRow("left out: famly") << "famly"
                                     << "family" << 1;
    QTest::newRow("left out: peple") << "peple"
                                     << "people" << 1;
    QTest::newRow("left out: numbr") << "numbr"
                                     << "number" << 1;
    QTest::newRow("left out: sentnce") << "sentnce"
                                       << "sentence" << 1;
    QTest::newRow("left out: gardn") << "gardn"
                                     << "garden" << 1;
    QTest::newRow("left out: wintr") << "wintr"
                                     << "winter" << 1;
    QTest::newRow("sound: fone") << "fone"
                                 << "phone" << 4;
    QTest::newRow("sound: nite") << "nite"
                                 << "night" << 4;
    QTest::newRow("sound: skool") << "skool"
                                  << "school" << 4;
    QTest::newRow("sound: elefant") << "elefant"
                                    << "elephant" << 1;
    QTest::newRow("sound: fysics") << "fysics"
                                   << "physics" << 1;
    QTest::newRow("sound: enuf") << "enuf"
                                 << "enough" << 4;
    // A regular ending on an irregular verb. By letters alone "reached" is one change away and
    // "taught" much further, so the first place needs knowledge of verb forms.
    QTest::newRow("irregular past: teached") << "teached"
                                             << "taught" << 1;
    QTest::newRow("irregular past: catched") << "catched"
                                             << "caught" << 1;
    QTest::newRow("irregular past: buyed") << "buyed"
                                           << "bought" << 1;
    QTest::newRow("irregular past: runned") << "runned"
                                            << "ran" << 4;
}

void TestAspellEngine::intendedWordRanksHigh()
{
    QFETCH(QString, typed);
    QFETCH(QString, intended);
    QFETCH(int, within);
    QVERIFY(!m_engine->isCorrect(u16(typed)));
    const QStringList suggestions = toStringList(m_engine->suggestions(u16(typed)));
    const qsizetype rank = suggestions.indexOf(intended);
    // indexOf gives -1 for a word that is not there, and -1 is below any limit, so the lower bound
    // is what catches a missing word. The message shows six rows, two more than the widest limit,
    // to make a near miss visible.
    QVERIFY2(rank >= 0 && rank < within, qPrintable(suggestions.mid(0, 6).join(", ")));
}

void TestAspellEngine::hardMisspellingGivesItsWordInTopFour_data()
{
    // Several slips from the word meant, as weak spellers make them; none
    // from the lists the ranking was tuned on.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("intended");
    QTest::newRow("syllable left out: govment") << "govment"
                                                << "government";
    QTest::newRow("letters left out: beautful") << "beautful"
                                                << "beautiful";
    QTest::newRow("spelt by sound: nolege") << "nolege"
                                            << "knowledge";
    QTest::newRow("spelt by sound: kwestion") << "kwestion"
                                              << "question";
    QTest::newRow("spelt by sound: acshually") << "acshually"
                                               << "actually";
    QTest::newRow("spelt by sound: diffrunt") << "diffrunt"
                                              << "different";
    // Only the wider search has it: its sounds-like key is one code off.
    QTest::newRow("spelt by sound, found by the wider search: sykology") << "sykology"
                                                                         << "psychology";
    // Its sounds-like key is the typed word's, though other words are closer in letters.
    QTest::newRow("spelt by sound, one slip from others: slite") << "slite"
                                                                 << "slight";
    QTest::newRow("spelt by sound as in French: uneek") << "uneek"
                                                        << "unique";
    QTest::newRow("spelt by sound as in French: ballay") << "ballay"
                                                         << "ballet";
    // Far from their words in letters, and nearer to others ("Nellie",
    // "heal"); said as the pronouncing dictionary says their words.
    QTest::newRow("spelt by ear: nollij") << "nollij"
                                          << "knowledge";
    QTest::newRow("spelt by ear: hoal") << "hoal"
                                        << "hole";
    // A learner's regular past of a verb whose past is the verb itself.
    QTest::newRow("regular ending on an unchanged past: hitted") << "hitted"
                                                                 << "hit";
    // The word meant is a pair, so the expected row is the two words with the blank in a single
    // suggestion.
    QTest::newRow("missed space: indepth") << "indepth"
                                           << "in depth";
    // One vowel from "infect", but "in fact" is a phrase WordNet lists.
    QTest::newRow("missed space in a listed phrase: infact") << "infact"
                                                             << "in fact";
    // The pair must also be set back into the text around it, so the row holds the whole sentence.
    QTest::newRow("missed space in a text: we went indepth") << "we went indepth"
                                                             << "we went in depth";
    // Between two of the commonest words, which no phrase list has.
    QTest::newRow("missed space between everyday words: forthe") << "forthe"
                                                                 << "for the";
    QTest::newRow("missed space between everyday words: atthe") << "atthe"
                                                                << "at the";
    QTest::newRow("missed space between everyday words: wecan") << "wecan"
                                                                << "we can";
    // A missed space and a slip in one of the two words.
    QTest::newRow("missed space and a slip: highschol") << "highschol"
                                                        << "high school";
    // Needs a split and a repair together: "ice" and "craem", then the a and the e swapped.
    // Neither step alone gives two correct words.
    QTest::newRow("missed space and a slip: icecraem") << "icecraem"
                                                       << "ice cream";
    QTest::newRow("missed space and a slip: inadition") << "inadition"
                                                        << "in addition";
}

void TestAspellEngine::hardMisspellingGivesItsWordInTopFour()
{
    QFETCH(QString, typed);
    QFETCH(QString, intended);
    QVERIFY(!m_engine->isCorrect(u16(typed)));
    const QStringList suggestions = toStringList(m_engine->suggestions(u16(typed)));
    const qsizetype rank = suggestions.indexOf(intended);
    // The limit is the same for all rows here, so there is no column for it; otherwise the check
    // is that of intendedWordRanksHigh, with the lower bound again catching a missing word.
    QVERIFY2(rank >= 0 && rank < 4, qPrintable(suggestions.mid(0, 6).join(", ")));
}

void TestAspellEngine::lowerCasedProperNounKeepsItsCapitalFirst_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("name");
    // "pairs" is only a swap of two letters away, yet the name, which differs in nothing but its
    // capital, must come first.
    QTest::newRow("paris") << "paris"
                           << "Paris";
    QTest::newRow("london") << "london"
                            << "London";
    QTest::newRow("america") << "america"
                             << "America";
    QTest::newRow("monday") << "monday"
                            << "Monday";
}

void TestAspellEngine::lowerCasedProperNounKeepsItsCapitalFirst()
{
    QFETCH(QString, typed);
    QFETCH(QString, name);
    QVERIFY(!m_engine->isCorrect(u16(typed)));
    QCOMPARE(toStringList(m_engine->suggestions(u16(typed))).value(0), name);
}

void TestAspellEngine::sameWordGivesSameList()
{
    // Hard ones too, whose rows come partly from the wider search and its
    // index built off the main thread: an engine asked at once, while that
    // may still be building, gives the rows of one long loaded.
    const QStringList words{"thier",   "recieve", "acommodate", "paris",     "definately",
                            "govment", "nolege",  "indepth",    "autoamlly", "extions"};
    // A new engine and not the shared one, so that the first questions arrive right after its
    // construction.
    AspellEngine fresh("en_US", m_home.path().toStdString());
    for (const QString& typed : words) {
        // Asked before anything else is done with this word, to give the background work as little
        // time as possible.
        const QStringList first = toStringList(fresh.suggestions(u16(typed)));
        // Without this, two engines that both offer nothing would pass as equal.
        QVERIFY(!first.isEmpty());
        QCOMPARE(toStringList(m_engine->suggestions(u16(typed))), first);
        // Asked again, since the index may have been finished between the two questions; that must
        // not change the rows.
        QCOMPARE(toStringList(fresh.suggestions(u16(typed))), first);
    }
}

// Builds a bare Aspell speller next to the engine and compares their verdicts word by word.
// Suggestions are not compared, only correct or not.
void TestAspellEngine::answersAreAspellsOwn()
{
    // The ranking changes the order of suggestions only: over common words
    // and over misspellings, the engine says what Aspell itself says.
    AspellConfig* config = new_aspell_config();
    aspell_config_replace(config, "lang", "en_US");
    // Must agree with the toUtf8() calls below, since Aspell reads the bytes it is given in this
    // encoding.
    aspell_config_replace(config, "encoding", "utf-8");
    // The same home as the shared engine's, so both see the same personal words, namely none.
    aspell_config_replace(config, "home-dir", m_home.path().toUtf8().constData());
    AspellCanHaveError* result = new_aspell_speller(config);
    delete_aspell_config(config);
    // Has to come before the cast below: on failure the result holds an error and is no speller.
    // The 0u matches the unsigned type that Aspell returns, as QCOMPARE wants both sides alike.
    QCOMPARE(aspell_error_number(result), 0u);
    AspellSpeller* aspell = to_aspell_speller(result);

    QFile list("/usr/share/dict/scowl/english-words.35");
    QStringList words;
    // A machine without this word list does not fail the test; the sample then consists of the
    // fixed words below.
    if (list.open(QIODevice::ReadOnly | QIODevice::Text))
        words = QString::fromUtf8(list.readAll()).split(u'\n', Qt::SkipEmptyParts);
    QStringList sample;
    // Takes each 50th word three times: as it is, with an x added, and with each e made an a, so
    // "here" also gives "herex" and "hara". replace() changes its string in place, hence the copy.
    for (qsizetype i = 0; i < words.size(); i += 50)
        sample << words[i] << words[i] + "x" << QString(words[i]).replace(u'e', u'a');
    // Keep words with digits out of this sample: the engine accepts them unchecked, while Aspell
    // alone would flag some, and the two would rightly disagree.
    sample << "the"
           << "teh"
           << "paris"
           << "Paris"
           << "colour"
           << "color"
           << "recieve"
           << "don't"
           << "dont";
    for (const QString& word : std::as_const(sample)) {
        const QByteArray utf8 = word.toUtf8();
        // Aspell answers 1 for a correct word, 0 for a wrong one and -1 for an error, so the
        // comparison with 1 keeps an error from counting as correct.
        const bool aspellSays = aspell_speller_check(aspell, utf8.constData(), int(utf8.size())) == 1;
        QVERIFY2(m_engine->isCorrect(u16(word)) == aspellSays, qPrintable(word));
    }
    delete_aspell_speller(aspell);
}

void TestAspellEngine::engineWithoutRankingDataStillAnswers()
{
    // The paths name files that do not exist. Lacking them may cost ranking quality, but neither
    // the construction nor an answer.
    AspellEngine engine("en_US", m_home.path().toStdString(),
                        {"/nonexistent/size/levels", "/nonexistent/word/counts", "/nonexistent/verb.exc"});
    QVERIFY(engine.isCorrect(u"spelling"));
    QVERIFY(!engine.isCorrect(u"speling"));
    QCOMPARE(toStringList(engine.suggestions(u"speling")).value(0), "spelling");
    QCOMPARE(toStringList(engine.suggestions(u"paris")).value(0), "Paris");
    // Asks only that there are suggestions, not which comes first, since this word's order may
    // depend on the data left out.
    QVERIFY(!engine.suggestions(u"recieve").empty());
}

void TestAspellEngine::fullInputBoxIsAnswered()
{
    // Leaves room for the three letters added below: the pieces fill 32760 units, and with "teh"
    // the text has 32763, still within the box.
    const QString words = repeatedUpTo("The cat, the dog. ", inputBoxLimit - 4);
    QVERIFY(m_engine->isCorrect(u16(words)));

    const QString endingWrong = words + "teh";
    QVERIFY(!m_engine->isCorrect(u16(endingWrong)));
    const QStringList rows = toStringList(m_engine->suggestions(u16(endingWrong)));
    // The words end in a blank that trimmed() removes and " the" puts back, so this is the typed
    // text with nothing but its last word changed.
    QCOMPARE(rows.value(0), words.trimmed() + " the");

    // One word as long as the box: it has to be answered as wrong, with no suggestions.
    const QString oneLongWord(inputBoxLimit, 'q');
    QVERIFY(!m_engine->isCorrect(u16(oneLongWord)));
    QVERIFY(m_engine->suggestions(u16(oneLongWord)).empty());
}

void TestAspellEngine::germanNounsAreCorrectAsTyped_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("correct");
    // Used only when the text is wrong; rows with a correct text leave it empty.
    QTest::addColumn<QString>("amongFirstRows");
    QTest::newRow("noun") << "Haus" << true << "";
    QTest::newRow("noun with sharp s") << QString::fromUtf16(u"Stra\u00dfe") << true << "";
    QTest::newRow("sentence") << QString::fromUtf16(u"Das Haus ist gro\u00df.") << true << "";
    QTest::newRow("noun lowered") << "haus" << false << "Haus";
    QTest::newRow("misspelt noun") << "fenstr" << false << "Fenster";
    // The sharp s is one unit in UTF-16 and two bytes in UTF-8, so this shows that the position of
    // the second word is counted rightly.
    QTest::newRow("misspelt noun after one with sharp s")
        << QString::fromUtf16(u"Stra\u00dfe fenstr") << false << QString::fromUtf16(u"Stra\u00dfe Fenster");
    QTest::newRow("misspelt word with sharp s and umlaut")
        << QString::fromUtf16(u"gr\u00fc\u00dfee") << false << QString::fromUtf16(u"Gr\u00fc\u00dfe");
}

void TestAspellEngine::germanNounsAreCorrectAsTyped()
{
    QFETCH(QString, text);
    QFETCH(bool, correct);
    QFETCH(QString, amongFirstRows);

    QCOMPARE(german().isCorrect(u16(text)), correct);
    // A correct text has no expected word, and looking for the empty string among the rows would
    // fail.
    if (correct)
        return;
    const QStringList firstRows = toStringList(german().suggestions(u16(text))).mid(0, 4);
    QVERIFY2(firstRows.contains(amongFirstRows), qPrintable(firstRows.join(", ")));
}

void TestAspellEngine::germanLettersWrittenOutComeFirst_data()
{
    // Typed on a keyboard without them; Aspell offers none of these words.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("meant");
    QTest::newRow("oe") << "schoen" << QString::fromUtf16(u"sch\u00f6n");
    QTest::newRow("ue") << "muede" << QString::fromUtf16(u"m\u00fcde");
    // Two changes together: ss becomes the sharp s, and the noun gets its capital.
    QTest::newRow("ss, noun") << "strasse" << QString::fromUtf16(u"Stra\u00dfe");
    // Both spellings have to be undone in one suggestion, ue and ss, and the capital added;
    // undoing only one still leaves a wrong word.
    QTest::newRow("ue and ss") << "fuesse" << QString::fromUtf16(u"F\u00fc\u00dfe");
}

void TestAspellEngine::germanLettersWrittenOutComeFirst()
{
    QFETCH(QString, typed);
    QFETCH(QString, meant);
    QVERIFY(!german().isCorrect(u16(typed)));
    QCOMPARE(toStringList(german().suggestions(u16(typed))).value(0), meant);
}

AspellEngine& TestAspellEngine::german()
{
    // Built at the first call and kept until the program ends, so the German dictionary is loaded
    // once and only if a German test runs.
    static AspellEngine engine("de_DE", m_home.path().toStdString());
    return engine;
}

void TestAspellEngine::personalWordListAndAnswersOutlastSpellerRenewal()
{
    // A home of its own, as the word list written here would otherwise change the answers of the
    // shared engine.
    QTemporaryDir home;
    QFile wordList(home.filePath(".aspell.en.pws"));
    QVERIFY(wordList.open(QIODevice::WriteOnly));
    // The header gives the format, the language and the number of words that follow, here one.
    wordList.write("personal_ws-1.1 en 1\nLexidotty\n");
    // Closing writes the buffered text out; the engine built next would otherwise find an empty
    // list.
    wordList.close();
    AspellEngine engine("en_US", home.path().toStdString());
    QVERIFY(engine.isCorrect(u"Lexidotty"));
    // Taken before the renewals, as the measure for the same question after them.
    const QStringList first = toStringList(engine.suggestions(u"teh"));

    // Past two renewals of the speller.
    for (int i = 0; i < 2 * lexidot::AspellSession::suggestionsPerSpeller; ++i)
        engine.suggestions(u"recieve");

    // Asked again after the renewals: a new speller that did not load the word list would now call
    // this word wrong.
    QVERIFY(engine.isCorrect(u"Lexidotty"));
    QCOMPARE(toStringList(engine.suggestions(u"teh")), first);
    QVERIFY(!engine.isCorrect(u"teh"));
}

// The renewals followed one by one, as the engine above does not: its
// searches go on with the old speller while the new one loads.
void TestAspellEngine::renewedSpellerKeepsThePersonalWords()
{
    QTemporaryDir home;
    QFile wordList(home.filePath(".aspell.en.pws"));
    QVERIFY(wordList.open(QIODevice::WriteOnly));
    wordList.write("personal_ws-1.1 en 2\nLexidotty\nQxzzyword\n");
    wordList.close();
    lexidot::AspellSession session("en_US", home.path().toStdString());
    // Fetches the speller anew at each call, as a renewal puts another in its place. The -1 tells
    // Aspell that the word ends at its NUL.
    const auto knows = [&session](const char* word) { return aspell_speller_check(session.speller(), word, -1) == 1; };

    for (int renewal = 1; renewal <= 2; ++renewal) {
        // The <= makes one call more than a speller's share, enough to pass the limit once but not
        // twice, so each round should bring exactly one renewal.
        for (int search = 0; search <= lexidot::AspellSession::suggestionsPerSpeller; ++search)
            session.beforeSuggestionSearch();
        // Must come before the checks below: until the renewal is finished, they could still be
        // answered by the old speller and prove nothing.
        session.finishRenewal();
        QCOMPARE(session.renewals(), renewal);
        QVERIFY(knows("Lexidotty"));
        QVERIFY(knows("Qxzzyword"));
        // One letter off a personal word, so it must be refused; this shows that the new speller
        // really checks and does not accept everything.
        QVERIFY(!knows("Lexidottz"));
    }
}

void TestAspellEngine::missingDictionaryThrowsConnectError()
{
    try {
        lexidot::connectAspellEngine("xx_XX");
        // Reached only if nothing was thrown. An exception of another type is not caught here and
        // fails the test as well.
        QFAIL("connecting without a dictionary did not throw");
    } catch (const lexidot::EngineConnectError& error) {
        QCOMPARE(QString::fromStdString(error.caption()), "Spelling Engine Error");
        QCOMPARE(QString::fromUtf8(error.what()), "Cannot locate a spelling dictionary for xx_XX");
    }
}

void TestAspellEngine::wrongAspellSettingsAreNamed()
{
    // Every dictionary fails alike on them, so a missing one is not the news.
    ScopedEnvironment environment;
    // Options in ASPELL_CONF are separated by semicolons. The temporary home keeps the user's own
    // settings out, which leaves the unknown option as the only thing wrong.
    environment.set("ASPELL_CONF", "home-dir " + m_home.path().toUtf8() + "; bogus 1");
    try {
        // en_US is installed, as the other tests need it, so a message about a missing dictionary
        // would be misleading here.
        lexidot::connectAspellEngine("en_US");
        QFAIL("connecting with an unknown option did not throw");
    } catch (const lexidot::EngineConnectError& error) {
        QCOMPARE(QString::fromStdString(error.caption()), "Spelling Engine Error");
        const QString message = QString::fromUtf8(error.what());
        // Checks only the opening and the name of the bad option, and leaves the wording between
        // them free.
        QVERIFY2(message.startsWith("Cannot use the Aspell settings: ") && message.contains("\"bogus\""),
                 qPrintable(message));
    }
}

void TestAspellEngine::defaultConnectFallsBackToEnglish()
{
    // A locale with no dictionary, and no Aspell configuration of the user's:
    // the engine still loads, with en_US.
    ScopedEnvironment environment;
    environment.set("ASPELL_CONF", "home-dir " + m_home.path().toUtf8());
    environment.set("LANGUAGE", {});
    // LC_ALL outranks LANG and the other LC_ variables, so the locale of the machine running the
    // test has no say.
    environment.set("LC_ALL", "xx_XX.UTF-8");
    std::unique_ptr<lexidot::SpellEngine> engine;
    try {
        engine = lexidot::connectAspellEngine();
    } catch (const lexidot::EngineConnectError& error) {
        // Puts the reason in the test's output and goes on; the null engine then fails the check
        // that follows.
        qWarning("%s", error.what());
    }

    QVERIFY(engine);
    QVERIFY(engine->isCorrect(u"color"));
    // American and British spelling differ in this word, so the pair of checks shows that en_US
    // was loaded and not just some English dictionary.
    QVERIFY(!engine->isCorrect(u"colour"));
    const lexidot::DictionaryChoice choice = lexidot::chooseUserDictionary();
    QCOMPARE(QString::fromStdString(choice.language), "en_US");
    // The choice also keeps the locale that had no dictionary, so a caller can tell that English
    // is a substitute.
    QCOMPARE(QString::fromStdString(choice.missing), "xx_XX");
}

// Runs with a core application only, so the tests need no display.
QTEST_GUILESS_MAIN(TestAspellEngine)
#include "TestAspellEngine.moc"
