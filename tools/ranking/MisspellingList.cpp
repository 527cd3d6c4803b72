#include "MisspellingList.h"

#include <QFile>
#include <QTextStream>

namespace {

QStringList correctionsOf(const QString& field)
{
    QStringList corrections;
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
        if (tabFields.size() == 2) {
            list.push_back({tabFields[0], {tabFields[1]}, false});
            continue;
        }
        const qsizetype arrow = line.indexOf(QLatin1String("->"));
        if (arrow <= 0)
            continue;
        const QStringList corrections = correctionsOf(line.mid(arrow + 2));
        if (!corrections.isEmpty())
            list.push_back({line.left(arrow), corrections, true});
    }
    return list;
}
