/*
 * Checks the wording of the dictionary note on its own, then the connected engine: each row sets a
 * locale through the environment, the factory connects an engine, and two callbacks record the
 * note and the language code for comparison. The environment has to be in place before the factory
 * is called.
 */
#include "app/DictionaryNote.h"
#include "app/EngineFactory.h"
#include "fakes/ScopedEnvironment.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// The platform's engine as the program connects it, with the line that it
// gives the About/Help window; against the installed dictionaries, with an
// empty Aspell home.
class TestEngineFactory : public QObject
{
    Q_OBJECT

private slots:
    void dictionaryNote_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("missing");
        QTest::addColumn<QString>("note");
        // An empty missing language means the wanted dictionary was found, so the note ends after
        // its name.
        QTest::newRow("the one wanted") << u"de_DE"_s << QString() << u"Dictionary: de_DE"_s;
        QTest::newRow("fallback") << u"en_US"_s << u"de_DE"_s << u"Dictionary: en_US (none installed for de_DE)"_s;
    }
    void dictionaryNote()
    {
        QFETCH(QString, language);
        QFETCH(QString, missing);
        QFETCH(QString, note);
        QCOMPARE(lexidot::dictionaryNote(language.toStdString(), missing.toStdString()), note);
    }

    void connectsTheLocalesDictionaryAndNotesIt_data()
    {
        QTest::addColumn<QByteArray>("lang");
        QTest::addColumn<QString>("correct");
        QTest::addColumn<QString>("note");
        QTest::newRow("installed") << "de_DE.UTF-8"_ba << u"Haus"_s << u"Dictionary: de_DE"_s;
        // With no dictionary for xx_XX the engine must fall back to en_US, whose American spelling
        // "color" it then has to accept.
        QTest::newRow("not installed") << "xx_XX.UTF-8"_ba << u"color"_s
                                       << u"Dictionary: en_US (none installed for xx_XX)"_s;
    }
    void connectsTheLocalesDictionaryAndNotesIt()
    {
        QFETCH(QByteArray, lang);
        QFETCH(QString, correct);
        QFETCH(QString, note);
        QTemporaryDir home;
        ScopedEnvironment environment;
        environment.set("ASPELL_CONF", "home-dir " + home.path().toUtf8());
        // These take precedence over LANG in the usual locale lookup, so a value from the
        // developer's shell could otherwise choose the dictionary.
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            environment.set(name, {});
        environment.set("LANG", lang);
        QStringList notes;
        QStringList languages;

        const auto engine = lexidot::platformEngineFactory([&notes](const QString& line) { notes << line; },
                                                           [&languages](const QString& code) { languages << code; })();

        QVERIFY(engine);
        QVERIFY(engine->isCorrect(correct.toStdU16String()));
        // Comparing with a one-entry list also fails when the note is missing or sent twice.
        QCOMPARE(notes, QStringList{note});
        // The language in use, as the note names it first.
        QCOMPARE(languages, QStringList{note.section(u' ', 1, 1)});
    }

    // Leaves out both callbacks, which must not keep the engine from connecting.
    void connectsWithoutAnyoneToTell() { QVERIFY(lexidot::platformEngineFactory()()); }
};

QTEST_GUILESS_MAIN(TestEngineFactory)
#include "TestEngineFactory.moc"
