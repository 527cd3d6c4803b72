// The readers of the notes' data on small fixtures whose shape matters: the
// sorted lines' search at the files' edges, WordNet's index and data lines,
// dictzip's chunks, GCIDE's entry layouts and the confusable sets' rules.
#include "engine/notes/CommonWords.h"
#include "engine/notes/ConfusableSets.h"
#include "engine/notes/DictZip.h"
#include "engine/notes/Gcide.h"
#include "engine/text/SortedFile.h"
#include "engine/notes/WordNet.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <zlib.h>

using namespace Qt::StringLiterals;

namespace {

// A failed check in here returns from this helper only. The failure is recorded, but the calling
// test runs on with whatever was written.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Low byte first, as gzip headers want it: 1000 is 0x03e8 and becomes e8 03. Values above 65535
// lose their upper bits.
QByteArray littleEndian16(int value)
{
    return QByteArray(1, char(value & 0xff)) + QByteArray(1, char((value >> 8) & 0xff));
}

// A dictzip file of @p text in chunks of @p chunkLength, each deflated on its own.
QByteArray dictZip(const QByteArray& text, int chunkLength)
{
    QByteArray chunks, sizes;
    int count = 0;
    // The last chunk may be shorter: 1006 bytes in chunks of 100 give eleven, the last with 6
    // bytes.
    for (int at = 0; at < text.size(); at += chunkLength, ++count) {
        const QByteArray part = text.mid(at, chunkLength);
        // compressBound covers the compressed data; the extra 64 bytes leave room for the marker
        // that the flush adds, so one call to deflate is enough.
        QByteArray out(compressBound(uLong(part.size())) + 64, '\0');
        z_stream stream = {};
        // Negative window bits give raw deflate data without zlib's own header and checksum, as
        // the gzip container requires.
        deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(part.data()));
        stream.avail_in = uInt(part.size());
        stream.next_out = reinterpret_cast<Bytef*>(out.data());
        stream.avail_out = uInt(out.size());
        // A full flush ends on a byte boundary and leaves no reference to earlier data, so a
        // reader can start at any chunk. Z_FINISH would mark the data as ended after the first
        // one.
        deflate(&stream, Z_FULL_FLUSH);
        // avail_out is what deflate left unused, so the difference is the length of the chunk.
        out.resize(int(out.size() - stream.avail_out));
        deflateEnd(&stream);
        chunks += out;
        // A reader adds up these sizes to find where a chunk starts, so they must be in the order
        // of the chunks.
        sizes += littleEndian16(int(out.size()));
    }
    // Version, chunk length, number of chunks, then one size for each chunk. With eleven chunks
    // that is 6 + 22 = 28 bytes.
    const QByteArray field = littleEndian16(1) + littleEndian16(chunkLength) + littleEndian16(count) + sizes;
    // A gzip extra field is made of subfields, each with a two-letter mark and its length. The 28
    // bytes above become 32 here, and that sum goes into the header.
    const QByteArray extra = "RA" + littleEndian16(int(field.size())) + field;
    // The lengths 10 and 13 are given because both literals contain zero bytes. The 13 includes
    // the zero that ends the file name; without it the reader would take the first chunk for part
    // of the name.
    return QByteArray("\x1f\x8b\x08\x0c\0\0\0\0\x02\x03", 10) + littleEndian16(int(extra.size())) + extra
           + QByteArray("fixture.dict\0", 13) + chunks;
}

} // namespace

// The tests that need files write them into a temporary folder of their own, so they do not depend
// on the order in which they run.
class TestNoteSources : public QObject
{
    Q_OBJECT

private slots:
    void sortedLines_data();
    void sortedLines();
    void wordNetFixture();
    void dictZipReadsAcrossChunks();
    void dictZipRefusesOtherFiles();
    void gcideEntry_data();
    void gcideEntry();
    void confusableRules_data();
    void confusableRules();
    void contractionsSoundAsTheirParts();
};

