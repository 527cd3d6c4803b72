#pragma once

#include <QObject>

class QLineEdit;

namespace lexidot {

class Clipboard;

// Lets outside text into an input box only through our clipboard reader and
// its time limit. Qt's own reads wait for the program that holds the text:
// five seconds and more for one that does not answer, or a drag's source
// that any program on the display can start without the user. So the box's
// paste keys (Shift+Insert and the others of the platform's Paste) insert
// the clipboard's text at the cursor as the box's own paste does, but read
// through @p clipboard; its middle-click paste of the selection is off, and
// it takes no drops.
//
// The keys that a context menu's items claim (Ctrl+V for "Paste+Check")
// stay theirs when this filter is made before the menus are attached.
class PasteThroughClipboard : public QObject
{
    Q_OBJECT

public:
    /// Filters @p box, whose child it becomes; @p clipboard must outlive it.
    PasteThroughClipboard(QLineEdit* box, Clipboard& clipboard);

signals:
    /// The clipboard could not be read, for the reason @p message.
    void readFailed(const QString& message);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void paste();

    QLineEdit* m_box;
    Clipboard& m_clipboard;
};

} // namespace lexidot
