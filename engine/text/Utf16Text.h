#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>

#include <string>

// Text crossing between the engine interface's UTF-16 strings, Qt's strings
// and UTF-8. Qt's own conversions (QString::fromStdU16String, fromUtf16,
// fromUtf8) take a leading U+FEFF or U+FFFE for a byte order mark: they drop
// it, or byte-swap all the rest. Here every character arrives as it was.
namespace lexidot {

inline QString fromUtf16(const std::u16string& text)
{
    return QString(reinterpret_cast<const QChar*>(text.data()), qsizetype(text.size()));
}

inline std::u16string toUtf16(const QString& text)
{
    return std::u16string(reinterpret_cast<const char16_t*>(text.utf16()), std::size_t(text.size()));
}

inline QString fromUtf8(QByteArrayView utf8)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(utf8);
}

} // namespace lexidot
