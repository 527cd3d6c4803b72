/*
 * Checks the parts that find and order spelling suggestions on small tables of their own, and then
 * the ranker that joins them. Helpers build a WordFrequency from word and level pairs, or write
 * data files into a temporary directory and load them. Results of a search are sorted before they
 * are compared, unless their order is what is being checked. The ranker is given the typed word,
 * the words a dictionary offered and a function that accepts or rejects a word, and the checks
 * look at the order that comes back.
 */
#include "engine/ranking/CandidateSearch.h"
#include "engine/ranking/EditCost.h"
#include "engine/ranking/GermanLetters.h"
#include "engine/ranking/IrregularForms.h"
#include "engine/ranking/LetterSlips.h"
#include "engine/ranking/ListedPhrases.h"
#include "engine/text/LookAlikeLetters.h"
#include "engine/ranking/NearWordIndex.h"
#include "engine/ranking/RankingTuning.h"
#include "engine/ranking/SoundKeyIndex.h"
#include "engine/ranking/SoundsLike.h"
#include "engine/ranking/SuggestionRanker.h"
#include "engine/ranking/WordFrequency.h"
#include "support/Utf16Lists.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

using namespace lexidot;
using namespace Qt::StringLiterals;

// The ranking's pieces alone, on small tables of our own; no dictionary.
class TestSuggestionRanker : public QObject
{
    Q_OBJECT

private slots:
    void slipCostsLessThanPlainEdit_data();
    void slipCostsLessThanPlainEdit();
    void editCostCountsEachEdit_data();
    void editCostCountsEachEdit();
    void letterGroupIsOneSlip();
    void apostropheCostsByWhatFollows();
    void lettersThatSlipOftenCostLess();

    void soundsLikeKeys_data();
    void soundsLikeKeys();
    void germanLettersForTheirPairs_data();
    void germanLettersForTheirPairs();
    void germanLettersForFirstFourPairsOnly();
    void lookAlikesMadeLatinInLatinWordsOnly_data();
    void lookAlikesMadeLatinInLatinWordsOnly();

    void frequencyKeepsCommonerLevelAndIgnoresCase();
    void frequencyLoadsScowlLists();
    void frequencyWithoutListsIsEmpty_data();
    void frequencyWithoutListsIsEmpty();
    void frequencyLoadsWordCounts();
    void irregularPastsForRegularEndings_data();
    void irregularPastsForRegularEndings();
    void unchangedPastsForRegularEndings_data();
    void unchangedPastsForRegularEndings();
    void irregularPluralsForRegularEndings_data();
    void irregularPluralsForRegularEndings();
    void irregularVerbsForEnglishOnly();

    void searchFindsCommonWordsOneOrTwoSlipsAway_data();
    void searchFindsCommonWordsOneOrTwoSlipsAway();
    void searchSkipsLongTextAndEmptyTable();
    void nearWordsAreWithinSlipsAndStartAlike_data();
    void nearWordsAreWithinSlipsAndStartAlike();
    void nearWordsGoAsFarAsAsked_data();
    void nearWordsGoAsFarAsAsked();
    void splitsAreIntoTwoCommonWords_data();
    void splitsAreIntoTwoCommonWords();
    void slippedSplitsHaveOneWordSlipped_data();
    void slippedSplitsHaveOneWordSlipped();
    void otherNegativePrefixes_data();
    void otherNegativePrefixes();
    void otherNegativePrefixIsOneSlip();
    void wordsWithLettersLeftOut_data();
    void wordsWithLettersLeftOut();
    void wordsWithFewestLettersLeftOutComeFirst();
    void soundKeyIndexFindsWordsThatSoundAlike_data();
    void soundKeyIndexFindsWordsThatSoundAlike();
    void widerSearchOnlyForWeakCandidates();
    void widerSearchGoesFarther();
    void soundKeyIndexKeepsTheClosestSpellings();
    void soundKeyIndexFindsKeysOneCodeAway();
    void missedSpaceIsOneSlip();
    void slippedSplitIsTheMissedSpaceAndItsSlip();
    void listedPhrasesAreLookedUp_data();
    void listedPhrasesAreLookedUp();
    void missedSpaceInListedPhraseBeatsOneSlip();
    void missedSpaceBetweenEverydayWordsBeatsOneSlip();

    void wordSpeltAsItSoundsCostsItsSounds();
    void commonWordsSaidAlikeAreAdded();
    void learntLetterRulesFindWhatSpellingRulesMiss();
    void commonWordBeatsRareOneAtSameDistance();
    void countsTellEverydayWordsApart();
    void rankerWithoutFrequencyRanksByEdits();
    void addedWordsMustBeAcceptedAndKeepTheirCapital();
    void capitalTwinComesAfterOtherWords();
    void possessiveTwinComesAfterItsPlural();
    void hyphenTwinComesAfterOtherWords();
    void sameWordGivesSameOrder();
};

namespace {

// A lower level means a commoner word. Pairs go through WordFrequency::add, so its rules hold here
// too: case is ignored, and of two levels for one word the lower stays.
WordFrequency tableOf(const std::vector<std::pair<std::string, int>>& words)
{
    WordFrequency table;
    for (const auto& [word, level] : words)
        table.add(word, level);
    return table;
}

// For checks where the order itself is promised, such as the closest spelling first.
QStringList inOrder(const std::vector<std::string>& words)
{
    QStringList list;
    for (const std::string& word : words)
        list << QString::fromStdString(word);
    return list;
}

// For searches whose order is not part of the check. The expected lists must therefore be written
// in QString's sort order, with "the" before "they".
QStringList sorted(const std::vector<std::string>& words)
{
    QStringList list = inOrder(words);
    list.sort();
    return list;
}

// Leaves the choice to the ranker's own data: with this acceptor a word is missing because it was
// not found or was left out, not because the dictionary refused it.
const auto acceptsAll = [](const QString&) { return true; };

// A pronouncing lexicon of @p entries, in Festival's form, in @p dir.
QString writeLexicon(const QTemporaryDir& dir, const char* entries, const char* name = "cmudict.out")
{
    // The path is returned even when the file could not be opened, so such a failure shows later
    // as an empty lexicon. The name can be changed because the letter rules are written through
    // this helper as well.
    const QString path = dir.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(entries);
    return path;
}

} // namespace

void TestSuggestionRanker::slipCostsLessThanPlainEdit_data()
{
    // Each row: a slip people make, and a plain edit (a letter changed,
    // added or left out) that the slip must cost less than.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("slip");
    QTest::addColumn<QString>("plainEdit");
    QTest::newRow("swapped neighbours") << "form"
                                        << "from"
                                        << "frum";
    // The "l" moves over both "o" and "w". Counted letter by letter it would be left out and put
    // in again, two edits, where "bocl" needs a single change.
    QTest::newRow("letter moved two places") << "bowl"
                                             << "blow"
                                             << "bocl";
    QTest::newRow("letter doubled") << "untill"
                                    << "until"
                                    << "untie";
    QTest::newRow("double typed once") << "ocasion"
                                       << "occasion"
                                       << "ocarion";
    QTest::newRow("spelling of a sound") << "fone"
                                         << "phone"
                                         << "fine";
    // "k" becomes "que", which by letters is one change and two additions. It can cost less than
    // "antis", a single change, when the whole group is weighed as one spelling of the sound.
    QTest::newRow("French spelling of k") << "antik"
                                          << "antique"
                                          << "antis";
    QTest::newRow("French spelling of long e") << "poleece"
                                               << "police"
                                               << "poleecs";
    QTest::newRow("French spelling of ay") << "ballay"
                                           << "ballet"
                                           << "ballad";
    // "y" gives way to "ie" before the "s": two letters' work by plain counting, against one
    // changed letter in "barys".
    QTest::newRow("ending before -s") << "babys"
                                      << "babies"
                                      << "barys";
    // Both words differ from the typed one in the same place by one letter, so the row sets "e"
    // for "a" against "x" for "p" and nothing else.
    QTest::newRow("vowel for vowel") << "seperate"
                                     << "separate"
                                     << "sexerate";
    QTest::newRow("keyboard neighbour") << "wprd"
                                        << "word"
                                        << "ward";
}

void TestSuggestionRanker::slipCostsLessThanPlainEdit()
{
    QFETCH(QString, typed);
    QFETCH(QString, slip);
    QFETCH(QString, plainEdit);
    // These are the weights the ranker really uses, so tuning that upsets one of these orders
    // fails here. The later cost checks set weights of their own and would not notice.
    const EditCosts costs = tunedWeights().edit;
    // Strictly less: a tie fails, since the order would then be left to something other than the
    // slip. The message gives both costs, which a bare comparison would not show.
    QVERIFY2(editCost(typed, slip, costs) < editCost(typed, plainEdit, costs),
             qPrintable(QString("%1 -> %2: %3, -> %4: %5")
                            .arg(typed, slip)
                            .arg(editCost(typed, slip, costs))
                            .arg(plainEdit)
                            .arg(editCost(typed, plainEdit, costs))));
}

