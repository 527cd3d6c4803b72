// The notes on Debian's real data: meanings and confusable sets of common
// words. Skipped where the data packages are not installed.
#include "engine/notes/PackagedNotes.h"

#include <QFileInfo>
#include <QTest>

using namespace Qt::StringLiterals;

// Qt Test calls initTestCase() before the other slots, and a skip there skips the whole class, so
// the tests may use m_notes without a null check.
class TestPackagedNotes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void meaning_data();
    void meaning();
    void confusedWith_data();
    void confusedWith();
    void otherLanguagesHaveNoNotes();

private:
    // Shared by the tests, and empty until initTestCase() has found the data files.
    std::unique_ptr<lexidot::PackagedNotes> m_notes;
};

void TestPackagedNotes::initTestCase()
{
    // One file speaks for each source: WordNet, GCIDE, the CMU pronunciations and SCOWL. The first
    // one missing ends the run and is named in the message.
    for (const char* file : {"/usr/share/wordnet/index.noun", "/usr/share/dictd/gcide.index",
                             "/usr/share/festival/dicts/cmu/cmudict-0.4.out", "/usr/share/dict/scowl/english-words.10"})
        if (!QFileInfo::exists(QString::fromLatin1(file)))
            QSKIP(qPrintable(u"no %1: the data packages are not installed"_s.arg(QString::fromLatin1(file))));
    m_notes = std::make_unique<lexidot::PackagedNotes>();
    // The confusable sets are waited for here, so that confusedWith() does not ask while they are
    // still being made.
    m_notes->waitForSets();
}

void TestPackagedNotes::meaning_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("partOfSpeech");
    // A word the definition must hold; empty when there must be no meaning.
    QTest::addColumn<QString>("inDefinition");

    QTest::newRow("noun") << u"suggestion"_s << u"noun"_s << u"idea"_s;
    // WordNet has "affect" as a noun too; the verb must win.
    QTest::newRow("verb, most often used as one") << u"affect"_s << u"verb"_s << u"effect"_s;
    // Both the capital and the irregular plural must be undone to reach "goose".
    QTest::newRow("inflected noun") << u"Geese"_s << u"noun"_s << u"birds"_s;
    QTest::newRow("irregular past") << u"ran"_s << u"verb"_s << u"move"_s;
    QTest::newRow("function word WordNet lacks") << u"their"_s << u"pronoun"_s << u"they"_s;
    QTest::newRow("function word WordNet has only in a rare sense") << u"it"_s << u"pronoun"_s << u"third person"_s;
    QTest::newRow("preposition") << u"to"_s << u"preposition"_s << u"direction"_s;
    QTest::newRow("contraction") << u"they're"_s << u"contraction"_s << u"they are"_s;
    // U+2019 must count as the plain apostrophe, or the word would not be known as "it's".
    QTest::newRow("contraction, typographic apostrophe") << u"it\u2019s"_s << u"contraction"_s << u"it is"_s;
    // "Canis" belongs to the meaning of "dog", so finding it shows that the ending was dropped for
    // the lookup.
    QTest::newRow("possessive means its noun") << u"dog's"_s << u"noun"_s << u"Canis"_s;
    QTest::newRow("no entry") << u"xqzvvk"_s << QString() << QString();
    QTest::newRow("a sentence") << u"the cat sat on the mat"_s << QString() << QString();
    QTest::newRow("empty") << QString() << QString() << QString();
    // What a user may paste: none of it has a meaning, and none of it may stop the lookup.
    QTest::newRow("marks only") << u"'\\[]{}'s"_s << QString() << QString();
    QTest::newRow("an ending alone") << u"n't"_s << QString() << QString();
    // The _s literal keeps its full length, so the string holds seven characters and does not end
    // at the nul.
    QTest::newRow("nul inside") << u"the\0cat"_s << QString() << QString();
    QTest::newRow("emoji") << u"\U0001F600"_s << QString() << QString();
    QTest::newRow("a long run") << QString(40000, u'a') << QString() << QString();
}

void TestPackagedNotes::meaning()
{
    QFETCH(QString, word);
    QFETCH(QString, partOfSpeech);
    QFETCH(QString, inDefinition);
    const std::optional<lexidot::WordMeaning> meaning = m_notes->meaning(word);
    // An empty inDefinition turns the test round: a meaning is then the failure, and partOfSpeech
    // is not looked at.
    if (inDefinition.isEmpty()) {
        QVERIFY2(!meaning, qPrintable(meaning ? meaning->definition : QString()));
        return;
    }
    // Leaves the test when there is no meaning, before the lines below read it.
    QVERIFY(meaning);
    QCOMPARE(meaning->partOfSpeech, partOfSpeech);
    // The match is case-sensitive and may be any part of the text, so "Canis" needs its capital.
    QVERIFY2(meaning->definition.contains(inDefinition), qPrintable(meaning->definition));
}

void TestPackagedNotes::confusedWith_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QStringList>("among");

    QTest::newRow("homophones and a contraction") << u"their"_s << QStringList{u"there"_s, u"they're"_s};
    QTest::newRow("from the contraction") << u"they're"_s << QStringList{u"their"_s, u"there"_s};
    QTest::newRow("unstressed vowels") << u"affect"_s << QStringList{u"effect"_s};
    QTest::newRow("voiced and voiceless") << u"lose"_s << QStringList{u"loose"_s};
    QTest::newRow("three of one sound") << u"to"_s << QStringList{u"too"_s, u"two"_s};
    QTest::newRow("possessive and contraction") << u"its"_s << QStringList{u"it's"_s};
    QTest::newRow("same sound, other letters") << u"principal"_s << QStringList{u"principle"_s};
    QTest::newRow("in no set") << u"suggestion"_s << QStringList();
}

void TestPackagedNotes::confusedWith()
{
    QFETCH(QString, word);
    QFETCH(QStringList, among);
    const QStringList others = m_notes->confusedWith(word);
    // An empty list means that nothing may be found. Otherwise the listed words must be there and
    // others may be too, so a row does not break when the data holds more words of that sound.
    if (among.isEmpty())
        QCOMPARE(others, QStringList());
    for (const QString& other : among)
        QVERIFY2(others.contains(other), qPrintable(others.join(u", "_s)));
    QVERIFY(!others.contains(word));
}

void TestPackagedNotes::otherLanguagesHaveNoNotes()
{
    // The empty language must give no notes either; it does not fall back to English.
    for (const char* language : {"de_DE", "fr", "es_ES", "eo", ""})
        QVERIFY2(!lexidot::notesForLanguage(language), language);
    // "en" without a country must do as well.
    for (const char* language : {"en_US", "en_GB", "en"})
        QVERIFY2(lexidot::notesForLanguage(language), language);
}

QTEST_GUILESS_MAIN(TestPackagedNotes)
#include "TestPackagedNotes.moc"
