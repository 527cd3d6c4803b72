#pragma once

#include <QFrame>

#include <memory>

namespace Ui {
class NotePanel;
}

namespace lexidot {

// A small note beside a window, drawn like a tooltip: it stays on top with
// the window, takes no focus and never covers the window or changes its size.
class NotePanel : public QFrame
{
    Q_OBJECT

public:
    explicit NotePanel(QWidget* parent = nullptr);
    ~NotePanel() override;

    /// Shows @p text beside @p window: right of it, or left where the screen ends.
    void showBeside(const QWidget& window, const QString& text);
    /// Moves the shown note along with @p window.
    void follow(const QWidget& window);

    QString text() const;

private:
    std::unique_ptr<Ui::NotePanel> m_ui;
};

} // namespace lexidot
