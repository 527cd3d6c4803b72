#include "ui/clipboard/QtClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <algorithm>

namespace lexidot {

namespace {

// The two formats QMimeData::text() reads. Files are no text, although
// QMimeData::hasText() would count a list of them.
bool isPlainText(const QString& format)
{
    return format.compare(u"text/plain", Qt::CaseInsensitive) == 0
           || format.compare(u"text/plain;charset=utf-8", Qt::CaseInsensitive) == 0;
}

} // namespace

bool QtClipboard::holdsText()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data)
        return false;
    const QStringList formats = data->formats();
    return std::any_of(formats.begin(), formats.end(), isPlainText);
}

std::optional<QString> QtClipboard::text()
{
    if (!holdsText())
        return std::nullopt;
    return QGuiApplication::clipboard()->text();
}

void QtClipboard::setText(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}

bool QtClipboard::ownsClipboard()
{
    return QGuiApplication::clipboard()->ownsClipboard();
}

} // namespace lexidot
