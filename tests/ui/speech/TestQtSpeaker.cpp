#include "ui/speech/QtSpeaker.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Qt reads its speech plugins once a process, from the library paths of that
// time: each run of this test sets them to a folder of its own, named by
// LEXIDOT_SPEECH_PLUGINS: "none" holds no plugin, "speechd" only
// speech-dispatcher's, which finds no speech-dispatcher to talk to.
class TestQtSpeaker : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_plugins.isValid());
        QVERIFY(QDir(m_plugins.path()).mkdir(u"texttospeech"_s));
        if (m_fixture == "speechd") {
            const QString plugin =
                QLibraryInfo::path(QLibraryInfo::PluginsPath) + u"/texttospeech/libqtexttospeech_speechd.so"_s;
            if (!QFile::exists(plugin))
                QSKIP("speech-dispatcher's plugin is not installed (qt6-speech-speechd-plugin)");
            QVERIFY(QFile::link(plugin, m_plugins.path() + u"/texttospeech/libqtexttospeech_speechd.so"_s));
            // A socket that no speech-dispatcher serves, and that it refuses to be started for.
            qputenv("SPEECHD_ADDRESS", "unix_socket:" + QFile::encodeName(m_plugins.path()) + "/none.sock");
        }
        QCoreApplication::setLibraryPaths({m_plugins.path()});
    }

    void dictionaryLocale_data()
    {
        QTest::addColumn<QString>("dictionary");
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("language and country") << u"en_GB"_s << QLocale(QLocale::English, QLocale::UnitedKingdom);
        QTest::newRow("with a variety") << u"de_DE-neu"_s << QLocale(QLocale::German, QLocale::Germany);
        QTest::newRow("language alone") << u"fr"_s << QLocale(QLocale::French);
        QTest::newRow("language and variety") << u"en-variant_1"_s << QLocale(QLocale::English);
    }

    void dictionaryLocale()
    {
        QFETCH(QString, dictionary);
        QFETCH(QLocale, locale);
        QCOMPARE(lexidot::dictionaryLocale(dictionary), locale);
    }

    // Speaking is never tried with no engine: the items are greyed once a menu opens.
    void withNoEngineSaysWhyBeforeSpeaking()
    {
        if (m_fixture != "none")
            QSKIP("for the run without plugins");
        lexidot::QtSpeaker speaker;
        QSignalSpy changed(&speaker, &lexidot::Speaker::availabilityChanged);
        QCOMPARE(speaker.unavailableReason(), QString());

        speaker.probe();

        QCOMPARE(speaker.unavailableReason(), u"No Speech Engine Installed"_s);
        QCOMPARE(changed.size(), 1);
        speaker.say(u"cat"_s);
        QCOMPARE(changed.size(), 1);
    }

    // The engine is found to fail only when it is first asked to speak.
    void anEngineThatFailsSaysWhy()
    {
        if (m_fixture != "speechd")
            QSKIP("for the run with speech-dispatcher's plugin");
        lexidot::QtSpeaker speaker;
        QSignalSpy changed(&speaker, &lexidot::Speaker::availabilityChanged);
        speaker.setLanguage(u"en_US"_s);
        speaker.probe();
        QCOMPARE(speaker.unavailableReason(), QString());

        speaker.say(u"cat"_s);

        QCOMPARE(changed.size(), 1);
        QVERIFY2(speaker.unavailableReason().startsWith(u"Speech Engine Not Working: "_s),
                 qPrintable(speaker.unavailableReason()));
        speaker.say(u"dog"_s);
        QCOMPARE(changed.size(), 1);
    }

private:
    const QByteArray m_fixture = qgetenv("LEXIDOT_SPEECH_PLUGINS");
    QTemporaryDir m_plugins;
};

QTEST_GUILESS_MAIN(TestQtSpeaker)
#include "TestQtSpeaker.moc"
