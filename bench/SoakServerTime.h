#pragma once

#include <QAbstractNativeEventFilter>

#include <xcb/xcb.h>

class QWindow;

namespace lexidot::soak {

// Real input carries the X server's time, and Qt claims the clipboard with
// the time of the last event it saw when a word is copied. The long run's
// input is made inside the process and carries none: after another program
// took the clipboard, a copy would claim it with an older time than that
// program's, which the server ignores, while Qt goes on as its owner. A
// property changed on the window brings Qt the server's time, as an input
// event would.
class ServerTimeForQt : public QAbstractNativeEventFilter
{
public:
    /// For @p window, a window shown on the X11 platform.
    explicit ServerTimeForQt(QWindow* window);
    ~ServerTimeForQt() override;

    /// Returns once Qt has seen an event with the server's time of now; false after 5 s without.
    bool refresh();

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_window = XCB_NONE;
    xcb_atom_t m_property = XCB_NONE;
    bool m_seen = false;
};

} // namespace lexidot::soak
