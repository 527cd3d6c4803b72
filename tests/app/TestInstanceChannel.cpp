/*
 * Plays both ends of the channel in one process: a listening InstanceChannel is the running copy,
 * and the static askToShow is the second start that hands its tokens over. Around them the tests
 * put a live, dead, linked or foreign socket at the path that socketPath gives for a temporary
 * folder, then check what askToShow returns and what reached the other end. Signals and
 * connections arrive through the event loop, so checks on them wait for it instead of reading a
 * count at once. Cases that need another owner for a file or folder are skipped when the system
 * refuses the change.
 */
#include "app/InstanceChannel.h"

#include <QLocalServer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using lexidot::InstanceChannel;
using lexidot::StartupTokens;

namespace {

QByteArray nativePath(const QString& path)
{
    return QFile::encodeName(path);
}

// A socket file with nobody listening behind it, as a copy that was killed leaves it.
bool leaveDeadSocket(const QString& path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, nativePath(path).constData(), sizeof address.sun_path - 1);
    // bind() creates the socket file and closing the descriptor does not remove it. As listen()
    // was never called, a later connect finds the file but is refused.
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return bound;
}

} // namespace

class TestInstanceChannel : public QObject
{
    Q_OBJECT

private slots:
    void requestReachesTheRunningCopy_data()
    {
        QTest::addColumn<QByteArray>("startupId");
        QTest::addColumn<QByteArray>("activationToken");
        QTest::newRow("started without tokens") << QByteArray() << QByteArray();
        QTest::newRow("by an X11 launcher") << QByteArray("launcher/lexidot/1234-0-host_TIME5678") << QByteArray();
        QTest::newRow("by a Wayland launcher") << QByteArray() << QByteArray("4f3c8a1e-token");
        // Only the token with the tab is lost: the id arrives empty, while "three" and the request
        // itself still get through.
        QTest::newRow("a token with a tab, dropped") << QByteArray("one\ttwo") << QByteArray("three");
    }

    void requestReachesTheRunningCopy()
    {
        QFETCH(QByteArray, startupId);
        QFETCH(QByteArray, activationToken);
        QTemporaryDir folder;
        InstanceChannel running;
        QVERIFY(running.listen(folder.path()));
        QList<StartupTokens> requests;
        connect(&running, &InstanceChannel::showRequested, this,
                [&requests](const StartupTokens& tokens) { requests.append(tokens); });

        QVERIFY(InstanceChannel::askToShow(folder.path(), {startupId, activationToken}));

        // The receiving end lives in this same thread, so the event loop has to spin before the
        // request can be counted.
        QTRY_COMPARE(requests.size(), 1);
        QCOMPARE(requests.first().startupId, startupId.contains('\t') ? QByteArray() : startupId);
        QCOMPARE(requests.first().activationToken, activationToken);
        // Only the user can reach the socket.
        QVERIFY(InstanceChannel::isPrivateSocket(InstanceChannel::socketPath(folder.path()), ::getuid()));
    }

    void socketOfACopyThatDiedIsReplaced()
    {
        QTemporaryDir folder;
        QVERIFY(leaveDeadSocket(InstanceChannel::socketPath(folder.path())));
        // Asked before anyone listens, to show that the file alone does not pass for a running
        // copy. The listen() below then has to succeed although its path is already taken.
        QVERIFY(!InstanceChannel::askToShow(folder.path(), {}, 200));

        InstanceChannel running;
        QVERIFY(running.listen(folder.path()));
        QSignalSpy requests(&running, &InstanceChannel::showRequested);
        QVERIFY(InstanceChannel::askToShow(folder.path(), {}));
        // wait() counts only signals emitted from here on, so the request must be delivered by the
        // event loop and not from inside askToShow().
        QVERIFY(requests.wait());
    }

    // A socket or folder that someone else could have put there, or could
    // reach, is never spoken to: the start ends as it would with no copy running.
    void socketOthersCouldReachIsRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("socket open to everyone") << QStringLiteral("open socket");
        QTest::newRow("link to a socket elsewhere") << QStringLiteral("link");
        QTest::newRow("socket of another user") << QStringLiteral("foreign socket");
        QTest::newRow("folder of another user") << QStringLiteral("foreign folder");
    }

    void socketOthersCouldReachIsRefused()
    {
        QFETCH(QString, kind);
        QTemporaryDir folder;
        QTemporaryDir elsewhere;
        const QString path = InstanceChannel::socketPath(folder.path());
        QLocalServer server;
        // Only the first kind gets a socket open to everyone; the others stay private to the user,
        // so that a single property is wrong in each row.
        server.setSocketOptions(kind == QStringLiteral("open socket") ? QLocalServer::WorldAccessOption
                                                                      : QLocalServer::UserAccessOption);
        // For the link, the server listens in the other folder and the expected path is a mere
        // link to it. A check that followed the link would find a private socket of the user and
        // accept it.
        const QString listening = kind == QStringLiteral("link") ? elsewhere.filePath(QStringLiteral("real")) : path;
        QVERIFY(server.listen(listening));
        if (kind == QStringLiteral("link"))
            QVERIFY(::symlink(nativePath(listening).constData(), nativePath(path).constData()) == 0);
        const uid_t someoneElse = ::getuid() + 1;
        // Done after listen(), which creates the file. lchown() acts on the entry itself, and -1
        // leaves the group as it is.
        if (kind == QStringLiteral("foreign socket") && ::lchown(nativePath(path).constData(), someoneElse, -1) != 0)
            QSKIP("giving a file to another user needs root");
        if (kind == QStringLiteral("foreign folder")
            && ::chown(nativePath(folder.path()).constData(), someoneElse, -1) != 0)
            QSKIP("giving a folder to another user needs root");
        QSignalSpy connections(&server, &QLocalServer::newConnection);

        QVERIFY(!InstanceChannel::askToShow(folder.path(), {QByteArrayLiteral("id"), QByteArrayLiteral("token")}));

        // The server reports a connection only when the event loop runs. Without this pause the
        // count would be zero even if askToShow() had connected and then given up.
        QTest::qWait(100);
        QCOMPARE(connections.size(), 0);
    }

    void noListeningInAFolderOfAnotherUser()
    {
        QTemporaryDir folder;
        if (::chown(nativePath(folder.path()).constData(), ::getuid() + 1, -1) != 0)
            QSKIP("giving a folder to another user needs root");
        InstanceChannel running;
        QVERIFY(!running.listen(folder.path()));
        // Returning false is not enough: no socket file may be left in the folder either.
        QVERIFY(!QFile::exists(InstanceChannel::socketPath(folder.path())));
    }
};

QTEST_GUILESS_MAIN(TestInstanceChannel)
#include "TestInstanceChannel.moc"
