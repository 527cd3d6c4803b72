/*
 * Asks a live AspellEngine about words and compares its answers with fixed expectations, and in
 * one test with Aspell itself. initTestCase builds the engine that most tests share; the tests of
 * missing ranking data and of connecting make their own, and the language choice is tested as a
 * plain function on made-up locales. Text goes in through u16 and suggestion lists come back
 * through toStringList, so that Qt can compare and print them. A function whose name ends in _data
 * fills a table, and Qt runs the slot of the same name once for each row. The engine has to exist
 * before the other slots run, which Qt ensures by calling initTestCase first.
 */
#include "engine/AspellEngine.h"
#include "engine/AspellLanguage.h"

#include <aspell.h>

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using lexidot::AspellEngine;

// Runs against the installed en_US dictionary, with an empty temporary home
// so that the user's personal word list cannot change the answers.
class TestAspellEngine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void correctWordIsCorrect_data();
    void correctWordIsCorrect();
    void misspellingSuggestsInAspellOrder();
    void surroundingBlanksAreTrimmed_data();
    void surroundingBlanksAreTrimmed();
    void blankTextIsCorrectWithoutSuggestions_data();
    void blankTextIsCorrectWithoutSuggestions();
    void textIsCutAtNul();
    void severalWordsArePassedWhole();
    void junkInputIsNotCorrect_data();
    void junkInputIsNotCorrect();
    void invalidTextIsNotCorrectWithoutSuggestions_data();
    void invalidTextIsNotCorrectWithoutSuggestions();
    void textOverLengthCapHasNoSuggestions();

    void intendedWordRanksHigh_data();
    void intendedWordRanksHigh();
    void lowerCasedProperNounKeepsItsCapitalFirst_data();
    void lowerCasedProperNounKeepsItsCapitalFirst();
    void sameWordGivesSameList();
    void answersAreAspellsOwn();
    void engineWithoutRankingDataStillAnswers();

    void languageChoice_data();
    void languageChoice();
    void missingDictionaryThrowsConnectError();
    void defaultConnectFallsBackToEnglish();

private:
    // Declared before m_engine because members are destroyed in reverse order: the engine goes
    // first, and its home directory is removed after it.
    QTemporaryDir m_home;
    // Null until initTestCase has run. The tests share it and ask it questions without replacing
    // it, so a test that needs other settings builds an engine of its own.
    std::unique_ptr<AspellEngine> m_engine;
};

namespace {

// Copies the UTF-16 code units as they stand, embedded NULs and unpaired surrogates included. The
// rows with invalid text depend on this, since a conversion that mended them would hide what is
// being tested.
std::u16string u16(const QString& text)
{
    return text.toStdU16String();
}

// Keeps the order and any duplicates, so an index in the result is the rank the engine gave: 0 is
// its first suggestion.
QStringList toStringList(const std::vector<std::u16string>& words)
{
    QStringList list;
    for (const auto& word : words)
        list << QString::fromStdU16String(word);
    return list;
}

} // namespace

void TestAspellEngine::initTestCase()
{
    // A failed QVERIFY returns at once, and Qt then skips the test slots, so none of them reaches
    // the null m_engine.
    QVERIFY(m_home.isValid());
    m_engine = std::make_unique<AspellEngine>("en_US", m_home.path().toStdString());
}

void TestAspellEngine::correctWordIsCorrect_data()
{
    QTest::addColumn<QString>("word");
    QTest::newRow("common word") << "the";
    // Right only with its capital: misspellingSuggestsInAspellOrder expects "paris" to be wrong.
    QTest::newRow("capitalised name, not lowered") << "Paris";
    QTest::newRow("apostrophe") << "don't";
    QTest::newRow("trailing space") << "spelling ";
}

void TestAspellEngine::correctWordIsCorrect()
{
    QFETCH(QString, word);
    QVERIFY(m_engine->isCorrect(u16(word)));
}