void TestSuggestionRanker::editCostCountsEachEdit_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("word");
    QTest::addColumn<double>("cost");
    EditCosts unit; // every slip costs 1
    unit.vowelForVowel = unit.keyboardNeighbour = unit.doubling = unit.swap = unit.moved = unit.punctuation = 1;
    QTest::newRow("same") << "word"
                          << "word" << 0.0;
    QTest::newRow("both empty") << ""
                                << "" << 0.0;
    // Each of the three letters is put in at the plain cost of 1; the row after it leaves the same
    // three out.
    QTest::newRow("from empty") << ""
                                << "abc" << 3.0;
    QTest::newRow("to empty") << "abc"
                              << "" << 3.0;
    // The cost function does not fold case, so a caller that wants "Word" and "word" to be the
    // same must lower them first.
    QTest::newRow("case counts") << "Word"
                                 << "word" << 1.0;
    QTest::newRow("swap is one edit") << "hte"
                                      << "the" << 1.0;
    // "a" is moved back over "b" and "c" as one slip; left out and put in again it would cost 2.
    QTest::newRow("letter moved two places is one edit") << "bcade"
                                                         << "abcde" << 1.0;
    QTest::newRow("letter moved three places is one edit") << "abcde"
                                                           << "bcdae" << 1.0;
    // Three places are the farthest a letter can move as one slip. Here "a" would have to pass
    // four letters, so it is left out at one end and put in at the other: 2.
    QTest::newRow("letter moved four places is two") << "bcdea"
                                                     << "abcde" << 2.0;
    // The three letters all differ, one change each. "a" for "o" is a vowel for a vowel, which
    // also costs 1 under these weights, so the sum is 3.
    QTest::newRow("two substitutions") << "cat"
                                       << "dog" << 3.0;
    // The text is compared by QChar, so the accented letter is one change, not the two bytes it
    // takes in UTF-8.
    QTest::newRow("non-ASCII letter") << QString::fromUtf16(u"caf\u00e9") << "cafe" << 1.0;
}

void TestSuggestionRanker::editCostCountsEachEdit()
{
    QFETCH(QString, typed);
    QFETCH(QString, word);
    QFETCH(double, cost);
    // Setting the slips to 1 makes the cost a plain count of edits. The fields left alone keep
    // their defaults, so the rows also rest on a letter changed, added or left out costing 1 by
    // default.
    EditCosts unit;
    unit.vowelForVowel = unit.keyboardNeighbour = unit.doubling = unit.swap = unit.moved = unit.punctuation = 1;
    QCOMPARE(editCost(typed, word, unit), cost);
}

void TestSuggestionRanker::letterGroupIsOneSlip()
{
    // "it" left out of "condition" is one of the groups writers slip
    // together: it costs one group's slip, or its two letters when that is less.
    EditCosts costs;
    // With its rarity weight at 0 the group costs exactly letterGroup, however often writers slip
    // on it, so the sums below come out round.
    costs.letterGroupRarity = 0;
    costs.letterGroup = 0.5;
    // "condion" lacks "it" between "d" and "i"; the pair is put in as one group for 0.5, not as
    // two letters for 2.
    QCOMPARE(editCost("condion", "condition", costs), 0.5);
    costs.letterGroup = 5;
    // A group at 5 loses to its two letters at 1 each. The cheapest way wins, so a group must not
    // be taken merely because it fits.
    QCOMPARE(editCost("condion", "condition", costs), 2.0);
    // "dit" is no group: the group "it" and the letter "d".
    costs.letterGroup = 0.5;
    // Three letters are missing: "it" as a group for 0.5 and "d" alone for 1 make 1.5.
    QCOMPARE(editCost("conion", "condition", costs), 1.5);
}

void TestSuggestionRanker::apostropheCostsByWhatFollows()
{
    EditCosts costs;
    // The two prices differ from each other and from the plain 1, so each result shows which of
    // them was charged.
    costs.apostrophe = 0.25;
    costs.contraction = 0.75;
    QCOMPARE(editCost("todays", "today's", costs), 0.25);
    QCOMPARE(editCost("its", "it's", costs), 0.25);
    // The same price holds when the apostrophe was typed and should not have been; the slip is
    // weighed both ways.
    QCOMPARE(editCost("today's", "todays", costs), 0.25);
    // Here "t" follows the apostrophe and below it "re" does, so the contraction's price applies;
    // in "today's", "it's" and "o's" an "s" ends the word.
    QCOMPARE(editCost("dont", "don't", costs), 0.75);
    QCOMPARE(editCost("youre", "you're", costs), 0.75);
    QCOMPARE(editCost("os", "o's", costs), 0.25);
}

void TestSuggestionRanker::lettersThatSlipOftenCostLess()
{
    EditCosts costs; // a letter typed extra or left out costs 1, before its rarity
    // The rarity is a signed number added to the plain cost after being multiplied by this weight.
    costs.letterRarity = 0.5;
    // People leave out and add an "h" more often than the average letter, an "x" less often.
    QVERIFY(missingLetterRarity(u'h') < 0 && missingLetterRarity(u'x') > 0);
    // The missing "h" costs 1 plus half its rarity. As that rarity is below zero the sum is under
    // 1; a rarity of -0.4, say, would give 0.8.
    QCOMPARE(editCost("wat", "what", costs), 1 + 0.5 * missingLetterRarity(u'h'));
    QVERIFY(editCost("wat", "what", costs) < editCost("wat", "waxt", costs));
    // The same rarity weighs on a letter typed extra, so dropping the "h" of "whet" is cheaper
    // than dropping the "x" of "wxet".
    QVERIFY(editCost("whet", "wet", costs) < editCost("wxet", "wet", costs));
    // Other characters keep the plain cost, and no slip is free however often it is made.
    QCOMPARE(editCost("strae", QString::fromUtf16(u"stra\u00dfe"), costs), 1.0);
    // So large a weight can push 1 plus the rarity term below zero. The cost has to stay above it,
    // or adding edits would make a word look nearer.
    costs.letterRarity = 10;
    QVERIFY(editCost("wat", "what", costs) > 0);
}

void TestSuggestionRanker::soundsLikeKeys_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("alike");
    QTest::newRow("ph and f") << "fone"
                              << "phone" << true;
    QTest::newRow("silent gh") << "nite"
                               << "night" << true;
    QTest::newRow("k for c") << "kat"
                             << "cat" << true;
    QTest::newRow("soft c") << "sity"
                            << "city" << true;
    QTest::newRow("double letters") << "leter"
                                    << "letter" << true;
    QTest::newRow("silent k") << "nife"
                              << "knife" << true;
    QTest::newRow("tion") << "nashun"
                          << "nation" << true;
    QTest::newRow("different consonants") << "cat"
                                          << "dog" << false;
    // Vowels leave no consonant code, but they must still part the two "t" sounds; if repeats were
    // merged across the vowel, "tat" and "t" would share a key.
    QTest::newRow("tat is two sounds") << "tat"
                                       << "t" << false;
    QTest::newRow("empty") << ""
                           << "" << true;
}

void TestSuggestionRanker::soundsLikeKeys()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, alike);
    // The key is checked in both ways it is used, by equality for lookups and by distance for
    // ranking, and the two must agree.
    QCOMPARE(soundsLikeKey(a) == soundsLikeKey(b), alike);
    QCOMPARE(plainEditDistance(soundsLikeKey(a), soundsLikeKey(b)) == 0, alike);
}

void TestSuggestionRanker::frequencyKeepsCommonerLevelAndIgnoresCase()
{
    WordFrequency table;
    QVERIFY(table.empty());
    // An empty table answers with unknownLevel, as it does for a word it lacks, so callers need
    // not check empty() first.
    QCOMPARE(table.level("the"), WordFrequency::unknownLevel);
    table.add("May", 35);
    // The lower level comes second here and first for "Paris" below, so the result must not depend
    // on the order of adding.
    table.add("may", 10);
    table.add("Paris", 50);
    table.add("paris", 70);
    table.add("", 10);
    table.add("bad level", 0);
    // Six additions leave two words: the pairs differing in case are one word each, and the empty
    // word and the level of 0 are refused.
    QCOMPARE(table.size(), std::size_t(2));
    QCOMPARE(table.level("may"), 10);
    QCOMPARE(table.level("MAY"), 10);
    QCOMPARE(table.level("paris"), 50);
    QCOMPARE(table.level("Paris"), 50);
    QCOMPARE(table.level("bad level"), WordFrequency::unknownLevel);
    // A start of a stored word is not a match.
    QCOMPARE(table.level("pari"), WordFrequency::unknownLevel);

    // Enough words to make the table grow several times: every one is still found, and no other.
    for (int i = 0; i < 5000; ++i)
        table.add("w" + std::to_string(i), 10 + i % 80);
    // The levels run from 10 to 89 and differ between neighbours, so an entry mixed up with the
    // next one while the table grew would give the wrong number.
    for (int i = 0; i < 5000; ++i)
        QCOMPARE(table.level("w" + std::to_string(i)), 10 + i % 80);
    // Words of the same shape that were not added must come back as unknown, so a lookup may not
    // settle for a similar entry.
    for (int i = 5000; i < 6000; ++i)
        QCOMPARE(table.level("w" + std::to_string(i)), WordFrequency::unknownLevel);
    // This word was added before the table grew, and has to be found after its entry has moved.
    QCOMPARE(table.level("may"), 10);
}

void TestSuggestionRanker::frequencyLoadsScowlLists()
{
    QTemporaryDir dir;
    // QVERIFY returns from the function it stands in, here the lambda, so a failed open is
    // recorded but the rest of the check still runs.
    auto write = [&dir](const QString& name, const QByteArray& lines) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(lines);
    };
    // The file name carries the variety and, after the dot, the level given to each word in it.
    write("english-words.10", "the\nof\ncolour\n");
    write("american-words.20", "color\n");
    write("british-words.20", "colourise\n");
    write("english-upper.35", "Paris\nParis's\n");
    write("english-words.80", "rare\n");
    // "of" is already in the list of level 10, and keeps that level. The last line has no newline
    // and must be read all the same; spaces do not end a word here.
    write("english-words.35", "of\nlast line without newline");

    // American English takes the lists called "english" and "american" up to level 70, so both the
    // British list and the one of level 80 are passed over.
    const WordFrequency table = WordFrequency::loadScowl("en_US", 70, dir.path().toStdString());
    QCOMPARE(table.level("the"), 10);
    QCOMPARE(table.level("of"), 10);
    QCOMPARE(table.level("color"), 20);
    QCOMPARE(table.level("colourise"), WordFrequency::unknownLevel); // another variety
    QCOMPARE(table.level("paris"), 35);
    QCOMPARE(table.level("paris's"), WordFrequency::unknownLevel); // possessives are looked up by their word
    QCOMPARE(table.level("rare"), WordFrequency::unknownLevel);    // past the level asked for
    QCOMPARE(table.level("last line without newline"), 35);

    // The same directory read for British English gives the word that was unknown above.
    QCOMPARE(WordFrequency::loadScowl("en_GB", 70, dir.path().toStdString()).level("colourise"), 20);
}

