/*
 * Gets Qt a current server time by a round trip: refresh() touches a property on the window, the
 * server answers with a notification, and the event filter, installed for the object's lifetime,
 * sets the flag that refresh() waits for.
 */
#include "SoakServerTime.h"

#include <QGuiApplication>
#include <QTest>
#include <QWindow>

#include <cstdlib>

namespace lexidot::soak {

ServerTimeForQt::ServerTimeForQt(QWindow* window)
    : m_connection(qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection()),
      m_window(static_cast<xcb_window_t>(window->winId()))
{
    const char name[] = "LEXIDOT_SOAK_TIME";
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(m_connection, xcb_intern_atom(m_connection, 0, sizeof name - 1, name), nullptr);
    m_property = reply ? reply->atom : XCB_NONE;
    std::free(reply);
    qGuiApp->installNativeEventFilter(this);
}

ServerTimeForQt::~ServerTimeForQt()
{
    qGuiApp->removeNativeEventFilter(this);
}

bool ServerTimeForQt::refresh()
{
    // Cleared first, or the flag left by the last call would end the wait at once.
    m_seen = false;
    // Appending zero bytes leaves the value as it is, but the server still sends a PropertyNotify.
    xcb_change_property(m_connection, XCB_PROP_MODE_APPEND, m_window, m_property, XCB_ATOM_STRING, 8, 0, nullptr);
    xcb_flush(m_connection);
    // Qt handles the event right after this filter has seen it.
    return QTest::qWaitFor([this] { return m_seen; }, 5000);
}

bool ServerTimeForQt::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks events sent by another client; masking it leaves the type.
    if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY) {
        const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
        if (change->window == m_window && change->atom == m_property)
            m_seen = true;
    }
    return false;
}

} // namespace lexidot::soak
