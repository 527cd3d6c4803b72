/*
 * Checks how spellings become strings of one-character sounds, how far apart two such strings are,
 * and how words are looked up by their sounds in a lexicon or read by learnt letter rules. A slot
 * ending in _data fills a table of rows, and Qt Test runs the slot of the same name once for each
 * row, which fetches its columns by the names given there. Lexicons and rules are parsed from text
 * inside the tests, so no installed data is needed. The lookup by sound takes its input from
 * soundsOfSpelling, so a change to the spelling rules can move those results too.
 */
#include "engine/ranking/LetterToSound.h"
#include "engine/ranking/PronouncingLexicon.h"
#include "engine/ranking/SpokenSounds.h"

#include <QTest>

using namespace lexidot;

// Qt Test finds the private slots through the meta-object, so a new check needs no registration
// beyond its declaration here. A name ending in _data is not run as a check of its own.
class TestSpokenSounds : public QObject
{
    Q_OBJECT

private slots:
    void spellingSoundsAsEnglishMostlySpells_data();
    void spellingSoundsAsEnglishMostlySpells();
    void distanceIsSmallForWhatTheEarMixesUp_data();
    void distanceIsSmallForWhatTheEarMixesUp();
    void lexiconKeepsEveryWayAWordIsSaid();
    void lexiconLeavesOutWhatItCannotSay();
    void lexiconFindsWordsSaidAlike_data();
    void lexiconFindsWordsSaidAlike();
    void letterToSoundFollowsItsTrees_data();
    void letterToSoundFollowsItsTrees();
    void letterToSoundWithoutRulesSaysNothing_data();
    void letterToSoundWithoutRulesSaysNothing();
};

void TestSpokenSounds::spellingSoundsAsEnglishMostlySpells_data()
{
    // The column names and types must match the QFETCH lines of the check below; a mismatch shows
    // up when the check runs, not when it is compiled.
    QTest::addColumn<QString>("spelling");
    QTest::addColumn<QString>("sounds");
    // Vowels: '@' as in "hat", 'e' as in "hate", 'Y' as in "see", 'U' as in
    // "too", '^' as in "cup", '_' as "a" in "about"; 'S' is "sh", 'C' "ch",
    // 'J' the "j" of "judge".
    QTest::newRow("ph and a final silent e") << "phone"
                                             << "fon";
    // The "k" before "n" gives nothing, "igh" gives the one vowel 'I', and "t" stays: six letters,
    // three sounds.
    QTest::newRow("silent k, igh") << "knight"
                                   << "nIt";
    QTest::newRow("a long vowel before a final e") << "hate"
                                                   << "het";
    QTest::newRow("a short one without") << "hat"
                                         << "h@t";
    // The letter after decides: "c" before "i" becomes 's', while "g" before "a" stays 'g'.
    QTest::newRow("soft c and g, hard before a") << "cigar"
                                                 << "sigAr";
    QTest::newRow("soft g") << "gem"
                            << "JEm";
    QTest::newRow("a doubled consonant is one sound") << "ball"
                                                      << "b@l";
    // "ew" gives two sounds, 'y' and 'U', "sh" one, and the last "a" is '@'. The lexicon's
    // "fuchsia" ends in '_' instead, so the two differ in their last vowel alone.
    QTest::newRow("ew, sh") << "fewsha"
                            << "fyUS@";
    QTest::newRow("tion") << "nation"
                          << "n@S_n";
    QTest::newRow("le after a consonant") << "table"
                                          << "t@b_l";
    QTest::newRow("h after a vowel is silent") << "oh"
                                               << "A";
    // The "e" before the ending "s" still makes the "a" long, as it does in "hate"; compare "hat",
    // whose "a" stays '@'.
    QTest::newRow("an ending's silent e, the vowel before long") << "hates"
                                                                 << "hets";
    QTest::newRow("a final s voiced") << "lines"
                                      << "lInz";
    // After "t" the ending keeps its vowel, so "ed" gives 'E' and 'd'. In "hoped" the vowel goes,
    // and the ending is the single sound 't' after the voiceless 'p'.
    QTest::newRow("an ending's e said after t") << "hated"
                                                << "hetEd";
    QTest::newRow("ed voiceless after p") << "hoped"
                                          << "hopt";
    QTest::newRow("es said after sh") << "wishes"
                                      << "wiSEz";
    QTest::newRow("n before k") << "link"
                                << "liNk";
    // The space leaves no sound and no gap: the 'N' of "digging" is followed at once by the '@' of
    // "accept". "cc" before "e" gives 'k' and 's', not one doubled sound.
    QTest::newRow("gg hard, cc soft") << "digging accept"
                                      << "digiN@ksEpt";
    // The first "r" is taken together with the "a" before it and the second starts the next group,
    // yet a single 'r' comes out between the vowels.
    QTest::newRow("a consonant spelt in two groups, said once") << "barrier"
                                                                << "bArYr";
    QTest::newRow("an unstressed ending after a consonant") << "actor"
                                                            << "@ktR";
    QTest::newRow("ous") << "famous"
                         << "f@m_s";
    // The "or" here follows another vowel letter, so the rule that gives 'R' in "actor" must not
    // take it; "oor" is read as 'U' and 'r'.
    QTest::newRow("but not after a vowel") << "door"
                                           << "dUr";
    QTest::newRow("a final ey unstressed") << "money"
                                           << "mAnY";
    // The "ey" is the word's one vowel, so it must carry the stress and is 'e', where the last
    // "ey" of "money" is 'Y'.
    QTest::newRow("but stressed in a word of one vowel") << "they"
                                                         << "Te";
    QTest::newRow("other characters left out") << "don't"
                                               << "dAnt";
    QTest::newRow("nothing to say") << ""
                                    << "";
}

