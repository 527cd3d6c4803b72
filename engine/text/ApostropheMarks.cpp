/*
 * Swaps marks one for one, so both texts keep their length and holdsMendedMark() can compare equal
 * slices.
 */
#include "engine/text/ApostropheMarks.h"

namespace lexidot {

QString withApostrophesForMarks(const QString& text)
{
    QString mended = text;
    // The first and last characters lack a neighbour on one side.
    for (qsizetype i = 1; i + 1 < text.size(); ++i)
        if ((text[i] == u';' || text[i] == u'`') && text[i - 1].isLetter() && text[i + 1].isLetter())
            mended[i] = u'\'';
    return mended;
}

bool holdsMendedMark(const QString& text, const QString& mended, qsizetype start, qsizetype length)
{
    return QStringView(text).sliced(start, length) != QStringView(mended).sliced(start, length);
}

} // namespace lexidot
