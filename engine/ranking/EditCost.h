#pragma once

#include <QString>

namespace lexidot {

// What each kind of slip costs when a typed word is turned into a dictionary
// word. The slips people make most are made cheap.
struct EditCosts
{
    double substitute = 1.0;
    double vowelForVowel = 0.6;     // "seperate" for "separate"
    double keyboardNeighbour = 0.8; // "wprd" for "word", on a QWERTY keyboard
    double extraLetter = 1.0;       // typed a consonant the word does not have
    double missingLetter = 1.0;     // left out a consonant of the word
    double extraVowel = 1.0;        // "momento" for "memento" has none extra, "arguement" has
    double missingVowel = 1.0;      // "definitly" for "definitely"
    double doubling = 0.4;          // a letter typed twice, or once where the word doubles it
    double swap = 0.6;              // two neighbours typed in the wrong order
    double moved = 1.2;             // a letter typed two or three places early or late: "fomr" for "from"
    double punctuation = 0.3;       // a space or hyphen left out or added
    double apostrophe = 0.3;        // one before a final "s": "todays" for "today's", "its" for "it's"
    double contraction = 0.3;       // any other apostrophe: "dont" for "don't"
    double soundAlike = 0.5;        // one spelling of a sound for another: "f" for "ph", "ite" for "ight"
    // Per bit a letter is typed extra or left out more rarely than the average
    // letter (LetterSlips.h): an "h" left out is likelier than an "x".
    double letterRarity = 0.0;
    // A group of letters slipped together as writers most often slip one
    // (LetterSlips.h: "" for "ti", "y" for "ie"), plus so much per bit the
    // group is rarer than the commonest.
    double letterGroup = 0.5;
    double letterGroupRarity = 0.1;
    // One negative prefix for another, the whole slip: "unpatient" for
    // "impatient". editCost() does not see prefixes; the ranking gives this
    // to the candidates that exchange one (RankingTuning::editCostOf).
    double negativePrefix = 1.0;
    // A word spelt as it sounds ("fewsha" for "fuchsia") costs at most the
    // first plus the second per step its sounds are from what the typed
    // letters sound like, however far apart the letters. editCost() does not
    // see sounds either; the ranking gives this to the words a pronouncing
    // dictionary has (RankingTuning::editCostOf).
    double spokenLike = 1.0;
    double spokenApart = 1.5;

    bool operator==(const EditCosts&) const = default;
};

/// The cheapest way to turn @p typed into @p word, with @p costs for each
/// slip (a weighted Damerau-Levenshtein distance, in which a letter moved
/// two or three places is one slip as well). Both are compared as given:
/// lower them first to ignore case.
double editCost(const QString& typed, const QString& word, const EditCosts& costs);

} // namespace lexidot
