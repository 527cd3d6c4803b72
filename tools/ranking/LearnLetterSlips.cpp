// Counts, over a list of misspellings, how often each letter a to z was typed
// one too many or left out, per time it was typed or meant, and prints the
// tables of engine/ranking/LetterSlips.cpp: each letter's rate beside the average
// letter's, in bits (log2 of the ratio, turned so that rarer is positive).
// It also counts the groups of letters slipped together (a syllable left
// out, "f" typed for "ph") and prints the commonest, each with how much
// rarer it is than the commonest, in bits: the table of letter groups.
// The groups leave out the lines the benchmark holds out (isHeldOut).
//
// Usage: learn_letter_slips [list [left-out list]]
//   list: codespell's list by default. Lines whose misspelling is in the
//   left-out list (the common misspellings beside the repository by default)
//   are not counted, so that the figures on that list stay those of lines the
//   tables never saw.

#include "MisspellingList.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

using LetterCounts = std::array<double, 26>;

struct SlipCounts
{
    LetterCounts extra{}, missing{}, typed{}, meant{};
    // How often each group of letters was typed for another: "typed|meant".
    QHash<QString, int> groups;
    int lines = 0;
};

// A group holds at most this many letters on either side, and two on one of
// them: one letter slipped alone is the edit costs' own slip, and a longer
// group is a word's own misspelling more than a habit of spelling.
constexpr qsizetype groupMaxSize = 3;
// Groups seen fewer times are too few to tell a habit from chance.
constexpr int groupMinCount = 10;

bool isPlainWord(const QString& word)
{
    return !word.isEmpty() && std::all_of(word.begin(), word.end(), [](QChar c) { return c >= u'a' && c <= u'z'; });
}

std::size_t indexOf(QChar letter)
{
    return std::size_t(letter.unicode() - u'a');
}

// Lines up @p typed with @p meant by the fewest edits (a swap of neighbours
// is one) and counts the letters typed extra and left out on the way.
// Its groups are counted only when @p countGroups.
void countSlips(const QString& typed, const QString& meant, SlipCounts& counts, bool countGroups)
{
    const qsizetype rows = typed.size() + 1, columns = meant.size() + 1;
    std::vector<int> d(std::size_t(rows * columns));
    auto at = [&](qsizetype i, qsizetype j) -> int& { return d[std::size_t(i * columns + j)]; };
    auto swapped = [&](qsizetype i, qsizetype j) {
        return i > 1 && j > 1 && typed[i - 1] == meant[j - 2] && typed[i - 2] == meant[j - 1];
    };
    for (qsizetype i = 0; i < rows; ++i)
        at(i, 0) = int(i);
    for (qsizetype j = 0; j < columns; ++j)
        at(0, j) = int(j);
    for (qsizetype i = 1; i < rows; ++i)
        for (qsizetype j = 1; j < columns; ++j) {
            int best = at(i - 1, j - 1) + (typed[i - 1] != meant[j - 1]);
            best = std::min({best, at(i - 1, j) + 1, at(i, j - 1) + 1});
            if (swapped(i, j))
                best = std::min(best, at(i - 2, j - 2) + 1);
            at(i, j) = best;
        }
    for (QChar letter : typed)
        ++counts.typed[indexOf(letter)];
    for (QChar letter : meant)
        ++counts.meant[indexOf(letter)];
    // Walking back, a run of slips between two letters that match is one group.
    QString groupTyped, groupMeant;
    bool groupHasSwap = false;
    const auto endGroup = [&] {
        const bool counted = !groupHasSwap && std::max(groupTyped.size(), groupMeant.size()) >= 2
                             && groupTyped.size() <= groupMaxSize && groupMeant.size() <= groupMaxSize;
        if (counted && countGroups)
            ++counts.groups[groupTyped + u'|' + groupMeant];
        groupTyped.clear();
        groupMeant.clear();
        groupHasSwap = false;
    };
    for (qsizetype i = rows - 1, j = columns - 1; i > 0 || j > 0;) {
        if (i > 0 && j > 0 && at(i, j) == at(i - 1, j - 1) + (typed[i - 1] != meant[j - 1])) {
            --i, --j;
            if (typed[i] == meant[j]) {
                endGroup();
            } else {
                groupTyped.prepend(typed[i]);
                groupMeant.prepend(meant[j]);
            }
        } else if (swapped(i, j) && at(i, j) == at(i - 2, j - 2) + 1) {
            i -= 2, j -= 2;
            groupHasSwap = true;
        } else if (i > 0 && at(i, j) == at(i - 1, j) + 1) {
            ++counts.extra[indexOf(typed[--i])];
            groupTyped.prepend(typed[i]);
        } else {
            ++counts.missing[indexOf(meant[--j])];
            groupMeant.prepend(meant[j]);
        }
    }
    endGroup();
    ++counts.lines;
}

