// Clipboard owners that misbehave or offer unusual forms of text, and a probe
// of how long a window keeps another program waiting, for the process tests.
//
//   clipboard_owner silent                 owns the clipboard and answers nothing
//   clipboard_owner silent-primary         owns the PRIMARY selection (a middle-click's paste) and answers nothing
//   clipboard_owner incr-die               starts an INCR transfer and dies
//   clipboard_owner incr-endless N         sends "teh teh ..." in INCR parts of N bytes (at most what the
//                                          server takes in one request) as fast as it can, and never ends
//   clipboard_owner offer TARGET TEXT [N]  offers TEXT only as TARGET, in INCR parts of N bytes when N is given
//   clipboard_owner ping WINDOW SECONDS    prints the longest wait, in ms, for WINDOW's answer to _NET_WM_PING
//   clipboard_owner close WINDOW           asks WINDOW to close, as a window manager's close button does
//   clipboard_owner startup-watch SECONDS  prints the first startup notification message sent within SECONDS
//
// The owners print "owned" once they hold their selection and end when they lose it; the
// watcher prints "watching" once it listens, and ends with 1 when no message came.
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <poll.h>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

xcb_connection_t* connection;
xcb_screen_t* screen;

xcb_atom_t atom(const std::string& name)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(name.size()), name.c_str()), nullptr);
    const xcb_atom_t result = reply ? reply->atom : XCB_NONE;
    std::free(reply);
    return result;
}

xcb_window_t makeWindow()
{
    const xcb_window_t window = xcb_generate_id(connection);
    const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
    return window;
}

// A timestamp from the server, which ICCCM asks owners to use.
xcb_timestamp_t serverTime(xcb_window_t window)
{
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, "");
    xcb_flush(connection);
    for (;;) {
        xcb_generic_event_t* event = xcb_wait_for_event(connection);
        if (!event)
            std::exit(1);
        if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY) {
            const xcb_timestamp_t time = reinterpret_cast<xcb_property_notify_event_t*>(event)->time;
            std::free(event);
            return time;
        }
        std::free(event);
    }
}

xcb_window_t takeSelection(const std::string& name = "CLIPBOARD")
{
    const xcb_window_t window = makeWindow();
    const xcb_atom_t selection = atom(name);
    xcb_set_selection_owner(connection, window, selection, serverTime(window));
    xcb_get_selection_owner_reply_t* owner =
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection), nullptr);
    if (!owner || owner->owner != window) {
        std::fprintf(stderr, "could not own %s\n", name.c_str());
        std::exit(1);
    }
    std::free(owner);
    std::puts("owned");
    std::fflush(stdout);
    return window;
}

void notify(const xcb_selection_request_event_t& request, xcb_atom_t property)
{
    xcb_selection_notify_event_t answer{};
    answer.response_type = XCB_SELECTION_NOTIFY;
    answer.time = request.time;
    answer.requestor = request.requestor;
    answer.selection = request.selection;
    answer.target = request.target;
    answer.property = property;
    xcb_send_event(connection, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&answer));
    xcb_flush(connection);
}

// The owner's event loop: @p answer handles each request; losing the clipboard ends it.
template <typename Answer>
int serve(Answer answer)
{
    while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_SELECTION_CLEAR)
            return 0;
        if (type == XCB_SELECTION_REQUEST)
            answer(*reinterpret_cast<xcb_selection_request_event_t*>(event));
        else if (type == XCB_PROPERTY_NOTIFY)
            answer(*reinterpret_cast<xcb_property_notify_event_t*>(event));
        std::free(event);
    }
    return 0;
}

struct Ignore
{
    void operator()(const xcb_selection_request_event_t&) const {}
    void operator()(const xcb_property_notify_event_t&) const {}
};

// Offers one text target; with a part size, sends the text in INCR parts,
// or, for an endless transfer, leaves the parts to writeEndlessParts().
class Offer
{
public:
    enum class End { AtTheLastPart, AfterTheStart, Never };

    Offer(const std::string& target, std::string text, size_t partSize, End end = End::AtTheLastPart)
        : m_target(atom(target)), m_targets(atom("TARGETS")), m_incr(atom("INCR")), m_text(std::move(text)),
          m_partSize(partSize), m_end(end)
    {
        m_type = target == "TEXT" ? xcb_atom_t{XCB_ATOM_STRING} : m_target;
    }