void TestAspellEngine::misspellingSuggestsInAspellOrder()
{
    QVERIFY(!m_engine->isCorrect(u"teh"));
    // value(0) gives an empty string when there are no suggestions, so an empty list fails the
    // comparison instead of being indexed out of range.
    QCOMPARE(toStringList(m_engine->suggestions(u"teh")).value(0), "the");

    // The engine does not lower-case or capitalise: "paris" is wrong, and
    // Aspell's own capitalised name comes first.
    QVERIFY(!m_engine->isCorrect(u"paris"));
    const QStringList parisSuggestions = toStringList(m_engine->suggestions(u"paris"));
    // Tested before the order is, so that a failure tells a missing word from a badly ranked one
    // and prints the whole list.
    QVERIFY2(parisSuggestions.contains("Paris"), qPrintable(parisSuggestions.join(", ")));
    QCOMPARE(parisSuggestions.value(0), "Paris");
}

void TestAspellEngine::surroundingBlanksAreTrimmed_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("trailing space") << "teh ";
    QTest::newRow("leading space") << " teh";
    QTest::newRow("tab and newline") << "\tteh\r\n";
    QTest::newRow("no-break and ideographic spaces") << QString::fromUtf16(u"\u00a0teh\u3000");
}

void TestAspellEngine::surroundingBlanksAreTrimmed()
{
    QFETCH(QString, text);
    QVERIFY(!m_engine->isCorrect(u16(text)));
    const QStringList suggestions = toStringList(m_engine->suggestions(u16(text)));
    QCOMPARE(suggestions.value(0), "the");
    // The whole list has to match, not just its first row: blanks must neither change the search
    // nor come back in the suggestions.
    QCOMPARE(suggestions, toStringList(m_engine->suggestions(u"teh")));
}

void TestAspellEngine::blankTextIsCorrectWithoutSuggestions_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("one space") << " ";
    QTest::newRow("tabs and newlines") << "\t\n\t ";
    QTest::newRow("no-break space") << QString::fromUtf16(u"\u00a0");
    // The length is given because fromUtf16 would otherwise stop at the NUL and produce an empty
    // text, which is the first row again. The four units are the NUL and the three letters.
    QTest::newRow("NUL first") << QString::fromUtf16(u"\0teh", 4);
}

void TestAspellEngine::blankTextIsCorrectWithoutSuggestions()
{
    QFETCH(QString, text);
    QVERIFY(m_engine->isCorrect(u16(text)));
    QVERIFY(m_engine->suggestions(u16(text)).empty());
}

void TestAspellEngine::textIsCutAtNul()
{
    // Seven units: "teh", the NUL and "the". Without the length the string would end at the NUL
    // and there would be nothing to cut.
    const std::u16string teh(u"teh\0the", 7);
    QVERIFY(!m_engine->isCorrect(teh));
    QCOMPARE(toStringList(m_engine->suggestions(teh)), toStringList(m_engine->suggestions(u"teh")));

    // Nine units, with a space before the NUL. What is left after the cut is "the ", so it has to
    // be trimmed as well before it counts as correct.
    QVERIFY(m_engine->isCorrect(std::u16string(u"the \0zzzq", 9)));
}

void TestAspellEngine::severalWordsArePassedWhole()
{
    // Both words are shown to be right alone, so it is their being together that makes "hello
    // world" wrong: this engine judges the text as one item and does not split it at the space.
    QVERIFY(m_engine->isCorrect(u"hello"));
    QVERIFY(m_engine->isCorrect(u"world"));
    QVERIFY(!m_engine->isCorrect(u"hello world"));
}

