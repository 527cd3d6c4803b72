#include "engine/ranking/GermanLetters.h"

#include <array>

namespace lexidot {

namespace {

struct Replacement
{
    QStringView pair;
    QChar letter;
};
constexpr std::array<Replacement, 4> replacements{{{u"ae", u'ä'}, {u"oe", u'ö'}, {u"ue", u'ü'}, {u"ss", u'ß'}}};

// Four pairs make sixteen spellings, each one a dictionary lookup.
constexpr std::size_t maxPairs = 4;

struct Pair
{
    qsizetype at;
    QChar letter;
};

std::vector<Pair> pairsIn(const QString& typed)
{
    std::vector<Pair> pairs;
    for (qsizetype i = 0; i + 1 < typed.size() && pairs.size() < maxPairs; ++i)
        for (const Replacement& replacement : replacements)
            if (QStringView(typed).sliced(i, 2) == replacement.pair) {
                pairs.push_back({i, replacement.letter});
                ++i; // a pair's second letter starts no other
                break;
            }
    return pairs;
}

} // namespace

std::vector<QString> withGermanLetters(const QString& typed)
{
    const std::vector<Pair> pairs = pairsIn(typed);
    std::vector<QString> spellings;
    // Each set bit of mask writes its pair as one letter; mask 0 is the word as typed.
    for (unsigned mask = 1; mask < (1u << pairs.size()); ++mask) {
        QString spelling = typed;
        for (std::size_t bit = pairs.size(); bit-- > 0;)
            if (mask & (1u << bit))
                spelling.replace(pairs[bit].at, 2, pairs[bit].letter);
        spellings.push_back(spelling);
    }
    return spellings;
}

} // namespace lexidot