void TestSuggestionRanker::frequencyWithoutListsIsEmpty_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("directory");
    QTest::newRow("no such directory") << "en_US"
                                       << "/nonexistent/scowl";
    // A language without lists of its own gives an empty table whether or not the directory is
    // installed on the machine, so the row needs no setup.
    QTest::newRow("language without lists") << "de_DE"
                                            << "/usr/share/dict/scowl";
    QTest::newRow("empty language") << ""
                                    << "/usr/share/dict/scowl";
}

void TestSuggestionRanker::frequencyWithoutListsIsEmpty()
{
    QFETCH(QString, language);
    QFETCH(QString, directory);
    const WordFrequency table = WordFrequency::loadScowl(language.toStdString(), 70, directory.toStdString());
    QVERIFY(table.empty());
    QCOMPARE(table.level("the"), WordFrequency::unknownLevel);
}

void TestSuggestionRanker::germanLettersForTheirPairs_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("spellings");
    QTest::newRow("none") << "house" << QStringList{};
    QTest::newRow("one") << "schoen" << QStringList{u"sch\u00f6n"_s};
    // Two pairs, "ue" and "ss", can each be changed or not: four mixes less the typed one leave
    // three. The first pair changes fastest, which fixes the order.
    QTest::newRow("two, every mix") << "fuesse" << QStringList{u"f\u00fcsse"_s, u"fue\u00dfe"_s, u"f\u00fc\u00dfe"_s};
    // The first two letters make a pair and are used up, so the third cannot join the second in
    // another one.
    QTest::newRow("a pair's letters start no other") << "sss" << QStringList{u"\u00dfs"_s};
}

void TestSuggestionRanker::germanLettersForTheirPairs()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, spellings);
    const std::vector<QString> found = withGermanLetters(typed);
    QCOMPARE(QStringList(found.begin(), found.end()), spellings);
}

// With four pairs there are 2 to the power of 4 mixes, less the one that changes nothing: 15.
// Changing all ten pairs would give 1023.
void TestSuggestionRanker::germanLettersForFirstFourPairsOnly()
{
    // Ten pairs would make a thousand spellings to look up.
    QCOMPARE(withGermanLetters(QString(20, u'a').replace(u"aa"_s, u"ae"_s)).size(), std::size_t(15));
}

void TestSuggestionRanker::lookAlikesMadeLatinInLatinWordsOnly_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("cyrillicInAlphabet");
    QTest::addColumn<QString>("latin");
    QTest::newRow("Latin text") << "contain" << false << "contain";
    QTest::newRow("Cyrillic c") << u"\u0441ontain"_s << false << "contain";
    QTest::newRow("capitals") << u"\u0421\u041en"_s << false << "COn";
    // Every letter of the first word has a Latin look-alike, but nothing in that word is Latin, so
    // it is left as a Cyrillic word. The second has Latin letters beside its Cyrillic one, and is
    // mended.
    QTest::newRow("only the mixed word") << u"\u0441\u043e\u0440 \u0441at"_s << false << u"\u0441\u043e\u0440 cat"_s;
    // This Cyrillic letter has no Latin twin, so the word stays as typed though its other letters
    // are Latin.
    QTest::newRow("no look-alike") << u"\u043fat"_s << false << u"\u043fat"_s;
    QTest::newRow("alphabet has Cyrillic") << u"\u0441ontain"_s << true << u"\u0441ontain"_s;
}

void TestSuggestionRanker::lookAlikesMadeLatinInLatinWordsOnly()
{
    QFETCH(QString, text);
    QFETCH(bool, cyrillicInAlphabet);
    QFETCH(QString, latin);
    // Decides which letters the language writes: plain Latin ones and, when the row says so, the
    // code points from 0x400 up to 0x52F. Where Cyrillic is part of the alphabet the letters may
    // be meant, and nothing is changed.
    const auto inAlphabet = [cyrillicInAlphabet](char32_t c) {
        return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (cyrillicInAlphabet && c >= 0x400 && c < 0x530);
    };
    QCOMPARE(withLatinLookAlikes(text, inAlphabet), latin);
}

void TestSuggestionRanker::frequencyLoadsWordCounts()
{
    QTemporaryDir dir;
    QFile file(dir.filePath("en_US.lm"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The literal is broken off after \x9c because a hexadecimal escape takes every hexadecimal
    // digit that follows, and "b" and "e" are such digits. The lines mix good entries with a tag,
    // a count of 0, a count without a word and a line without a count.
    file.write("\\data\\\nngram 1=7\nngram 2=1\n\n\\1-grams:\n"
               "1 <unk>\n1000 the\n2000 The\n20 cat\n2 Zebra\n200 \xc3\x9c"
               "ber\nnot a count\n0 never\n7\n"
               "\n\\2-grams:\n500 the cat\n5 dog\n\\end\\\n");
    // Closing writes out what is still buffered; copied before that, the second file could be
    // short.
    file.close();
    QVERIFY(QFile::copy(file.fileName(), dir.filePath("de_DE.lm")));

    const WordFrequency counts = WordFrequency::loadCounts("en_US", dir.path().toStdString());
    // Four words remain: "the", "cat", "zebra" and the one with the umlaut.
    QCOMPARE(counts.size(), std::size_t(4));
    // A level is 1 plus ten times the power of ten by which a word is rarer than the commonest.
    // "The" has the higher count, 2000, so it is the commonest at level 1.
    QCOMPARE(counts.level("the"), 1);  // "The" and "the" share the commoner count
    QCOMPARE(counts.level("cat"), 21); // a hundredth as common: two powers of ten, in tenths
    // 2000 against 2 is a factor of 1000, three powers of ten: 1 + 30 = 31. The count of 200 below
    // is one power away and gives 11.
    QCOMPARE(counts.level("zebra"), 31);
    QCOMPARE(counts.level("\xc3\xbc"
                          "ber"),
             11); // "Über", lowered beyond ASCII too
    // The rarest level is that of the rarest word kept, so the entry with a count of 0 must not
    // raise it.
    QCOMPARE(counts.rarestLevel(), 31);
    // Left out are the tag for unknown words, the word counted 0 times, the malformed line, and
    // what stands in the section of word pairs: "dog" there has a count but is not a single-word
    // entry.
    for (const char* missing : {"<unk>", "never", "dog", "the cat", "not"})
        QVERIFY2(counts.level(missing) == WordFrequency::unknownLevel, missing);

    // A language without a country finds the file of one of its countries. The German file is a
    // copy, so "cat" has the same level in both.
    QCOMPARE(WordFrequency::loadCounts("en", dir.path().toStdString()).level("cat"), 21);
    QCOMPARE(WordFrequency::loadCounts("de", dir.path().toStdString()).level("cat"), 21);
    QVERIFY(WordFrequency::loadCounts("fr_FR", dir.path().toStdString()).empty());
    QVERIFY(WordFrequency::loadCounts("en_US", "/nonexistent/models").empty());
}

namespace {

// Lines as WordNet's verb.exc has them: a form, then the bases it is a form of,
// with a Windows line end, blank lines and a form without a base among them.
const char irregularVerbsFixture[] = "made make\nran run\nrun run\nlaid lay\r\nlay lie\nflew fly\n"
                                     "stopped stop\ntried try\nhas have\nlying lie\nbroke_down break_down\n"
                                     "\n  \nlonely\n";

// Index files as WordNet's: the licence's lines first, indented, then a
// line per word or phrase in byte order, a phrase's words joined by "_".
const char indexLicence[] = "  1 This software and database is being provided to you, the LICENSEE, by\n"
                            "  2 Princeton University under the following license.\n";
// These are the verbs as the index lists them, in byte order. "child" is not among them, so a word
// built on it has no verb to be the past of.
const char verbIndexFixture[] = "cut v 1 0 1 0 01552519\nmake v 1 0 1 0 01617192\npanic v 1 0 1 0 01781983\n"
                                "set v 1 0 1 0 01494310\nstop v 1 0 1 0 01860795\n";

// A file that cannot be opened is left unwritten without a word; the check that loads it then
// finds nothing.
void writeFile(const QString& path, const QByteArray& text)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(text);
}

// Both files are written, but the path handed over is that of the exceptions alone: index.verb has
// to lie beside verb.exc to be found. The temporary directory belongs to the caller.
IrregularForms loadFixture(const QTemporaryDir& dir, const std::string& language)
{
    writeFile(dir.filePath("verb.exc"), irregularVerbsFixture);
    writeFile(dir.filePath("index.verb"), QByteArray(indexLicence) + verbIndexFixture);
    return IrregularForms::load(language, Inflection::Past, dir.filePath("verb.exc").toStdString());
}

// As WordNet's noun.exc: "bases" is a regular plural of "base", not of "basis".
const char irregularNounsFixture[] = "bases base basis\nchildren child\nheroes hero\nmice mouse\n";

// Takes British English where the verbs are mostly loaded for American, as the forms are for
// English of any country.
IrregularForms loadPluralFixture(const QTemporaryDir& dir)
{
    writeFile(dir.filePath("noun.exc"), irregularNounsFixture);
    return IrregularForms::load("en_GB", Inflection::Plural, dir.filePath("noun.exc").toStdString());
}

} // namespace

void TestSuggestionRanker::irregularPastsForRegularEndings_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("pasts");
    // Without "ed" the word is "lay", whose listed past is "laid". The line "lay lie" makes "lay"
    // a past of another verb and adds nothing here.
    QTest::newRow("-ed on a base") << "layed" << QStringList{"laid"};
    QTest::newRow("-d on a base ending in e") << "maked" << QStringList{"made"};
    // "runn" is no base, but with one "n" dropped it is "run". The file gives it two pasts, "ran"
    // and "run", and both come back in the file's order.
    QTest::newRow("consonant doubled") << "runned" << QStringList{"ran", "run"};
    // The "i" is turned back into "y" before the base is looked up: "fli" to "fly", then "flew".
    QTest::newRow("y made i") << "flied" << QStringList{"flew"};
    // Taking off "ed" leaves a word that is itself a listed past, so that word is the answer.
    QTest::newRow("irregular past given -ed again") << "raned" << QStringList{"ran"};
    // The exceptions file does list "stopped" for "stop", as its consonant doubles, but it is a
    // regular past all the same and must not be offered as an irregular one.
    QTest::newRow("regular past left out") << "stoped" << QStringList{};
    QTest::newRow("regular y to ied left out") << "tryed" << QStringList{};
    // "has" is listed for "have", but it is a present form, so having the base in the file is not
    // enough.
    QTest::newRow("present forms left out") << "haved" << QStringList{};
    QTest::newRow("phrases left out") << "break_downed" << QStringList{};
    QTest::newRow("no -ed") << "make" << QStringList{};
    // Nothing is left once the ending is taken off, so there is no base to look up.
    QTest::newRow("only -ed") << "ed" << QStringList{};
}