void TestNoteSources::sortedLines_data()
{
    QTest::addColumn<QString>("text");
    // KeyOrder as an int, a type that Qt Test carries without any declaration.
    QTest::addColumn<int>("order");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("found");

    // The licence lines begin with blanks, which sort before letters, so the text is in byte order
    // from its first line on and a binary search may land anywhere in it.
    const QString wordNetIndex = u"  1 licence line\n  2 more licence\nable a 1\nact n 1\nact v 2\nzone n 3\n"_s;
    const int bytes = int(lexidot::KeyOrder::Bytes);
    QTest::newRow("first entry") << wordNetIndex << bytes << u"able"_s << QStringList{u"able a 1"_s};
    // The end of the file has to end the line as well.
    QTest::newRow("last entry, no line break") << u"able a\nzone n"_s << bytes << u"zone"_s << QStringList{u"zone n"_s};
    QTest::newRow("several lines of a key")
        << wordNetIndex << bytes << u"act"_s << QStringList{u"act n 1"_s, u"act v 2"_s};
    // The key must be compared up to the separator: "ac" matches the start of "act n 1" but is no
    // entry.
    QTest::newRow("a prefix of a key is not the key") << wordNetIndex << bytes << u"ac"_s << QStringList();
    // Sorts after the licence lines and before "able", so the search ends between the two.
    QTest::newRow("before all") << wordNetIndex << bytes << u"aa"_s << QStringList();
    QTest::newRow("after all") << wordNetIndex << bytes << u"zzz"_s << QStringList();
    // An empty file still counts as open; it just has no lines.
    QTest::newRow("empty text") << QString() << bytes << u"act"_s << QStringList();
    // The file is read in pieces of a few hundred bytes; lines longer than one cross them.
    const QString longLines = u"able a "_s + QString(3000, u'1') + u"\nact n "_s + QString(1500, u'2') + u"\nzone n "_s
                              + QString(2000, u'3') + u"\n"_s;
    QTest::newRow("long lines, first") << longLines << bytes << u"able"_s
                                       << QStringList{longLines.section(u'\n', 0, 0)};
    // A line of 1506 characters between two longer ones: the search has to find its start and its
    // end over several pieces.
    QTest::newRow("long lines, middle") << longLines << bytes << u"act"_s
                                        << QStringList{longLines.section(u'\n', 1, 1)};
    QTest::newRow("long lines, last") << longLines << bytes << u"zone"_s << QStringList{longLines.section(u'\n', 2, 2)};
    // Lies between "act" and "zone", so the search must come to an end inside long lines without a
    // match.
    QTest::newRow("long lines, missing") << longLines << bytes << u"bat"_s << QStringList();

    // Sorted as a dictionary is, with case and marks ignored: its, its, ivory. In byte order
    // "Ivory" would come before "it's", and a search by bytes could go the wrong way.
    const QString dictdIndex = u"00-database-info\tA\tB\nIts\tC\tD\nit's\tE\tF\nIvory\tG\tH\n"_s;
    const int dictionary = int(lexidot::KeyOrder::Dictionary);
    QTest::newRow("dictd order folds case and skips marks")
        << dictdIndex << dictionary << u"ITS"_s << QStringList{u"Its\tC\tD"_s, u"it's\tE\tF"_s};
    QTest::newRow("dictd order, missing") << dictdIndex << dictionary << u"itch"_s << QStringList();
}

// Writes the row's text to a file and compares the lines found, which come back whole, without
// line break and in the file's order.
void TestNoteSources::sortedLines()
{
    QFETCH(QString, text);
    QFETCH(int, order);
    QFETCH(QString, key);
    QFETCH(QStringList, found);
    QTemporaryDir folder;
    const QString path = folder.filePath(u"index"_s);
    writeFile(path, text.toUtf8());
    // WordNet's index ends a key with a blank, dictd's with a tab.
    const char separator = order == int(lexidot::KeyOrder::Bytes) ? ' ' : '\t';
    const lexidot::SortedFile file(path.toStdString(), separator, lexidot::KeyOrder(order));
    QVERIFY(file.isOpen());
    QStringList lines;
    for (const std::string& line : file.linesWithKey(key.toStdString()))
        lines << QString::fromStdString(line);
    QCOMPARE(lines, found);
}

