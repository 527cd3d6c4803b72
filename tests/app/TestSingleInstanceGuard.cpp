/*
 * Sets up real files, links, pipes and folders and checks which state a SingleInstanceGuard ends
 * in: Owned when it holds the lock, HeldElsewhere when another guard does, Unavailable when there
 * is no lock it can use. Two static helpers are tested beside it: privateFolder() makes or
 * tightens a folder for one user or refuses it, and lockDirectory() picks the lock's folder from
 * the environment. A guard built without a path has to agree with lockDirectory(), both in the
 * folder's fitness and in the reason it gives for passing one over. Cases with a foreign owner are
 * skipped when chown() fails.
 */
#include "app/SingleInstanceGuard.h"
#include "fakes/ScopedEnvironment.h"

#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using lexidot::SingleInstanceGuard;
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
            // Both guards live in one process, so the lock must tell two holders there apart. A
            // record lock of fcntl(), which belongs to the process, would let this second one
            // through.
            SingleInstanceGuard second(path);
            QCOMPARE(second.state(), State::HeldElsewhere);
        }
        // Leaving the block destroyed both guards, the refused one first. The lock has to be free
        // again although the folder is the same.
        SingleInstanceGuard later(path);
        QCOMPARE(later.state(), State::Owned);
    }

    void guardThatCannotBeMadeLetsTheProgramRun_data()
    {
        QTest::addColumn<QString>("directory");
        // An empty path must not end up as a lock in the current folder or at the root.
        QTest::newRow("no directory") << QString();
        QTest::newRow("missing directory") << QStringLiteral("/nonexistent/lexidot");
    }

    void guardThatCannotBeMadeLetsTheProgramRun()
    {
        QFETCH(QString, directory);
        SingleInstanceGuard guard(directory.toStdString());
        // Kept apart from HeldElsewhere, as a missing lock says nothing about another copy
        // running.
        QCOMPARE(guard.state(), State::Unavailable);
    }

    void plantedLinkIsNotFollowed()
    {
        QTemporaryDir dir;
        // This file does not exist, so the link dangles. An open with O_CREAT that followed it
        // would create the target, which the last check would notice.
        const QString target = dir.filePath(QStringLiteral("elsewhere"));
        QVERIFY(::symlink(target.toLocal8Bit().constData(),
                          dir.filePath(QString::fromLatin1(SingleInstanceGuard::name)).toLocal8Bit().constData())
                == 0);
        SingleInstanceGuard guard(dir.path().toStdString());
        QCOMPARE(guard.state(), State::Unavailable);
        QVERIFY(!QFile::exists(target));
    }

    // Something put in the lock file's place by another user, or that is no
    // regular file, is never taken as the lock: the program runs without one.
    // A second name of a file of the user's is refused too, as whoever
    // planted it may hold a lock on the file through its first name.
    void plantedLockIsRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("file of another user, open to all") << QStringLiteral("foreign file");
        QTest::newRow("hard link to a file of the user") << QStringLiteral("hard link");
        QTest::newRow("named pipe") << QStringLiteral("fifo");
        QTest::newRow("folder") << QStringLiteral("folder");
    }

    void plantedLockIsRefused()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const std::string lock = dir.filePath(QString::fromLatin1(SingleInstanceGuard::name)).toStdString();
        if (kind == QStringLiteral("foreign file")) {
            const int fd = ::open(lock.c_str(), O_CREAT | O_WRONLY, 0666);
            QVERIFY(fd >= 0);
            ::close(fd);
            // The umask takes bits away from the mode given to open(): with 022, 0666 becomes
            // 0644. chmod() sets the full mode regardless.
            QVERIFY(::chmod(lock.c_str(), 0666) == 0);
            // The group is left alone by the -1. This comes last, since a user who is not the
            // owner could not change the mode any more.
            if (::chown(lock.c_str(), ::getuid() + 1, static_cast<gid_t>(-1)) != 0)
                QSKIP("giving a file to another user needs root");
        } else if (kind == QStringLiteral("hard link")) {
            // The user's own regular file with mode 0600, so owner, type and mode all look right
            // and only its second name gives it away.
            const std::string usersFile = dir.filePath(QStringLiteral("notes")).toStdString();
            const int fd = ::open(usersFile.c_str(), O_CREAT | O_WRONLY, 0600);
            QVERIFY(fd >= 0);
            ::close(fd);
            QVERIFY(::link(usersFile.c_str(), lock.c_str()) == 0);
        } else if (kind == QStringLiteral("fifo")) {
            // A plain open for reading or for writing alone would wait for the pipe's other end,
            // so a guard that did so would hang this test instead of failing it.
            QVERIFY(::mkfifo(lock.c_str(), 0600) == 0);
        } else {
            QVERIFY(::mkdir(lock.c_str(), 0700) == 0);
        }

        SingleInstanceGuard guard(dir.path().toStdString());
        QCOMPARE(guard.state(), State::Unavailable);
        // The message has to name the full path, so that whoever reads it can find what stands in
        // the way.
        QVERIFY(guard.problem().find(lock) != std::string::npos);
    }

    void privateFolderIsMadeForTheUserAlone()
    {
        QTemporaryDir root;
        const std::string wanted = root.filePath(QStringLiteral("lexidot")).toStdString();
        // On success the result is the path that was asked for; a refusal, as in the tests below,
        // is a result that tests false.
        QCOMPARE(SingleInstanceGuard::privateFolder(wanted, ::getuid()), wanted);
        QCOMPARE(modeOf(wanted), 0700u);
    }

    void looseFolderOfTheUserIsTightened()
    {
        QTemporaryDir root;
        const std::string dir = root.filePath(QStringLiteral("lexidot")).toStdString();
        // mkdir() alone would give 0755 under a umask of 022, so chmod() makes the folder open to
        // all for certain.
        QVERIFY(::mkdir(dir.c_str(), 0777) == 0 && ::chmod(dir.c_str(), 0777) == 0);
        QCOMPARE(SingleInstanceGuard::privateFolder(dir, ::getuid()), dir);
        // A loose mode is repaired, not refused, because the folder already belongs to the user.
        QCOMPARE(modeOf(dir), 0700u);
    }

    void linkInPlaceOfTheFolderIsRefused()
    {
        QTemporaryDir root;
        QTemporaryDir other;
        const QString link = root.filePath(QStringLiteral("lexidot"));
        // The link leads to a private folder of the same user, so only its being a link can be the
        // reason for the refusal.
        QVERIFY(::symlink(other.path().toLocal8Bit().constData(), link.toLocal8Bit().constData()) == 0);
        QVERIFY(!SingleInstanceGuard::privateFolder(link.toStdString(), ::getuid()));
    }

    void folderOfAnotherUserIsRefused()
    {
        QTemporaryDir root;
        const uid_t someoneElse = ::getuid() + 1;
        const std::string dir = root.filePath(QStringLiteral("lexidot")).toStdString();
        QVERIFY(::mkdir(dir.c_str(), 0700) == 0);
        // The folder already has mode 0700, which leaves the owner as the only thing wrong.
        if (::chown(dir.c_str(), someoneElse, static_cast<gid_t>(-1)) != 0)
            QSKIP("giving a folder to another user needs root");
        QVERIFY(!SingleInstanceGuard::privateFolder(dir, ::getuid()));
    }

    // Without a runtime folder the lock lives in the user's cache folder,
    // never in a shared folder such as /tmp where others can plant things.
    void lockDirectoryPrefersTheRuntimeFolderThenTheCache()
    {
        QTemporaryDir runtime;
        QTemporaryDir cache;
        QTemporaryDir home;
        qputenv("TMPDIR", home.path().toLocal8Bit());
        qputenv("HOME", home.path().toLocal8Bit());

        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
        qputenv("XDG_CACHE_HOME", cache.path().toLocal8Bit());
        // With both variables set the runtime folder wins, and it is used as it is, without a
        // subfolder.
        QCOMPARE(QString::fromStdString(SingleInstanceGuard::lockDirectory()), runtime.path());

        qunsetenv("XDG_RUNTIME_DIR");
        // In the cache, which other programs use too, the lock gets a subfolder of its own.
        QCOMPARE(QString::fromStdString(SingleInstanceGuard::lockDirectory()),
                 cache.filePath(QStringLiteral("lexidot")));
        // lockDirectory() makes the folder as well as naming it, and gives it the private mode.
        QCOMPARE(modeOf(cache.filePath(QStringLiteral("lexidot")).toStdString()), 0700u);

        qunsetenv("XDG_CACHE_HOME");
        QCOMPARE(QString::fromStdString(SingleInstanceGuard::lockDirectory()),
                 home.filePath(QStringLiteral(".cache/lexidot")));
    }

    // A runtime folder that others may enter, or that is not the user's own
    // folder, is passed over for the cache folder, and the guard says why.
    void runtimeFolderIsUsedOnlyWhenPrivate_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("used");
        QTest::newRow("folder of the user, mode 0700") << QStringLiteral("folder") << 0700 << true;
        QTest::newRow("open to all, mode 0777") << QStringLiteral("folder") << 0777 << false;
        // The sticky bit only limits who may delete or rename entries. Others could still create a
        // file here, so the folder is refused like the plain 0777 one.
        QTest::newRow("open to all, sticky, mode 1777") << QStringLiteral("folder") << 01777 << false;
        // Write access for others is not needed for a refusal; that the group can read and enter
        // is enough.
        QTest::newRow("readable by the group, mode 0750") << QStringLiteral("folder") << 0750 << false;
        QTest::newRow("folder of another user, mode 0700") << QStringLiteral("foreign folder") << 0700 << false;
        // The mode is not used for a link, hence the 0.
        QTest::newRow("link to a private folder") << QStringLiteral("link") << 0 << false;
        QTest::newRow("a file") << QStringLiteral("file") << 0600 << false;
    }

    void runtimeFolderIsUsedOnlyWhenPrivate()
    {
        QFETCH(QString, kind);
        QFETCH(int, mode);
        QFETCH(bool, used);
        QTemporaryDir root;
        QTemporaryDir cache;
        const std::string runtime = root.filePath(QStringLiteral("runtime")).toStdString();
        if (kind == QStringLiteral("link")) {
            // The target is a private folder of the user, so following the link would wrongly make
            // this one acceptable.
            QVERIFY(::symlink(cache.path().toLocal8Bit().constData(), runtime.c_str()) == 0);
        } else if (kind == QStringLiteral("file")) {
            const int fd = ::open(runtime.c_str(), O_CREAT | O_WRONLY, mode);
            QVERIFY(fd >= 0);
            ::close(fd);
        } else {
            // Made private first and then given the row's exact mode by chmod(), which the umask
            // does not touch.
            QVERIFY(::mkdir(runtime.c_str(), 0700) == 0 && ::chmod(runtime.c_str(), mode) == 0);
            if (kind == QStringLiteral("foreign folder")
                && ::chown(runtime.c_str(), ::getuid() + 1, static_cast<gid_t>(-1)) != 0)
                QSKIP("giving a folder to another user needs root");
        }
        ScopedEnvironment environment;
        environment.set("XDG_RUNTIME_DIR", QByteArray::fromStdString(runtime));
        environment.set("XDG_CACHE_HOME", cache.path().toLocal8Bit());

        std::string problem;
        // Reads the variables at the time of the call, so they have to be set before it.
        const std::string chosen = SingleInstanceGuard::lockDirectory(&problem);
        QCOMPARE(QString::fromStdString(chosen),
                 used ? QString::fromStdString(runtime) : cache.filePath(QStringLiteral("lexidot")));
        // Holds in both directions: the text names the runtime folder when it was passed over, and
        // does not when it was used.
        QCOMPARE(problem.find(runtime) != std::string::npos, !used);

        // Built without a path, the guard chooses the folder itself. A refused runtime folder does
        // not cost it the lock, as it still gets Owned by way of the cache folder.
        SingleInstanceGuard guard;
        QCOMPARE(guard.state(), State::Owned);
        QCOMPARE(guard.runtimeFolderProblem(), problem);
    }

private:
    // Keeps the permission bits with setuid, setgid and sticky and drops the file type: 040700 &
    // 07777 gives 0700. A failed stat() gives 0, which cannot match the 0700 that the callers
    // expect.
    static unsigned modeOf(const std::string& path)
    {
        struct stat info
        {
        };
        return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
    }
};

QTEST_GUILESS_MAIN(TestSingleInstanceGuard)
#include "TestSingleInstanceGuard.moc"
