#include "engine/text/LookAlikeLetters.h"

#include <algorithm>
#include <iterator>

namespace lexidot {

namespace {

struct LookAlike
{
    char16_t letter, latin;
};

// Letters drawn the same as a Latin one in common fonts.
constexpr LookAlike lookAlikes[] = {
    // Cyrillic
    {u'\u0430', u'a'},
    {u'\u0435', u'e'},
    {u'\u043e', u'o'},
    {u'\u0440', u'p'},
    {u'\u0441', u'c'},
    {u'\u0443', u'y'},
    {u'\u0445', u'x'},
    {u'\u0455', u's'},
    {u'\u0456', u'i'},
    {u'\u0458', u'j'},
    {u'\u04bb', u'h'},
    {u'\u0501', u'd'},
    {u'\u051b', u'q'},
    {u'\u051d', u'w'},
    {u'\u0405', u'S'},
    {u'\u0406', u'I'},
    {u'\u0408', u'J'},
    {u'\u0410', u'A'},
    {u'\u0412', u'B'},
    {u'\u0415', u'E'},
    {u'\u041a', u'K'},
    {u'\u041c', u'M'},
    {u'\u041d', u'H'},
    {u'\u041e', u'O'},
    {u'\u0420', u'P'},
    {u'\u0421', u'C'},
    {u'\u0422', u'T'},
    {u'\u0425', u'X'},
    // Greek
    {u'\u03bf', u'o'},
    {u'\u0391', u'A'},
    {u'\u0392', u'B'},
    {u'\u0395', u'E'},
    {u'\u0396', u'Z'},
    {u'\u0397', u'H'},
    {u'\u0399', u'I'},
    {u'\u039a', u'K'},
    {u'\u039c', u'M'},
    {u'\u039d', u'N'},
    {u'\u039f', u'O'},
    {u'\u03a1', u'P'},
    {u'\u03a4', u'T'},
    {u'\u03a5', u'Y'},
    {u'\u03a7', u'X'},
};

// The Latin twin of @p c, or a null character.
QChar latinTwin(QChar c)
{
    if (c.unicode() < u'\u0391') // below Greek: most text, looked at letter by letter
        return QChar();
    const auto found = std::find_if(std::begin(lookAlikes), std::end(lookAlikes),
                                    [c](const LookAlike& l) { return l.letter == c.unicode(); });
    return found == std::end(lookAlikes) ? QChar() : QChar(found->latin);
}

// The word [start, end) of @p text, with its look-alikes made Latin when it
// has another letter of the alphabet.
void makeWordLatin(QString& text, qsizetype start, qsizetype end, const std::function<bool(char32_t)>& inAlphabet)
{
    bool hasAlphabetLetter = false;
    for (qsizetype i = start; i < end; ++i)
        hasAlphabetLetter = hasAlphabetLetter || (latinTwin(text[i]).isNull() && inAlphabet(text[i].unicode()));
    if (!hasAlphabetLetter)
        return;
    for (qsizetype i = start; i < end; ++i) {
        const QChar twin = latinTwin(text[i]);
        if (!twin.isNull() && !inAlphabet(text[i].unicode()) && inAlphabet(twin.unicode()))
            text[i] = twin;
    }
}

} // namespace

QString withLatinLookAlikes(const QString& text, const std::function<bool(char32_t)>& inAlphabet)
{
    QString latin = text;
    for (qsizetype start = 0; start < latin.size();) {
        qsizetype end = start;
        while (end < latin.size() && latin[end].isLetter())
            ++end;
        if (end > start)
            makeWordLatin(latin, start, end, inAlphabet);
        start = std::max(end, start + 1);
    }
    return latin;
}

} // namespace lexidot
