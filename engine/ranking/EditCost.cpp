#include "engine/ranking/EditCost.h"

#include "engine/ranking/LetterSlips.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace lexidot {

namespace {

bool isVowel(QChar c)
{
    switch (c.unicode()) {
    case u'a':
    case u'e':
    case u'i':
    case u'o':
    case u'u':
    case u'y':
        return true;
    default:
        return false;
    }
}

bool isPunctuation(QChar c)
{
    return c == u' ' || c == u'-';
}

// Where each letter's key sits on a QWERTY keyboard: its row, and its
// column counted in keys, each row sitting half a key to the right of the
// one above it. Worked out once: the edit costs ask for every pair of letters.
struct KeyPosition
{
    int row = -1;
    double column = 0;
};

constexpr std::array<KeyPosition, 26> keyPositions = [] {
    constexpr const char* rows[] = {"qwertyuiop", "asdfghjkl", "zxcvbnm"};
    std::array<KeyPosition, 26> positions{};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; rows[row][column]; ++column)
            positions[std::size_t(rows[row][column] - 'a')] = {row, column + 0.5 * row};
    return positions;
}();

// Letters that touch on a QWERTY keyboard, rows and diagonals.
bool areKeyboardNeighbours(QChar a, QChar b)
{
    const char16_t ua = a.unicode(), ub = b.unicode();
    if (ua < u'a' || ua > u'z' || ub < u'a' || ub > u'z')
        return false;
    const KeyPosition& keyA = keyPositions[std::size_t(ua - u'a')];
    const KeyPosition& keyB = keyPositions[std::size_t(ub - u'a')];
    return std::abs(keyA.row - keyB.row) <= 1
           && std::abs(keyA.column - keyB.column) <= (keyA.row == keyB.row ? 1.0 : 0.5);
}

double substitutionCost(QChar typed, QChar meant, const EditCosts& costs)
{
    if (typed == meant)
        return 0;
    if (isVowel(typed) && isVowel(meant))
        return costs.vowelForVowel;
    if (areKeyboardNeighbours(typed, meant))
        return costs.keyboardNeighbour;
    return costs.substitute;
}

// A letter of @p text at @p i that repeats its neighbour.
bool repeatsNeighbour(const QString& text, qsizetype i)
{
    return (i > 0 && text[i] == text[i - 1]) || (i + 1 < text.size() && text[i] == text[i + 1]);
}

// The cost of the letter of @p text at @p i being one too many or one left
// out, with @p vowel or @p consonant as the plain costs of that slip and
// @p rarity how rarely that letter slips so.
double letterSlipCost(const QString& text, qsizetype i, double vowel, double consonant, double (*rarity)(QChar),
                      const EditCosts& costs)
{
    if (text[i] == u'\'') {
        const bool possessive = i + 2 == text.size() && text[i + 1] == u's';
        return possessive ? costs.apostrophe : costs.contraction;
    }
    if (isPunctuation(text[i]))
        return costs.punctuation;
    // Kept above nothing, so that no slip is free.
    const double plain = std::max(0.05, (isVowel(text[i]) ? vowel : consonant) + costs.letterRarity * rarity(text[i]));
    // Doubling is one way of adding or leaving out a letter, so never dearer than that.
    return repeatsNeighbour(text, i) ? std::min(costs.doubling, plain) : plain;
}

// Spellings of one English sound, either of which a writer may put for the
// other (both ways round), the endings English changes before an -s or -ed
// ("trys" for "tries", "lifes" for "lives"), and German's written-out
// letters. These are how the languages spell, not pairs of misspellings.
struct SoundSpellings
{
    QStringView a, b;
};
constexpr SoundSpellings soundSpellings[] = {
    {u"f", u"ph"},
    {u"f", u"gh"},
    {u"k", u"c"},
    {u"k", u"ck"},
    {u"c", u"ck"},
    {u"c", u"s"},
    {u"s", u"z"},
    {u"j", u"g"},
    {u"j", u"dg"},
    {u"g", u"dg"},
    {u"k", u"ch"},
    {u"kw", u"qu"},
    {u"sh", u"ti"},
    {u"sh", u"ci"},
    {u"shun", u"tion"},
    {u"ite", u"ight"},
    {u"i", u"igh"},
    {u"u", u"oo"},
    {u"oo", u"ou"},
    {u"uf", u"ough"},
    {u"o", u"ough"},
    {u"aw", u"augh"},
    {u"er", u"or"},
    {u"er", u"ar"},
    {u"er", u"re"},
    {u"n", u"kn"},
    {u"r", u"wr"},
    {u"w", u"wh"},
    {u"x", u"cks"},
    {u"ks", u"x"},
    {u"ys", u"ies"},
    {u"yed", u"ied"},
    {u"fs", u"ves"},
    {u"fes", u"ves"},
    // The long e's spellings, and those of the words English took from
    // French ("boutique", "police", "gourmet").
    {u"ee", u"ea"},
    {u"ee", u"ie"},
    {u"ee", u"i"},
    {u"k", u"que"},
    {u"ay", u"et"},
    // German letters written out where a keyboard lacks them ("schoen" for "schön").
    {u"ae", u"ä"},
    {u"oe", u"ö"},
    {u"ue", u"ü"},
    {u"ss", u"ß"},
};