void TestAspellEngine::junkInputIsNotCorrect_data()
{
    QTest::addColumn<QString>("text");
    // A text of 12,000 characters, as the 12 of "hello world " are added a thousand times.
    QString manyWords;
    for (int i = 0; i < 1000; ++i)
        manyWords += "hello world ";
    QTest::newRow("control characters") << QString::fromUtf16(u"\x01\x02\x1b\x7f");
    QTest::newRow("control character inside a word") << QString::fromUtf16(u"te\x07h");
    QTest::newRow("10,000 letters") << QString(10000, 'a');
    QTest::newRow("many words") << manyWords;
    QTest::newRow("replacement character") << QString::fromUtf16(u"\ufffd\ufffd");
    QTest::newRow("mixed scripts") << QString::fromUtf16(u"hello\u043c\u0438\u0440\u6f22\u5b57");
    QTest::newRow("private use and noncharacters") << QString::fromUtf16(u"\ue000\uffff\ufffe");
}

void TestAspellEngine::junkInputIsNotCorrect()
{
    QFETCH(QString, text);
    QVERIFY(!m_engine->isCorrect(u16(text)));
    const std::vector<std::u16string> suggestions = m_engine->suggestions(u16(text));
    // Junk may or may not bring suggestions, and an empty list passes this loop. What is asked is
    // that the engine returns and that no suggestion is blank.
    for (const auto& suggestion : suggestions)
        QVERIFY(!suggestion.empty());
}

void TestAspellEngine::invalidTextIsNotCorrectWithoutSuggestions_data()
{
    QTest::addColumn<QString>("text");
    // UTF-16 writes a character beyond U+FFFF as a high surrogate followed by a low one. Half a
    // pair, or a pair the wrong way round, is not a character, so here the suggestion list must be
    // empty, which the junk rows do not ask.
    QTest::newRow("lone high surrogate") << QString(QChar(0xd800));
    QTest::newRow("lone low surrogate in a word") << QString("te") + QChar(0xdc00) + "h";
    QTest::newRow("surrogates in the wrong order") << QString(QChar(0xdc00)) + QChar(0xd800);
}

void TestAspellEngine::invalidTextIsNotCorrectWithoutSuggestions()
{
    QFETCH(QString, text);
    QVERIFY(!m_engine->isCorrect(u16(text)));
    QVERIFY(m_engine->suggestions(u16(text)).empty());
}

void TestAspellEngine::textOverLengthCapHasNoSuggestions()
{
    // A run of one letter is a case where Aspell itself does find
    // suggestions, so the cap is what stops them.
    const QString atCap(AspellEngine::maxWordLength, 'a');
    // A word of exactly maxWordLength letters is still answered, so the limit is inclusive.
    QVERIFY(!m_engine->suggestions(u16(atCap)).empty());
    // The text is three characters over the cap here, but the word is not: blanks are taken off
    // before the length is measured.
    QVERIFY(!m_engine->suggestions(u16("  " + atCap + " ")).empty());

    const QString overCap(AspellEngine::maxWordLength + 1, 'a');
    // The cap limits suggestions, not the verdict: a word too long to search for is still reported
    // as wrong.
    QVERIFY(!m_engine->isCorrect(u16(overCap)));
    QVERIFY(m_engine->suggestions(u16(overCap)).empty());
}

