#include "ui/clipboard/PasteThroughClipboard.h"

#include "ui/HandlerEdge.h"
#include "ui/clipboard/Clipboard.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace lexidot {

PasteThroughClipboard::PasteThroughClipboard(QLineEdit* box, Clipboard& clipboard)
    : QObject(box), m_box(box), m_clipboard(clipboard)
{
    box->setAcceptDrops(false);
    box->installEventFilter(this);
}

bool PasteThroughClipboard::eventFilter(QObject* watched, QEvent* event)
{
    // The box is asked nothing before the event is known to be one of ours:
    // while it is being destroyed it still sends events, and is no longer a
    // QLineEdit then.
    if (watched != m_box)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste) && !m_box->isReadOnly()) {
            paste();
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        // The box would paste the selection on the release.
        if (static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton && !m_box->isReadOnly())
            return true;
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

// As the box's own paste: the text replaces the selection, or goes in at the
// cursor, as far as the box has room; an empty clipboard still removes the
// selection.
void PasteThroughClipboard::paste()
{
    runHandler(
        [this] {
            const QString text = m_clipboard.text().value_or(QString());
            if (!text.isEmpty() || m_box->hasSelectedText())
                m_box->insert(text);
        },
        [this](const QString& message) { emit readFailed(message); });
}

} // namespace lexidot
