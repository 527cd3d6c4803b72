#pragma once

#include <QString>

#include <functional>

namespace lexidot {

/// Runs the body of an event handler so that no exception leaves it: Qt's
/// signal and event code does not let exceptions pass through it. What the
/// body throws goes to @p report as its message instead.
void runHandler(const std::function<void()>& body, const std::function<void(const QString&)>& report);

/// The message for an exception that carries none of its own.
QString unexpectedErrorText();

} // namespace lexidot