void TestSpokenSounds::spellingSoundsAsEnglishMostlySpells()
{
    QFETCH(QString, spelling);
    QFETCH(QString, sounds);
    QCOMPARE(QString::fromStdString(soundsOfSpelling(spelling.toStdString())), sounds);
}

void TestSpokenSounds::distanceIsSmallForWhatTheEarMixesUp_data()
{
    // Costs build up from single sounds, so the rows with one difference fix the prices that the
    // later sums are made of.
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<double>("distance");
    QTest::newRow("the same") << "fyUS^"
                              << "fyUS^" << 0.0;
    QTest::newRow("one vowel for another") << "fyUS@"
                                           << "fyUS^" << 0.4;
    QTest::newRow("a vowel left out") << "fiS"
                                      << "fiS^" << 0.4;
    // This is the pair "fewsha" and "fuchsia" of the rows above and of the lexicon check below: a
    // swap with '_' costs 0.1, where two full vowels cost 0.4.
    QTest::newRow("an unstressed vowel for another") << "fyUS@"
                                                     << "fyUS_" << 0.1;
    QTest::newRow("an unstressed vowel left out") << "fyUS"
                                                  << "fyUS_" << 0.2;
    QTest::newRow("a voiced twin") << "fis"
                                   << "fiz" << 0.5;
    QTest::newRow("another consonant") << "fis"
                                       << "fit" << 1.0;
    // Leaving a consonant out (0.9) is a little cheaper than turning it into an unrelated one
    // (1.0), and dearer than changing it for its voiced twin (0.5).
    QTest::newRow("a consonant left out") << "fist"
                                          << "fis" << 0.9;
    // Dropping 's' and putting in 'Y' would come to 0.9 + 0.4 = 1.3, so the direct change at 1.2
    // is the cheaper way and must be the one taken.
    QTest::newRow("a consonant for a vowel") << "fis"
                                             << "fiY" << 1.2;
    // Each sound is put in by itself: 0.9 for 'f', 0.4 for 'i' and 0.9 for 's' make 2.2.
    QTest::newRow("from nothing") << ""
                                  << "fis" << 2.2;
}

void TestSpokenSounds::distanceIsSmallForWhatTheEarMixesUp()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(double, distance);
    // QCOMPARE compares doubles with a small relative tolerance, so a sum such as 0.9 + 0.4 + 0.9
    // need not be equal to 2.2 to the last bit.
    QCOMPARE(soundsDistance(a.toStdString(), b.toStdString()), distance);
    // The distance must not depend on which side was typed: a sound left out one way is a sound
    // put in the other way, at the same price.
    QCOMPARE(soundsDistance(b.toStdString(), a.toStdString()), distance);
}

void TestSpokenSounds::lexiconKeepsEveryWayAWordIsSaid()
{
    // An entry holds the word, its part of speech and its syllables, each a list of phonemes
    // followed by a stress mark. The first line is a header and must be passed over. The entries
    // are in no order, and "read" comes twice with another word between.
    const PronouncingLexicon lexicon =
        PronouncingLexicon::parse("MNCL\n"
                                  "(\"read\" vbd (((r eh d) 1)))\n"
                                  "(\"fuchsia\" n (((f y uw) 1) ((sh ax) 0)))\n"
                                  "(\"read\" nil (((r iy d) 1)))\n"
                                  "(\"o'brien\" nil (((ow) 0) ((b r ay) 1) ((ax n) 0)))\n");
    // Size counts ways of saying, not words: the two entries of "read" count as two.
    QCOMPARE(lexicon.size(), std::size_t(4));
    QCOMPARE(lexicon.soundsOf("fuchsia"), (std::vector<std::string_view>{"fyUS_"}));
    // Both ways come back in the order of their lines, "rEd" before "rYd", whatever their part of
    // speech. The views own no text, so the lexicon is held in a variable while they are used.
    QCOMPARE(lexicon.soundsOf("read"), (std::vector<std::string_view>{"rEd", "rYd"}));
    // The syllables are run together without a mark: "ow", "b r ay" and "ax n" give 'o', "brI" and
    // "_n". The apostrophe belongs to the word looked up.
    QCOMPARE(lexicon.soundsOf("o'brien"), (std::vector<std::string_view>{"obrI_n"}));
    // A lookup must match the whole word: neither the start of "read" nor a longer word beginning
    // with it may find the entry.
    QVERIFY(lexicon.soundsOf("rea").empty());
    QVERIFY(lexicon.soundsOf("reads").empty());
    QVERIFY(lexicon.soundsOf("").empty());
}

