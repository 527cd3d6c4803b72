#pragma once

#include <QByteArray>

#include <chrono>
#include <optional>
#include <stdexcept>
#include <vector>

#include <xcb/xcb.h>

namespace lexidot::x11 {

/// The clipboard's owner did not answer before the transfer's deadline.
class TransferTimedOut : public std::runtime_error
{
public:
    TransferTimedOut() : std::runtime_error("clipboard owner did not answer in time") {}
};

// One exchange with the owner of the CLIPBOARD selection, on a connection to
// the X server of its own with a window of its own, all under one deadline
// and keeping at most a given number of bytes. An answer that arrives late
// dies with the connection and cannot confuse a later read.
class SelectionTransfer
{
public:
    struct Data
    {
        QByteArray type; // the name of the type the owner sent
        QByteArray bytes;
    };

    /// Waits for the owner until @p deadline and keeps no more than the
    /// first @p byteLimit bytes of what it sends.
    SelectionTransfer(std::chrono::steady_clock::time_point deadline, qsizetype byteLimit);
    ~SelectionTransfer();
    SelectionTransfer(const SelectionTransfer&) = delete;
    SelectionTransfer& operator=(const SelectionTransfer&) = delete;

    /// Whether the X server could be reached.
    bool connected() const;

    /// The first of @p wanted that the owner lists among its targets, or
    /// nothing when it lists none of them or there is no owner.
    std::optional<QByteArray> firstOffered(const std::vector<QByteArray>& wanted);

    /// The owner's data for @p target, in one piece or in INCR parts, cut at
    /// the byte limit; nothing when the owner refuses it.
    std::optional<Data> fetch(const QByteArray& target);

private:
    struct Property
    {
        xcb_atom_t type = XCB_NONE;
        QByteArray bytes;
    };

    xcb_atom_t atom(const QByteArray& name);
    QByteArray atomName(xcb_atom_t atom);
    std::optional<Property> convert(xcb_atom_t target);
    Property takeProperty();
    Property takeIncrementally();
    xcb_generic_event_t* waitForEvent(bool (*wanted)(const xcb_generic_event_t*, const SelectionTransfer&));

    std::chrono::steady_clock::time_point m_deadline;
    qsizetype m_byteLimit;
    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_window = XCB_NONE;
    xcb_atom_t m_clipboard = XCB_NONE;
    xcb_atom_t m_property = XCB_NONE;
    xcb_atom_t m_incr = XCB_NONE;
};

} // namespace lexidot::x11
