/*
 * Runs a handler body and turns what it throws into one report call, made after the body has
 * unwound.
 */
#include "ui/HandlerEdge.h"

#include <QCoreApplication>

#include <exception>

namespace lexidot {

void runHandler(const std::function<void()>& body, const std::function<void(const QString&)>& report)
{
    try {
        body();
    } catch (const std::exception& error) {
        // This runs outside the try block, so report must not throw.
        report(QString::fromUtf8(error.what()));
    } catch (...) {
        report(unexpectedErrorText());
    }
}

QString unexpectedErrorText()
{
    return QCoreApplication::translate("LexidotApplication", "An unexpected error occurred");
}

} // namespace lexidot