void TestSuggestionRanker::irregularPastsForRegularEndings()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, pasts);
    const QTemporaryDir dir;
    // The directory is new for each row and is removed with the variable, so no row can read the
    // files of another.
    QCOMPARE(loadFixture(dir, "en_US").formsFor(typed), pasts);
}

void TestSuggestionRanker::unchangedPastsForRegularEndings_data()
{
    // The dictionary knows the verbs, "child", "stopped" and "panicked".
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("pasts");
    // "sett" with one "t" dropped is "set", a verb of the index that the dictionary knows, that
    // has no irregular past listed and whose regular past is not accepted; so it is taken as its
    // own past.
    QTest::newRow("consonant doubled") << "setted" << QStringList{"set"};
    QTest::newRow("-ed on a base") << "cuted" << QStringList{"cut"};
    // The dictionary accepts "stopped", which shows that "stop" has a regular past and does not
    // stay unchanged.
    QTest::newRow("regular past known") << "stoped" << QStringList{};
    // The regular past takes a "k" before the ending, so that spelling has to be tried as well, or
    // "panic" would be given as its own past.
    QTest::newRow("past with k known") << "paniced" << QStringList{};
    // "make" passes as a verb, but the file lists "made" for it, which formsFor already gives.
    QTest::newRow("irregular past listed") << "maked" << QStringList{};
    QTest::newRow("not a verb") << "childed" << QStringList{};
    QTest::newRow("verb the dictionary lacks") << "sweted" << QStringList{};
    QTest::newRow("no -ed") << "sets" << QStringList{};
}

void TestSuggestionRanker::unchangedPastsForRegularEndings()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, pasts);
    // What the acceptor knows decides the rows: taking "stopped" or "panicked" out of this list
    // would make "stop" or "panic" look like verbs that do not change.
    const QStringList known{"cut", "make", "panic", "panicked", "set", "stop", "stopped", "child"};
    const auto accepts = [&known](const QString& word) { return known.contains(word); };
    const QTemporaryDir dir;
    QCOMPARE(loadFixture(dir, "en_US").unchangedPastsFor(typed, accepts), pasts);
}

void TestSuggestionRanker::irregularPluralsForRegularEndings_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("plurals");
    QTest::newRow("-s on a base") << "childs" << QStringList{"children"};
    // "heros" less its "s" is "hero", for which the file lists "heroes". It ends in "es" but is
    // kept, as the typed word shows that the writer added a bare "s".
    QTest::newRow("-es plural listed") << "heros" << QStringList{"heroes"};
    QTest::newRow("irregular plural given -s again") << "mices" << QStringList{"mice"};
    // Less "es" the word is "base". The file lists "bases" for it, but that is just "base" with an
    // "s", so it is left out here and kept for "basis" below.
    QTest::newRow("regular -s plural left out") << "basees" << QStringList{};
    QTest::newRow("-es on a base") << "basises" << QStringList{"bases"};
    // The file has no line for "women"; the form comes from changing a final "man" to "men".
    QTest::newRow("-men for -man") << "womans" << QStringList{"women"};
    QTest::newRow("not listed") << "sheeps" << QStringList{};
    QTest::newRow("no -s") << "child" << QStringList{};
}

void TestSuggestionRanker::irregularPluralsForRegularEndings()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, plurals);
    const QTemporaryDir dir;
    QCOMPARE(loadPluralFixture(dir).formsFor(typed), plurals);
}

void TestSuggestionRanker::irregularVerbsForEnglishOnly()
{
    const QTemporaryDir dir;
    // The language alone is enough; no country is needed.
    QVERIFY(!loadFixture(dir, "en").empty());
    // The files are there and readable, so it is the language that leaves this one empty.
    QVERIFY(loadFixture(dir, "de_DE").empty());
    QVERIFY(IrregularForms::load("en_US", Inflection::Past, dir.filePath("missing.exc").toStdString()).empty());

    // The past is added even when the dictionary did not offer it, and comes first.
    const SuggestionRanker ranker(tableOf({{"make", 10}, {"made", 10}, {"marked", 10}, {"masked", 20}}), {},
                                  loadFixture(dir, "en_US"));
    // "made" is not among the words offered. To come first it has to be added by the ranker and be
    // weighed below "marked", which is one letter put in.
    const QStringList ranked = ranker.rank("maked", {"marked", "masked", "make"}, acceptsAll);
    QVERIFY2(!ranked.isEmpty() && ranked.front() == "made", qPrintable(ranked.join(u' ')));
    // So is a past that is the verb itself, without the index of verbs only as the dictionary offers it.
    const auto acceptsSet = [](const QString& word) { return word == "set" || word == "settled"; };
    // By letters "settled" is nearer to "setted", with one letter put in against three left out
    // for "set". The order turns on "set" being a verb that is its own past.
    QCOMPARE(ranker.rank("setted", {"settled", "set"}, acceptsSet).value(0), "set");
    // The index is removed after the check that needs it; what is loaded from here on has the
    // exceptions file alone.
    QVERIFY(QFile::remove(dir.filePath("index.verb")));
    const SuggestionRanker withoutIndex(
        {}, {}, IrregularForms::load("en_US", Inflection::Past, dir.filePath("verb.exc").toStdString()));
    // Without the index nothing tells that "set" is a verb, so the letters decide again and
    // "settled" comes first.
    QCOMPARE(withoutIndex.rank("setted", {"settled", "set"}, acceptsSet).value(0), "settled");
    // And a plural.
    const SuggestionRanker withPlurals({}, {}, {}, {}, loadPluralFixture(dir));
    // The empty braces hold the places of the parts not used here, as the plurals are the fifth
    // argument. "children" is not offered either and must be added.
    QCOMPARE(withPlurals.rank("childs", {"child", "chills"}, acceptsAll).value(0), "children");
}

void TestSuggestionRanker::searchFindsCommonWordsOneOrTwoSlipsAway_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("twoSlips");
    QTest::addColumn<QStringList>("found");
    // "table" needs an "l" put in and "tape" a "b" changed to "p", so one search covers both kinds
    // of slip.
    QTest::newRow("letter left out") << "tabe" << false << QStringList{"table", "tape"};
    QTest::newRow("letter added") << "tapes" << false << QStringList{"tape"};
    QTest::newRow("neighbours swapped") << "tbale" << false << QStringList{"table"};
    QTest::newRow("apostrophe") << "dont" << false << QStringList{"don't"};
    // A word that is right already is no slip away from itself and is not returned.
    QTest::newRow("a word itself") << "tape" << false << QStringList{};
    // "they" is reached by moving the "y" to the end through two swaps. "the" needs one slip
    // alone, so the search for two slips returns nearer words too.
    QTest::newRow("two swaps") << "tyhe" << true << QStringList{"the", "they"};
    QTest::newRow("swap and letter doubled") << "tballe" << true << QStringList{"table"};
    // The second "c" and the second "r" are missing: two letters typed once where they are
    // doubled.
    QTest::newRow("doubling and letter changed") << "ocurence" << true << QStringList{"occurrence"};
    QTest::newRow("rare word left out") << "rarr" << true << QStringList{};
}

void TestSuggestionRanker::searchFindsCommonWordsOneOrTwoSlipsAway()
{
    QFETCH(QString, typed);
    QFETCH(bool, twoSlips);
    QFETCH(QStringList, found);
    // The searches ask for words up to level 50, so "rare" at 80 is in the table and still must
    // not be found.
    const WordFrequency table = tableOf(
        {{"table", 10}, {"tape", 20}, {"the", 10}, {"they", 10}, {"don't", 10}, {"occurrence", 35}, {"rare", 80}});
    const std::string text = typed.toStdString();
    const auto words = twoSlips ? wordsTwoSlipsAway(text, table, 50) : wordsOneSlipAway(text, table, 50);
    QCOMPARE(sorted(words), found);
}

