#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// One line of a list of misspellings: what was typed and the words meant
// (any of them counts as right).
struct Misspelling
{
    QString typed;
    QStringList meant;
    bool codespellFormat = false; // such lines count only when the dictionary knows a correction
};

// Reads lines "misspelling<TAB>correct" or, in codespell's format,
// "misspelling->correction" and "misspelling->one, other,". Other lines are
// left out. Empty when the file cannot be read.
std::vector<Misspelling> readMisspellings(const QString& path);

/// Whether the dictionary, asked word by word through @p isCorrect, knows a
/// correction of @p line: "a lot" is known when "a" and "lot" are.
bool knowsACorrection(const Misspelling& line, const std::function<bool(const QString&)>& isCorrect);

/// The fewest plain slips (a letter added, left out or changed, two
/// neighbours swapped) between the lowered misspelling and its nearest word meant.
int slipsFromMeant(const Misspelling& line);

/// A hard line: two slips or more from the word meant, the kind weak
/// spellers make, where the easy lines are mostly one slip.
bool isHard(const Misspelling& line);

/// Whether the line is one of the quarter that the tuning never sees, chosen
/// by a hash of the line so that every program and run picks the same ones.
bool isHeldOut(const Misspelling& line);
