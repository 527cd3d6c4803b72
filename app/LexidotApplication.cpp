#include "app/LexidotApplication.h"

#include "app/ExceptionText.h"
#include "ui/HandlerEdge.h"
#include "ui/MessageBoxes.h"

#include <QIcon>

#include <exception>

namespace lexidot {

LexidotApplication::LexidotApplication(int& argc, char** argv, MessageBoxes& boxes)
    : QApplication(argc, argv), m_boxes(boxes)
{
    // No display name: Qt would append it to every window title, the boxes' too.
    setApplicationName(QStringLiteral("lexidot"));
    setApplicationVersion(QStringLiteral(PROJECT_VERSION));
    // Launchers and compositors match the windows to the installed desktop entry by this name.
    setDesktopFileName(QStringLiteral(LEXIDOT_APP_ID));
    setWindowIcon(programIcon());
}

QIcon LexidotApplication::programIcon()
{
    QIcon icon;
    for (int size : {32, 64, 128})
        icon.addFile(QStringLiteral(":/icons/lexidot-%1.png").arg(size), QSize(size, size));
    return icon;
}

bool LexidotApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        showException(QString::fromUtf8(e.what()));
    } catch (...) {
        showException(unexpectedErrorText());
    }
    return false;
}

void LexidotApplication::showException(const QString& message)
{
    m_boxes.error(QStringLiteral("Lexidot"), exceptionBoxText(message));
}

} // namespace lexidot
