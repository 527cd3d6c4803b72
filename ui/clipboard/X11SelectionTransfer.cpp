#include "ui/clipboard/X11SelectionTransfer.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <poll.h>

namespace lexidot::x11 {

namespace {

struct FreeReply
{
    void operator()(void* reply) const { std::free(reply); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeReply>;

uint8_t eventType(const xcb_generic_event_t* event)
{
    return event->response_type & 0x7f;
}

} // namespace

SelectionTransfer::SelectionTransfer(std::chrono::steady_clock::time_point deadline, qsizetype byteLimit)
    : m_deadline(deadline), m_byteLimit(byteLimit)
{
    int screenNumber = 0;
    m_connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(m_connection))
        return;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
    for (int i = 0; i < screenNumber && screens.rem > 1; ++i)
        xcb_screen_next(&screens);

    // An invisible window: the owner writes the data into one of its
    // properties, and its property events announce each INCR part.
    m_window = xcb_generate_id(m_connection);
    const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_window, screens.data->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
    m_clipboard = atom("CLIPBOARD");
    m_property = atom("LEXIDOT_CLIPBOARD");
    m_incr = atom("INCR");
}

SelectionTransfer::~SelectionTransfer()
{
    xcb_disconnect(m_connection);
}

bool SelectionTransfer::connected() const
{
    return !xcb_connection_has_error(m_connection);
}

std::optional<QByteArray> SelectionTransfer::firstOffered(const std::vector<QByteArray>& wanted)
{
    const std::optional<Property> targets = convert(atom("TARGETS"));
    if (!targets)
        return std::nullopt;
    const auto* offered = reinterpret_cast<const xcb_atom_t*>(targets->bytes.constData());
    const auto* offeredEnd = offered + targets->bytes.size() / sizeof(xcb_atom_t);
    for (const QByteArray& name : wanted) {
        if (std::find(offered, offeredEnd, atom(name)) != offeredEnd)
            return name;
    }
    return std::nullopt;
}

std::optional<SelectionTransfer::Data> SelectionTransfer::fetch(const QByteArray& target)
{
    const std::optional<Property> answer = convert(atom(target));
    if (!answer)
        return std::nullopt;
    return Data{atomName(answer->type), answer->bytes};
}

xcb_atom_t SelectionTransfer::atom(const QByteArray& name)
{
    const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        m_connection, xcb_intern_atom(m_connection, 0, static_cast<uint16_t>(name.size()), name.constData()), nullptr));
    return reply ? reply->atom : XCB_NONE;
}

QByteArray SelectionTransfer::atomName(xcb_atom_t atom)
{
    const Reply<xcb_get_atom_name_reply_t> reply(
        xcb_get_atom_name_reply(m_connection, xcb_get_atom_name(m_connection, atom), nullptr));
    if (!reply)
        return {};
    return QByteArray(xcb_get_atom_name_name(reply.get()), xcb_get_atom_name_name_length(reply.get()));
}

// Asks the owner to put @p target into our property and takes it from there.
std::optional<SelectionTransfer::Property> SelectionTransfer::convert(xcb_atom_t target)
{
    xcb_convert_selection(m_connection, m_window, m_clipboard, target, m_property, XCB_CURRENT_TIME);
    xcb_flush(m_connection);
    const Reply<xcb_generic_event_t> event(
        waitForEvent([](const xcb_generic_event_t* event, const SelectionTransfer& self) {
            return eventType(event) == XCB_SELECTION_NOTIFY
                   && reinterpret_cast<const xcb_selection_notify_event_t*>(event)->requestor == self.m_window;
        }));
    // No owner, or an owner that refuses the target, answers with no property.
    if (reinterpret_cast<const xcb_selection_notify_event_t*>(event.get())->property == XCB_NONE)
        return std::nullopt;
    Property property = takeProperty();
    if (property.type == m_incr)
        return takeIncrementally();
    return property;
}

// Reads our property, up to the byte limit, and deletes it, which is also
// what asks an INCR owner for its next part.
SelectionTransfer::Property SelectionTransfer::takeProperty()
{
    const auto longestInWords = static_cast<uint32_t>((m_byteLimit + 3) / 4);
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        m_connection,
        xcb_get_property(m_connection, 1, m_window, m_property, XCB_GET_PROPERTY_TYPE_ANY, 0, longestInWords),
        nullptr));
    if (!reply)
        throw TransferTimedOut(); // the connection broke
    const auto* value = static_cast<const char*>(xcb_get_property_value(reply.get()));
    return {reply->type, QByteArray(value, xcb_get_property_value_length(reply.get()))};
}

// The parts of an INCR transfer, each announced by a new value of our
// property, until an empty one ends it or the byte limit is reached; all
// within the same deadline, so an owner that stops, dies half-way or never
// ends cannot hold the window.
SelectionTransfer::Property SelectionTransfer::takeIncrementally()
{
    Property whole;
    while (whole.bytes.size() < m_byteLimit) {
        std::free(waitForEvent([](const xcb_generic_event_t* event, const SelectionTransfer& self) {
            const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
            return eventType(event) == XCB_PROPERTY_NOTIFY && change->window == self.m_window
                   && change->atom == self.m_property && change->state == XCB_PROPERTY_NEW_VALUE;
        }));
        Property part = takeProperty();
        if (part.bytes.isEmpty())
            return whole;
        whole.type = part.type;
        whole.bytes += part.bytes;
    }
    whole.bytes.truncate(m_byteLimit);
    return whole;
}

// The first event that @p wanted accepts; throws TransferTimedOut at the
// deadline. The deadline is looked at before every event, as an owner may
// keep events coming faster than they are taken.
xcb_generic_event_t* SelectionTransfer::waitForEvent(bool (*wanted)(const xcb_generic_event_t*,
                                                                    const SelectionTransfer&))
{
    for (;;) {
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(m_deadline - std::chrono::steady_clock::now()).count();
        if (left <= 0 || xcb_connection_has_error(m_connection))
            throw TransferTimedOut();
        if (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
            if (wanted(event, *this))
                return event;
            std::free(event);
            continue;
        }
        pollfd socket{xcb_get_file_descriptor(m_connection), POLLIN, 0};
        ::poll(&socket, 1, static_cast<int>(left));
    }
}

} // namespace lexidot::x11