// Whether the @p size letters of @p typed ending at @p i are those of @p word
// ending at @p j with the first of them put last, or the last put first.
bool isLetterMoved(const QString& typed, qsizetype i, const QString& word, qsizetype j, qsizetype size)
{
    // Asked at every cell: the letters that must match first rule out most.
    if (typed[i - 1] != word[j - size] && typed[i - size] != word[j - 1])
        return false;
    const QStringView typedBlock = QStringView(typed).sliced(i - size, size);
    const QStringView wordBlock = QStringView(word).sliced(j - size, size);
    if (typedBlock == wordBlock)
        return false;
    const bool firstPutLast =
        typedBlock.first(size - 1) == wordBlock.sliced(1) && typedBlock.back() == wordBlock.front();
    const bool lastPutFirst =
        typedBlock.sliced(1) == wordBlock.first(size - 1) && typedBlock.front() == wordBlock.back();
    return firstPutLast || lastPutFirst;
}

bool endsAt(const QString& text, qsizetype end, QStringView part)
{
    if (end < part.size())
        return false;
    // Asked at every cell: the last letter rules out most.
    return part.isEmpty()
           || (text[end - 1] == part.back() && QStringView(text).sliced(end - part.size(), part.size()) == part);
}

// The letters a to z of a text as a set, with one more bit for any other
// character: a cheap first test of whether it can hold a part, asked for
// every spelling and group of every candidate.
class LetterSet
{
public:
    explicit LetterSet(QStringView text)
    {
        for (const QChar c : text)
            m_bits |= c >= u'a' && c <= u'z' ? 1u << (c.unicode() - u'a') : otherBit;
    }

    /// Whether @p text, whose set this is, holds @p part, whose set is @p partLetters.
    bool contains(QStringView text, QStringView part, LetterSet partLetters) const
    {
        if ((partLetters.m_bits & ~m_bits) != 0)
            return false;
        const bool settled = part.size() <= 1 && (partLetters.m_bits & otherBit) == 0;
        return settled || text.contains(part);
    }

private:
    static constexpr std::uint32_t otherBit = 1u << 26;
    std::uint32_t m_bits = 0;
};

// A run of letters typed for another, a sound's spelling or a letter group,
// with the letters of each side for LetterSet::contains.
struct RunSlip
{
    QStringView typed, meant;
    LetterSet typedLetters, meantLetters;
    double rarerBits; // letter groups only
};

RunSlip runSlip(QStringView typed, QStringView meant, double rarerBits = 0)
{
    return {typed, meant, LetterSet(typed), LetterSet(meant), rarerBits};
}

// Every sound spelling, once each way round.
const std::vector<RunSlip>& soundSpellingSlips()
{
    static const std::vector<RunSlip> all = [] {
        std::vector<RunSlip> slips;
        for (const SoundSpellings& sound : soundSpellings) {
            slips.push_back(runSlip(sound.a, sound.b));
            slips.push_back(runSlip(sound.b, sound.a));
        }
        return slips;
    }();
    return all;
}

const std::vector<RunSlip>& groupSlips()
{
    static const std::vector<RunSlip> all = [] {
        std::vector<RunSlip> slips;
        for (const LetterGroupSlip& group : letterGroupSlips())
            slips.push_back(runSlip(group.typed, group.meant, group.rarerBits));
        return slips;
    }();
    return all;
}

// The typed word and the word it is compared with, with their letters.
struct WordPair
{
    const QString& typed;
    const QString& word;
    LetterSet typedLetters{typed}, wordLetters{word};
};

// A run slip that applies to a word pair: where its typed letters end in the
// typed word, and what it costs.
struct SlipEnd
{
    QStringView typed, meant;
    std::vector<bool> endsInTyped; // by position in the typed word, 0 to its size
    double cost;
};

