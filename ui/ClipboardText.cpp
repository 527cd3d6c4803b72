/*
 * Small text rules for the clipboard, each a function of its argument alone.
 */
#include "ui/ClipboardText.h"

#include <algorithm>

namespace lexidot {

namespace {

bool isBlank(QChar c)
{
    // NUL is not a blank, so leading blanks end at it.
    return c.unicode() >= 1 && c.unicode() <= 32;
}

} // namespace

QString textUpToNul(QString text)
{
    const qsizetype nul = text.indexOf(QChar(0));
    if (nul >= 0)
        text.truncate(nul);
    return text;
}

QStringView pastedWord(QStringView clipboardText)
{
    qsizetype start = 0;
    while (start < clipboardText.size() && isBlank(clipboardText.at(start)))
        ++start;
    // For " cat dog", start is 1 and space is 4, so four characters are taken: "cat" and its
    // space.
    const qsizetype space = clipboardText.indexOf(u' ', start);
    if (space < 0)
        return {};
    return clipboardText.sliced(start, space - start + 1);
}

bool isBlankText(QStringView text)
{
    return std::all_of(text.begin(), text.end(), isBlank);
}

QString spaceSuffix(QStringView inputText)
{
    return inputText.contains(u' ') ? QStringLiteral(" ") : QString();
}

} // namespace lexidot
