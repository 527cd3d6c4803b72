#pragma once

#include <QString>

namespace lexidot {

class WordNotes;

/// What the note beside the window says about @p word: its part of speech
/// and first sense, and on a second line the words often confused with it,
/// each with its sense ("also: there — in that place; they're — they are").
/// Empty when there is nothing to tell, so that no empty note shows.
QString noteText(const WordNotes& notes, const QString& word);

/// @p text cut at a word boundary to at most @p maxLength characters, with an ellipsis when cut.
QString shortened(const QString& text, int maxLength);

} // namespace lexidot
