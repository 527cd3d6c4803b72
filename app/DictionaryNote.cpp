/*
 * Builds one translated line from the dictionary's language code; a non-empty second code selects
 * the longer wording, which names both.
 */
#include "app/DictionaryNote.h"

#include <QCoreApplication>

namespace lexidot {

QString dictionaryNote(const std::string& language, const std::string& missing)
{
    const QString inUse = QString::fromStdString(language);
    if (missing.empty())
        return QCoreApplication::translate("DictionaryNote", "Dictionary: %1").arg(inUse);
    return QCoreApplication::translate("DictionaryNote", "Dictionary: %1 (none installed for %2)")
        .arg(inUse, QString::fromStdString(missing));
}

} // namespace lexidot
