#include "fuzz/FuzzText.h"

namespace lexidot::fuzz {

QString fuzzText(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return {};
    const auto* rest = reinterpret_cast<const char*>(data + 1);
    const auto length = static_cast<qsizetype>(size - 1);
    switch (data[0] % 3) {
    case 0: {
        // Unit by unit: QString::fromUtf16 would take a leading U+FEFF or
        // U+FFFE for a byte-order mark and change the text.
        QString text(length / 2, Qt::Uninitialized);
        for (qsizetype i = 0; i < text.size(); ++i)
            text[i] = QChar(char16_t(std::uint8_t(rest[2 * i]) | std::uint8_t(rest[2 * i + 1]) << 8));
        return text;
    }
    case 1:
        return QString::fromLatin1(rest, length);
    default:
        return QString::fromUtf8(rest, length);
    }
}

} // namespace lexidot::fuzz