void TestAspellEngine::intendedWordRanksHigh_data()
{
    // Slips of several kinds, none of them from the lists the ranking was tuned on.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("intended");
    QTest::addColumn<int>("within"); // 1: first; 4: among the rows that show without scrolling
    QTest::newRow("swap: hwen") << "hwen" << "when" << 1;
    QTest::newRow("swap: colse") << "colse" << "close" << 4;
    QTest::newRow("doubling: aple") << "aple" << "apple" << 4;
    QTest::newRow("doubling: leter") << "leter" << "letter" << 1;
    QTest::newRow("doubling: bigest") << "bigest" << "biggest" << 1;
    QTest::newRow("doubling: coffe") << "coffe" << "coffee" << 1;
    QTest::newRow("doubling: sumer") << "sumer" << "summer" << 4;
    QTest::newRow("doubling: yelow") << "yelow" << "yellow" << 1;
    QTest::newRow("doubling: balon") << "balon" << "balloon" << 4;
    QTest::newRow("doubling: dolar") << "dolar" << "dollar" << 1;
    QTest::newRow("doubling: tomorow") << "tomorow" << "tomorrow" << 1;
    QTest::newRow("typed twice: housse") << "housse" << "house" << 1;
    QTest::newRow("typed twice: thhe") << "thhe" << "the" << 1;
    QTest::newRow("typed twice: wherre") << "wherre" << "where" << 1;
    QTest::newRow("typed twice: moneey") << "moneey" << "money" << 1;
    QTest::newRow("vowel: gramer") << "gramer" << "grammar" << 4;
    QTest::newRow("keyboard: wprd") << "wprd" << "word" << 1;
    QTest::newRow("keyboard: chsir") << "chsir" << "chair" << 1;
    QTest::newRow("keyboard: mpney") << "mpney" << "money" << 1;
    QTest::newRow("keyboard: hpuse") << "hpuse" << "house" << 1;
    QTest::newRow("keyboard: bpok") << "bpok" << "book" << 4;
    QTest::newRow("keyboard: tesm") << "tesm" << "team" << 4;
    QTest::newRow("keyboard: wster") << "wster" << "water" << 4;
    QTest::newRow("left out: problm") << "problm" << "problem" << 1;
    QTest::newRow("left out: compny") << "compny" << "company" << 1;
    QTest::newRow("left out: famly") << "famly" << "family" << 1;
    QTest::newRow("left out: peple") << "peple" << "people" << 1;
    QTest::newRow("left out: numbr") << "numbr" << "number" << 1;
    QTest::newRow("left out: sentnce") << "sentnce" << "sentence" << 1;
    QTest::newRow("left out: gardn") << "gardn" << "garden" << 1;
    QTest::newRow("left out: wintr") << "wintr" << "winter" << 1;
    QTest::newRow("sound: fone") << "fone" << "phone" << 4;
    QTest::newRow("sound: nite") << "nite" << "night" << 4;
    QTest::newRow("sound: skool") << "skool" << "school" << 4;
    QTest::newRow("sound: elefant") << "elefant" << "elephant" << 1;
    QTest::newRow("sound: fysics") << "fysics" << "physics" << 1;
    QTest::newRow("sound: enuf") << "enuf" << "enough" << 4;
}

void TestAspellEngine::intendedWordRanksHigh()
{
    QFETCH(QString, typed);
    QFETCH(QString, intended);
    QFETCH(int, within);
    QVERIFY(!m_engine->isCorrect(u16(typed)));
    const QStringList suggestions = toStringList(m_engine->suggestions(u16(typed)));
    // Zero-based, and -1 when the word is missing, which is why the check below tests both ends.
    // With a limit of 4, ranks 0 to 3 pass.
    const qsizetype rank = suggestions.indexOf(intended);
    // Applies to the next check, so it must stay directly before it, and only in the row whose
    // name matches exactly. If "nite" began to pass, Qt would report that as a failure, and this
    // line would have to go.
    QEXPECT_FAIL("sound: nite", "a spelling of a sound that takes more than two slips is out of the search's reach",
                 Continue);
    QVERIFY2(rank >= 0 && rank < within, qPrintable(suggestions.mid(0, 6).join(", ")));
}

void TestAspellEngine::lowerCasedProperNounKeepsItsCapitalFirst_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("name");
    QTest::newRow("paris") << "paris" << "Paris";
    QTest::newRow("london") << "london" << "London";
    QTest::newRow("america") << "america" << "America";
    QTest::newRow("monday") << "monday" << "Monday";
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
    for (const char* typed : {"thier", "recieve", "acommodate", "paris", "definately"}) {
        const QStringList first = toStringList(m_engine->suggestions(u16(typed)));
        // Two empty lists are equal too, so without this check an engine that suggested nothing
        // would pass.
        QVERIFY(!first.isEmpty());
        QCOMPARE(toStringList(m_engine->suggestions(u16(typed))), first);
    }
}