// Each letter's slip rate beside the average letter's, in bits, rarer
// positive; half a slip is added to every count so that a letter never seen
// slipping is not infinitely rare, and the result is kept within 3 bits.
LetterCounts rarities(const LetterCounts& slips, const LetterCounts& seen)
{
    double allSlips = 0, allSeen = 0;
    for (std::size_t letter = 0; letter < 26; ++letter) {
        allSlips += slips[letter];
        allSeen += seen[letter];
    }
    const double averageRate = allSlips / std::max(1.0, allSeen);
    LetterCounts bits{};
    for (std::size_t letter = 0; letter < 26; ++letter) {
        const double rate = (slips[letter] + 0.5) / (seen[letter] + 1);
        bits[letter] = averageRate > 0 ? std::clamp(-std::log2(rate / averageRate), -3.0, 3.0) : 0;
    }
    return bits;
}

void printTable(const char* name, const LetterCounts& bits)
{
    std::printf("constexpr std::array<double, 26> %s = {", name);
    for (std::size_t letter = 0; letter < 26; ++letter)
        std::printf("%s%+.2f,", letter % 13 == 0 ? "\n    " : " ", bits[letter]);
    std::printf("\n};\n");
}

// The groups seen groupMinCount times or more, commonest first, each with
// log2 of how many times rarer than the commonest it is.
void printGroups(const QHash<QString, int>& groups)
{
    std::vector<std::pair<int, QString>> common;
    for (auto group = groups.begin(); group != groups.end(); ++group)
        if (group.value() >= groupMinCount)
            common.emplace_back(group.value(), group.key());
    std::sort(common.begin(), common.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    std::printf("constexpr LetterGroupSlip groupSlips[] = {\n");
    for (const auto& [count, key] : common) {
        const QStringList sides = key.split(u'|');
        std::printf("    {u\"%s\", u\"%s\", %.2f},\n", qPrintable(sides[0]), qPrintable(sides[1]),
                    std::log2(double(common.front().first) / count));
    }
    std::printf("};\n");
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s CODESPELL_LIST LEFT_OUT_LIST\n", argv[0]);
        return 2;
    }
    const QString listPath = QString::fromLocal8Bit(argv[1]);
    const QString leftOutPath = QString::fromLocal8Bit(argv[2]);
    QSet<QString> leftOut;
    for (const Misspelling& line : readMisspellings(leftOutPath))
        leftOut.insert(line.typed.toLower());
    SlipCounts counts;
    for (const Misspelling& line : readMisspellings(listPath)) {
        const QString typed = line.typed.toLower();
        // A line with several corrections does not say which letters slipped.
        if (line.meant.size() != 1 || leftOut.contains(typed))
            continue;
        const QString meant = line.meant.front().toLower();
        if (isPlainWord(typed) && isPlainWord(meant))
            countSlips(typed, meant, counts, !isHeldOut(line));
    }
    if (counts.lines == 0) {
        std::fprintf(stderr, "learn_letter_slips: no line of plain letters in %s\n", qPrintable(listPath));
        return 1;
    }
    std::printf("// %d lines of %s, leaving out the misspellings of %s\n", counts.lines,
                qPrintable(QFileInfo(listPath).fileName()), qPrintable(QFileInfo(leftOutPath).fileName()));
    printTable("extraRarity", rarities(counts.extra, counts.typed));
    printTable("missingRarity", rarities(counts.missing, counts.meant));
    printGroups(counts.groups);
    return 0;
}
