/*
 * Places a small label window next to another window. Showing a text settles the note's size
 * first, because the position is computed from that size; when only the window moves, the position
 * alone is computed again.
 */
#include "ui/NotePanel.h"
#include "ui_NotePanel.h"

#include <QScreen>

namespace lexidot {

namespace {

constexpr int Gap = 4;

} // namespace

NotePanel::NotePanel(QWidget* parent)
    : QFrame(parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus),
      m_ui(std::make_unique<Ui::NotePanel>())
{
    m_ui->setupUi(this);
    setAttribute(Qt::WA_ShowWithoutActivating);
    // The tooltip's colours of the current palette, light or dark.
    setBackgroundRole(QPalette::ToolTipBase);
    setForegroundRole(QPalette::ToolTipText);
    m_ui->NoteLabel->setForegroundRole(QPalette::ToolTipText);
    setAutoFillBackground(true);
}

NotePanel::~NotePanel() = default;

QString NotePanel::text() const
{
    return m_ui->NoteLabel->text();
}

void NotePanel::showBeside(const QWidget& window, const QString& text)
{
    m_ui->NoteLabel->setText(text);
    adjustSize();
    follow(window);
    show();
    raise();
}

void NotePanel::follow(const QWidget& window)
{
    const QRect frame = window.frameGeometry();
    const QRect screen = window.screen() ? window.screen()->availableGeometry() : QRect();
    // right() is the last pixel inside the frame: a frame 300 wide at x 100 ends at 399, so the
    // note starts at 404.
    QPoint at(frame.right() + 1 + Gap, frame.top());
    if (!screen.isEmpty() && at.x() + width() > screen.right() + 1)
        at.setX(frame.left() - Gap - width());
    // With bottom() at 1039 and a height of 60, the note's top is at most 980.
    if (!screen.isEmpty())
        at.setY(qBound(screen.top(), at.y(), screen.bottom() + 1 - height()));
    move(at);
}

} // namespace lexidot
