#pragma once

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

// The engines are asked about the typed text in lower case, so their rows
// come back in lower case too. These put a row back into the form the writer
// typed, so that what a double-click copies pastes into the writer's text as
// the word stood there.
namespace lexidot {

/// @p row, an engine's row for @p typed in lower case, in the typed form:
/// - the text around the replaced word is as typed;
/// - the replaced word takes the typed word's capitals: all capitals when it
///   was typed in capitals ("RECIEVE" gives "RECEIVE"), a capital first letter
///   when it was typed with one ("Teh" gives "The"); a row that has capitals
///   of its own ("NASA", "iPhone", "Paris", a German noun) keeps them, unless
///   the word was typed in capitals;
/// - an apostrophe in the replaced word takes the form the typed word has
///   ("Dosen’t" gives "Doesn’t").
QString inTypedForm(const QString& typed, const QString& row);

/// Each of @p rows in the typed form, without the rows that then repeat an
/// earlier one; a row that differs from @p typed only by its accents comes
/// first ("café" gives "cafe", "resumé" "résumé").
QStringList inTypedForm(const QString& typed, const std::vector<std::u16string>& rows);

} // namespace lexidot
