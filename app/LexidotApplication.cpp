#include "app/LexidotApplication.h"

#include "app/ExceptionText.h"
#include "ui/HandlerEdge.h"
#include "ui/MessageBoxes.h"

#include <exception>

LexidotApplication::LexidotApplication(int& argc, char** argv, MessageBoxes& boxes)
    : QApplication(argc, argv), m_boxes(boxes)
{
    // No display name: Qt would append it to every window title, the boxes' too.
    setApplicationName(QStringLiteral("lexidot"));
    setApplicationVersion(QStringLiteral(PROJECT_VERSION));
}

bool LexidotApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        showException(QString::fromUtf8(e.what()));
    } catch (...) {
        showException(lexidot::unexpectedErrorText());
    }
    return false;
}

void LexidotApplication::showException(const QString& message)
{
    m_boxes.error(QStringLiteral("Lexidot"), exceptionBoxText(message));
}
