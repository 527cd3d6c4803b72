#include "ui/speech/SpokenText.h"

#include <QRegularExpression>
#include <QStringList>
#include <QTextBoundaryFinder>

namespace lexidot {

namespace {

// The letters of a word as the user sees them: "é" typed as "e" and a
// combining accent is one.
QStringList lettersOf(const QString& word)
{
    QStringList letters;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, word);
    qsizetype start = 0;
    while (finder.toNextBoundary() != -1) {
        letters.append(word.mid(start, finder.position() - start));
        start = finder.position();
    }
    return letters;
}

} // namespace

QString sayableText(const QString& text)
{
    return text.trimmed();
}

// The commas make each letter a word of its own, which speech engines say by
// its name; the full stops pause between words.
QString spelledOut(const QString& text)
{
    QStringList words;
    const QStringList parts = text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    for (const QString& word : parts)
        words.append(lettersOf(word).join(QStringLiteral(", ")));
    return words.join(QStringLiteral(". "));
}

} // namespace lexidot
