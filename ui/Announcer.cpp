/*
 * Puts an answer on a control as its accessible description and shows it as a notice too. The
 * control's own description is saved first, and comes back when the answer moves to another
 * control or the result list hides. While m_announcedOn is set, m_ownDescription holds the text to
 * restore.
 */
#include "ui/Announcer.h"

#include "ui/AccessibleNotice.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace lexidot {

Announcer::Announcer(QList<QWidget*> controls, QWidget* resultList)
    : QObject(resultList), m_controls(std::move(controls)), m_notice(new AccessibleNotice(resultList->window()))
{
    resultList->installEventFilter(this);
}

QString Announcer::suggestionsAnswer(int count, const QString& first)
{
    if (count == 1)
        return tr("1 suggestion: %1").arg(first);
    // The word goes in last, so a "%1" inside it is not taken for a place marker.
    return tr("%1 suggestions, the first: %2").arg(count).arg(first);
}

QString Announcer::copiedAnswer(const QString& word)
{
    return tr("%1 copied").arg(word);
}

void Announcer::announce(const QString& answer)
{
    QWidget* control = announcingControl();
    if (!control)
        return;
    // Saved only when the control changes: a second answer on the same control would otherwise
    // save the first answer as its own description.
    if (m_announcedOn != control) {
        restoreDescription();
        m_announcedOn = control;
        m_ownDescription = control->accessibleDescription();
    }
    // The same answer again would be no change, and would not be spoken.
    if (control->accessibleDescription() == answer)
        control->setAccessibleDescription(QString());
    control->setAccessibleDescription(answer);
    m_notice->notify(answer);
}

void Announcer::confirm(const QString& message)
{
    m_notice->notify(message);
}

QWidget* Announcer::announcingControl() const
{
    QWidget* focused = QApplication::focusWidget();
    if (m_controls.contains(focused))
        return focused;
    return m_controls.isEmpty() ? nullptr : m_controls.first();
}

void Announcer::restoreDescription()
{
    // The QPointer also turns null when the control is destroyed, and then nothing is left to
    // restore.
    if (!m_announcedOn)
        return;
    m_announcedOn->setAccessibleDescription(m_ownDescription);
    m_announcedOn = nullptr;
}

bool Announcer::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Hide) {
        restoreDescription();
        m_notice->hide();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace lexidot
