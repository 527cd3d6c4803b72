#pragma once

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace lexidot {

/// Where the client area of @p clientSize goes so that the window, inside a
/// frame of @p frame margins, stands at the centre of @p screen.
QPoint centredClientPosition(const QRect& screen, const QSize& clientSize, const QMargins& frame);

// Centres a window, frame and all, on its screen when it first shows. The
// window manager adds the frame only once the window is mapped, so the
// window is centred again as soon as the frame is known; after that, until
// it is hidden, it stays where the user puts it.
class ScreenCentring : public QObject
{
    Q_OBJECT

public:
    /// Watches @p window, which also owns it.
    explicit ScreenCentring(QWidget* window);

    /// Centres the window now and until its frame is known.
    void centre();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QMargins frameMargins() const;

    QWidget* m_window;
    QMargins m_centredWith;
    bool m_waitingForFrame = false;
};

} // namespace lexidot
