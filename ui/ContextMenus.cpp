#include "ui/ContextMenus.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>

namespace lexidot {

namespace {

// Keypad Enter arrives with the keypad modifier, which no menu shortcut names.
QKeySequence pressedKeys(const QKeyEvent& key)
{
    return QKeySequence(QKeyCombination(key.modifiers() & ~Qt::KeypadModifier, Qt::Key(key.key())));
}

QAction* itemWithShortcut(const QMenu* menu, const QKeySequence& keys)
{
    if (!menu)
        return nullptr;
    const QList<QAction*> items = menu->actions();
    for (QAction* item : items) {
        if (item->shortcuts().contains(keys))
            return item;
    }
    return nullptr;
}

} // namespace

ContextMenus::ContextMenus(QObject* parent)
    : QObject(parent)
{
}

void ContextMenus::attach(QWidget* control, QMenu* menu)
{
    m_menus.insert(control, menu);
    control->installEventFilter(this);
    // A list's right-clicks arrive at its viewport, not at the list itself.
    if (auto* scrollArea = qobject_cast<QAbstractScrollArea*>(control)) {
        m_menus.insert(scrollArea->viewport(), menu);
        scrollArea->viewport()->installEventFilter(this);
    }
}

bool ContextMenus::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ContextMenu:
        if (QMenu* menu = m_menus.value(watched)) {
            menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
            return true;
        }
        break;
    case QEvent::ShortcutOverride:
        // Claiming the key makes Qt deliver it as a key press, which comes here next.
        if (itemForKey(watched, *static_cast<QKeyEvent*>(event))) {
            event->accept();
            return true;
        }
        break;
    case QEvent::KeyPress:
        if (QAction* item = itemForKey(watched, *static_cast<QKeyEvent*>(event))) {
            if (item->isEnabled())
                item->trigger();
            return true;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

QAction* ContextMenus::itemForKey(QObject* receiver, const QKeyEvent& key) const
{
    const QKeySequence pressed = pressedKeys(key);
    for (QObject* holder = receiver; holder; holder = holder->parent()) {
        if (QAction* item = itemWithShortcut(m_menus.value(holder), pressed))
            return item;
        if (holder->isWidgetType() && static_cast<QWidget*>(holder)->isWindow())
            break;
    }
    return nullptr;
}

} // namespace lexidot
