/*
 * Carries a one-line request from a later start to the running copy over a local socket. The
 * listener checks the folder, clears a leftover socket, listens, and then checks the socket it
 * made; the asking side checks both before connecting. Incoming bytes stay in each connection's
 * buffer until a whole line is there, and a well-formed line becomes a showRequested signal. Both
 * ends filter the tokens, so neither relies on the other.
 */
#include "app/InstanceChannel.h"

#include "app/SingleInstanceGuard.h"

#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>

#include <algorithm>

#include <sys/stat.h>
#include <unistd.h>

namespace lexidot {

namespace {

// A request is one line: "show", the startup id and the activation token, split by tabs.
constexpr char RequestWord[] = "show";
constexpr char FieldSeparator = '\t';
constexpr qint64 LongestRequest = 4096;

// A token with a separator or a control character in it is no token a launcher makes.
QByteArray plainToken(const QByteArray& token)
{
    // The cast keeps bytes above 127 from counting as negative where char is signed. Tab (9), line
    // feed (10) and space (32) all fail, so a token cannot split the request.
    const bool plain =
        std::all_of(token.begin(), token.end(), [](char c) { return static_cast<unsigned char>(c) > 32; });
    // A token that fails is replaced by an empty one, so the request to show the window still goes
    // through without it.
    return plain && token.size() < LongestRequest / 2 ? token : QByteArray();
}

bool isPrivateFolder(const QString& directory)
{
    const std::string path = QFile::encodeName(directory).toStdString();
    // privateFolder also creates a missing folder and tightens the mode of the user's own, so this
    // test can change the disk.
    return !directory.isEmpty() && SingleInstanceGuard::privateFolder(path, ::getuid()).has_value();
}

} // namespace

StartupTokens StartupTokens::fromEnvironment()
{
    return {plainToken(qgetenv("DESKTOP_STARTUP_ID")), plainToken(qgetenv("XDG_ACTIVATION_TOKEN"))};
}

InstanceChannel::InstanceChannel(QObject* parent) : QObject(parent) {}

QString InstanceChannel::socketPath(const QString& directory)
{
    return directory + u'/' + QLatin1String(SingleInstanceGuard::name) + QLatin1String(".socket");
}

bool InstanceChannel::isPrivateSocket(const QString& path, uid_t uid)
{
    struct stat info
    {
    };
    // lstat looks at the path itself, so a link to a socket is refused. The mask 077 covers group
    // and others: 0700 passes, while 0755 leaves 055 and fails.
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISSOCK(info.st_mode) && info.st_uid == uid
           && (info.st_mode & 077) == 0;
}

bool InstanceChannel::listen(const QString& directory)
{
    if (!isPrivateFolder(directory))
        return false;
    const QString path = socketPath(directory);
    // Only the holder of the lock listens, so a socket left in its place is a dead copy's.
    QLocalServer::removeServer(path);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // The socket file exists only after listen, so its owner and mode are checked here; on failure
    // m_server goes back to null.
    if (!m_server->listen(path) || !isPrivateSocket(path, ::getuid())) {
        delete m_server;
        m_server = nullptr;
        return false;
    }
    connect(m_server, &QLocalServer::newConnection, this, &InstanceChannel::acceptRequests);
    return true;
}

void InstanceChannel::acceptRequests()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readRequest(socket); });
        // The request may have arrived before readyRead was connected, and no further signal would
        // announce it, so it is read once directly.
        readRequest(socket);
    }
}

void InstanceChannel::readRequest(QLocalSocket* socket)
{
    // A partial line waits for the next readyRead; a sender that passes 4096 bytes without a line
    // end is cut off.
    if (!socket->canReadLine()) {
        if (socket->bytesAvailable() > LongestRequest)
            socket->abort();
        return;
    }
    QByteArray line = socket->readLine(LongestRequest);
    line.chop(1); // its end of line
    socket->disconnectFromServer();
    const QList<QByteArray> fields = line.split(FieldSeparator);
    // Splitting keeps empty fields, so "show" followed by two tabs still gives three fields and a
    // request with two empty tokens.
    if (fields.size() == 3 && fields.at(0) == RequestWord)
        emit showRequested({plainToken(fields.at(1)), plainToken(fields.at(2))});
}

bool InstanceChannel::askToShow(const QString& directory, const StartupTokens& tokens, int timeoutMs)
{
    const QString path = socketPath(directory);
    if (!isPrivateFolder(directory) || !isPrivateSocket(path, ::getuid()))
        return false;
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    QByteArray request(RequestWord);
    for (const QByteArray& token : {tokens.startupId, tokens.activationToken})
        request += FieldSeparator + plainToken(token);
    socket.write(request + '\n');
    // True means that the bytes were written, not that the running copy has acted on them.
    const bool sent = socket.waitForBytesWritten(timeoutMs);
    socket.disconnectFromServer();
    return sent;
}

} // namespace lexidot
