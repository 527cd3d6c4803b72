/*
 * Maps UTF-8 offsets to UTF-16 positions and grows word bounds in text where a character may take
 * two units. The bounds functions step by whole characters through the surrogate-aware helpers, so
 * a bound that starts between characters does not end up inside a pair. Compounds come from
 * repeated word growth across hyphens.
 */
#include "engine/text/WordBounds.h"

#include <algorithm>

namespace lexidot {

namespace {

// The character that starts at @p i, and the one that ends just before it.
char32_t characterAt(const QString& text, qsizetype i)
{
    if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
        return QChar::surrogateToUcs4(text[i], text[i + 1]);
    return text[i].unicode();
}

// Needs i to be at least 1; both bounds functions test that first.
char32_t characterBefore(const QString& text, qsizetype i)
{
    if (text[i - 1].isLowSurrogate() && i >= 2 && text[i - 2].isHighSurrogate())
        return QChar::surrogateToUcs4(text[i - 2], text[i - 1]);
    return text[i - 1].unicode();
}

qsizetype unitsOf(char32_t c)
{
    return QChar::requiresSurrogates(c) ? 2 : 1;
}

bool isWordPart(char32_t c)
{
    return QChar::isLetterOrNumber(c) || QChar::isMark(c);
}

} // namespace

// Resumes where the last call stopped, so a smaller offset would return the later position. For
// "é5" (bytes C3 A9 35), at(2) counts C3, skips A9 and gives 1.
qsizetype Utf16Positions::at(qsizetype byteOffset)
{
    for (; m_byte < byteOffset && m_byte < m_utf8.size(); ++m_byte) {
        const auto byte = uchar(m_utf8[m_byte]);
        // Each lead byte starts a character; a four-byte one takes two UTF-16 units.
        if ((byte & 0xC0) != 0x80)
            m_position += byte >= 0xF0 ? 2 : 1;
    }
    return m_position;
}

std::pair<qsizetype, qsizetype> wordAround(const QString& text, qsizetype start, qsizetype end)
{
    while (start > 0 && isWordPart(characterBefore(text, start)))
        start -= unitsOf(characterBefore(text, start));
    while (end < text.size() && isWordPart(characterAt(text, end)))
        end += unitsOf(characterAt(text, end));
    return {start, end};
}

std::pair<qsizetype, qsizetype> compoundAround(const QString& text, qsizetype start, qsizetype end)
{
    // In "mis-match" with [4, 9), the hyphen at 3 follows a letter, so start becomes 0.
    while (start > 1 && text[start - 1] == u'-' && isWordPart(characterBefore(text, start - 1)))
        start = wordAround(text, start - 1, start - 1).first;
    while (end + 1 < text.size() && text[end] == u'-' && isWordPart(characterAt(text, end + 1)))
        end = wordAround(text, end + 1, end + 1).second;
    return {start, end};
}

bool containsNumber(QStringView text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isNumber(); });
}

} // namespace lexidot
