/*
 * Checks how a dictionary that throws, crashes or hangs on loading or use is told apart, and which
 * message the user gets for it. The first test drives DictionaryProbe::run with small artificial
 * steps. The others go through AspellEngine or connectAspellEngine with real Aspell files in
 * temporary folders and compare the text of the EngineConnectError. They need the environment set
 * before the engine is built, because ASPELL_CONF and the locale decide which files are used.
 */
#include "engine/aspell/AspellEngine.h"
#include "engine/aspell/DictionaryProbe.h"
#include "fakes/ScopedEnvironment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <stdexcept>
#include <thread>

using lexidot::DictionaryProbe;
using namespace std::chrono_literals;

// Test data travels in QVariants; the macro makes the type known to Qt's metatype system so that
// addColumn and QFETCH can carry it.
Q_DECLARE_METATYPE(DictionaryProbe::Outcome)
Q_DECLARE_METATYPE(std::function<void()>)

class TestDictionaryProbe : public QObject
{
    Q_OBJECT

private slots:
    void outcome_data();
    void outcome();
    void damagedDictionaryGivesTheConnectFailure();
    void personalWordListFaultNamesTheFile_data();
    void personalWordListFaultNamesTheFile();
    void faultyPersonalWordListIsNamedNotPassedOver();
};

namespace {

using Step = std::function<void()>;

// The four steps stand for a dictionary's possible behaviour; a row combines one for loading and
// one for using.
const Step returns = [] {};
const Step throws = [] { throw std::runtime_error("no"); };
// SIGBUS ends a process by default, so run has to keep it away from the test's own process.
const Step crashes = [] { std::raise(SIGBUS); };
// An hour is far beyond the limits given to run, so such a row can only finish because the probe
// gives up.
const Step hangs = [] { std::this_thread::sleep_for(1h); };

// A copy of the installed English dictionary, with en-common.rws cut short
// as a full disk or a broken download leaves it.
bool copyDictionaryTruncated(const QString& into)
{
    // Returns false both when the dictionary is not there and when copying fails; the caller skips
    // the test in either case.
    const QDir installed(QStringLiteral("/usr/lib/aspell"));
    const QStringList files = installed.entryList({QStringLiteral("en*")}, QDir::Files);
    if (!files.contains(QStringLiteral("en-common.rws")))
        return false;
    for (const QString& name : files)
        if (!QFile::copy(installed.filePath(name), into + u'/' + name))
            return false;
    // The other en* files stay whole, so the dictionary is still found and its fault shows only
    // when this file is loaded.
    return QFile::resize(into + QStringLiteral("/en-common.rws"), 100000);
}

// Returns the message of the failed connect, or an empty string when the engine loads. Other
// exceptions are not caught and so fail the test.
QString connectFailure(const std::string& homeDir)
{
    try {
        lexidot::AspellEngine engine("en_US", homeDir);
    } catch (const lexidot::EngineConnectError& error) {
        return QString::fromStdString(error.what());
    }
    return {};
}

} // namespace

// Each kind of failure appears once in load and once in use, with the same outcome. A crash and a
// hang both count as Damaged; an exception is kept apart as Throws.
void TestDictionaryProbe::outcome_data()
{
    QTest::addColumn<Step>("load");
    QTest::addColumn<Step>("use");
    QTest::addColumn<DictionaryProbe::Outcome>("outcome");

    QTest::newRow("works") << returns << returns << DictionaryProbe::Outcome::Works;
    QTest::newRow("load throws") << throws << returns << DictionaryProbe::Outcome::Throws;
    QTest::newRow("use throws") << returns << throws << DictionaryProbe::Outcome::Throws;
    QTest::newRow("load crashes") << crashes << returns << DictionaryProbe::Outcome::Damaged;
    QTest::newRow("use crashes") << returns << crashes << DictionaryProbe::Outcome::Damaged;
    QTest::newRow("load hangs") << hangs << returns << DictionaryProbe::Outcome::Damaged;
    QTest::newRow("use hangs") << returns << hangs << DictionaryProbe::Outcome::Damaged;
}

void TestDictionaryProbe::outcome()
{
    QFETCH(Step, load);
    QFETCH(Step, use);
    QFETCH(DictionaryProbe::Outcome, outcome);
    QCOMPARE(DictionaryProbe::run(load, use, 300ms, 300ms), outcome);
}

