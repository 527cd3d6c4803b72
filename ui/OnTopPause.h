#pragma once

#include <QPointer>

class QWindow;
class QWidget;

namespace lexidot {

// While it lives, a window that stays on top of all others gives up that
// place, so that a modal window of the program can stand above it; it takes
// the place back at the end. Only the window system's side changes: the
// window is neither hidden nor created anew.
class OnTopPause
{
public:
    explicit OnTopPause(QWidget* window);
    ~OnTopPause();
    OnTopPause(const OnTopPause&) = delete;
    OnTopPause& operator=(const OnTopPause&) = delete;

private:
    QPointer<QWindow> m_window;
};

} // namespace lexidot
