/*
 * Checks that files which cannot be read to an end in reasonable time or memory are refused, first
 * in RegularFile alone and then through AspellEngine. The data rows name a kind of file, and the
 * test creates it in a temporary folder before the call. RegularFile must report the right fault,
 * with read and check agreeing. The engine must turn such a fault into an EngineConnectError that
 * names the file. A broken guard would show as a hanging or growing test rather than as a failed
 * comparison.
 */
#include "engine/aspell/AspellEngine.h"
#include "engine/aspell/AspellUserConfig.h"
#include "engine/text/RegularFile.h"
#include "fakes/ScopedEnvironment.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using lexidot::RegularFile;

// Lets the enum stand in a data column and be fetched again.
Q_DECLARE_METATYPE(RegularFile::Fault)

// Files that are no files to read must be refused before anyone reads them:
// a FIFO blocks its reader for ever, /dev/zero fills its memory.
class TestUnusableAspellFiles : public QObject
{
    Q_OBJECT

private slots:
    void readsOnlyRegularFilesUpToTheirSize_data();
    void readsOnlyRegularFilesUpToTheirSize();
    void engineNamesTheUnusableFile_data();
    void engineNamesTheUnusableFile();
};

namespace {

// Returns whether the FIFO was made. Nobody ever opens it for writing, so a plain blocking open
// for reading would wait without end.
bool makeFifo(const QString& path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

// Comparing the count as well catches a short write, which would otherwise leave a fixture of the
// wrong size.
bool writeFile(const QString& path, const QByteArray& text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

} // namespace

void TestUnusableAspellFiles::readsOnlyRegularFilesUpToTheirSize_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<RegularFile::Fault>("fault");
    QTest::addColumn<QByteArray>("text");

    // 11 bytes, below the limit of 16 that the test passes.
    QTest::newRow("regular file") << "regular" << RegularFile::Fault::None << QByteArray("lang de_DE\n");
    // The limit is inclusive: 16 bytes are still read, and the 17 of the next row are refused with
    // no text at all, not cut to 16.
    QTest::newRow("at the limit") << "limit" << RegularFile::Fault::None << QByteArray(16, 'x');
    QTest::newRow("over the limit") << "over" << RegularFile::Fault::TooLarge << QByteArray();
    QTest::newRow("FIFO") << "fifo" << RegularFile::Fault::NotRegular << QByteArray();
    // The link is followed and its target judged; a link is not refused for being one.
    QTest::newRow("link to /dev/zero") << "zero" << RegularFile::Fault::NotRegular << QByteArray();
    QTest::newRow("folder") << "folder" << RegularFile::Fault::NotRegular << QByteArray();
    QTest::newRow("missing") << "missing" << RegularFile::Fault::Missing << QByteArray();
}

// Creates the kind of file that the row names. For "missing" no branch applies, so the path stays
// free.
void TestUnusableAspellFiles::readsOnlyRegularFilesUpToTheirSize()
{
    QFETCH(QString, kind);
    QFETCH(RegularFile::Fault, fault);
    QFETCH(QByteArray, text);
    const QTemporaryDir dir;
    const QString path = dir.filePath("file");
    if (kind == "regular")
        QVERIFY(writeFile(path, text));
    else if (kind == "limit")
        QVERIFY(writeFile(path, QByteArray(16, 'x')));
    else if (kind == "over")
        QVERIFY(writeFile(path, QByteArray(17, 'x')));
    else if (kind == "fifo")
        QVERIFY(makeFifo(path));
    else if (kind == "zero")
        QVERIFY(QFile::link("/dev/zero", path));
    else if (kind == "folder")
        QVERIFY(QDir().mkpath(path));

    const RegularFile file = RegularFile::read(QFile::encodeName(path).toStdString(), 16);
    QCOMPARE(file.fault, fault);
    QCOMPARE(QByteArray::fromStdString(file.text), text);
    // check must reach the same verdict as read, so a caller may ask first without reading the
    // text.
    QCOMPARE(RegularFile::check(QFile::encodeName(path).toStdString(), 16), fault);
}

void TestUnusableAspellFiles::engineNamesTheUnusableFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("aspellConf"); // HOME is the test's folder
    QTest::addColumn<QString>("named");         // in the box; empty: the engine loads

    QTest::newRow("configuration file is a FIFO") << "conf-fifo" << QByteArray() << ".aspell.conf";
    QTest::newRow("configuration file links to /dev/zero") << "conf-zero" << QByteArray() << ".aspell.conf";
    // No file is made for this row and the next: the option itself leads Aspell to the device, so
    // paths taken from ASPELL_CONF need the same check as the usual ones.
    QTest::newRow("per-conf-path /dev/zero") << "" << QByteArray("per-conf-path /dev/zero") << "/dev/zero";
    QTest::newRow("personal /dev/zero") << "" << QByteArray("personal /dev/zero") << "/dev/zero";
    QTest::newRow("personal word list is a FIFO") << "pws-fifo" << QByteArray() << ".aspell.en.pws";
    QTest::newRow("personal word list of 300 MB") << "pws-huge" << QByteArray() << ".aspell.en.pws";
    // The counterpart to the refusals: ordinary files must still let the engine load.
    QTest::newRow("usable files") << "usable" << QByteArray() << QString();
}

void TestUnusableAspellFiles::engineNamesTheUnusableFile()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, aspellConf);
    QFETCH(QString, named);
    const QTemporaryDir home;
    if (kind == "conf-fifo")
        QVERIFY(makeFifo(home.filePath(".aspell.conf")));
    else if (kind == "conf-zero")
        QVERIFY(QFile::link("/dev/zero", home.filePath(".aspell.conf")));
    else if (kind == "pws-fifo")
        QVERIFY(makeFifo(home.filePath(".aspell.en.pws")));
    else if (kind == "pws-huge") {
        QFile huge(home.filePath(".aspell.en.pws"));
        QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(qint64(300) << 20)); // sparse: no disk used
    } else if (kind == "usable") {
        QVERIFY(writeFile(home.filePath(".aspell.conf"), "lang en_US\n"));
        // The header gives the language and the number of words, here one.
        QVERIFY(writeFile(home.filePath(".aspell.en.pws"), "personal_ws-1.1 en 1\nLexidot\n"));
    }
    ScopedEnvironment environment;
    // The engine is built without a home folder below, so it is HOME that leads to the files made
    // above.
    environment.set("HOME", QFile::encodeName(home.path()));
    // Set for each row, even when empty, so options from the developer's session cannot point
    // elsewhere.
    environment.set("ASPELL_CONF", aspellConf);

    QString failure;
    try {
        lexidot::AspellEngine engine("en_US");
    } catch (const lexidot::EngineConnectError& error) {
        failure = QString::fromStdString(error.what());
    }
    // For usable files the message must be empty; the return keeps the checks for a refusal from
    // running.
    if (named.isEmpty()) {
        QCOMPARE(failure, QString());
        return;
    }
    // This beginning belongs to files refused before reading, unlike the message for a list that
    // was read and found faulty.
    QVERIFY2(failure.startsWith("Cannot read "), qPrintable(failure));
    QVERIFY2(failure.contains(named), qPrintable(failure));
}

QTEST_GUILESS_MAIN(TestUnusableAspellFiles)
#include "TestUnusableAspellFiles.moc"