void TestAspellEngine::answersAreAspellsOwn()
{
    // The ranking changes the order of suggestions only: over common words
    // and over misspellings, the engine says what Aspell itself says.
    AspellConfig* config = new_aspell_config();
    // The same language and home directory as m_engine, so that both sides work from the same
    // words. The encoding is set to UTF-8 because the words are handed over as UTF-8 bytes below.
    aspell_config_replace(config, "lang", "en_US");
    aspell_config_replace(config, "encoding", "utf-8");
    aspell_config_replace(config, "home-dir", m_home.path().toUtf8().constData());
    // Gives back either an error or a speller under one type. The error number has to be tested
    // before to_aspell_speller, as the conversion is valid only when it is 0.
    AspellCanHaveError* result = new_aspell_speller(config);
    delete_aspell_config(config);
    QCOMPARE(aspell_error_number(result), 0u);
    AspellSpeller* aspell = to_aspell_speller(result);

    // The list may be absent. Then words stays empty and the fixed words added below are the whole
    // sample.
    QFile list("/usr/share/dict/scowl/english-words.35");
    QStringList words;
    if (list.open(QIODevice::ReadOnly | QIODevice::Text))
        words = QString::fromUtf8(list.readAll()).split(u'\n', Qt::SkipEmptyParts);
    QStringList sample;
    // Takes one word in fifty in three forms: "letter" would give "letter", "letterx" and
    // "lattar". It does not matter whether a changed form happens to be a word, because Aspell
    // supplies the expected answer. The replacement works on a copy, as it changes its string in
    // place.
    for (qsizetype i = 0; i < words.size(); i += 50)
        sample << words[i] << words[i] + "x" << QString(words[i]).replace(u'e', u'a');
    sample << "the" << "teh" << "paris" << "Paris" << "colour" << "color" << "recieve" << "don't" << "dont";
    for (const QString& word : std::as_const(sample)) {
        const QByteArray utf8 = word.toUtf8();
        // The size is in bytes, not characters. Aspell returns 1 for a correct word, 0 for a wrong
        // one and -1 for an error, so comparing with 1 counts an error as not correct.
        const bool aspellSays = aspell_speller_check(aspell, utf8.constData(), int(utf8.size())) == 1;
        QVERIFY2(m_engine->isCorrect(u16(word)) == aspellSays, qPrintable(word));
    }
    delete_aspell_speller(aspell);
}

void TestAspellEngine::engineWithoutRankingDataStillAnswers()
{
    // The last argument is a path that does not exist. Ranking data is optional: building the
    // engine must not throw, and the checks below hold it to the same verdicts and to sensible
    // first rows.
    AspellEngine engine("en_US", m_home.path().toStdString(), "/nonexistent/ranking/data");
    QVERIFY(engine.isCorrect(u"spelling"));
    QVERIFY(!engine.isCorrect(u"speling"));
    QCOMPARE(toStringList(engine.suggestions(u"speling")).value(0), "spelling");
    QCOMPARE(toStringList(engine.suggestions(u"paris")).value(0), "Paris");
    QVERIFY(!engine.suggestions(u"recieve").empty());
}

