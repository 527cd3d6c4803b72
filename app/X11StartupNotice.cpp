/*
 * Announces a finished startup by broadcasting a text message through the root window over Qt's
 * own X11 connection. The text is built and quoted first, then cut into fixed-size client messages
 * whose type marks the first piece, so they must go out in order.
 */
#include "app/X11StartupNotice.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace lexidot {

namespace {

// A startup notification message travels in client messages of this many bytes.
constexpr qsizetype PieceSize = 20;

xcb_atom_t atomNamed(xcb_connection_t* connection, const char* name)
{
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, false, static_cast<uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    // No reply means the request failed; the atom is then NONE, and free accepts the null pointer.
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

} // namespace

QByteArray startupRemoveMessage(const QByteArray& startupId)
{
    QByteArray quoted;
    for (char c : startupId) {
        if (c == ' ' || c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return "remove: ID=" + quoted;
}

// The message, its final zero byte included, goes to the root window in
// pieces: the first as _NET_STARTUP_INFO_BEGIN, the others as _NET_STARTUP_INFO.
void completeX11Startup(const QByteArray& startupId)
{
    // Null without an application object or on another platform, such as Wayland.
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11)
        return;
    xcb_connection_t* connection = x11->connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const xcb_atom_t first = atomNamed(connection, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t next = atomNamed(connection, "_NET_STARTUP_INFO");
    QByteArray message = startupRemoveMessage(startupId);
    // The zero byte tells the receiver where the message ends, so it is counted in the size that
    // the loop sends.
    message.append('\0');

    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 8;
    event.window = root;
    // An id of 30 plain characters makes 11 + 30 + 1 = 42 bytes, sent as pieces of 20, 20 and 2.
    for (qsizetype sent = 0; sent < message.size(); sent += PieceSize) {
        event.type = sent == 0 ? first : next;
        // Clearing keeps the tail of the previous piece out of a short last one.
        std::memset(event.data.data8, 0, sizeof event.data.data8);
        std::memcpy(event.data.data8, message.constData() + sent, std::min(PieceSize, message.size() - sent));
        xcb_send_event(connection, false, root, XCB_EVENT_MASK_PROPERTY_CHANGE, reinterpret_cast<const char*>(&event));
    }
    // xcb only queues the events; without the flush they could stay in its buffer.
    xcb_flush(connection);
}

} // namespace lexidot
