#include "ui/QtMessageBoxes.h"

#include <QMessageBox>

namespace lexidot {

namespace {

void showBox(QMessageBox::Icon icon, const QString& caption, const QString& text)
{
    QMessageBox box(icon, caption, text, QMessageBox::Ok);
    // The text often holds what came from outside: a setting's value, an
    // engine's or the system's message. As rich text, markup in it would be
    // rendered, and an image it names read from any file, /dev/zero too.
    box.setTextFormat(Qt::PlainText);
    // The main window stays on top of all others; a box without an owner
    // would otherwise open behind it.
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.exec();
}

} // namespace

void QtMessageBoxes::warning(const QString& caption, const QString& text)
{
    showBox(QMessageBox::Warning, caption, text);
}

void QtMessageBoxes::error(const QString& caption, const QString& text)
{
    showBox(QMessageBox::Critical, caption, text);
}

} // namespace lexidot