// Two parts of speech, an inflection by rule and one by the exception list;
// the data lines' offsets are their byte positions, as WordNet's are.
void TestNoteSources::wordNetFixture()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // Builds a data file and records where each line starts. The licence line takes 12 bytes, so
    // the first offset is 00000012; the goose line has 64 bytes, so the second noun is at
    // 00000076.
    auto dataFile = [](const QList<QByteArray>& glosses, QList<QByteArray>* offsets) {
        QByteArray data = "  1 licence\n";
        for (const QByteArray& gloss : glosses) {
            // Taken before the line is added, when the size of the data is still the position
            // where the line will start. The same eight digits open the line itself.
            offsets->append(QByteArray::number(data.size()).rightJustified(8, '0'));
            // The letter n stands in the verb's data too, yet "verb" is expected below, so the
            // part of speech cannot come from here.
            data += offsets->last() + " 05 n 01 word 0 000 | " + gloss + "\n";
        }
        return data;
    };
    QList<QByteArray> nounOffsets, verbOffsets;
    // The data files come first because writing them fills the offsets that the index lines need.
    writeFile(folder.filePath(u"data.noun"_s),
              dataFile({"a domestic bird; \"the goose flew\"", "a move"}, &nounOffsets));
    writeFile(folder.filePath(u"data.verb"_s), dataFile({"go quickly on foot; run"}, &verbOffsets));
    // After the word and its part of speech come the number of senses, the number of pointer
    // symbols, the symbols, the sense count again, the tagged count and the offsets. Goose has one
    // symbol and run none, so the later fields shift and cannot be read at fixed places.
    writeFile(folder.filePath(u"index.noun"_s),
              "  1 licence\ngoose n 1 1 @ 1 3 " + nounOffsets[0] + "  \nrun n 1 0 1 1 " + nounOffsets[1] + "  \n");
    writeFile(folder.filePath(u"index.verb"_s), "  1 licence\nrun v 1 2 @ ~ 1 9 " + verbOffsets[0] + "  \n");
    // The inflected form comes first, then its base.
    writeFile(folder.filePath(u"noun.exc"_s), "geese goose\n");
    writeFile(folder.filePath(u"verb.exc"_s), "ran run\n");

    const lexidot::WordNet wordNet(folder.path().toStdString());
    // Holds with files for nouns and verbs alone.
    QVERIFY(wordNet.isOpen());
    // The definition ends at the semicolon; the quoted example after it is dropped.
    QCOMPARE(wordNet.firstSense("goose"), (lexidot::Sense{"noun", "a domestic bird"}));
    QCOMPARE(wordNet.firstSense("geese"), (lexidot::Sense{"noun", "a domestic bird"}));
    // The verb's senses are tagged more often than the noun's.
    QCOMPARE(wordNet.firstSense("run"), (lexidot::Sense{"verb", "go quickly on foot"}));
    QCOMPARE(wordNet.firstSense("ran"), (lexidot::Sense{"verb", "go quickly on foot"}));
    // Not in the exception lists, so the ending s is taken off by rule. Both parts of speech have
    // "run", and again the verb wins.
    QCOMPARE(wordNet.firstSense("runs"), (lexidot::Sense{"verb", "go quickly on foot"}));
    // The sum over the parts of speech: 1 for the noun and 9 for the verb.
    QCOMPARE(wordNet.taggedCount("run"), 10);
    // The rule applies even where an irregular plural exists.
    QCOMPARE(wordNet.firstSense("gooses"), (lexidot::Sense{"noun", "a domestic bird"}));
    QVERIFY(!wordNet.firstSense("swan"));
    QVERIFY(!wordNet.firstSense(""));
    // A missing folder gives an object that can still be asked and finds nothing.
    QVERIFY(!lexidot::WordNet(folder.filePath(u"missing"_s).toStdString()).firstSense("goose"));
}

void TestNoteSources::dictZipReadsAcrossChunks()
{
    QTemporaryDir folder;
    QByteArray text;
    for (int line = 0; text.size() < 1000; ++line)
        text += "line " + QByteArray::number(line) + "\n";
    const QString path = folder.filePath(u"fixture.dict.dz"_s);
    writeFile(path, dictZip(text, 100));
    const lexidot::DictZip file(path.toStdString());
    QVERIFY(file.isOpen());
    // In chunks of 100, the reads stay inside the first chunk, cross from it into the second, span
    // chunks 1 to 4 (bytes 150 to 449) and end exactly at a boundary, at byte 1000. A refused read
    // becomes empty here and fails the comparison.
    for (const auto& [offset, length] : {std::pair(0, 10), std::pair(95, 10), std::pair(150, 300), std::pair(990, 10)})
        QCOMPARE(QByteArray::fromStdString(file.read(std::size_t(offset), std::size_t(length)).value_or("")),
                 text.mid(offset, length));
    // Starts inside the 1006 bytes and runs past them: the read is refused as a whole, not
    // answered with the 11 bytes that are there.
    QVERIFY(!file.read(995, 100));
    QVERIFY(!file.read(100000, 1));
}

