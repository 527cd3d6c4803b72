/*
 * Builds random texts from a generator the caller owns, which must outlive this object. The
 * constructor fills two word lists and leaves neither empty, since the picks rely on that.
 * typedWord() and clipboardText() then draw a case and assemble it from the private helpers. Every
 * draw goes through below() or chance(), so in one build the same seed, word file and order of
 * calls repeat the same texts.
 */
#include "SoakTexts.h"

#include <QFile>

#include <array>
#include <utility>

namespace lexidot::soak {

namespace {

// First and last code point of a run of characters in one script each,
// from Latin to emoji; the last ones lie beyond the basic plane.
constexpr std::array<std::pair<char32_t, char32_t>, 22> ScriptRanges = {{
    {0x0061, 0x007a}, {0x00c0, 0x00ff}, {0x0100, 0x017f},   {0x0300, 0x036f},   {0x0391, 0x03c9}, {0x0410, 0x044f},
    {0x0531, 0x0587}, {0x05d0, 0x05ea}, {0x0620, 0x064a},   {0x0905, 0x0939},   {0x0e01, 0x0e3a}, {0x10d0, 0x10fa},
    {0x1200, 0x135a}, {0x3041, 0x3096}, {0x30a1, 0x30fa},   {0x4e00, 0x9fff},   {0xac00, 0xd7a3}, {0xe000, 0xf8ff},
    {0xfb01, 0xfb06}, {0xfe00, 0xfe0f}, {0x1d400, 0x1d7ff}, {0x1f300, 0x1f64f},
}};
// The last two ranges need surrogate pairs in UTF-16; typable text draws from the 20 before them,
// so each character is one QChar.
constexpr std::size_t BasicPlaneRanges = ScriptRanges.size() - 2;

} // namespace

SoakTexts::SoakTexts(std::mt19937_64& random, const QString& misspellingsFile) : m_random(random)
{
    QFile file(misspellingsFile);
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        while (!file.atEnd()) {
            const QStringList pair = QString::fromUtf8(file.readLine()).trimmed().split(u'\t');
            // A line without exactly one tab is skipped. Both lists grow together, so they stay
            // equally long.
            if (pair.size() != 2)
                continue;
            m_misspelt.append(pair.at(0));
            m_correct.append(pair.at(1));
        }
    }
    // Also reached when the file opens but holds no usable pair. With empty lists, below() would
    // be called with 0.
    if (m_correct.isEmpty()) {
        m_correct = {QStringLiteral("the"), QStringLiteral("receive"), QStringLiteral("separate")};
        m_misspelt = {QStringLiteral("teh"), QStringLiteral("recieve"), QStringLiteral("seperate")};
    }
}

// Gives 0 to bound - 1, both included; bound must be at least 1, or the distribution's range is
// invalid.
int SoakTexts::below(int bound)
{
    return std::uniform_int_distribution<int>(0, bound - 1)(m_random);
}

bool SoakTexts::chance(double probability)
{
    return std::bernoulli_distribution(probability)(m_random);
}

QString SoakTexts::anyWord()
{
    return chance(0.5) ? m_correct.at(below(int(m_correct.size()))) : m_misspelt.at(below(int(m_misspelt.size())));
}

QString SoakTexts::runningText(int words)
{
    QString text;
    for (int i = 0; i < words; ++i) {
        text += anyWord();
        text += chance(0.1) ? QStringLiteral(",\r\n") : QStringLiteral(" ");
    }
    return text;
}

QString SoakTexts::scriptText(int length, bool typable)
{
    const std::size_t ranges = typable ? BasicPlaneRanges : ScriptRanges.size();
    const auto [first, last] = ScriptRanges.at(std::size_t(below(int(ranges))));
    QString text;
    for (int i = 0; i < length; ++i) {
        // Both ends can come up: for 0x61 to 0x7a the draw is below(26), so 0 gives "a" and 25
        // gives "z".
        const char32_t c = first + char32_t(below(int(last - first + 1)));
        text += QString::fromUcs4(&c, 1);
        // These blanks come on top of length, so the result can be longer than asked.
        if (!typable && chance(0.05))
            text += u' ';
    }
    return text;
}

QString SoakTexts::binaryText(int length)
{
    QString text(length, Qt::Uninitialized);
    const bool units = chance(0.5); // any UTF-16 unit, or bytes as characters
    for (QChar& c : text)
        c = QChar(char16_t(below(units ? 0x10000 : 0x100)));
    return text;
}

QString SoakTexts::typedWord()
{
    switch (below(8)) {
    case 0:
    case 1:
        return m_misspelt.at(below(int(m_misspelt.size())));
    case 2:
    case 3:
        return m_correct.at(below(int(m_correct.size())));
    case 4:
        return anyWord().toUpper();
    case 5:
        return scriptText(1 + below(12), true);
    case 6:
        return anyWord() + u' ' + anyWord();
    default: {
        QString letters;
        // The length, 1 to 20, is drawn once, as the loop starts.
        for (int i = 1 + below(20); i > 0; --i)
            letters += QChar(u'a' + below(26));
        return letters;
    }
    }
}

QString SoakTexts::clipboardText()
{
    switch (below(14)) {
    case 0:
        return {};
    case 1:
        return QString(1 + below(8), QChar(u" \t\r\n"[below(4)]));
    case 2:
        return QString(below(4), u' ') + runningText(1 + below(12));
    case 3:
        return anyWord();
    case 4: // a megabyte or more of running text
        return runningText(100'000 + below(200'000));
    case 5: // a huge text without a space
        return QString(1'000'000 + below(3'000'000), QChar(u'a' + below(26)));
    case 6:
        return QString(100'000 + below(1'000'000), u'\n') + runningText(3);
    case 7:
        // The bound is drawn first: nine times in ten the text has at most 200 units, otherwise up
        // to 200,000.
        return binaryText(1 + below(chance(0.9) ? 200 : 200'000));
    case 8:
        return scriptText(1 + below(40), false);
    case 9:
        // 0xfffe is the byte-order mark with its two bytes swapped.
        return QChar(chance(0.5) ? 0xfeff : 0xfffe) + runningText(3);
    case 10:
        return QChar(u'\0') + runningText(2);
    case 11:
        return anyWord() + QChar(u'\0') + runningText(2);
    case 12:
        return anyWord() + QChar(0x00a0) + anyWord();
    default:
        // The draw covers 0xd800 to 0xdfff, high and low surrogates alike. The space after it
        // keeps a high one from pairing with the next word.
        return anyWord() + QChar(char16_t(0xd800 + below(0x800))) + u' ' + anyWord();
    }
}

} // namespace lexidot::soak