void TestSuggestionRanker::searchSkipsLongTextAndEmptyTable()
{
    const WordFrequency table = tableOf({{"a", 10}});
    // "a" is one letter away from nothing, yet an empty text is not searched.
    QVERIFY(wordsOneSlipAway("", table, 50).empty());
    QVERIFY(wordsOneSlipAway("b", WordFrequency(), 50).empty());
    QCOMPARE(sorted(wordsOneSlipAway("b", table, 50)), QStringList{"a"});
    // Past the length for two slips, one slip is still searched.
    const WordFrequency longWords = tableOf({{std::string(21, 'a'), 10}, {std::string(19, 'a') + "bc", 10}});
    // With one "a" left out the typed text becomes the word of 21 letters. The other word differs
    // in its last letters too, and is out of reach.
    QCOMPARE(wordsTwoSlipsAway(std::string(22, 'a'), longWords, 50).size(), std::size_t(1));
    // A swap of the last two letters is one slip, so this is found although the text is too long
    // for the search for two.
    QCOMPARE(wordsTwoSlipsAway(std::string(19, 'a') + "cb", longWords, 50).size(), std::size_t(1));
    // "cbx" to "abc" takes two changes, to the "c" and to the "x". At this length the second slip
    // is not searched, so nothing comes back.
    QVERIFY(wordsTwoSlipsAway(std::string(18, 'a') + "cbx", longWords, 50).empty());
    // Texts are skipped by length only when no word is in reach: just in reach is still found.
    QCOMPARE(sorted(wordsOneSlipAway("ab", table, 50)), QStringList{"a"});
    // The text is two letters longer than the longest word, which is exactly as far as two slips
    // can reach. A length check stricter by one would lose it.
    QCOMPARE(sorted(wordsTwoSlipsAway("tthhe", tableOf({{"the", 10}}), 50)), QStringList{"the"});
}

void TestSuggestionRanker::nearWordsAreWithinSlipsAndStartAlike_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("found");
    const QStringList both{"algorithm", "algorithms"};
    // The swap of "ti" and the missing "h" are two slips. "algorithms" would need a third, for its
    // "s", which eight typed letters do not allow.
    QTest::newRow("swap and letter left out") << "algortim" << QStringList{"algorithm"};
    QTest::newRow("letter left out") << "algorthm" << both;
    // The typed word starts with another letter, but swapping its first two is one of the ways a
    // start may differ; so is a letter too many in front, as in the next row.
    QTest::newRow("first two swapped") << "lagorithm" << both;
    QTest::newRow("a letter too many first") << "xalgorithm" << both;
    QTest::newRow("two letters changed") << "charaxtez" << QStringList{"character"};
    QTest::newRow("three slips in a short word") << "tqbxy" << QStringList{};
    QTest::newRow("two slips in a short word") << "tqbxe" << QStringList{"table"};
    // "xyz" stands for one "r": one change and two letters left out. Eleven letters allow three
    // slips, where "tqbxy" with five letters gets two.
    QTest::newRow("three slips in a long word") << "algoxyzithm" << QStringList{"algorithm"};
    QTest::newRow("four slips in a long word") << "algoxyzwithm" << QStringList{};
    QTest::newRow("as many letters put in as slips") << "algorih" << QStringList{"algorithm"};
    QTest::newRow("as many letters left out as slips") << "xalgorithmsx" << both;
    QTest::newRow("every slip at the end") << "algorithxyz" << both;
    // This is a single slip, yet it finds nothing: a changed first letter is not among the ways a
    // start may differ.
    QTest::newRow("first letter changed") << "blgorithm" << QStringList{};
    QTest::newRow("rarer than asked") << "zebar" << QStringList{};
    QTest::newRow("empty") << "" << QStringList{};
    // The table does hold a word of forty times "a", the very text typed here, and it is still not
    // found: words of such a length are beyond the index.
    QTest::newRow("longer than any word") << QString(40, u'a') << QStringList{};
}

void TestSuggestionRanker::nearWordsGoAsFarAsAsked_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("slips");
    QTest::addColumn<QStringList>("found");
    QTest::newRow("three slips in a short word") << "tqbxy" << 3 << QStringList{"table"};
    QTest::newRow("four slips in a long word") << "algoxyzwithm" << 4 << QStringList{"algorithm"};
    // "xyzwv" against "ri" is two changes and three letters left out, five in all, so a limit of
    // four misses it and the next row's limit of five finds it.
    QTest::newRow("five slips in a long word") << "algoxyzwvthm" << 4 << QStringList{};
    QTest::newRow("five slips asked") << "algoxyzwvthm" << 5 << QStringList{"algorithm"};
    // This needs six slips and nine are asked for. Nothing is found, so the number asked for is
    // cut down to a most of its own, which is five.
    QTest::newRow("more than the most") << "algoxyzwvqthm" << 9 << QStringList{};
    // A limit of 0 is an exact lookup: the word itself is returned, unlike in the search for words
    // one slip away.
    QTest::newRow("no slip") << "table" << 0 << QStringList{"table"};
}

void TestSuggestionRanker::nearWordsGoAsFarAsAsked()
{
    QFETCH(QString, typed);
    QFETCH(int, slips);
    QFETCH(QStringList, found);
    // The limit 50 belongs to the index and is applied as it is built; the number of slips is
    // given with each search.
    const NearWordIndex index(tableOf({{"algorithm", 10}, {"table", 10}}), 50);
    QCOMPARE(sorted(index.wordsNear(typed.toStdString(), std::size_t(slips))), found);
}

void TestSuggestionRanker::nearWordsAreWithinSlipsAndStartAlike()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, found);
    const WordFrequency table = tableOf({{"algorithm", 10},
                                         {"algorithms", 20},
                                         {"table", 10},
                                         {"character", 20},
                                         {"zebra", 80},
                                         {std::string(40, 'a'), 10}});
    const NearWordIndex index(table, 50);
    QCOMPARE(sorted(index.wordsNear(typed.toStdString())), found);
    // An index built from nothing can be searched and finds nothing, for any of the rows.
    QVERIFY(NearWordIndex().wordsNear(typed.toStdString()).empty());
}

void TestSuggestionRanker::splitsAreIntoTwoCommonWords_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("splits");
    QTest::newRow("two words") << "infact" << QStringList{"in fact"};
    QTest::newRow("one letter first") << "alot" << QStringList{"a lot"};
    // Both places to cut are tried and both results kept; which is the likelier is left to the
    // ranking.
    QTest::newRow("two ways") << "notable" << QStringList{"no table", "not able"};
    // "in" is common, but "zebra" has level 80 and the limit is 35. Both parts must be within it,
    // as a rare one makes a split by chance.
    QTest::newRow("a rare part") << "inzebra" << QStringList{};
    QTest::newRow("a part no word") << "infactx" << QStringList{};
    QTest::newRow("one letter") << "a" << QStringList{};
    QTest::newRow("empty") << "" << QStringList{};
    QTest::newRow("inside a letter of two bytes") << u"inét"_s << QStringList{};
}

void TestSuggestionRanker::splitsAreIntoTwoCommonWords()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, splits);
    const WordFrequency table = tableOf({{"in", 10},
                                         {"fact", 10},
                                         {"a", 10},
                                         {"lot", 10},
                                         {"no", 10},
                                         {"not", 10},
                                         {"table", 10},
                                         {"able", 20},
                                         {"zebra", 80},
                                         {"\xc3", 10},
                                         {"\xa9t", 10}});
    QCOMPARE(sorted(wordsSplitInTwo(typed.toStdString(), table, 35)), splits);
}

void TestSuggestionRanker::slippedSplitsHaveOneWordSlipped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("splits");
    // "of" is right and "cource" is one change from both "course" and "source", so both splits
    // come back.
    QTest::newRow("the second word slipped") << "ofcource" << QStringList{"of course", "of source"};
    QTest::newRow("the first word slipped") << "maillinglist" << QStringList{"mailing list"};
    // With no slip in either part this is a plain split, which wordsSplitInTwo finds; it must not
    // come twice.
    QTest::newRow("both words right") << "infact" << QStringList{};
    // A part of three letters may have two neighbours swapped, since the same letters are then all
    // there. A letter put in is not allowed in so short a part, as the next row shows.
    QTest::newRow("three letters, neighbours swapped") << "thankyuo" << QStringList{"thank you"};
    QTest::newRow("three letters, a letter added") << "listing" << QStringList{};
    // "a" is a common word and "cource" one slip from "course", but a part of a single letter is
    // not enough to go by when the other is misspelt.
    QTest::newRow("one letter first") << "acource" << QStringList{};
    QTest::newRow("slipped from a rare word") << "ofzebro" << QStringList{};
    QTest::newRow("no word in it") << "qqqqqqqq" << QStringList{};
    QTest::newRow("empty") << "" << QStringList{};
}

void TestSuggestionRanker::slippedSplitsHaveOneWordSlipped()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, splits);
    // "king" and "ring" are one slip from the "ing" of "listing": too many to tell.
    const WordFrequency table = tableOf({{"of", 10},
                                         {"thank", 10},
                                         {"you", 10},
                                         {"a", 10},
                                         {"course", 10},
                                         {"source", 20},
                                         {"mailing", 20},
                                         {"list", 10},
                                         {"king", 10},
                                         {"ring", 10},
                                         {"in", 10},
                                         {"fact", 10},
                                         {"zebra", 80}});
    QCOMPARE(sorted(wordsSplitInTwoWithASlip(typed.toStdString(), table, 35)), splits);
}

