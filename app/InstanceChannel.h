#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <sys/types.h>

class QLocalServer;
class QLocalSocket;

namespace lexidot {

// What a start was launched with so that the desktop can tell when its
// window is up: the startup notification's id on X11 and the activation
// token on Wayland. Either may be empty.
struct StartupTokens
{
    QByteArray startupId;       // DESKTOP_STARTUP_ID
    QByteArray activationToken; // XDG_ACTIVATION_TOKEN

    /// The tokens of this process, read before Qt starts and takes them.
    static StartupTokens fromEnvironment();
};

// How a later start asks the running copy to show its window: a local
// socket beside the single-instance lock, in the same private folder. Only
// the user can reach it: the folder must be the user's and closed to others,
// and the socket the user's and open to nobody else, or the channel is not
// used at all.
class InstanceChannel : public QObject
{
    Q_OBJECT

public:
    explicit InstanceChannel(QObject* parent = nullptr);

    /// The socket's place in @p directory, the lock's folder.
    static QString socketPath(const QString& directory);

    /// Whether @p path is a socket that only the user @p uid can reach.
    static bool isPrivateSocket(const QString& path, uid_t uid);

    /// In the copy that holds the lock: listens in @p directory. False when
    /// the folder is not private or the socket cannot be made.
    bool listen(const QString& directory);

    /// In a later start: asks the copy listening in @p directory to show its
    /// window, passing @p tokens on, and waits at most @p timeoutMs for the
    /// request to go out. False when no copy could be reached, or the socket
    /// found there is not the user's own.
    static bool askToShow(const QString& directory, const StartupTokens& tokens, int timeoutMs = 1000);

signals:
    /// A later start asked for the window, with the tokens it was started with.
    void showRequested(const lexidot::StartupTokens& tokens);

private:
    void acceptRequests();
    void readRequest(QLocalSocket* socket);

    QLocalServer* m_server = nullptr;
};

} // namespace lexidot
