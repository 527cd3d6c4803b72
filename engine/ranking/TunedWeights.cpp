#include "engine/ranking/RankingTuning.h"

namespace lexidot {

// Written by tools/ranking/tune_suggestion_ranker, which ends by printing
// the weights it found as the lines below. From the repository's root:
//
//     cmake --build build --target tune_suggestion_ranker
//     build/tools/ranking/tune_suggestion_ranker ../shared/data/common-misspellings.tab
//         /usr/lib/python3/dist-packages/codespell_lib/data/dictionary.txt
//
// It tunes on the lists it is given, here the common misspellings beside the
// repository and codespell's list (python3-codespell); a search takes a few
// minutes, --hard-weight W counts the hard lines W times, and --misses
// prints the lines whose word meant is not first instead. Put what it
// prints here, and see the benchmark's figures for the whole engine with
// build/tools/ranking/bench_aspell_engine on the same lists.
//
// These came from coordinate descent (steps 0.2, 0.1, 0.05, a quarter of
// those for the count rarity) for the most right words first and in the top
// 4 on both lists, lowered, with the substitution cost fixed at 1. Each
// round started from the last, the last round with the letter groups'
// costs, hard lines weighed as much as all, outside the benchmark's
// held-out quarter; the wider search's words only help when they cost
// nothing more.
//
// The common split's weight was set by hand, on the two-word lines (about
// 300 of the lists' 38,000, too few for the search to weigh): the missed
// space's flat 2.55 kept "in the" at row 13 for "inthe" and "can be" at row
// 38 for "canbe", since a cheaper flat cost put chance splits ("content
// ended") before the word meant. 0.3 off per power of ten put codespell's
// two-word correction first on 55.3 % of its lines, not 44.7 % (top 4:
// 64.9 %, not 57.7 %), for the first places of 12 of the 41,108 one-word
// lines, each now second after a split, some that read as well ("all
// together", "go up"), some that do not ("time put"). Without the word
// counts a split costs a flat 2.6, about the 2.55 it cost before (a cheaper
// one then put 466 chance splits first), and a phrase that WordNet lists
// 2.1 less, as before ("alot" gives "a lot" before "allot"; with the
// counts, 1.5 to 2.1 rank the same).
//
// The hyphen twin's weight was set by hand as well: the tuning lists' words
// meant are the same from 1 to 3, but the two forms of one split took two of
// the four rows shown on 205 of their lines without it, 43 with 1 and 12
// with 3, lines where fewer than four other words come close.
//
// The two weights of a word spelt as it sounds (spokenLike, spokenApart)
// were set by hand as well, on a grid of 0.6 to 1.2 and 1 to 2.5. With the
// typed letters said by the spelling rules alone, 1 and 1.5 gave the most on
// codespell's hard lines; said by the learnt letter-to-sound rules as well,
// whose guesses are nearer, 0.8 and 2: a cheaper start but a steeper cost
// per sound apart. A cheaper cap still (0.8 and 1 per step) puts words
// said alike before the word meant on easy lines: the common list's first
// places fall from 88.37 to 88.25 %.
//
// The gate of the wider search (weakBest) was set by hand again once words
// were weighed by their sounds, which brings more candidates under 1.6: at
// 1.4 the wider search finds ten more of codespell's hard words meant, at
// rows 5 to 16 ("piecewiese", "sucessed"), and moves one from the fourth
// row to the fifth; lower still it finds more but is asked for most words,
// and the median check nears 1 ms.
RankingWeights tunedWeights()
{
    RankingWeights weights;
    weights.edit.vowelForVowel = 0.700;
    weights.edit.keyboardNeighbour = 0.750;
    weights.edit.extraLetter = 0.875;
    weights.edit.missingLetter = 0.425;
    weights.edit.extraVowel = 0.775;
    weights.edit.missingVowel = 0.475;
    weights.edit.doubling = 0.325;
    weights.edit.swap = 0.550;
    weights.edit.moved = 0.700;
    weights.edit.punctuation = 1.250;
    weights.edit.soundAlike = 0.650;
    weights.edit.apostrophe = 1.200;
    weights.edit.contraction = 1.000;
    weights.edit.letterRarity = 0.100;
    weights.edit.letterGroup = 0.500;
    weights.edit.letterGroupRarity = 0.100;
    weights.edit.negativePrefix = 1.000;
    weights.edit.spokenLike = 0.800;
    weights.edit.spokenApart = 2.000;
    weights.rarity = 0.100;
    weights.countRarity = 0.113;
    weights.rarityPastCommon = 0.000;
    weights.dictionaryRank = 0.000;
    weights.notFromDictionary = 0.200;
    weights.soundsApart = 0.100;
    weights.soundsAlike = 0.200;
    weights.unknownWord = 0.000;
    weights.multiWord = 1.500;
    weights.capitalised = 0.250;
    weights.capitalTwin = 1.000;
    weights.possessiveTwin = 1.000;
    weights.hyphenTwin = 3.000;
    weights.firstLetter = 0.175;
    weights.missedSpace = 2.600;
    weights.listedPhrase = 2.100;
    weights.commonSplit = 0.300;
    weights.weakBest = 1.400;
    weights.widerSearch = 0.050;
    return weights;
}

} // namespace lexidot
