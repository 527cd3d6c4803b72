/*
 * Parses misspelling lists into records and grades each record. readMisspellings builds the
 * records; the other functions each take one record and keep no state, so they can run in any
 * order. Difficulty comes from an edit distance to the nearest word meant, and the held-out choice
 * from a hash of the record's own text.
 */
#include "MisspellingList.h"

#include <QFile>
#include <QTextStream>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

QStringList correctionsOf(const QString& field)
{
    QStringList corrections;
    // "the, ten," gives "the" and "ten": the empty piece after the last comma is dropped.
    for (const QString& correction : field.split(u','))
        if (!correction.trimmed().isEmpty())
            corrections << correction.trimmed();
    return corrections;
}

} // namespace

std::vector<Misspelling> readMisspellings(const QString& path)
{
    std::vector<Misspelling> list;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return list;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        const QStringList tabFields = line.split(u'\t');
        // Exactly one tab makes a pair, whose second field stays whole, commas included.
        if (tabFields.size() == 2) {
            list.push_back({tabFields[0], {tabFields[1]}, false});
            continue;
        }
        const qsizetype arrow = line.indexOf(QLatin1String("->"));
        // Passes over both a missing arrow (-1) and one with nothing typed before it (0).
        if (arrow <= 0)
            continue;
        const QStringList corrections = correctionsOf(line.mid(arrow + 2));
        if (!corrections.isEmpty())
            list.push_back({line.left(arrow), corrections, true});
    }
    return list;
}

bool knowsACorrection(const Misspelling& line, const std::function<bool(const QString&)>& isCorrect)
{
    return std::any_of(line.meant.begin(), line.meant.end(), [&](const QString& correction) {
        const QStringList words = correction.split(u' ', Qt::SkipEmptyParts);
        // all_of holds for an empty range, so without the first test a blank correction would
        // count as known.
        return !words.isEmpty() && std::all_of(words.begin(), words.end(), isCorrect);
    });
}

namespace {

// The optimal-string-alignment distance: each of the plain slips costs one.
int plainSlips(const QString& a, const QString& b)
{
    // d[i][j] is the distance between the first i letters of a and the first j of b; row and
    // column 0 stand for the empty prefix.
    std::vector<std::vector<int>> d(std::size_t(a.size() + 1), std::vector<int>(std::size_t(b.size() + 1)));
    for (qsizetype i = 0; i <= a.size(); ++i)
        d[i][0] = int(i);
    for (qsizetype j = 0; j <= b.size(); ++j)
        d[0][j] = int(j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        for (qsizetype j = 1; j <= b.size(); ++j) {
            int best = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + int(a[i - 1] != b[j - 1])});
            // Two swapped neighbours: "teh" against "the" costs d[1][1] + 1 = 1, where two changed
            // letters would cost 2.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                best = std::min(best, d[i - 2][j - 2] + 1);
            d[i][j] = best;
        }
    }
    return d[a.size()][b.size()];
}

} // namespace

int slipsFromMeant(const Misspelling& line)
{
    const QString typed = line.typed.toLower();
    int fewest = std::numeric_limits<int>::max();
    for (const QString& meant : line.meant)
        fewest = std::min(fewest, plainSlips(typed, meant.toLower()));
    return fewest;
}

bool isHard(const Misspelling& line)
{
    return slipsFromMeant(line) >= 2;
}

bool isHeldOut(const Misspelling& line)
{
    // FNV-1a over the line's text: the same on every machine and run, unlike qHash's seed.
    std::uint32_t hash = 2166136261u;
    // Any change to this text, even to a separator, would pick a different quarter.
    for (const QChar c : line.typed + u'\t' + line.meant.join(u','))
        hash = (hash ^ c.unicode()) * 16777619u;
    return hash % 4 == 0;
}