void TestSpokenSounds::lexiconLeavesOutWhatItCannotSay()
{
    // Abbreviations and names with capitals or digits, a phoneme it does not
    // know, a broken line, and a file that is not there.
    const PronouncingLexicon lexicon = PronouncingLexicon::parse("(\"a.b.\" nil (((ey) 1) ((b iy) 1)))\n"
                                                                 "(\"x2\" nil (((eh k s) 1)))\n"
                                                                 "(\"odd\" nil (((aa xx d) 1)))\n"
                                                                 "(\"broken\n"
                                                                 "(\"cut\" nil\n"
                                                                 "(\"cat\" nil (((k ae t) 1)))");
    // Of the six entries "cat" alone is kept, so a broken line must not swallow the one after it,
    // and the last entry must be read although no newline ends the text.
    QCOMPARE(lexicon.size(), std::size_t(1));
    QCOMPARE(lexicon.soundsOf("cat"), (std::vector<std::string_view>{"k@t"}));
    // "aa" and "d" are known but "xx" is not; the entry is dropped whole rather than kept with a
    // sound missing.
    QVERIFY(lexicon.soundsOf("odd").empty());
    // A file that cannot be read gives an empty lexicon, so callers need no separate error path.
    QCOMPARE(PronouncingLexicon::load("/nonexistent/cmudict.out").size(), std::size_t(0));
}

void TestSpokenSounds::lexiconFindsWordsSaidAlike_data()
{
    // The words column is in the order expected back, nearest first, since the check compares the
    // lists as they are.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("maxApart");
    QTest::addColumn<QStringList>("words");
    // "tough" and "tuff" are said alike; "tiff" has another vowel, "taffy"
    // another and one more, "stuff" another consonant.
    QTest::newRow("the nearest first") << "tuff" << 1.0 << QStringList{"tough", "tiff", "taffy"};
    // "tiff" is one vowel off, 0.4, and stays under 0.5; "taffy" has another vowel and one more,
    // 0.8, and falls out.
    QTest::newRow("no farther than asked") << "tuff" << 0.5 << QStringList{"tough", "tiff"};
    // Both ways of saying "read" lie within 1.0 of "rEd", at 0.0 and 0.4, so the word would come
    // twice if it were not listed once for its nearest way.
    QTest::newRow("a word said two ways, once") << "red" << 1.0 << QStringList{"read"};
    QTest::newRow("consonants differ") << "tuft" << 1.0 << QStringList{};
    // The lexicon's "a" is one unstressed vowel, 0.2 from nothing and well under the limit, yet an
    // empty input must find no word.
    QTest::newRow("nothing said") << "" << 1.0 << QStringList{};
}

void TestSpokenSounds::lexiconFindsWordsSaidAlike()
{
    QFETCH(QString, typed);
    QFETCH(double, maxApart);
    QFETCH(QStringList, words);
    const PronouncingLexicon lexicon = PronouncingLexicon::parse("(\"a\" dt (((ax) 0)))\n"
                                                                 "(\"read\" vbd (((r eh d) 1)))\n"
                                                                 "(\"read\" nil (((r iy d) 1)))\n"
                                                                 "(\"stuff\" nil (((s t ah f) 1)))\n"
                                                                 "(\"taffy\" nil (((t ae) 1) ((f iy) 0)))\n"
                                                                 "(\"tiff\" nil (((t ih f) 1)))\n"
                                                                 "(\"tough\" nil (((t ah f) 1)))\n");
    const auto anyWord = [](std::string_view) { return true; };
    QStringList found;
    for (const std::string_view word :
         lexicon.wordsSaidLike(soundsOfSpelling(typed.toStdString()), maxApart, 8, anyWord))
        found << QString::fromUtf8(word.data(), qsizetype(word.size()));
    // "stuff" is 0.9 from "tuff", inside the limit of 1.0, and is still not expected: the
    // consonants have to agree, and the distance then sorts out the vowels.
    QCOMPARE(found, words);
    // The limit counts only the words wanted, so that rare words the lexicon
    // holds cannot crowd out the nearest common one.
    const auto notTough = [](std::string_view word) { return word != "tough"; };
    // "tough" is the nearest but unwanted. Were it counted before the filter, the limit of one
    // would be used up and the result empty.
    QCOMPARE(lexicon.wordsSaidLike(soundsOfSpelling("tuff"), 1.0, 1, notTough), std::vector<std::string_view>{"tiff"});
}

