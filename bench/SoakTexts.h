#pragma once

#include <QString>
#include <QStringList>

#include <random>

// Random texts for the long run of the main window: words and misspellings
// to type, and clipboard texts of every kind a user may copy elsewhere.
namespace lexidot::soak {

class SoakTexts
{
public:
    /// Takes words and misspellings from @p misspellingsFile (misspelling TAB
    /// correct word per line), a few of its own when it cannot be read.
    SoakTexts(std::mt19937_64& random, const QString& misspellingsFile);

    /// A word to type: correct, misspelt, in another script, random letters,
    /// or two words; only characters one key press types.
    QString typedWord();
    /// A clipboard text: empty, blank, running text, huge, binary (NULs,
    /// controls, lone surrogates), every script, a byte-order mark first...
    QString clipboardText();

private:
    int below(int bound);
    bool chance(double probability);
    QString anyWord();
    QString runningText(int words);
    QString scriptText(int length, bool typable);
    QString binaryText(int length);

    std::mt19937_64& m_random;
    QStringList m_correct;
    QStringList m_misspelt;
};

} // namespace lexidot::soak
