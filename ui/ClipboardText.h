#pragma once

#include <QString>
#include <QStringView>

// How the main window reads the texts it exchanges with the clipboard.
namespace lexidot {

/// @p text up to its first NUL character, as a text from the clipboard counts.
QString textUpToNul(QString text);

/// The part of @p clipboardText that "Paste+Check" takes: after the leading
/// blanks (character codes 1 to 32), everything up to and including the
/// first space. Empty when no space follows the blanks; the whole clipboard
/// text is then taken instead. Only the space ends the word: tabs, line
/// breaks and the no-break space do not.
QStringView pastedWord(QStringView clipboardText);

/// Whether @p text holds nothing but blanks (character codes 1 to 32), or nothing at all.
bool isBlankText(QStringView text);

/// The space to add to a copied suggestion: one space when @p inputText
/// holds a space anywhere, else nothing, so that a word taken from running
/// text goes back with the space that followed it.
QString spaceSuffix(QStringView inputText);

} // namespace lexidot