void TestNoteSources::dictZipRefusesOtherFiles()
{
    QTemporaryDir folder;
    QByteArray plainGzip(64, '\0');
    // The start of a gzip file whose flags are zero, so it has no extra field and no table of
    // chunks to read by.
    plainGzip.replace(0, 4, "\x1f\x8b\x08\x00");
    for (const QByteArray& bytes : {QByteArray("not compressed at all"), plainGzip, QByteArray()}) {
        const QString path = folder.filePath(u"bad.dz"_s);
        writeFile(path, bytes);
        const lexidot::DictZip file(path.toStdString());
        QVERIFY(!file.isOpen());
        // Reading after a failed open must give no value.
        QVERIFY(!file.read(0, 4));
    }
    // On Linux a folder can be opened for reading and fails only at the read itself, so a
    // successful open is not enough.
    QVERIFY(!lexidot::DictZip(QDir::rootPath().toStdString()).isOpen());
}

void TestNoteSources::gcideEntry_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("partOfSpeech");
    // Empty when the entry gives no sense.
    QTest::addColumn<QString>("definition");

    // The etymology runs over a line break and has brackets inside its brackets, so its end must
    // be found by nesting. The definition stops at the semicolon, loses its capital, and of the
    // two parts of speech the first counts.
    QTest::newRow("etymology on the header's line")
        << u"Their \\Their\\, pron. & a. [OE. thair, fr. Icel.\n   [thorn]eirra.]\n   The possessive case of the personal pronoun they; as, their\n   houses.\n   [1913 Webster]\n"_s
        << u"their"_s << u"pronoun"_s << u"the possessive case of the personal pronoun they"_s;
    // The brackets here belong to the pronunciation; taking them for an etymology would lose the
    // part of speech after them. The definition ends at the first full stop, before the reference.
    QTest::newRow("pronunciation with brackets, no etymology")
        << u"Its \\Its\\ ([i^]ts), poss. pron.\n   Possessive form of the pronoun it. See {It}.\n   [1913 Webster]\n"_s
        << u"its"_s << u"possessive pronoun"_s << u"possessive form of the pronoun it"_s;
    // The comma inside the parentheses does not start the part of speech, and the full stop after
    // the number 1 does not end the definition.
    QTest::newRow("etymology on the next line, numbered senses")
        << u"To \\To\\ (?, emphatic), prep.\n   [AS. t[=o]; akin to OS.\n   t[=o].]\n   1. The preposition to indicates approach. See {Too}.\n   [1913 Webster]\n"_s
        << u"to"_s << u"preposition"_s << u"the preposition to indicates approach"_s;
    // The sense is still given, with an empty part of speech.
    QTest::newRow("no part of speech")
        << u"Can't \\Can't\\\n   A colloquial contraction for can not.\n   [1913 Webster]\n"_s << u"can't"_s
        << QString() << u"a colloquial contraction for can not"_s;
    // The label goes together with its full stop, which would otherwise end the definition.
    QTest::newRow("subject label")
        << u"Foot \\Foot\\, n. [AS. f[=o]t.]\n   1. (Anat.) The terminal part of the leg.\n"_s << u"foot"_s << u"noun"_s
        << u"the terminal part of the leg"_s;
    // The one sense is marked [Obs.], so the entry gives nothing.
    QTest::newRow("obsolete")
        << u"The \\The\\ ([th][=e]), v. i.\n   To thrive. [Obs.] --Chaucer.\n   [1913 Webster]\n"_s << u"the"_s
        << u"verb"_s << QString();
    // The first sense is passed over and the second taken. The source mark before sense 1 must not
    // be read as a definition, and the comma in the second sense does not end it.
    QTest::newRow("obsolete first sense, source mark after the etymology")
        << u"Which \\Which\\, pron. [OE. which,\n   cf. {Such}.]\n   [1913 Webster]\n   1. Of what sort. [Obs.]\n      [1913 Webster]\n\n            And which they weren. --Chaucer.\n      [1913 Webster]\n\n   2. A interrogative pronoun, used both substantively; as, which man?\n      [1913 Webster]\n"_s
        << u"which"_s << u"pronoun"_s << u"a interrogative pronoun, used both substantively"_s;
    QTest::newRow("only a pointer") << u"Dost \\Dost\\, v.\n   See {Do}.\n"_s << u"dost"_s << u"verb"_s << QString();
    // Their is mentioned inside the entry, but the headword is She, and the headword must match
    // the word asked for.
    QTest::newRow("another word's entry") << u"She \\She\\, pron. [sing. nom. {She}; pl. {Their}.]\n   A woman.\n"_s
                                          << u"their"_s << u"pronoun"_s << QString();
    // The bracket is never closed; the search for its end has to stop with the text.
    QTest::newRow("cut off") << u"Run \\Run\\, v. i. [OE. rinnen"_s << u"run"_s << u"verb"_s << QString();
}

