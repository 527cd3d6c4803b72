#include "ui/ContextMenus.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>

namespace lexidot {

namespace {

// Keypad Enter arrives with the keypad modifier, which no menu shortcut names.
QKeySequence pressedKeys(const QKeyEvent& key)
{
    return QKeySequence(QKeyCombination(key.modifiers() & ~Qt::KeypadModifier, Qt::Key(key.key())));
}

// Qt turns the Menu key into a context menu request on X11, but not Shift+F10.
bool asksForTheMenu(const QKeyEvent& key)
{
    return pressedKeys(key) == QKeySequence(Qt::SHIFT | Qt::Key_F10);
}

// The request that Qt makes of the Menu key: from the keyboard, at the
// control's text cursor or current row, or at its middle.
void openMenuFromKeyboard(QWidget* control)
{
    const QPoint at = control->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    QContextMenuEvent request(QContextMenuEvent::Keyboard, at, control->mapToGlobal(at));
    QCoreApplication::sendEvent(control, &request);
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

void ContextMenus::letControlTakeKeys(QWidget* control, std::function<bool(const QKeyEvent&)> takes)
{
    m_ownKeys.insert(control, std::move(takes));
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
    case QEvent::ShortcutOverride: {
        // Claiming the key makes Qt deliver it as a key press, which comes here next.
        const auto& key = *static_cast<QKeyEvent*>(event);
        if (controlTakes(watched, key) || itemForKey(watched, key)) {
            event->accept();
            return true;
        }
        break;
    }
    case QEvent::KeyPress: {
        const auto& key = *static_cast<QKeyEvent*>(event);
        if (controlTakes(watched, key))
            break;
        if (asksForTheMenu(key) && watched->isWidgetType()) {
            openMenuFromKeyboard(static_cast<QWidget*>(watched));
            return true;
        }
        if (QAction* item = itemForKey(watched, key)) {
            if (item->isEnabled())
                item->trigger();
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

bool ContextMenus::controlTakes(QObject* receiver, const QKeyEvent& key) const
{
    const auto takes = m_ownKeys.constFind(receiver);
    return takes != m_ownKeys.constEnd() && (*takes)(key);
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