    void operator()(const xcb_selection_request_event_t& request)
    {
        const xcb_atom_t property = request.property == XCB_NONE ? request.target : request.property;
        if (request.target == m_targets) {
            const xcb_atom_t offered[] = {m_targets, m_target};
            xcb_change_property(connection, XCB_PROP_MODE_REPLACE, request.requestor, property, XCB_ATOM_ATOM, 32, 2,
                                offered);
        } else if (request.target != m_target) {
            notify(request, XCB_NONE);
            return;
        } else if (m_partSize == 0) {
            xcb_change_property(connection, XCB_PROP_MODE_REPLACE, request.requestor, property, m_type, 8,
                                static_cast<uint32_t>(m_text.size()), m_text.data());
        } else {
            const uint32_t size = static_cast<uint32_t>(m_text.size());
            const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
            xcb_change_window_attributes(connection, request.requestor, XCB_CW_EVENT_MASK, &events);
            xcb_change_property(connection, XCB_PROP_MODE_REPLACE, request.requestor, property, m_incr, 32, 1, &size);
            m_transfers[request.requestor] = {property, 0, false};
        }
        notify(request, property);
        if (m_end == End::AfterTheStart && request.target == m_target)
            std::exit(0);
    }

    // The requestor deleted the property: the next part, or the empty one that ends the transfer.
    void operator()(const xcb_property_notify_event_t& change)
    {
        auto transfer = m_transfers.find(change.window);
        if (change.state != XCB_PROPERTY_DELETE || transfer == m_transfers.end()
            || change.atom != transfer->second.property)
            return;
        if (m_end == End::Never) {
            transfer->second.started = true;
            return;
        }
        const size_t offset = transfer->second.offset;
        const size_t length = std::min(m_partSize, m_text.size() - offset);
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, change.window, change.atom, m_type, 8,
                            static_cast<uint32_t>(length), m_text.data() + offset);
        xcb_flush(connection);
        if (length == 0)
            m_transfers.erase(transfer);
        else
            transfer->second.offset += length;
    }

    // For an endless transfer: writes the text once more as the part of each
    // transfer whose requestor has taken the start, whether it has taken the
    // last part or not. False when there is none.
    bool writeEndlessParts()
    {
        bool wrote = false;
        for (const auto& [window, transfer] : m_transfers) {
            if (!transfer.started)
                continue;
            xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, transfer.property, m_type, 8,
                                static_cast<uint32_t>(m_text.size()), m_text.data());
            wrote = true;
        }
        xcb_flush(connection);
        return wrote;
    }

    // The requestor's window is gone.
    void forget(xcb_window_t window) { m_transfers.erase(window); }

private:
    struct Transfer
    {
        xcb_atom_t property;
        size_t offset;
        bool started; // the requestor has taken the start of an endless transfer
    };

    xcb_atom_t m_target;
    xcb_atom_t m_targets;
    xcb_atom_t m_incr;
    xcb_atom_t m_type;
    std::string m_text;
    size_t m_partSize;
    End m_end;
    std::map<xcb_window_t, Transfer> m_transfers;
};

// The endless owner: once a transfer has started, it writes part after part
// into the requestor's property without waiting for any to be taken, as fast
// as the server takes them, until the requestor's window is gone; so the
// requestor always finds another part announced.
int flood(const std::string& target, size_t partSize)
{
    // A part is one request; the header of a big request and the property's fields take 28 bytes of it.
    partSize = std::min<size_t>(partSize, size_t{xcb_get_maximum_request_length(connection)} * 4 - 28);
    std::string part;
    while (part.size() + 4 <= partSize)
        part += "teh ";
    Offer offer(target, part, part.size(), Offer::End::Never);
    for (;;) {
        xcb_generic_event_t* event =
            offer.writeEndlessParts() ? xcb_poll_for_event(connection) : xcb_wait_for_event(connection);
        for (; event; event = xcb_poll_for_event(connection)) {
            const uint8_t type = event->response_type & 0x7f;
            if (type == XCB_SELECTION_CLEAR)
                return 0;
            if (type == XCB_SELECTION_REQUEST)
                offer(*reinterpret_cast<xcb_selection_request_event_t*>(event));
            else if (type == XCB_PROPERTY_NOTIFY)
                offer(*reinterpret_cast<xcb_property_notify_event_t*>(event));
            else if (event->response_type == 0) // an error: a part for a window that is gone
                offer.forget(reinterpret_cast<xcb_generic_error_t*>(event)->resource_id);
            std::free(event);
        }
        if (xcb_connection_has_error(connection))
            return 1;
    }
}

