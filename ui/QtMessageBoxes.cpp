#include "ui/QtMessageBoxes.h"

#include <QMessageBox>

namespace lexidot {

namespace {

void showBox(QMessageBox::Icon icon, const QString& caption, const QString& text)
{
    QMessageBox box(icon, caption, text, QMessageBox::Ok);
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
