/*
 * Builds the note from the word notes: one line for the word's own meaning, then one for the words
 * confused with it. Either line is left out when the notes have nothing for it. Definitions are
 * shortened on the way, with a tighter limit for the other words.
 */
#include "ui/NoteText.h"

#include "engine/notes/WordNotes.h"

#include <QCoreApplication>
#include <QStringList>

namespace lexidot {

namespace {

// One or two lines of the note's width for the word's own sense, less for each other word's.
constexpr int MeaningLength = 110;
constexpr int OtherMeaningLength = 50;

QString tr(const char* text)
{
    return QCoreApplication::translate("NoteText", text);
}

} // namespace

QString shortened(const QString& text, int maxLength)
{
    if (text.size() <= maxLength)
        return text;
    // Searching back from maxLength - 1 leaves room for the ellipsis: "in that place" with a limit
    // of 10 is cut at index 7, giving "in that…".
    qsizetype cut = text.lastIndexOf(QLatin1Char(' '), maxLength - 1);
    // Without a space after the start, the first word itself is cut.
    if (cut <= 0)
        cut = maxLength - 1;
    QString kept = text.left(cut);
    while (kept.endsWith(QLatin1Char(',')) || kept.endsWith(QLatin1Char(';')) || kept.endsWith(QLatin1Char(' ')))
        kept.chop(1);
    return kept + QChar(0x2026);
}

QString noteText(const WordNotes& notes, const QString& word)
{
    QStringList lines;
    if (const std::optional<WordMeaning> meaning = notes.meaning(word)) {
        const QString definition = shortened(meaning->definition, MeaningLength);
        lines << (meaning->partOfSpeech.isEmpty() ? definition
                                                  : meaning->partOfSpeech + QStringLiteral(": ") + definition);
    }
    QStringList others;
    for (const QString& other : notes.confusedWith(word)) {
        // A word without a meaning is still listed, by itself.
        const std::optional<WordMeaning> meaning = notes.meaning(other);
        others << (meaning ? other + QStringLiteral(" \u2014 ") + shortened(meaning->definition, OtherMeaningLength)
                           : other);
    }
    if (!others.isEmpty())
        lines << tr("also: %1").arg(others.join(QStringLiteral("; ")));
    return lines.join(QLatin1Char('\n'));
}

} // namespace lexidot
