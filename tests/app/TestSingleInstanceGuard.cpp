#include "app/SingleInstanceGuard.h"

#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using State = SingleInstanceGuard::State;

class TestSingleInstanceGuard : public QObject
{
    Q_OBJECT

private slots:
    void secondGuardIsRefusedUntilTheFirstIsGone()
    {
        QTemporaryDir dir;
        const std::string path = dir.path().toStdString();
        {
            SingleInstanceGuard first(path);
            QCOMPARE(first.state(), State::Owned);
            SingleInstanceGuard second(path);
            QCOMPARE(second.state(), State::HeldElsewhere);
        }
        SingleInstanceGuard later(path);
        QCOMPARE(later.state(), State::Owned);
    }

    void guardThatCannotBeMadeLetsTheProgramRun_data()
    {
        QTest::addColumn<QString>("directory");
        QTest::newRow("no directory") << QString();
        QTest::newRow("missing directory") << QStringLiteral("/nonexistent/lexidot");
    }

    void guardThatCannotBeMadeLetsTheProgramRun()
    {
        QFETCH(QString, directory);
        SingleInstanceGuard guard(directory.toStdString());
        QCOMPARE(guard.state(), State::Unavailable);
    }

    void plantedLinkIsNotFollowed()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("elsewhere"));
        QVERIFY(::symlink(target.toLocal8Bit().constData(),
                          dir.filePath(QString::fromLatin1(SingleInstanceGuard::name)).toLocal8Bit().constData())
                == 0);
        SingleInstanceGuard guard(dir.path().toStdString());
        QCOMPARE(guard.state(), State::Unavailable);
        QVERIFY(!QFile::exists(target));
    }

    void privateFolderIsMadeForTheUserAlone()
    {
        QTemporaryDir root;
        const auto dir = SingleInstanceGuard::privateTempDirectory(root.path().toStdString(), ::getuid());
        QVERIFY(dir.has_value());
        QCOMPARE(QString::fromStdString(*dir), root.filePath(QStringLiteral("lexidot-%1").arg(::getuid())));
        QCOMPARE(modeOf(*dir), 0700u);
    }

    void looseFolderOfTheUserIsTightened()
    {
        QTemporaryDir root;
        const std::string dir = root.filePath(QStringLiteral("lexidot-%1").arg(::getuid())).toStdString();
        QVERIFY(::mkdir(dir.c_str(), 0777) == 0 && ::chmod(dir.c_str(), 0777) == 0);
        QCOMPARE(SingleInstanceGuard::privateTempDirectory(root.path().toStdString(), ::getuid()), dir);
        QCOMPARE(modeOf(dir), 0700u);
    }

    void linkInPlaceOfTheFolderIsRefused()
    {
        QTemporaryDir root;
        QTemporaryDir other;
        const QString link = root.filePath(QStringLiteral("lexidot-%1").arg(::getuid()));
        QVERIFY(::symlink(other.path().toLocal8Bit().constData(), link.toLocal8Bit().constData()) == 0);
        QVERIFY(!SingleInstanceGuard::privateTempDirectory(root.path().toStdString(), ::getuid()));
    }

    void folderOfAnotherUserIsRefused()
    {
        QTemporaryDir root;
        const uid_t someoneElse = ::getuid() + 1;
        const std::string dir = root.filePath(QStringLiteral("lexidot-%1").arg(::getuid())).toStdString();
        QVERIFY(::mkdir(dir.c_str(), 0700) == 0);
        if (::chown(dir.c_str(), someoneElse, static_cast<gid_t>(-1)) != 0)
            QSKIP("giving a folder to another user needs root");
        QVERIFY(!SingleInstanceGuard::privateTempDirectory(root.path().toStdString(), ::getuid()));
    }

    void lockDirectoryPrefersTheRuntimeFolder()
    {
        QTemporaryDir runtime;
        QTemporaryDir tmp;
        qputenv("TMPDIR", tmp.path().toLocal8Bit());

        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
        QCOMPARE(QString::fromStdString(SingleInstanceGuard::lockDirectory()), runtime.path());

        qunsetenv("XDG_RUNTIME_DIR");
        QCOMPARE(QString::fromStdString(SingleInstanceGuard::lockDirectory()),
                 tmp.filePath(QStringLiteral("lexidot-%1").arg(::getuid())));
    }

private:
    static unsigned modeOf(const std::string& path)
    {
        struct stat info {};
        return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
    }
};

QTEST_GUILESS_MAIN(TestSingleInstanceGuard)
#include "TestSingleInstanceGuard.moc"