// The words are asked for in lower case while the headwords have capitals, so the match must
// ignore case.
void TestNoteSources::gcideEntry()
{
    QFETCH(QString, entry);
    QFETCH(QString, word);
    QFETCH(QString, partOfSpeech);
    QFETCH(QString, definition);
    const std::optional<lexidot::Sense> sense = lexidot::Gcide::senseOfEntry(entry.toStdString(), word.toStdString());
    if (definition.isEmpty()) {
        QVERIFY2(!sense, sense ? sense->definition.c_str() : "");
        // For rows without a sense the part of speech is not compared.
        return;
    }
    // Must come before the comparisons, as it leaves the test when there is no value to look into.
    QVERIFY(sense);
    QCOMPARE(QString::fromStdString(sense->partOfSpeech), partOfSpeech);
    QCOMPARE(QString::fromStdString(sense->definition), definition);
}

void TestNoteSources::confusableRules_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("confused");

    // Pronunciations as the lexicon writes them, stress after each vowel.
    QTest::newRow("one pronunciation") << u"their:dh eh1 r"_s << u"there:dh eh1 r"_s << true;
    // The sounds are the same once the digits are left out, so stress alone does not keep two
    // words apart.
    QTest::newRow("one pronunciation, other stress") << u"record:r eh1 k er0 d"_s << u"reckord:r eh0 k er1 d"_s << true;
    // The words differ in one sound, z against s, and in one letter.
    QTest::newRow("voiced twin") << u"lose:l uw1 z"_s << u"loose:l uw1 s"_s << true;
    // Both vowels carry the digit 0; the stressed rest is the same.
    QTest::newRow("unstressed vowels") << u"affect:ax0 f eh1 k t"_s << u"effect:ih0 f eh1 k t"_s << true;
    // The vowels are stressed and differ, yet eh and ey count as close because r follows.
    QTest::newRow("vowels before r") << u"there:dh eh1 r"_s << u"theyre:dh ey1 r"_s << true;
    // The same kind of difference without an r after it is not close.
    QTest::newRow("stressed vowels") << u"bed:b eh1 d"_s << u"bad:b ae1 d"_s << false;
    // An r alone is not enough: ao and eh stay apart before it.
    QTest::newRow("vowels before r that stay apart") << u"core:k ao1 r"_s << u"care:k eh1 r"_s << false;
    // Also a voiceless and a voiced sound, like s and z above, but stops are treated as distinct.
    QTest::newRow("stops are not close") << u"bet:b eh1 t"_s << u"bed:b eh1 d"_s << false;
    // The same sounds as lose and loose, so here the spelling decides: o to u, one u more and s to
    // z make three changes.
    QTest::newRow("close sounds, letters three apart") << u"lose:l uw1 z"_s << u"luuze:l uw1 s"_s << false;
    // Both vowels differ and the k is gone, which is more than one close sound can explain.
    QTest::newRow("two sounds apart") << u"affect:ax0 f eh1 k t"_s << u"effort:eh1 f er0 t"_s << false;
}