// Adds those of @p slips whose typed letters are in the typed word and whose
// meant letters are in the word, each costing @p cost and @p perRarerBit
// for each bit it is rarer than the commonest.
void addApplicable(std::vector<SlipEnd>& found, const std::vector<RunSlip>& slips, double cost, double perRarerBit,
                   const WordPair& pair)
{
    for (const RunSlip& slip : slips) {
        if (!pair.typedLetters.contains(pair.typed, slip.typed, slip.typedLetters)
            || !pair.wordLetters.contains(pair.word, slip.meant, slip.meantLetters))
            continue;
        SlipEnd end{slip.typed, slip.meant, std::vector<bool>(std::size_t(pair.typed.size() + 1)),
                    cost + perRarerBit * slip.rarerBits};
        for (qsizetype i = 1; i <= pair.typed.size(); ++i)
            end.endsInTyped[std::size_t(i)] = endsAt(pair.typed, i, slip.typed);
        found.push_back(std::move(end));
    }
}

// The sound spellings and letter groups that can apply between @p typed and @p word.
std::vector<SlipEnd> applicableSlips(const QString& typed, const QString& word, const EditCosts& costs)
{
    const WordPair pair{typed, word};
    std::vector<SlipEnd> found;
    addApplicable(found, soundSpellingSlips(), costs.soundAlike, 0, pair);
    addApplicable(found, groupSlips(), costs.letterGroup, costs.letterGroupRarity, pair);
    return found;
}

// @p slips by where their meant letters end in @p word, from 0 to its size:
// the few that end at a cell are all the edit cost looks at there.
std::vector<std::vector<const SlipEnd*>> byEndInWord(const std::vector<SlipEnd>& slips, const QString& word)
{
    std::vector<std::vector<const SlipEnd*>> byEnd(std::size_t(word.size() + 1));
    for (const SlipEnd& slip : slips)
        for (qsizetype j = 1; j <= word.size(); ++j)
            if (endsAt(word, j, slip.meant))
                byEnd[std::size_t(j)].push_back(&slip);
    return byEnd;
}

} // namespace

double editCost(const QString& typed, const QString& word, const EditCosts& costs)
{
    const std::vector<SlipEnd> applicable = applicableSlips(typed, word, costs);
    const std::vector<std::vector<const SlipEnd*>> slipsEndingAt = byEndInWord(applicable, word);
    // A letter's cost to add or leave out depends on the letter alone, not
    // on the cell: worked out once per letter, not once per cell.
    std::vector<double> extra(std::size_t(typed.size())), missing(std::size_t(word.size()));
    for (qsizetype i = 0; i < typed.size(); ++i)
        extra[std::size_t(i)] = letterSlipCost(typed, i, costs.extraVowel, costs.extraLetter, extraLetterRarity, costs);
    for (qsizetype j = 0; j < word.size(); ++j)
        missing[std::size_t(j)] =
            letterSlipCost(word, j, costs.missingVowel, costs.missingLetter, missingLetterRarity, costs);
    const qsizetype rows = typed.size() + 1, columns = word.size() + 1;
    std::vector<double> d(std::size_t(rows * columns));
    auto at = [&](qsizetype i, qsizetype j) -> double& { return d[std::size_t(i * columns + j)]; };
    at(0, 0) = 0;
    for (qsizetype i = 1; i < rows; ++i)
        at(i, 0) = at(i - 1, 0) + extra[std::size_t(i - 1)];
    for (qsizetype j = 1; j < columns; ++j)
        at(0, j) = at(0, j - 1) + missing[std::size_t(j - 1)];
    for (qsizetype i = 1; i < rows; ++i) {
        for (qsizetype j = 1; j < columns; ++j) {
            double best = at(i - 1, j - 1) + substitutionCost(typed[i - 1], word[j - 1], costs);
            best = std::min(best, at(i - 1, j) + extra[std::size_t(i - 1)]);
            best = std::min(best, at(i, j - 1) + missing[std::size_t(j - 1)]);
            if (i > 1 && j > 1 && typed[i - 1] == word[j - 2] && typed[i - 2] == word[j - 1]
                && typed[i - 1] != typed[i - 2])
                best = std::min(best, at(i - 2, j - 2) + costs.swap);
            for (qsizetype size = 3; size <= 4 && size <= std::min(i, j); ++size)
                if (isLetterMoved(typed, i, word, j, size))
                    best = std::min(best, at(i - size, j - size) + costs.moved);
            for (const SlipEnd* slip : slipsEndingAt[std::size_t(j)])
                if (slip->endsInTyped[std::size_t(i)])
                    best = std::min(best, at(i - slip->typed.size(), j - slip->meant.size()) + slip->cost);
            at(i, j) = best;
        }
    }
    return at(rows - 1, columns - 1);
}

} // namespace lexidot