void TestDictionaryProbe::damagedDictionaryGivesTheConnectFailure()
{
    QTemporaryDir dictionaries;
    if (!copyDictionaryTruncated(dictionaries.path()))
        QSKIP("the English dictionary is not installed in /usr/lib/aspell");
    ScopedEnvironment environment;
    // Points Aspell at the shortened copy instead of the installed dictionary. encodeName gives
    // the path in the bytes that the file system uses.
    environment.set("ASPELL_CONF", "dict-dir " + QFile::encodeName(dictionaries.path()));
    // Empty, so no personal word list can cause a failure of its own.
    const QTemporaryDir home;
    // Loading it here would end this process with SIGBUS.
    QCOMPARE(connectFailure(home.path().toStdString()),
             QStringLiteral("The spelling dictionary for en_US is damaged: reinstall its package"));
}

void TestDictionaryProbe::personalWordListFaultNamesTheFile_data()
{
    QTest::addColumn<QByteArray>("wordList");
    QTest::addColumn<QString>("fault");

    QTest::newRow("not a word list") << QByteArray("garbage\nmore\n") << QStringLiteral("is not in the proper format");
    // The length is given because the text contains zero bytes: 1 + 3 + 3 + 3 = 10. The literal is
    // split after \x7f because the E that follows is a hex digit and would be read as part of the
    // escape.
    QTest::newRow("binary") << QByteArray("\x7f"
                                          "ELF\x02\x01\x01\0\0\0",
                                          10)
                            << QStringLiteral("is not in the proper format");
    // A well-formed list whose header says de, stored under the name of the English list: the
    // language is at fault here, not the format.
    QTest::newRow("another language") << QByteArray("personal_ws-1.1 de 1\nHallo\n")
                                      << QStringLiteral("Expected language \"en\" but got \"de\"");
}

// Aspell says which file is wrong and how; a missing dictionary it is not.
void TestDictionaryProbe::personalWordListFaultNamesTheFile()
{
    QFETCH(QByteArray, wordList);
    QFETCH(QString, fault);
    const QTemporaryDir home;
    // Aspell names the personal list after the language without its territory: en, though the
    // engine is asked for en_US.
    QFile list(home.filePath(QStringLiteral(".aspell.en.pws")));
    QVERIFY(list.open(QIODevice::WriteOnly));
    list.write(wordList);
    // Flushes the list to disk before the engine reads it.
    list.close();
    ScopedEnvironment environment;
    environment.set("ASPELL_CONF", {});

    const QString failure = connectFailure(home.path().toStdString());
    QVERIFY2(failure.startsWith(QStringLiteral("Cannot use the spelling dictionary for en_US: ")), qPrintable(failure));
    QVERIFY2(failure.contains(fault), qPrintable(failure));
    // The rows about the format must also give the path of the list; the row about the language is
    // checked by its two language codes alone.
    if (!fault.startsWith(u"Expected"))
        QVERIFY2(failure.contains(list.fileName()), qPrintable(failure));
}

// The choice of the dictionary tries each wanted language without the
// user's personal word list, which the connect reads once after it: a list
// of a million words takes seconds to read. So a list that Aspell cannot
// read is named by the connect, and does not make its language look missing.
void TestDictionaryProbe::faultyPersonalWordListIsNamedNotPassedOver()
{
    QTemporaryDir home;
    QFile wordList(home.filePath(QStringLiteral(".aspell.de.pws")));
    QVERIFY(wordList.open(QIODevice::WriteOnly));
    wordList.write("not a word list\n");
    wordList.close();
    ScopedEnvironment environment;
    environment.set("ASPELL_CONF", "home-dir " + QFile::encodeName(home.path()));
    // LANGUAGE comes before LC_ALL in the choice, so a value from the developer's session would
    // otherwise win over German.
    environment.set("LANGUAGE", {});
    environment.set("LC_ALL", "de_DE.UTF-8");

    // Takes no fake list, so a German dictionary must be installed for de_DE to be chosen.
    const lexidot::DictionaryChoice choice = lexidot::chooseUserDictionary();
    QCOMPARE(QString::fromStdString(choice.language), QStringLiteral("de_DE"));
    QVERIFY(choice.missing.empty());
    try {
        lexidot::connectAspellEngine();
        // Reached only when the connect succeeds, which would mean that the faulty list went
        // unnoticed.
        QFAIL("connecting with a faulty personal word list did not throw");
    } catch (const lexidot::EngineConnectError& error) {
        const QString message = QString::fromUtf8(error.what());
        QVERIFY2(message.startsWith(QStringLiteral("Cannot use the spelling dictionary for de_DE: "))
                     && message.contains(wordList.fileName()),
                 qPrintable(message));
    }
}

QTEST_GUILESS_MAIN(TestDictionaryProbe)
#include "TestDictionaryProbe.moc"