void TestNoteSources::confusableRules()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, confused);
    std::unordered_map<std::string, std::vector<lexidot::Phonemes>> pronounced;
    // An entry is the word, a colon and its phonemes separated by blanks: "bed:b eh1 d" gives the
    // word bed with three phonemes.
    for (const QString& entry : {a, b}) {
        lexidot::Phonemes phonemes;
        for (const QString& phoneme : entry.section(u':', 1).split(u' '))
            phonemes.push_back(phoneme.toStdString());
        pronounced[entry.section(u':', 0, 0).toStdString()].push_back(phonemes);
    }
    const lexidot::ConfusableSets sets = lexidot::ConfusableSets::build(pronounced);
    const std::string first = a.section(u':', 0, 0).toStdString(), second = b.section(u':', 0, 0).toStdString();
    // With two words in the sets, the list is either just the other word or empty, and the
    // relation must hold in both directions.
    QCOMPARE(sets.othersOf(first) == std::vector<std::string>{second}, confused);
    QCOMPARE(sets.othersOf(second) == std::vector<std::string>{first}, confused);
}

// The lexicon has no apostrophes; scowl's common words have contractions, and
// possessives, which are left out.
void TestNoteSources::contractionsSoundAsTheirParts()
{
    QTemporaryDir folder;
    // Holds two words with apostrophes: it's, which the callback below keeps, and dog's, which it
    // does not.
    writeFile(folder.filePath(u"english-words.10"_s), "their\nthere\nthey\nits\nit\ndog\ndogs\ndog's\nit's\n");
    writeFile(folder.filePath(u"english-contractions.10"_s), "they're\ndon't\n");
    // Level 50 is above the limit of 35 set below, so theirs must not appear although the lexicon
    // has it.
    writeFile(folder.filePath(u"english-words.50"_s), "theirs\n");
    // Has no entry for they're or it's, so they're must be put together from they and a final r,
    // and it's from it and a final s.
    writeFile(folder.filePath(u"lexicon.out"_s), "MNCL\n"
                                                 "(\"dog\" nil (((d ao g) 1)))\n"
                                                 "(\"dogs\" nil (((d ao g z) 1)))\n"
                                                 "(\"dont\" v (((d ow n t) 1)))\n"
                                                 "(\"it\" nil (((ih t) 1)))\n"
                                                 "(\"its\" nil (((ih t s) 1)))\n"
                                                 "(\"their\" nil (((dh eh r) 1)))\n"
                                                 "(\"theirs\" nil (((dh eh r z) 1)))\n"
                                                 "(\"there\" nil (((dh eh r) 1)))\n"
                                                 "(\"they\" nil (((dh ey) 1)))\n");
    lexidot::ConfusableData data;
    data.scowlFolder = folder.path().toStdString();
    data.lexiconPath = folder.filePath(u"lexicon.out"_s).toStdString();
    data.maxLevel = 35;
    const lexidot::ConfusableSets sets =
        lexidot::loadConfusableSets(data, [](std::string_view word) { return word == "it's"; });
    // There sounds the same as their. They're becomes dh ey r, which is close to dh eh r because
    // the vowels stand before r.
    QCOMPARE(sets.othersOf("their"), (std::vector<std::string>{"there", "they're"}));
    QCOMPARE(sets.othersOf("it's"), (std::vector<std::string>{"its"}));
    // If dog's had been kept, it would sound like dogs and be listed here.
    QVERIFY(sets.othersOf("dogs").empty());
    // The lexicon's "dont" sounds alike but is not among the common words, so it is not offered.
    QVERIFY(sets.othersOf("don't").empty());
    // Beyond the common words' level.
    QVERIFY(sets.othersOf("theirs").empty());
    // The groups are their with there, and its with it's.
    QCOMPARE(sets.homophoneGroups(), std::size_t(2));
    // They're is close to their and to there, which makes two pairs.
    QCOMPARE(sets.nearPairs(), std::size_t(2));

    // The word lists stay in place, so the empty result comes from the missing lexicon alone; it
    // is not an error that throws.
    data.lexiconPath = folder.filePath(u"missing.out"_s).toStdString();
    QCOMPARE(lexidot::loadConfusableSets(data, [](std::string_view) { return false; }).words(), std::size_t(0));
}

QTEST_GUILESS_MAIN(TestNoteSources)
#include "TestNoteSources.moc"