// Pings every 20 ms and prints the longest time a ping waited for its answer.
int ping(xcb_window_t window, double seconds)
{
    // Qt sends its answer to the root window for those who watch its structure.
    const uint32_t events = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, screen->root, XCB_CW_EVENT_MASK, &events);
    const xcb_atom_t protocols = atom("WM_PROTOCOLS");
    const xcb_atom_t pingAtom = atom("_NET_WM_PING");
    std::vector<Clock::time_point> sent;
    size_t answered = 0;
    long longest = 0;
    const Clock::time_point start = Clock::now();
    const auto end = start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    while (Clock::now() < end) {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = protocols;
        message.data.data32[0] = pingAtom;
        message.data.data32[1] = static_cast<uint32_t>(sent.size() + 1); // the ping's number as its time
        message.data.data32[2] = window;
        xcb_send_event(connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
        xcb_flush(connection);
        sent.push_back(Clock::now());

        pollfd socket{xcb_get_file_descriptor(connection), POLLIN, 0};
        ::poll(&socket, 1, 20);
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            const auto* reply = reinterpret_cast<xcb_client_message_event_t*>(event);
            if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE && reply->data.data32[0] == pingAtom) {
                const size_t number = std::min<size_t>(reply->data.data32[1], sent.size());
                for (; answered < number; ++answered) {
                    const auto waited =
                        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - sent[answered]);
                    longest = std::max<long>(longest, waited.count());
                }
            }
            std::free(event);
        }
        if (xcb_connection_has_error(connection))
            return 1;
    }
    if (answered < sent.size())
        longest = std::max<long>(
            longest, std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - sent[answered]).count());
    std::printf("%ld\n", longest);
    return 0;
}

int close(xcb_window_t window)
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atom("WM_PROTOCOLS");
    message.data.data32[0] = atom("WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
    return xcb_connection_has_error(connection) ? 1 : 0;
}

// A launcher's startup notification travels to the root window in pieces of
// 20 bytes, the first of type _NET_STARTUP_INFO_BEGIN, up to a zero byte.
int watchStartup(double seconds)
{
    const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(connection, screen->root, XCB_CW_EVENT_MASK, &events);
    const xcb_atom_t first = atom("_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t next = atom("_NET_STARTUP_INFO");
    std::printf("watching\n");
    std::fflush(stdout);
    std::string message;
    bool begun = false;
    const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    while (Clock::now() < end) {
        pollfd socket{xcb_get_file_descriptor(connection), POLLIN, 0};
        ::poll(&socket, 1, 20);
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            const auto* piece = reinterpret_cast<xcb_client_message_event_t*>(event);
            const bool isPiece = (event->response_type & 0x7f) == XCB_CLIENT_MESSAGE && piece->format == 8
                                 && (piece->type == first || (piece->type == next && begun));
            if (isPiece) {
                if (piece->type == first)
                    message.clear();
                begun = true;
                const char* bytes = reinterpret_cast<const char*>(piece->data.data8);
                const size_t length = strnlen(bytes, sizeof piece->data.data8);
                message.append(bytes, length);
                if (length < sizeof piece->data.data8) {
                    std::printf("%s\n", message.c_str());
                    std::free(event);
                    return 0;
                }
            }
            std::free(event);
        }
    }
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }
    screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;

    if (mode == "silent" || mode == "silent-primary") {
        takeSelection(mode == "silent" ? "CLIPBOARD" : "PRIMARY");
        return serve(Ignore());
    }
    if (mode == "incr-die") {
        takeSelection();
        return serve(Offer("UTF8_STRING", "teh cat", 1, Offer::End::AfterTheStart));
    }
    if (mode == "incr-endless" && argc == 3) {
        takeSelection();
        return flood("UTF8_STRING", std::strtoul(argv[2], nullptr, 10));
    }
    if (mode == "offer" && argc >= 4) {
        takeSelection();
        return serve(Offer(argv[2], argv[3], argc > 4 ? std::strtoul(argv[4], nullptr, 10) : 0));
    }
    if (mode == "ping" && argc == 4)
        return ping(static_cast<xcb_window_t>(std::strtoul(argv[2], nullptr, 0)), std::strtod(argv[3], nullptr));
    if (mode == "close" && argc == 3)
        return close(static_cast<xcb_window_t>(std::strtoul(argv[2], nullptr, 0)));
    if (mode == "startup-watch" && argc == 3)
        return watchStartup(std::strtod(argv[2], nullptr));
    std::fprintf(stderr, "usage: see the head of ClipboardOwner.cpp\n");
    return 2;
}