namespace {

// Trees in the rules' own form: "a" is said as in "ape" at a word's start,
// "c" is soft before "e", "h" silent after "c", a final "e" silent, and "x"
// is "gz" as the first letter, "z" as the second, "ks" later.
constexpr std::string_view someRules = R"(;; letter to sound rules
(set! cmu_lts_rules '(
(a ((p.name is #) (((ey1 1) ey1)) (((ae1 0.9) (ax0 0.1) ae1))))
(c ((n.name is e) (((s 1) s)) ((n.name is h) (((ch 1) ch)) (((k 1) k)))))
(e ((n.name is #) (((_epsilon_ 1) _epsilon_)) (((eh1 1) eh1))))
(h ((p.name is c) (((_epsilon_ 1) _epsilon_)) (((hh 1) hh))))
(x ((p.p.name is 0) (((g-z 1) g-z)) ((p.p.name is #) (((z 1) z)) (((k-s 1) k-s)))))
))
)";

} // namespace

void TestSpokenSounds::letterToSoundFollowsItsTrees_data()
{
    QTest::addColumn<QString>("lowered");
    QTest::addColumn<QString>("sounds");
    // "a" at the start gives ey1, written 'e'; "c" before "e" gives 's'; the last "e" gives
    // _epsilon_, which is no sound.
    QTest::newRow("the letters either side") << "ace"
                                             << "es";
    // The "a" follows a "c", so its leaf holds ae1 at 0.9 and ax0 at 0.1, and the last item names
    // the one to use, '@'. "b" has no tree and adds nothing.
    QTest::newRow("a letter the rules lack") << "cab"
                                             << "k@";
    // The first "c" sees an "h" and becomes 'C', and the "h" is then silent because it follows a
    // "c". The second "c" sees an "e" and becomes 's'.
    QTest::newRow("a silent letter") << "chace"
                                     << "C@s";
    // For the first letter, the place just before it reads as "#" and the one before that as "0",
    // so "p.p.name is 0" holds. In "ax" the same question meets "#", and in "eax" it meets the
    // letter "e".
    QTest::newRow("past the word's start") << "x"
                                           << "gz";
    QTest::newRow("at the word's start") << "ax"
                                         << "ez";
    QTest::newRow("inside the word") << "eax"
                                     << "E@ks";
    QTest::newRow("other characters left out") << "a-ce"
                                               << "es";
    QTest::newRow("nothing") << ""
                             << "";
}

void TestSpokenSounds::letterToSoundFollowsItsTrees()
{
    QFETCH(QString, lowered);
    QFETCH(QString, sounds);
    const LetterToSound rules = LetterToSound::parse(someRules);
    // Without this the empty row would pass for rules that failed to parse, as both give an empty
    // string.
    QVERIFY(!rules.empty());
    QCOMPARE(QString::fromStdString(rules.soundsOf(lowered.toStdString())), sounds);
}

void TestSpokenSounds::letterToSoundWithoutRulesSaysNothing_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("no rules") << "(set! cmu_lts_rules '())";
    // The tree of "a" is complete well before the middle, so this asks for all or nothing: a text
    // that breaks off must not leave a few letters with rules.
    QTest::newRow("cut short") << QString::fromUtf8(someRules.substr(0, someRules.size() / 2));
    QTest::newRow("a question of no letter") << "(set! cmu_lts_rules '((a ((n.name is) (((ey1 1) ey1)))))";
    QTest::newRow("a letter of two") << "(set! cmu_lts_rules '((ab (((ey1 1) ey1)))))";
    // A reader that calls itself for each bracket would go 2000 calls deep here; the text must be
    // refused as having no rules, not exhaust the stack.
    QTest::newRow("lists nested past any tree") << "(set! cmu_lts_rules '((a " + QString(2000, u'(');
}

void TestSpokenSounds::letterToSoundWithoutRulesSaysNothing()
{
    QFETCH(QString, text);
    const LetterToSound rules = LetterToSound::parse(text.toStdString());
    QVERIFY(rules.empty());
    // Empty rules answer with an empty string instead of falling back on the spelling rules, so
    // the caller can tell that it must use those.
    QCOMPARE(rules.soundsOf("ace"), std::string());
    QVERIFY(LetterToSound::load("/nonexistent/cmu_lts_rules.scm").empty());
}

// Runs the slots under a QCoreApplication, without a display. The .moc include has to follow,
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestSpokenSounds)
#include "TestSpokenSounds.moc"