void TestSuggestionRanker::otherNegativePrefixes_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("words");
    // The prefix is taken off and the others are put before "agree" in a fixed order, with the
    // typed one left out.
    QTest::newRow("un") << "unagree" << QStringList{"disagree", "nonagree", "inagree", "imagree", "ilagree", "iragree"};
    QTest::newRow("dis") << "dislogical"
                         << QStringList{"nonlogical", "unlogical", "inlogical", "imlogical", "illogical", "irlogical"};
    // Three letters remain after "un", too few for the rest to be taken as a word with a prefix.
    QTest::newRow("too short after it") << "unfit" << QStringList{};
    QTest::newRow("no prefix") << "patient" << QStringList{};
}

void TestSuggestionRanker::otherNegativePrefixes()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, words);
    // Most of these are no words. The function builds spellings without looking them up, so a
    // caller has to keep those that its dictionary accepts.
    QCOMPARE(inOrder(withOtherNegativePrefix(typed.toStdString())), words);
}

void TestSuggestionRanker::otherNegativePrefixIsOneSlip()
{
    // "disagree" is three letters from "unagree", "unaware" two; the
    // prefix a writer got wrong is one slip, and the word must be accepted.
    const SuggestionRanker ranker(tableOf({{"disagree", 20}, {"unaware", 20}}));
    const auto offered = u16List({"unaware"});
    // "disagree" was not offered, so it must be built from the other prefixes, and then weighed as
    // one slip to come before "unaware".
    QCOMPARE(toStringList(ranker.rank(u"unagree", offered, acceptsAll)).value(0), "disagree");
    const auto rejectsDisagree = [](const QString& word) { return word != "disagree"; };
    QVERIFY(!toStringList(ranker.rank(u"unagree", offered, rejectsDisagree)).contains("disagree"));
}

void TestSuggestionRanker::wordsWithLettersLeftOut_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("found");
    // "beging" is "beginning" less three letters, with the rest in order. "begging" is one letter
    // away and also has level 80, past the limit of 50.
    QTest::newRow("syllable left out") << "beging" << QStringList{"beginning"};
    QTest::newRow("letters left out apart") << "extions" << QStringList{"extensions"};
    // Eight letters typed of thirteen: five are missing, which is the most this check allows.
    QTest::newRow("five letters left out") << "comucion" << QStringList{"communication"};
    // The search starts at two missing letters, so that it does not repeat what the search by
    // slips finds.
    QTest::newRow("one letter left out is the usual search's") << "tabe" << QStringList{};
    QTest::newRow("first letter left out") << "eginning" << QStringList{};
    QTest::newRow("last letter left out") << "beginnin" << QStringList{};
    QTest::newRow("letters out of order") << "bgeing" << QStringList{};
    QTest::newRow("too short") << "b" << QStringList{};
}

void TestSuggestionRanker::wordsWithLettersLeftOut()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, found);
    const WordFrequency table =
        tableOf({{"beginning", 10}, {"extensions", 20}, {"communication", 20}, {"table", 10}, {"begging", 80}});
    const NearWordIndex index(table, 50);
    // The first number is the most letters that may be missing, the second the most words to
    // return.
    QCOMPARE(sorted(index.wordsWithLettersLeftOut(typed.toStdString(), 5, 10)), found);
}

void TestSuggestionRanker::wordsWithFewestLettersLeftOutComeFirst()
{
    const NearWordIndex index(tableOf({{"beginning", 10}, {"begrudging", 20}, {"bedding", 10}}), 50);
    // "beginning" lacks three letters in the typed word and "begrudging" four, so a limit of four
    // takes both and the three below drops the longer. "bedding" has no "g" in the middle and does
    // not fit.
    QCOMPARE(sorted(index.wordsWithLettersLeftOut("beging", 4, 10)), (QStringList{"beginning", "begrudging"}));
    QCOMPARE(sorted(index.wordsWithLettersLeftOut("beging", 3, 10)), QStringList{"beginning"});
    // Past the limit, the longer words are left out.
    QCOMPARE(sorted(index.wordsWithLettersLeftOut("bg", 8, 2)), (QStringList{"bedding", "beginning"}));
}

void TestSuggestionRanker::soundKeyIndexFindsWordsThatSoundAlike_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("found");
    QTest::newRow("ph for f") << "fone" << QStringList{"phone"};
    // The vowels left out between the consonants do not change the key, so "restrant" and
    // "restaurant" meet although they are two letters apart.
    QTest::newRow("vowels") << "restrant" << QStringList{"restaurant"};
    QTest::newRow("nothing alike") << "zzz" << QStringList{};
    QTest::newRow("rarer than asked") << "zeebra" << QStringList{};
}

void TestSuggestionRanker::soundKeyIndexFindsWordsThatSoundAlike()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, found);
    const SoundKeyIndex index(tableOf({{"phone", 10}, {"restaurant", 20}, {"table", 10}, {"zebra", 80}}), 50);
    // The typed word goes in beside its key, because words sharing the key are ordered by how
    // close their spelling is to it.
    QCOMPARE(sorted(index.wordsWithKey(soundsLikeKey(typed), typed, 10)), found);
}

void TestSuggestionRanker::widerSearchGoesFarther()
{
    // "gernal" is three slips from "general" (a letter put in, one left
    // out, one moved), and "algoxyzwvthm" five from "algorithm": beyond the
    // usual search, within the wider one.
    const SuggestionRanker ranker(tableOf({{"general", 10}, {"algorithm", 10}}));
    // Nothing is offered here, so what comes back was found by the ranker's own searches in its
    // table.
    QCOMPARE(toStringList(ranker.rank(u"gernal", {}, acceptsAll)), QStringList{"general"});
    QCOMPARE(toStringList(ranker.rank(u"algoxyzwvthm", {}, acceptsAll)), QStringList{"algorithm"});
}

void TestSuggestionRanker::soundKeyIndexKeepsTheClosestSpellings()
{
    // A short key is shared by hundreds of words: of those, the ones spelt
    // most like the typed word are kept, not the commonest ("farow" sounds
    // like "fire" and "far" as much as "farrow").
    const SoundKeyIndex index(tableOf({{"fire", 10}, {"far", 10}, {"fur", 10}, {"farrow", 50}}), 50);
    // "farrow" is one letter away and "far" two, so with room for two words the commoner "fur" and
    // "fire" fall out. Its level of 50 is equal to the index's limit and so still within it.
    const QString typed = u"farow"_s;
    QCOMPARE(inOrder(index.wordsWithKey(soundsLikeKey(typed), typed, 2)), (QStringList{"farrow", "far"}));
}

void TestSuggestionRanker::widerSearchOnlyForWeakCandidates()
{
    // "beginning" is only the wider search's: with a close candidate
    // ("begging", one letter left out) it is not asked; without one it is.
    const SuggestionRanker ranker(tableOf({{"beginning", 10}, {"begging", 20}}));
    QVERIFY(!toStringList(ranker.rank(u"beging", {}, acceptsAll)).contains("beginning"));
    // The ranker also asks about a word with a capital, so the comparison is on lowered text;
    // otherwise "Begging" would slip past the refusal.
    const auto rejectsBegging = [](const QString& word) { return word.toLower() != "begging"; };
    QCOMPARE(toStringList(ranker.rank(u"beging", {}, rejectsBegging)), QStringList{"beginning"});
}

void TestSuggestionRanker::soundKeyIndexFindsKeysOneCodeAway()
{
    // "psychology" and "sykology" differ in more than their key's vowels:
    // their keys are one code apart, as are "shuger" and "sugar"; "zeebra"
    // is as far from "zebra" as from "phone".
    const SoundKeyIndex index(
        tableOf({{"psychology", 20}, {"sociology", 35}, {"sugar", 10}, {"phone", 10}, {"zebra", 40}}), 50);
    // Keeps the key and the spelling from the same word, as the search takes both: the key to find
    // words, the spelling to order them.
    const auto near = [&index](const char* typed) {
        const QString text = QString::fromLatin1(typed);
        return sorted(index.wordsWithKeyNear(soundsLikeKey(text), text, 10));
    };
    QVERIFY(near("sykology").contains("psychology"));
    QVERIFY(!near("sykology").contains("sugar"));
    // The words under a key one code away do not include those under the key itself, so the two
    // searches can be put together without the same word coming twice.
    QVERIFY(!near("psychology").contains("psychology")); // its own key is wordsWithKey's
    QCOMPARE(near("zzzzzzzzz"), QStringList{});
    // Among words as many letters apart, the commonest first, and no more than asked.
    const SoundKeyIndex many(tableOf({{"cat", 30}, {"cap", 10}, {"cab", 20}, {"can", 40}}), 50);
    // The four words are each two changed letters from "kad", so the level decides: "cap" at 10,
    // "cab" at 20, and the limit of two stops there.
    QCOMPARE(inOrder(many.wordsWithKeyNear(soundsLikeKey(u"kad"_s), u"kad"_s, 2)), (QStringList{"cap", "cab"}));
}

void TestSuggestionRanker::missedSpaceIsOneSlip()
{
    // Weighed as one slip, the two words of a missed space come before a
    // word several slips away that the dictionary offered first; each part
    // must be accepted.
    const SuggestionRanker ranker(tableOf({{"in", 10}, {"fact", 10}, {"informant", 35}}));
    const auto offered = u16List({"informant"});
    // The acceptor is asked about "in" and "fact" one by one; the phrase itself is not in its list
    // and need not be.
    const auto accepts = [](const QString& word) { return word == "in" || word == "fact" || word == "informant"; };
    QCOMPARE(toStringList(ranker.rank(u"infact", offered, accepts)).value(0), "in fact");
    const auto rejectsFact = [](const QString& word) { return word != "fact"; };
    // Refusing one part is enough to drop the split, even though both are common in the table.
    QVERIFY(!toStringList(ranker.rank(u"infact", offered, rejectsFact)).contains("in fact"));
}

