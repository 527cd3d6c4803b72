/*
 * Checks two functions against tables of settings: chooseDictionaryLanguage, which turns the
 * settings into a dictionary name plus the first wanted language that had none, and
 * personalConfigPath, which gives the path of the personal configuration file. Each _data method
 * fills rows that Qt Test hands to the test method of the same name, where QFETCH picks them up by
 * column name. Settings travel as plain strings and installed dictionaries as a list behind a
 * callback, so the machine's own locale and dictionaries play no part. The order of preference is
 * ASPELL_CONF, the personal file, LANGUAGE, LC_ALL, LC_MESSAGES, LANG and at last en_US.
 */
#include "engine/aspell/AspellLanguage.h"
#include "engine/aspell/AspellUserConfig.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

// Which dictionary the user's Aspell configuration and locale choose, with a
// fake list of installed dictionaries and a temporary home for the personal
// configuration file.
class TestAspellLanguage : public QObject
{
    Q_OBJECT

private slots:
    void languageChoice_data();
    void languageChoice();
    void personalConfigPath_data();
    void personalConfigPath();
};

// The streamed values must keep the order of the addColumn calls. The first six are strings, so
// two swapped ones would still match their columns' types and quietly test another setting.
void TestAspellLanguage::languageChoice_data()
{
    QTest::addColumn<QString>("aspellConf");
    QTest::addColumn<QString>("personalConf"); // the text of ~/.aspell.conf; none when empty
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("lcAll");
    QTest::addColumn<QString>("lcMessages");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QString>("expected");
    // The first wanted language without a dictionary, written without encoding or modifier; empty
    // when no wanted language was passed over.
    QTest::addColumn<QString>("missing");

    // Holds de_DE and fr_FR besides en_US, so that when a row with C or POSIX expects en_US, the
    // setting itself must have led there and not the lack of a dictionary.
    const QStringList withGerman{"en_US", "de_DE", "fr_FR"};
    // Lacks German, so a wish for de_DE has to end at the en_US fallback and be reported.
    const QStringList englishOnly{"en_US"};
    // The locale variables alone.
    QTest::newRow("nothing set") << ""
                                 << ""
                                 << ""
                                 << ""
                                 << ""
                                 << "" << withGerman << "en_US"
                                 << "";
    // The list has de_DE and not de_DE.UTF-8, so the encoding must be cut off before the lookup.
    QTest::newRow("LANG only") << ""
                               << ""
                               << ""
                               << ""
                               << ""
                               << "de_DE.UTF-8" << withGerman << "de_DE"
                               << "";
    // Both languages are installed, so the result shows which variable was asked first.
    QTest::newRow("LC_MESSAGES before LANG") << ""
                                             << ""
                                             << ""
                                             << ""
                                             << "fr_FR.UTF-8"
                                             << "de_DE.UTF-8" << withGerman << "fr_FR"
                                             << "";
    // Three variables with three installed languages: taking any but LC_ALL first would give fr_FR
    // or en_US.
    QTest::newRow("LC_ALL before the rest") << ""
                                            << ""
                                            << ""
                                            << "de_DE"
                                            << "fr_FR"
                                            << "en_US" << withGerman << "de_DE"
                                            << "";
    // C is an answer, not a gap: it stands for en_US and ends the search, though LANG names an
    // installed dictionary. Nothing counts as missing.
    QTest::newRow("LC_ALL=C wins over LANG") << ""
                                             << ""
                                             << ""
                                             << "C"
                                             << ""
                                             << "de_DE.UTF-8" << withGerman << "en_US"
                                             << "";
    // The encoding must go before the comparison with C, or C.UTF-8 would be looked up as a
    // language and reported as missing.
    QTest::newRow("C.UTF-8") << ""
                             << ""
                             << ""
                             << ""
                             << ""
                             << "C.UTF-8" << withGerman << "en_US"
                             << "";
    QTest::newRow("POSIX") << ""
                           << ""
                           << ""
                           << ""
                           << ""
                           << "POSIX" << withGerman << "en_US"
                           << "";
    QTest::newRow("encoding and modifier, installed") << ""
                                                      << ""
                                                      << ""
                                                      << ""
                                                      << ""
                                                      << "de_DE.UTF-8@euro" << withGerman << "de_DE"
                                                      << "";
    // The reported name is the bare de_DE, not the full value of the variable.
    QTest::newRow("encoding and modifier, not installed") << ""
                                                          << ""
                                                          << ""
                                                          << ""
                                                          << ""
                                                          << "de_DE.UTF-8@euro" << englishOnly << "en_US"
                                                          << "de_DE";
    // The modifier must be cut even when no encoding stands before it; cutting at the dot alone
    // would leave de_DE@euro.
    QTest::newRow("modifier only") << ""
                                   << ""
                                   << ""
                                   << ""
                                   << ""
                                   << "de_DE@euro" << withGerman << "de_DE"
                                   << "";
    // A bare language code is a valid name and is looked up as it stands, with no territory added.
    QTest::newRow("language without territory") << ""
                                                << ""
                                                << ""
                                                << ""
                                                << ""
                                                << "fr" << QStringList{"fr"} << "fr"
                                                << "";
    // In contrast to C, a language without a dictionary does not end the search: xx_XX is noted as
    // missing, LC_MESSAGES is empty, and LANG gives de_DE.
    QTest::newRow("LC_ALL without a dictionary, LANG with one") << ""
                                                                << ""
                                                                << ""
                                                                << "xx_XX.UTF-8"
                                                                << ""
                                                                << "de_DE.UTF-8" << withGerman << "de_DE"
                                                                << "xx_XX";

    // LANGUAGE before the locale variables, and only its first entry.
    QTest::newRow("LANGUAGE before LC_ALL") << ""
                                            << ""
                                            << "fr_FR:de_DE"
                                            << "de_DE.UTF-8"
                                            << ""
                                            << "" << withGerman << "fr_FR"
                                            << "";
    // After xx fails, the search goes on to LANG and not to de_DE, the second entry, though that
    // one is installed. Hence fr_FR.
    QTest::newRow("LANGUAGE's first entry only") << ""
                                                 << ""
                                                 << "xx:de_DE"
                                                 << ""
                                                 << ""
                                                 << "fr_FR.UTF-8" << withGerman << "fr_FR"
                                                 << "xx";
    // Nothing else is set, so the search runs out and falls back to en_US, still naming the German
    // that was wanted.
    QTest::newRow("LANGUAGE without a dictionary") << ""
                                                   << ""
                                                   << "de_DE"
                                                   << ""
                                                   << ""
                                                   << "" << englishOnly << "en_US"
                                                   << "de_DE";

    // The user's Aspell configuration before everything else.
    QTest::newRow("ASPELL_CONF's lang") << "lang fr_FR"
                                        << ""
                                        << "de_DE"
                                        << "de_DE.UTF-8"
                                        << ""
                                        << "" << withGerman << "fr_FR"
                                        << "";
    // ASPELL_CONF separates its options by semicolons, with any amount of blanks around names and
    // values. LANG names another installed language, so failing to find the option would show as
    // fr_FR.
    QTest::newRow("ASPELL_CONF's lang among other options") << "mode tex;  lang  de_DE ; sug-mode fast"
                                                            << ""
                                                            << ""
                                                            << ""
                                                            << ""
                                                            << "fr_FR" << withGerman << "de_DE"
                                                            << "";
    // A later setting of an option replaces an earlier one, so the search must not stop at the
    // first lang.
    QTest::newRow("ASPELL_CONF's last lang") << "lang fr_FR; lang de_DE"
                                             << ""
                                             << ""
                                             << ""
                                             << ""
                                             << "" << withGerman << "de_DE"
                                             << "";
    // The line is indented and followed by a comment: blanks at both ends and the text from # on
    // must go, or the value would not equal de_DE. Unlike ASPELL_CONF, the file has one option per
    // line.
    QTest::newRow("personal file's lang") << ""
                                          << "# mine\n  lang de_DE  # German\nsug-mode fast\n"
                                          << ""
                                          << ""
                                          << ""
                                          << "fr_FR.UTF-8" << withGerman << "de_DE"
                                          << "";
    // Both sources set lang to an installed language; the file counts only where ASPELL_CONF is
    // silent.
    QTest::newRow("ASPELL_CONF overrides the personal file") << "lang fr_FR"
                                                             << "lang de_DE\n"
                                                             << ""
                                                             << ""
                                                             << ""
                                                             << "" << withGerman << "fr_FR"
                                                             << "";
    // The # stands right before the option name. If the line were taken as a setting, the result
    // would be de_DE.
    QTest::newRow("commented-out lang") << ""
                                        << "#lang de_DE\n"
                                        << ""
                                        << ""
                                        << ""
                                        << "fr_FR" << withGerman << "fr_FR"
                                        << "";
    // An option without a value counts as not set: the search goes on to LANG, and no empty name
    // is reported as missing.
    QTest::newRow("lang without a value") << "lang"
                                          << ""
                                          << ""
                                          << ""
                                          << ""
                                          << "de_DE" << withGerman << "de_DE"
                                          << "";
    // A failed lang from Aspell's configuration leads on to LANGUAGE, whose first entry is
    // installed. The result is usable, yet xx is still reported.
    QTest::newRow("Aspell's lang without a dictionary") << "lang xx"
                                                        << ""
                                                        << "de_DE:fr"
                                                        << ""
                                                        << ""
                                                        << "" << withGerman << "de_DE"
                                                        << "xx";
    // Both xx and yy fail. The report keeps xx, the wish with the highest rank, and a later
    // failure must not overwrite it.
    QTest::newRow("the first missing one is named") << "lang xx"
                                                    << ""
                                                    << "yy"
                                                    << ""
                                                    << ""
                                                    << "" << withGerman << "en_US"
                                                    << "xx";
}

