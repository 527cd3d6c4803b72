#pragma once

#include <QListWidget>

namespace lexidot {

// The result list: a single-selection list with fixed row heights that, as
// a native list box does, reports a click whenever the user selects a row
// with the left mouse button or the keyboard, and reports double-clicks of
// the left button only. Other buttons leave the selection alone. A row too
// long for the list is cut short with an ellipsis; its text stays whole.
class ResultList : public QListWidget
{
    Q_OBJECT

public:
    explicit ResultList(QWidget* parent = nullptr);

    /// The selected row, or -1 when no row is selected.
    int selectedRow() const;

    /// Whether the list handles @p key itself, before any menu's shortcut:
    /// Enter on a selected row, which takes the row as a double-click does.
    bool takesKey(const QKeyEvent& key) const;

signals:
    /// The user selected a row, or clicked one, with the mouse or the keyboard.
    void rowClicked();
    /// The user double-clicked the list with the left button.
    void listDoubleClicked();
    /// The user pressed Enter on the selected row.
    void rowEntered();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    void markCutRows();
};

} // namespace lexidot
