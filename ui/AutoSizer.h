#pragma once

#include <QList>
#include <QObject>

class QWidget;

namespace lexidot {

// A window's auto-size rule: its client area fits the bounding box of its
// visible controls, which move together so that the box starts at the
// client origin. Hidden controls neither count nor move. The rule runs again
// whenever a control is shown, hidden, moved or resized; the window keeps its
// top-left corner and the user cannot resize it.
class AutoSizer : public QObject
{
    Q_OBJECT

public:
    /// Watches @p controls, children of @p window, which also owns the sizer.
    AutoSizer(QWidget* window, const QList<QWidget*>& controls);

    void fit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_window;
    QList<QWidget*> m_controls;
    bool m_fitting = false;
};

} // namespace lexidot
