/*
 * Turns a word into a short key of its sounds and counts the edits between two strings. The key is
 * built from left to right: the word is first cut down to plain letters, then each step reads the
 * sound at the current position and moves on by the letters it took. No state is kept between
 * calls, so equal words give equal keys, which the index relies on when it compares a word's key
 * with the one looked up.
 */
#include "engine/ranking/SoundsLike.h"

#include <algorithm>
#include <vector>

namespace lexidot {

namespace {

bool isVowel(char c)
{
    return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u' || c == 'y';
}

bool isSoftener(char c)
{
    return c == 'e' || c == 'i' || c == 'y';
}

std::string lettersOf(const QString& word)
{
    std::string letters;
    for (const QChar c : word)
        if (c >= u'a' && c <= u'z')
            letters += char(c.unicode());
    return letters;
}

// The code of the sound that starts at @p i, and how many letters it takes.
// An empty code is a silent letter.
std::pair<const char*, int> soundAt(const std::string& w, std::size_t i)
{
    // Past the end this gives a null character, which matches no letter test, so the cases below
    // need no bounds checks.
    const auto next = [&](std::size_t k) { return i + k < w.size() ? w[i + k] : '\0'; };
    const bool first = i == 0;
    const char c = w[i];
    // Only the first letter is taken, so the second is then read by the usual rules: "knight"
    // gives "nt", as "night" does.
    if (first
        && ((c == 'k' && next(1) == 'n') || (c == 'g' && next(1) == 'n') || (c == 'w' && next(1) == 'r')
            || (c == 'p' && next(1) == 's')))
        return {"", 1};
    if (isVowel(c))
        return {first ? "A" : "", 1};
    switch (c) {
    case 'p':
        return next(1) == 'h' ? std::pair{"f", 2} : std::pair{"p", 1};
    case 'g':
        if (next(1) == 'h')
            return {first ? "g" : "", 2};
        return isSoftener(next(1)) ? std::pair{"j", 1} : std::pair{"k", 1};
    case 'c':
        if (next(1) == 'k' || next(1) == 'q')
            return {"k", 2};
        if (next(1) == 'h')
            return {"X", 2};
        return isSoftener(next(1)) ? std::pair{"s", 1} : std::pair{"k", 1};
    case 's':
        if (next(1) == 'h')
            return {"X", 2};
        if (next(1) == 'c' && isSoftener(next(2)))
            return {"s", 2};
        // The i is taken too, but the vowel after it is left for the next step.
        if (next(1) == 'i' && (next(2) == 'o' || next(2) == 'a'))
            return {"X", 2};
        return {"s", 1};
    case 't':
        if (next(1) == 'h')
            return {"0", 2};
        if (next(1) == 'c' && next(2) == 'h')
            return {"X", 3};
        if (next(1) == 'i' && (next(2) == 'o' || next(2) == 'a'))
            return {"X", 2};
        return {"t", 1};
    case 'd':
        return next(1) == 'g' && isSoftener(next(2)) ? std::pair{"j", 2} : std::pair{"t", 1};
    case 'w':
        return next(1) == 'h' ? std::pair{"w", 2} : std::pair{isVowel(next(1)) ? "w" : "", 1};
    case 'h':
        // Testing for the first letter before looking back keeps the index from going below zero.
        return {isVowel(next(1)) && (first || isVowel(w[i - 1])) ? "h" : "", 1};
    case 'q':
        return {"k", 1};
    case 'x':
        return {"ks", 1};
    case 'z':
        return {"s", 1};
    default:
        // Null means the letter is its own code, unlike the empty code of a silent letter.
        return {nullptr, 1};
    }
}

} // namespace

QString soundsLikeKey(const QString& word)
{
    const std::string letters = lettersOf(word);
    QString key;
    // A code repeats only across a dropped vowel: "tt" is one sound, "tat" two.
    bool mayRepeat = false;
    for (std::size_t i = 0; i < letters.size();) {
        auto [code, length] = soundAt(letters, i);
        const QString sound = code ? QString::fromLatin1(code) : QString(QChar(letters[i]));
        // The flag is set by a dropped vowel and cleared by a silent consonant or any code.
        if (sound.isEmpty())
            mayRepeat = isVowel(letters[i]);
        for (const QChar c : sound) {
            if (mayRepeat || key.isEmpty() || key.back() != c)
                key += c;
            mayRepeat = false;
        }
        i += std::size_t(length);
    }
    return key;
}

int plainEditDistance(const QString& a, const QString& b)
{
    // Two rows are enough: previous[j] is the distance from the letters of a read so far to the
    // first j of b, at the start j additions.
    std::vector<int> previous(std::size_t(b.size() + 1)), current(previous.size());
    for (std::size_t j = 0; j < previous.size(); ++j)
        previous[j] = int(j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        current[0] = int(i);
        for (qsizetype j = 1; j <= b.size(); ++j)
            current[std::size_t(j)] = std::min({previous[std::size_t(j)] + 1, current[std::size_t(j - 1)] + 1,
                                                previous[std::size_t(j - 1)] + (a[i - 1] == b[j - 1] ? 0 : 1)});
        std::swap(previous, current);
    }
    // The swap leaves the last filled row here; with a empty it is still the starting row, so the
    // result is b's length.
    return previous.back();
}

} // namespace lexidot