void TestSuggestionRanker::slippedSplitIsTheMissedSpaceAndItsSlip()
{
    // "mailing list" is a missed space and a letter typed twice from
    // "maillinglist"; "minimalist", which the dictionary offered, is farther.
    const SuggestionRanker ranker(tableOf({{"mailing", 20}, {"list", 10}, {"minimalist", 30}}));
    const auto offered = u16List({"minimalist"});
    QCOMPARE(toStringList(ranker.rank(u"maillinglist", offered, acceptsAll)).value(0), "mailing list");
    // Weighed as the slip more than a missed space alone.
    const auto rows = ranker.scoredRank(u"maillinglist"_s, {}, acceptsAll);
    const auto split = ranker.scoredRank(u"mailinglist"_s, {}, acceptsAll);
    QCOMPARE(rows.at(0).word, "mailing list");
    QCOMPARE(split.at(0).word, "mailing list");
    // The slip has to add to the cost of the missed space; at equal scores a split that needed
    // mending would rank as high as one typed right.
    QVERIFY(rows.at(0).score > split.at(0).score);
    // Looked for only when no candidate comes close: "advanced" is one slip
    // from "adavanced", and "ad advanced" a chance split.
    const SuggestionRanker withAd(tableOf({{"ad", 10}, {"advanced", 10}}));
    QVERIFY(!toStringList(withAd.rank(u"adavanced", u16List({"advanced"}), acceptsAll)).contains("ad advanced"));
}

namespace {

// The files are the same whatever the language, so a difference between languages comes from the
// loader and not from missing data. "leaping" is in the noun index as a single word.
ListedPhrases loadPhrases(const QTemporaryDir& dir, const std::string& language)
{
    const std::pair<const char*, const char*> indexes[] = {
        {"index.adv", "a_lot r 1 0 1 0 00059171\nafter_all r 1 0 1 0 00159040\nin_fact r 1 0 1 0 00035718\n"},
        {"index.noun", "leap_year n 1 1 @ 1 0 15206590\nleaping n 1 1 @ 1 0 00049102\n"},
    };
    for (const auto& [name, lines] : indexes) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        if (file.open(QIODevice::WriteOnly))
            file.write(QByteArray(indexLicence) + lines);
    }
    return ListedPhrases::load(language, dir.path().toStdString());
}

} // namespace

void TestSuggestionRanker::listedPhrasesAreLookedUp_data()
{
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<bool>("listed");
    QTest::newRow("first of a file") << "a lot" << true;
    // The last line of an index has to be found as well as the first, so a search may not stop one
    // short at either end.
    QTest::newRow("last of a file") << "in fact" << true;
    QTest::newRow("in another file") << "leap year" << true;
    QTest::newRow("two words not listed") << "a boot" << false;
    // Being in the index is not enough: what is listed must have a space in it to count as a
    // phrase.
    QTest::newRow("a word, not a phrase") << "leaping" << false; // though the index has it
    // The index has a line starting with "in_", so a lookup that matched the start of a line would
    // wrongly say yes.
    QTest::newRow("a listed phrase's start") << "in" << false;
    // The licence's first line starts with this number after its indent, and must not be read as
    // an entry.
    QTest::newRow("licence text") << "1" << false;
    QTest::newRow("empty") << "" << false;
}

void TestSuggestionRanker::listedPhrasesAreLookedUp()
{
    QFETCH(QString, phrase);
    QFETCH(bool, listed);
    const QTemporaryDir dir;
    QCOMPARE(loadPhrases(dir, "en_GB").lists(phrase.toStdString()), listed);
}

void TestSuggestionRanker::missedSpaceInListedPhraseBeatsOneSlip()
{
    // "infact" is one vowel from "infect" and a missed space from "in fact":
    // the phrase comes first only where WordNet lists it, and only in English.
    const QTemporaryDir dir;
    // The phrases are taken by value and moved into the ranker, so each call works with a ranker
    // of its own and no result carries over.
    const auto firstFor = [](ListedPhrases phrases, const QString& typed, const QString& offered) {
        const SuggestionRanker ranker(
            tableOf({{"in", 10}, {"fact", 10}, {"infect", 20}, {"a", 10}, {"boot", 10}, {"about", 20}}), {}, {},
            std::move(phrases));
        return ranker.rank(typed, {offered}, acceptsAll).value(0);
    };
    QCOMPARE(firstFor(loadPhrases(dir, "en_US"), "infact", "infect"), "in fact");
    QCOMPARE(firstFor(ListedPhrases(), "infact", "infect"), "infect");
    QCOMPARE(firstFor(loadPhrases(dir, "de_DE"), "infact", "infect"), "infect");
    // "a boot" is made of two common words just as "in fact" is, but it is not listed, so the one
    // changed vowel of "about" wins.
    QCOMPARE(firstFor(loadPhrases(dir, "en_US"), "aboot", "about"), "about");
    QVERIFY(ListedPhrases::load("en_US", dir.filePath("missing").toStdString()).empty());
}

void TestSuggestionRanker::missedSpaceBetweenEverydayWordsBeatsOneSlip()
{
    // "tobe" is a neighbouring key from "tone" and a missed space from "to
    // be". The split comes first when the counts tell that both its words
    // are among the commonest: with a rarer one, or without the counts, it
    // is more often a split by chance ("content ended").
    const WordFrequency levels = tableOf({{"to", 10}, {"be", 10}, {"tone", 10}});
    // The levels stay the same in the three calls and the counts alone change, so the difference
    // in order is theirs.
    const auto firstWith = [&levels](WordFrequency counts) {
        const SuggestionRanker ranker(levels, std::move(counts));
        return toStringList(ranker.rank(u"tobe", u16List({"tone"}), acceptsAll)).value(0);
    };
    // Level 1 is the commonest there is. "rare" at 60 takes no part in the split; it sets how rare
    // the table's rarest word is, against which the others are seen.
    QCOMPARE(firstWith(tableOf({{"to", 1}, {"be", 1}, {"tone", 30}, {"rare", 60}})), "to be");
    // "be" at 50 is near the rare end of these counts. One such part is enough to lose the split
    // its advantage, so "tone" comes first.
    QCOMPARE(firstWith(tableOf({{"to", 1}, {"be", 50}, {"tone", 30}, {"rare", 60}})), "tone");
    QCOMPARE(firstWith({}), "tone");
}

void TestSuggestionRanker::wordSpeltAsItSoundsCostsItsSounds()
{
    // "fewsha" is far from both words in letters, and nearer to "fish"; said
    // aloud it is "fuchsia", which comes first where the pronouncing
    // dictionary tells how each word is said, and in English only.
    const QTemporaryDir dir;
    const QString lexicon =
        writeLexicon(dir, "(\"fish\" nil (((f ih sh) 1)))\n(\"fuchsia\" n (((f y uw) 1) ((sh ax) 0)))\n");
    // The path of the lexicon is the last argument, after four empty parts and plurals that hold
    // no forms. It is a path and not a loaded lexicon, so the ranker reads the file itself.
    const auto orderWith = [](std::string path) {
        const SuggestionRanker ranker({}, {}, {}, {}, IrregularForms(Inflection::Plural), std::move(path));
        return ranker.rank(u"fewsha", u16List({"fish", "fuchsia"}), acceptsAll);
    };
    // By the costs in TestSpokenSounds.cpp "fewsha" is 0.1 from "fuchsia", one unstressed vowel,
    // and 1.7 from "fish": 0.9 for the 'y', 0.4 for another vowel and 0.4 for the last one.
    QCOMPARE(toStringList(orderWith(lexicon.toStdString())), (QStringList{"fuchsia", "fish"}));
    QCOMPARE(toStringList(orderWith({})), (QStringList{"fish", "fuchsia"}));
    // Nothing else of the ranking data, which would tell how rare "fuchsia" is.
    const std::string missing = dir.filePath("missing").toStdString();
    // The members are set by position, so this list must follow their order in the struct; the
    // sixth is the lexicon and the others point to a path that does not exist.
    const RankingDataDirs data{missing, missing, missing, missing, missing, lexicon.toStdString(), missing};
    const auto firstIn = [&data](const std::string& language) {
        return toStringList(
                   SuggestionRanker::load(language, data).rank(u"fewsha", u16List({"fish", "fuchsia"}), acceptsAll))
            .value(0);
    };
    QCOMPARE(firstIn("en_GB"), "fuchsia");
    // The lexicon's path is the same, but German must not be judged by English sounds, so the
    // letters decide and "fish" stays first.
    QCOMPARE(firstIn("de_DE"), "fish");
}

void TestSuggestionRanker::commonWordsSaidAlikeAreAdded()
{
    // "laff" is said as "laugh", which the dictionary did not offer: it is
    // added when it is a common word the dictionary accepts.
    const QTemporaryDir dir;
    const std::string lexicon =
        writeLexicon(dir, "(\"laugh\" nil (((l ae f) 1)))\n(\"leaf\" nil (((l iy f) 1)))\n").toStdString();
    // Each call builds a ranker anew from the same lexicon, so the levels and the acceptor are
    // what differs between the results.
    const auto rowsWith = [&lexicon](WordFrequency levels, const SuggestionRanker::Acceptor& accepts) {
        const SuggestionRanker ranker(std::move(levels), {}, {}, {}, IrregularForms(Inflection::Plural), lexicon);
        return toStringList(ranker.rank(u"laff", u16List({"leaf"}), accepts));
    };
    QVERIFY(rowsWith(tableOf({{"laugh", 20}, {"leaf", 20}}), acceptsAll).contains("laugh"));
    // At level 60 "laugh" is said just as typed but is too rare to be added. A word missing from
    // the table, in the next line, counts as rare too.
    QCOMPARE(rowsWith(tableOf({{"laugh", 60}, {"leaf", 20}}), acceptsAll), QStringList{"leaf"});
    QCOMPARE(rowsWith(tableOf({{"leaf", 20}}), acceptsAll), QStringList{"leaf"});
    // "laugh" is common enough here; it is the dictionary's refusal that keeps it out.
    QCOMPARE(rowsWith(tableOf({{"laugh", 20}, {"leaf", 20}}), [](const QString& word) { return word == "leaf"; }),
             QStringList{"leaf"});
}

