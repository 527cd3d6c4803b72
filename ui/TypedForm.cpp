#include "ui/TypedForm.h"

#include "engine/text/Utf16Text.h"

#include <QSet>

#include <algorithm>

namespace lexidot {

namespace {

// The forms of the apostrophe that text from a word processor or the web
// carries in place of the typewriter one.
constexpr char16_t typographicApostrophes[] = {u'\u2019', u'\u02bc'};

bool isApostrophe(QChar c)
{
    return c == u'\''
           || std::find(std::begin(typographicApostrophes), std::end(typographicApostrophes), c.unicode())
                  != std::end(typographicApostrophes);
}

// A hyphen keeps a compound one word, so that "Mis-match" gives "Mismatch".
bool isWordCharacter(QChar c)
{
    return c.isLetterOrNumber() || c.isMark() || isApostrophe(c) || c == u'-';
}

struct Span
{
    qsizetype start;
    qsizetype typedEnd;
    qsizetype rowEnd;
};

// The part of @p lowered that @p row replaces, widened to whole words: the
// text before and after it is the same in both.
Span replacedSpan(const QString& lowered, const QString& row)
{
    const qsizetype shorter = std::min(lowered.size(), row.size());
    qsizetype prefix = 0;
    while (prefix < shorter && lowered[prefix] == row[prefix])
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < shorter - prefix && lowered[lowered.size() - 1 - suffix] == row[row.size() - 1 - suffix])
        ++suffix;
    qsizetype start = prefix;
    while (start > 0 && isWordCharacter(lowered[start - 1]))
        --start;
    qsizetype typedEnd = lowered.size() - suffix;
    while (typedEnd < lowered.size() && isWordCharacter(lowered[typedEnd]))
        ++typedEnd;
    return {start, typedEnd, row.size() - (lowered.size() - typedEnd)};
}

bool hasUpper(QStringView text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isUpper(); });
}

// Two letters or more, all capitals: a word typed with Caps Lock or as an
// acronym. A single capital is a capitalised word ("I", "A").
bool isAllCapitals(QStringView word)
{
    const qsizetype letters = std::count_if(word.begin(), word.end(), [](QChar c) { return c.isLetter(); });
    return letters >= 2 && !std::any_of(word.begin(), word.end(), [](QChar c) { return c.isLower(); });
}

QString withTypedCapitals(QStringView typedWord, const QString& rowWord)
{
    if (isAllCapitals(typedWord))
        return rowWord.toUpper();
    const auto firstLetter = std::find_if(typedWord.begin(), typedWord.end(), [](QChar c) { return c.isLetter(); });
    if (firstLetter == typedWord.end() || !firstLetter->isUpper() || hasUpper(rowWord))
        return rowWord;
    QString capitalised = rowWord;
    const auto rowLetter = std::find_if(capitalised.begin(), capitalised.end(), [](QChar c) { return c.isLetter(); });
    if (rowLetter != capitalised.end()) {
        // Title case, not upper case: a digraph such as "ǆ" becomes "ǅ".
        const qsizetype at = rowLetter - capitalised.begin();
        capitalised.replace(at, 1, QString(rowLetter->toTitleCase()));
    }
    return capitalised;
}

QString withTypedApostrophe(QStringView typedWord, QString rowWord)
{
    const auto typedMark =
        std::find_if(typedWord.begin(), typedWord.end(), [](QChar c) { return isApostrophe(c) && c != u'\''; });
    if (typedMark != typedWord.end())
        rowWord.replace(u'\'', *typedMark);
    return rowWord;
}

// @p text in lower case without its accents: "Café" gives "cafe".
QString withoutAccents(const QString& text)
{
    QString bare = text.toLower().normalized(QString::NormalizationForm_D);
    bare.removeIf([](QChar c) { return c.isMark(); });
    return bare;
}

} // namespace

QString inTypedForm(const QString& typed, const QString& row)
{
    const QString lowered = typed.toLower();
    // Lowering changed the length ("İ"): the typed text cannot be laid over
    // the row letter by letter, so only the word's capitals are taken.
    if (lowered.size() != typed.size())
        return withTypedApostrophe(typed, withTypedCapitals(typed, row));
    const Span span = replacedSpan(lowered, row);
    const QStringView typedWord = QStringView(typed).sliced(span.start, span.typedEnd - span.start);
    const QString rowWord = row.mid(span.start, span.rowEnd - span.start);
    return typed.first(span.start) + withTypedApostrophe(typedWord, withTypedCapitals(typedWord, rowWord))
           + typed.sliced(span.typedEnd);
}

QStringList inTypedForm(const QString& typed, const std::vector<std::u16string>& rows)
{
    QStringList shown;
    QSet<QString> seen;
    for (const std::u16string& row : rows) {
        const QString form = inTypedForm(typed, fromUtf16(row));
        if (seen.contains(form))
            continue;
        seen.insert(form);
        shown.append(form);
    }
    // A row that is the typed text but for its accents is almost surely the
    // word meant, however far down the engine put it ("café" gives "cafe").
    const QString typedBare = withoutAccents(typed);
    std::stable_partition(shown.begin(), shown.end(),
                          [&](const QString& form) { return form != typed && withoutAccents(form) == typedBare; });
    return shown;
}

} // namespace lexidot
