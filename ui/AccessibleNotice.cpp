#include "ui/AccessibleNotice.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace lexidot {

namespace {

QAccessibleInterface* noticeInterface(const QString& className, QObject* object)
{
    if (className == QLatin1String(AccessibleNotice::staticMetaObject.className()) && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    return nullptr;
}

} // namespace

AccessibleNotice::AccessibleNotice(QWidget* window) : QWidget(window)
{
    static const bool factoryInstalled = (QAccessible::installFactory(noticeInterface), true);
    Q_UNUSED(factoryInstalled);
    // Nothing of it may be seen or get in the way of the mouse.
    setGeometry(0, 0, 0, 0);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void AccessibleNotice::notify(const QString& text)
{
    setAccessibleName(text);
    // Only a notice that was hidden becomes shown, so the same text twice is spoken twice.
    hide();
    show();
}

} // namespace lexidot