void TestSuggestionRanker::learntLetterRulesFindWhatSpellingRulesMiss()
{
    // By English spelling rules the "g" of "getoe" is soft, as in "gem"; the
    // rules learnt from the lexicon say it hard, as in "get", and so find
    // "ghetto", said as the learnt rules say "getoe".
    const QTemporaryDir dir;
    const std::string lexicon = writeLexicon(dir, "(\"ghetto\" nil (((g eh) 1) ((t ow) 0)))\n").toStdString();
    // By these trees "getoe" gives 'g', 'E', 't', 'o' and a silent last "e", which is how the
    // lexicon's "g eh" and "t ow" come out for "ghetto".
    const std::string letterRules = writeLexicon(dir,
                                                 "(set! cmu_lts_rules '(\n"
                                                 "(e ((n.name is #) (((_epsilon_ 1) _epsilon_)) (((eh1 1) eh1))))\n"
                                                 "(g (((g 1) g)))\n(o (((ow0 1) ow0)))\n(t (((t 1) t)))\n))\n",
                                                 "cmu_lts_rules.scm")
                                        .toStdString();
    const auto rowsWith = [&lexicon](std::string rulesPath) {
        const SuggestionRanker ranker(tableOf({{"ghetto", 20}, {"get", 20}}), {}, {}, {},
                                      IrregularForms(Inflection::Plural), lexicon, std::move(rulesPath));
        return toStringList(ranker.rank(u"getoe", u16List({"get"}), acceptsAll));
    };
    QVERIFY(rowsWith(letterRules).contains("ghetto"));
    // Without the letter rules the sounds come from the spelling rules. The word then starts with
    // 'J', a different consonant from that of "ghetto", and the lookup by sound misses it.
    QVERIFY(!rowsWith({}).contains("ghetto"));
}

void TestSuggestionRanker::commonWordBeatsRareOneAtSameDistance()
{
    // "cat" and "cot" are one vowel away from "cut"; only their frequency differs.
    const SuggestionRanker ranker(tableOf({{"cot", 10}, {"cat", 80}}));
    // The rarer word is offered first, and again so below with the levels exchanged, so an order
    // merely copied from the dictionary would fail both times.
    QCOMPARE(toStringList(ranker.rank(u"cut", u16List({"cat", "cot"}), acceptsAll)), (QStringList{"cot", "cat"}));
    const SuggestionRanker reversed(tableOf({{"cot", 80}, {"cat", 10}}));
    QCOMPARE(toStringList(reversed.rank(u"cut", u16List({"cot", "cat"}), acceptsAll)), (QStringList{"cat", "cot"}));
}

void TestSuggestionRanker::countsTellEverydayWordsApart()
{
    // Everyday words all by their size level, and as far from "but": the
    // counts put the commoner first, and a word they lack after both.
    const WordFrequency levels = tableOf({{"bot", 10}, {"bat", 10}, {"bit", 10}});
    const auto offered = u16List({"bit", "bot", "bat"});
    const SuggestionRanker ranker(levels, tableOf({{"bot", 30}, {"bat", 1}}));
    // "bit" was offered first but has no count, and so ranks as rarer than "bot" at 30.
    QCOMPARE(toStringList(ranker.rank(u"but", offered, acceptsAll)), (QStringList{"bat", "bot", "bit"}));
    const SuggestionRanker withoutCounts(levels);
    // With equal distance and equal levels nothing separates the three, so the dictionary's order
    // has to be kept.
    QCOMPARE(toStringList(withoutCounts.rank(u"but", offered, acceptsAll)), (QStringList{"bit", "bot", "bat"}));
}

void TestSuggestionRanker::rankerWithoutFrequencyRanksByEdits()
{
    const SuggestionRanker ranker;
    QVERIFY(ranker.frequency().empty());
    // "relieve" is one changed letter away and "receive" one swap. With no table to help, the swap
    // has to be the cheaper of the two.
    QCOMPARE(toStringList(ranker.rank(u"recieve", u16List({"relieve", "receive", "reeve"}), acceptsAll)).value(0),
             "receive");
    // No word was offered and there is no table to search, so the result is empty rather than the
    // typed word itself.
    QVERIFY(ranker.rank(u"zzzq", {}, acceptsAll).empty());
}

void TestSuggestionRanker::addedWordsMustBeAcceptedAndKeepTheirCapital()
{
    const SuggestionRanker ranker(tableOf({{"house", 10}, {"paris", 35}, {"hose", 20}}));
    const auto accepts = [](const QString& word) { return word == "house" || word == "Paris"; };
    // "hose" is in the table and near as well, but the acceptor refuses it; what the ranker adds
    // itself must pass the dictionary.
    QCOMPARE(toStringList(ranker.rank(u"hous", {}, accepts)), QStringList{"house"});
    // The table keeps "paris" without a capital, which the dictionary refuses. The capital form
    // must be tried too, and is the one returned.
    QCOMPARE(toStringList(ranker.rank(u"pariss", {}, accepts)), QStringList{"Paris"});
    // A word the dictionary offered is not added twice.
    QCOMPARE(toStringList(ranker.rank(u"hous", u16List({"house"}), accepts)), QStringList{"house"});
}

void TestSuggestionRanker::capitalTwinComesAfterOtherWords()
{
    // "Hazel" beside "hazel" would take one of the four rows shown from
    // "hassle"; alone, the name keeps its place.
    const SuggestionRanker ranker(tableOf({{"hazel", 30}, {"hassle", 30}}));
    // "Hazel" is as near as "hazel" and would stand beside it. As a twin of a word already listed
    // it goes behind "hassle", but it is not dropped.
    QCOMPARE(toStringList(ranker.rank(u"hazzle", u16List({"hazel", "Hazel", "hassle"}), acceptsAll)),
             (QStringList{"hazel", "hassle", "Hazel"}));
    // With "hazel" refused the name has no twin, so it is ranked by its own distance and comes
    // first.
    const auto onlyTheName = [](const QString& word) { return word != "hazel"; };
    QCOMPARE(toStringList(ranker.rank(u"hazzle", u16List({"Hazel", "hassle"}), onlyTheName)),
             (QStringList{"Hazel", "hassle"}));
}

void TestSuggestionRanker::possessiveTwinComesAfterItsPlural()
{
    // "album's" and "albums" sound alike; the plural is the likelier of the
    // two for a word typed without an apostrophe.
    const SuggestionRanker ranker(tableOf({{"album", 30}}));
    // Both forms are one edit from "albumns" and the possessive is offered first, so the plural
    // has to be put ahead by rule. Neither form is in the table, which has "album" alone.
    QCOMPARE(toStringList(ranker.rank(u"albumns", u16List({"album's", "albums"}), acceptsAll)).value(0), "albums");
    // Refusing the plural leaves the possessive without a twin, and it must then not be held back
    // behind "albus".
    const auto noPlural = [](const QString& word) { return word != "albums"; };
    QCOMPARE(toStringList(ranker.rank(u"albumns", u16List({"album's", "albus"}), noPlural)).value(0), "album's");
}

void TestSuggestionRanker::hyphenTwinComesAfterOtherWords()
{
    // "beauty-full" says no more than "beauty full" beside it, and would
    // take the last of the four rows shown from a word of its own.
    const SuggestionRanker ranker(tableOf({{"beauty", 20}, {"full", 10}, {"beautiful", 20}, {"dutiful", 30}}));
    const auto offered = u16List({"beautiful", "beautifully", "beauty full", "beauty-full", "dutiful"});
    const QStringList rows = toStringList(ranker.rank(u"beautyfull", offered, acceptsAll));
    // The list may have gained words of the ranker's own, so the last place is worked out from its
    // size and not from the five words offered.
    QCOMPARE(rows.indexOf("beauty-full"), rows.size() - 1);
    // Alone, the hyphenated form keeps its place.
    const auto noSplit = [](const QString& word) { return word != "full"; };
    // Refusing "full" keeps the ranker from making "beauty full" itself, which would give the
    // hyphenated form a twin again.
    const QStringList alone = toStringList(ranker.rank(u"beautyfull", u16List({"beauty-full", "dutiful"}), noSplit));
    QVERIFY(alone.indexOf("beauty-full") < alone.indexOf("dutiful"));
}

void TestSuggestionRanker::sameWordGivesSameOrder()
{
    const SuggestionRanker ranker(tableOf({{"their", 10}, {"there", 10}, {"three", 10}, {"tire", 20}}));
    const auto offered = u16List({"three", "there", "their", "tire", "thee"});
    const auto first = ranker.rank(u"thier", offered, acceptsAll);
    // The same number comes back as was offered: none is dropped, and the table's words are among
    // those offered already, so none is added twice.
    QCOMPARE(first.size(), offered.size());
    // The ranker is asked again without being rebuilt, so anything it keeps from one call to the
    // next must not change the order, nor may ties be settled by chance.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(toStringList(ranker.rank(u"thier", offered, acceptsAll)), toStringList(first));
}

// Runs the slots without a display, as ranking needs no window. The .moc include belongs at the
// end, after the class that it describes.
QTEST_GUILESS_MAIN(TestSuggestionRanker)
#include "TestSuggestionRanker.moc"
