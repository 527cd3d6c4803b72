#pragma once

#include <QString>
#include <QStringList>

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
