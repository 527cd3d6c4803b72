#pragma once

#include <QByteArray>
#include <QString>

#include <utility>

// Where Aspell's words lie in the text they came from.
namespace lexidot {

/// Turns byte offsets into the UTF-8 form of a text, asked for in increasing
/// order and each at a character's start, into positions in its UTF-16 form.
class Utf16Positions
{
public:
    /// @p utf8 must outlive this object.
    explicit Utf16Positions(const QByteArray& utf8) : m_utf8(utf8) {}

    qsizetype at(qsizetype byteOffset);

private:
    const QByteArray& m_utf8;
    qsizetype m_byte = 0;
    qsizetype m_position = 0;
};

/// The bounds of the whole word that [start, end) of @p text is part of: it
/// grows over the letters, digits and combining marks on either side. Aspell
/// ends a word at a digit or at a letter outside its alphabet, where a reader
/// sees one word ("5th", "Łódź" with en_US).
std::pair<qsizetype, qsizetype> wordAround(const QString& text, qsizetype start, qsizetype end);

/// The bounds of the hyphenated compound ("mis-match", "well-known") that
/// the word [start, end) of @p text is part of: the word itself when no
/// hyphen joins it to another.
std::pair<qsizetype, qsizetype> compoundAround(const QString& text, qsizetype start, qsizetype end);

/// Whether @p text has a digit or another number character in it.
bool containsNumber(QStringView text);

} // namespace lexidot
