#pragma once

#include <QApplication>

namespace lexidot {

class MessageBoxes;

// The application object. An exception that escapes an event handler is shown
// in an error box titled with the program's name, and the program goes on.
class LexidotApplication : public QApplication
{
    Q_OBJECT

public:
    LexidotApplication(int& argc, char** argv, MessageBoxes& boxes);

    bool notify(QObject* receiver, QEvent* event) override;

    /// Shows @p message in the program's exception box.
    void showException(const QString& message);

    /// The program's icon, the one every window shows.
    static QIcon programIcon();

private:
    MessageBoxes& m_boxes;
};

} // namespace lexidot
