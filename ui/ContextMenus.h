#pragma once

#include <QHash>
#include <QObject>

#include <functional>

class QAction;
class QKeyEvent;
class QMenu;
class QWidget;

namespace lexidot {

// Context menus as a property of controls, with the menus' shortcuts routed
// through them. A right-click on a control opens its menu, or its parent's
// when it has none. A key that the focused control receives is offered to
// the control's menu first, then to its parents' menus up to the window:
// the first item with that shortcut uses the key up, and runs only when it
// is enabled. Other keys reach the control as usual, and so do the keys that
// a control takes before the menus. Shift+F10 opens the focused control's
// menu as the Menu key does, at the control rather than at the pointer.
//
// Routing the keys here, rather than through Qt's shortcuts, keeps edit
// boxes and lists from claiming keys such as Ctrl+V and Ctrl+C for their own
// paste and copy.
class ContextMenus : public QObject
{
    Q_OBJECT

public:
    explicit ContextMenus(QObject* parent = nullptr);

    /// Makes @p menu the context menu of @p control. The menu must outlive
    /// the control's use here.
    void attach(QWidget* control, QMenu* menu);

    /// Lets @p control handle, before any menu is asked, each key for which
    /// @p takes answers true; @p control must then accept the key.
    void letControlTakeKeys(QWidget* control, std::function<bool(const QKeyEvent&)> takes);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAction* itemForKey(QObject* receiver, const QKeyEvent& key) const;
    bool controlTakes(QObject* receiver, const QKeyEvent& key) const;

    QHash<const QObject*, QMenu*> m_menus;
    QHash<const QObject*, std::function<bool(const QKeyEvent&)>> m_ownKeys;
};

} // namespace lexidot
