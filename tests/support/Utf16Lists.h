#pragma once

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

// Lists of the engine interface's UTF-16 strings as the tests compare them.
// Every code unit arrives as it was: Qt's own conversions
// (QString::fromStdU16String, fromUtf16) take a leading U+FEFF or U+FFFE for
// a byte order mark, and drop it or byte-swap all the rest.

/// @p text as a QString, code unit for code unit.
inline QString fromU16(const std::u16string& text)
{
    return QString(reinterpret_cast<const QChar*>(text.data()), qsizetype(text.size()));
}

/// @p texts as a QStringList, code unit for code unit.
inline QStringList toStringList(const std::vector<std::u16string>& texts)
{
    QStringList list;
    for (const std::u16string& text : texts)
        list << fromU16(text);
    return list;
}

/// @p texts as the engine interface has them, code unit for code unit.
inline std::vector<std::u16string> u16List(const QStringList& texts)
{
    std::vector<std::u16string> list;
    for (const QString& text : texts)
        list.emplace_back(reinterpret_cast<const char16_t*>(text.utf16()), std::size_t(text.size()));
    return list;
}