// Builds one environment from the row, asks for the dictionary and compares both parts of the
// answer, since the right language with the wrong report is a failure too.
void TestAspellLanguage::languageChoice()
{
    QFETCH(QString, aspellConf);
    QFETCH(QString, personalConf);
    QFETCH(QString, language);
    QFETCH(QString, lcAll);
    QFETCH(QString, lcMessages);
    QFETCH(QString, lang);
    QFETCH(QStringList, installed);
    QFETCH(QString, expected);
    QFETCH(QString, missing);

    // A new empty folder for each row, so a personal file written for one row cannot influence the
    // next.
    QTemporaryDir home;
    QVERIFY(home.isValid());
    if (!personalConf.isEmpty()) {
        // The file object lives in this block only: leaving it closes the file and flushes the
        // text, which must be on disk before the choice is made below.
        QFile file(home.filePath(".aspell.conf"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(personalConf.toUtf8());
    }
    // Filled by position: ASPELL_CONF, home folder, LANGUAGE, LC_ALL, LC_MESSAGES, LANG. The
    // members are initialised from strings alone, so the compiler would not notice two in the
    // wrong order.
    const lexidot::LanguageEnvironment environment{aspellConf.toStdString(), home.path().toStdString(),
                                                   language.toStdString(),   lcAll.toStdString(),
                                                   lcMessages.toStdString(), lang.toStdString()};
    // Compares whole names exactly, which makes the rows with encodings and modifiers meaningful:
    // a name that was not cut down is never found.
    const auto isInstalled = [&installed](const std::string& name) {
        return installed.contains(QString::fromStdString(name));
    };
    const lexidot::DictionaryChoice choice = lexidot::chooseDictionaryLanguage(environment, isInstalled);
    QCOMPARE(QString::fromStdString(choice.language), expected);
    QCOMPARE(QString::fromStdString(choice.missing), missing);
}

// The path depends on the home folder and on three options in ASPELL_CONF: home-dir, per-conf and
// per-conf-path. No file is created, as only the text of the path is compared.
void TestAspellLanguage::personalConfigPath_data()
{
    QTest::addColumn<QString>("aspellConf");
    QTest::addColumn<QString>("home");
    QTest::addColumn<QString>("expected");
    QTest::newRow("in HOME") << ""
                             << "/home/me"
                             << "/home/me/.aspell.conf";
    // An empty home becomes the current folder. Joining it as it is would give /.aspell.conf, a
    // file in the root folder.
    QTest::newRow("no HOME") << ""
                             << ""
                             << "./.aspell.conf";
    // The option replaces the home folder that was passed in, while the file keeps its usual name.
    QTest::newRow("home-dir") << "home-dir /data/me"
                              << "/home/me"
                              << "/data/me/.aspell.conf";
    // A relative name replaces .aspell.conf and is still looked for in the home folder.
    QTest::newRow("per-conf, relative") << "per-conf mine.conf"
                                        << "/home/me"
                                        << "/home/me/mine.conf";
    // An absolute name is taken as it stands: joining it to home-dir would give
    // /data/etc/mine.conf.
    QTest::newRow("per-conf, absolute") << "per-conf /etc/mine.conf; home-dir /data"
                                        << "/home/me"
                                        << "/etc/mine.conf";
    // This option gives the complete path, so neither home-dir nor the home folder is put before
    // it.
    QTest::newRow("per-conf-path over the rest") << "home-dir /data; per-conf-path /x/y.conf"
                                                 << "/home/me"
                                                 << "/x/y.conf";
}

void TestAspellLanguage::personalConfigPath()
{
    QFETCH(QString, aspellConf);
    QFETCH(QString, home);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(lexidot::personalConfigPath(aspellConf.toStdString(), home.toStdString())),
             expected);
}

// Runs the tests with a QCoreApplication, so no display is needed. The .moc file must be included
// after it because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestAspellLanguage)
#include "TestAspellLanguage.moc"