void TestAspellEngine::languageChoice_data()
{
    QTest::addColumn<QString>("lcAll");
    QTest::addColumn<QString>("lcMessages");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QString>("expected");

    // Holds en_US as well as the others, so a row that expects de_DE or fr_FR shows a choice and
    // not the fallback.
    const QStringList withGerman{"en_US", "de_DE", "fr_FR"};
    const QStringList englishOnly{"en_US"};
    QTest::newRow("nothing set") << "" << "" << "" << withGerman << "en_US";
    QTest::newRow("LANG only") << "" << "" << "de_DE.UTF-8" << withGerman << "de_DE";
    QTest::newRow("LC_MESSAGES before LANG") << "" << "fr_FR.UTF-8" << "de_DE.UTF-8" << withGerman << "fr_FR";
    QTest::newRow("LC_ALL before the rest") << "de_DE" << "fr_FR" << "en_US" << withGerman << "de_DE";
    // The first variable that is set decides, even when it names no dictionary: "C" leads to
    // en_US, and the German in LANG is not tried.
    QTest::newRow("LC_ALL=C wins over LANG") << "C" << "" << "de_DE.UTF-8" << withGerman << "en_US";
    QTest::newRow("C.UTF-8") << "" << "" << "C.UTF-8" << withGerman << "en_US";
    QTest::newRow("POSIX") << "" << "" << "POSIX" << withGerman << "en_US";
    // Everything from the dot on is cut, so "de_DE.UTF-8@euro" becomes "de_DE". The "modifier
    // only" row shows that the cut is made at "@" too when there is no dot.
    QTest::newRow("encoding and modifier, installed") << "" << "" << "de_DE.UTF-8@euro" << withGerman << "de_DE";
    QTest::newRow("encoding and modifier, not installed") << "" << "" << "de_DE.UTF-8@euro" << englishOnly << "en_US";
    QTest::newRow("modifier only") << "" << "" << "de_DE@euro" << withGerman << "de_DE";
    QTest::newRow("language without territory") << "" << "" << "fr" << QStringList{"fr"} << "fr";
}

void TestAspellEngine::languageChoice()
{
    QFETCH(QString, lcAll);
    QFETCH(QString, lcMessages);
    QFETCH(QString, lang);
    QFETCH(QStringList, installed);
    QFETCH(QString, expected);

    // The fields are filled by position and have one type, so a changed order would still compile
    // and would test the wrong precedence.
    const lexidot::LocaleVariables locale{lcAll.toStdString(), lcMessages.toStdString(), lang.toStdString()};
    // Stands in for the look at the installed dictionaries, so the result depends on the row and
    // not on the machine.
    const auto isInstalled = [&installed](const std::string& language) {
        return installed.contains(QString::fromStdString(language));
    };
    QCOMPARE(QString::fromStdString(lexidot::chooseDictionaryLanguage(locale, isInstalled)), expected);
}

void TestAspellEngine::missingDictionaryThrowsConnectError()
{
    try {
        lexidot::connectAspellEngine("xx_XX");
        // Reached only when nothing was thrown. An exception of another type is not caught here,
        // so the type is part of what is tested, as are both message texts, word for word.
        QFAIL("connecting without a dictionary did not throw");
    } catch (const lexidot::EngineConnectError& error) {
        QCOMPARE(QString::fromStdString(error.caption()), "Spelling Engine Error");
        QCOMPARE(QString::fromUtf8(error.what()), "Cannot locate a spelling dictionary for xx_XX");
    }
}

void TestAspellEngine::defaultConnectFallsBackToEnglish()
{
    // A locale with no dictionary: the engine still loads, with en_US.
    const QByteArray savedLcAll = qgetenv("LC_ALL");
    // qgetenv gives an empty value both for an unset variable and for one set to nothing, so a
    // separate flag is needed to restore the right state.
    const bool hadLcAll = qEnvironmentVariableIsSet("LC_ALL");
    qputenv("LC_ALL", "xx_XX.UTF-8");
    std::unique_ptr<lexidot::SpellEngine> engine;
    try {
        engine = lexidot::connectAspellEngine();
    } catch (const lexidot::EngineConnectError& error) {
        // Caught so that the restoring code below still runs. The engine stays null, and the check
        // after it reports the failure.
        qWarning("%s", error.what());
    }
    // Restored before the checks, because a failed QVERIFY returns from the function and would
    // leave the changed variable to whatever runs next.
    if (hadLcAll)
        qputenv("LC_ALL", savedLcAll);
    else
        qunsetenv("LC_ALL");

    QVERIFY(engine);
    // The two spellings tell American from British English, so together they show that en_US was
    // loaded and not just some English dictionary.
    QVERIFY(engine->isCorrect(u"color"));
    QVERIFY(!engine->isCorrect(u"colour"));
}

// Runs without a display, as it sets up a QCoreApplication only. The moc file is included below
// because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(TestAspellEngine)
#include "TestAspellEngine.moc"
