#include "engine/ranking/SpokenSounds.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>
#include <vector>

namespace lexidot {

namespace {

// The vowels' characters; a consonant's is its usual letter, or a capital
// for a sound of two letters ("S" for "sh", "N" for "ng").
constexpr std::string_view vowelSounds = "AE@^OWIReiYouU3_";
// The vowel of an unstressed syllable, "a" of "about" or "o" of "lemon":
// the ear hardly tells which vowel it is spelt with, or that it is there.
constexpr char schwa = '_';

bool isVowelSound(char sound)
{
    return vowelSounds.find(sound) != std::string_view::npos;
}

constexpr std::pair<std::string_view, char> phonemes[] = {
    {"aa", 'A'}, {"ae", '@'}, {"ah", '^'}, {"ax", schwa}, {"ao", 'O'}, {"aw", 'W'}, {"ay", 'I'}, {"eh", 'E'},
    {"er", 'R'}, {"ey", 'e'}, {"ih", 'i'}, {"iy", 'Y'},   {"ow", 'o'}, {"oy", '3'}, {"uh", 'u'}, {"uw", 'U'},
    {"b", 'b'},  {"ch", 'C'}, {"d", 'd'},  {"dh", 'T'},   {"f", 'f'},  {"g", 'g'},  {"hh", 'h'}, {"jh", 'J'},
    {"k", 'k'},  {"l", 'l'},  {"m", 'm'},  {"n", 'n'},    {"ng", 'N'}, {"p", 'p'},  {"r", 'r'},  {"s", 's'},
    {"sh", 'S'}, {"t", 't'},  {"th", 'T'}, {"v", 'v'},    {"w", 'w'},  {"y", 'y'},  {"z", 'z'},  {"zh", 'Z'},
};

// A phoneme name of one or two letters as a place in a table: the lexicon's
// names are looked up a few hundred thousand times as it is read.
constexpr std::size_t slotOfName(std::string_view name)
{
    const auto letter = [](char c) { return c >= 'a' && c <= 'z' ? std::size_t(c - 'a' + 1) : std::size_t(0); };
    if (name.empty() || name.size() > 2 || letter(name[0]) == 0 || (name.size() == 2 && letter(name[1]) == 0))
        return std::size_t(-1);
    return letter(name[0]) * 27 + (name.size() == 2 ? letter(name[1]) : 0);
}

constexpr auto soundsByName = [] {
    std::array<char, 27 * 27> sounds{};
    for (const auto& [name, sound] : phonemes)
        sounds[slotOfName(name)] = sound;
    return sounds;
}();

// Letter groups and the sounds they mostly spell, the longest first where
// one starts another ("tion" before "ti"); tried in this order at each letter.
constexpr std::pair<std::string_view, std::string_view> letterGroups[] = {
    {"tion", "S_n"}, {"sion", "Z_n"}, {"cious", "S_s"}, {"tious", "S_s"}, {"ture", "CR"}, {"sure", "ZR"}, {"igh", "I"},
    {"ght", "t"},    {"dge", "J"},    {"tch", "C"},     {"sch", "sk"},    {"ph", "f"},    {"ch", "C"},    {"sh", "S"},
    {"th", "T"},     {"ck", "k"},     {"qu", "kw"},     {"wh", "w"},      {"ng", "N"},    {"ee", "Y"},    {"ea", "Y"},
    {"ie", "Y"},     {"ei", "Y"},     {"ey", "e"},      {"oo", "U"},      {"ou", "W"},    {"ow", "o"},    {"oa", "o"},
    {"oe", "o"},     {"ai", "e"},     {"ay", "e"},      {"au", "O"},      {"aw", "O"},    {"ew", "yU"},   {"ue", "U"},
    {"ui", "U"},     {"oi", "3"},     {"oy", "3"},      {"er", "R"},      {"ir", "R"},    {"ur", "R"},    {"ar", "Ar"},
    {"or", "Or"},    {"x", "ks"},
};

bool isVowelLetter(char c)
{
    return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u';
}

// Endings said as an unstressed syllable after a consonant, in a word with
// a vowel before them: "actor", "famous", "animal", "lemon", "ordinary".
constexpr std::pair<std::string_view, std::string_view> unstressedEndings[] = {
    {"ious", "Y_s"}, {"eous", "Y_s"}, {"ous", "_s"},  {"ors", "Rz"}, {"or", "R"},   {"als", "_lz"},
    {"al", "_l"},    {"ary", "ErY"},  {"ons", "_nz"}, {"on", "_n"},  {"eys", "Yz"}, {"ey", "Y"},
};

// The sounds of the ending that @p w has from @p i, when it is one of those.
std::string_view unstressedEndingAt(const std::string& w, std::size_t i)
{
    const std::string_view rest = std::string_view(w).substr(i);
    const auto* ending = std::find_if(std::begin(unstressedEndings), std::end(unstressedEndings),
                                      [rest](const auto& known) { return known.first == rest; });
    // Asked at every letter: the scan of the letters before comes last.
    if (ending == std::end(unstressedEndings) || i < 2 || isVowelLetter(w[i - 1])
        || std::none_of(w.begin(), w.begin() + std::ptrdiff_t(i), isVowelLetter))
        return {};
    return ending->second;
}

bool softens(char c)
{
    return c == 'e' || c == 'i' || c == 'y';
}

// A vowel alone, short ("hat"), or long before one consonant and a final
// silent "e" ("hate").
char vowelSound(char letter, bool beforeSilentE)
{
    switch (letter) {
    case 'a':
        return beforeSilentE ? 'e' : '@';
    case 'e':
        return beforeSilentE ? 'Y' : 'E';
    case 'i':
        return beforeSilentE ? 'I' : 'i';
    case 'o':
        return beforeSilentE ? 'o' : 'A';
    default:
        return beforeSilentE ? 'U' : '^';
    }
}

// Whether the "e" at @p i of @p w is silent: a final one ("hate"), and one
// of a final "es" or "ed" that is not a syllable of its own ("hates",
// "hated"; but "wishes", "changes", "wanted").
bool isSilentE(const std::string& w, std::size_t i)
{
    if (i >= w.size() || w[i] != 'e' || i < 2)
        return false;
    if (i + 1 == w.size())
        return true;
    if (i + 2 != w.size() || i < 3)
        return false;
    const char before = w[i - 1];
    if (w[i + 1] == 's')
        return std::string_view("szxcgh").find(before) == std::string_view::npos;
    return w[i + 1] == 'd' && before != 't' && before != 'd';
}

// Whether the letter before a final "s" or "ed" is said without the voice,
// so that the ending is "s" or "t" ("cats", "hoped"), not "z" or "d" ("dogs", "hated").
bool voicelessBeforeEnding(const std::string& w, std::size_t ending)
{
    std::size_t before = ending - 1;
    if (isSilentE(w, before) && before > 0)
        --before;
    return std::string_view("ptkfcshx").find(w[before]) != std::string_view::npos;
}

bool isSilentFirstLetter(const std::string& w)
{
    const std::string_view start = std::string_view(w).substr(0, 2);
    return start == "kn" || start == "gn" || start == "wr" || start == "ps";
}

// The sounds of the letter at @p i of @p w, appended to @p sounds; returns how many letters they took.
std::size_t appendSoundsAt(const std::string& w, std::size_t i, std::string& sounds)
{
    const auto at = [&w](std::size_t k) { return k < w.size() ? w[k] : '\0'; };
    const char c = w[i];
    // Silent: the first letter of "know", "gnome", "write", "psalm"; a final "e"; an "h" after a vowel ("oh").
    if (i == 0 && isSilentFirstLetter(w))
        return 1;
    if (isSilentE(w, i))
        return 1;
    if (c == 's' && i + 1 == w.size() && i >= 2 && at(i - 1) != 's') {
        sounds += voicelessBeforeEnding(w, i) ? 's' : 'z';
        return 1;
    }
    if (c == 'd' && i + 1 == w.size() && isSilentE(w, i - 1)) {
        sounds += voicelessBeforeEnding(w, i - 1) ? 't' : 'd';
        return 1;
    }
    // "n" before "k" is the "ng" of "sing": "link".
    if (c == 'n' && at(i + 1) == 'k') {
        sounds += 'N';
        return 1;
    }
    if (c == 'h' && i > 0 && isVowelLetter(w[i - 1]) && !isVowelLetter(at(i + 1)))
        return 1;
    if (const std::string_view ending = unstressedEndingAt(w, i); !ending.empty()) {
        sounds += ending;
        return w.size() - i;
    }
    for (const auto& [letters, groupSounds] : letterGroups)
        if (std::string_view(w).substr(i).starts_with(letters)) {
            sounds += groupSounds;
            return letters.size();
        }
    if (isVowelLetter(c)) {
        // Long before one consonant and the "e" of the word's end: "hate", "hates", "hated".
        const bool beforeSilentE =
            !isVowelLetter(at(i + 1)) && at(i + 2) == 'e'
            && (i + 3 == w.size() || (i + 4 == w.size() && (at(i + 3) == 's' || at(i + 3) == 'd')));
        sounds += vowelSound(c, beforeSilentE);
        return 1;
    }
    if (c == 'y') {
        sounds += (i == 0 || isVowelLetter(at(i + 1))) ? 'y' : i + 1 == w.size() ? 'Y' : 'i';
        return 1;
    }
    if (c == 'l' && at(i + 1) == 'e' && i + 2 == w.size() && i > 0 && !isVowelLetter(w[i - 1])) {
        sounds += "_l"; // "table"
        return 2;
    }
    // A doubled consonant is one sound ("ll", "ss"); but "cc" before "e" or
    // "i" is "ks" ("accept"), and "gg" is hard ("digging").
    const std::size_t taken = at(i + 1) == c ? 2 : 1;
    if (c == 'c')
        sounds += softens(at(i + taken)) ? (taken == 2 ? "ks" : "s") : "k";
    else if (c == 'g')
        sounds += softens(at(i + taken)) && taken == 1 ? 'J' : 'g';
    else if (c == 'j')
        sounds += 'J';
    else if (c == 'q')
        sounds += 'k';
    else
        sounds += c;
    return taken;
}

double substitutionCost(char a, char b)
{
    if (a == b)
        return 0;
    const bool vowelA = isVowelSound(a), vowelB = isVowelSound(b);
    if (vowelA && vowelB)
        return a == schwa || b == schwa ? 0.1 : 0.4;
    if (vowelA != vowelB)
        return 1.2;
    // Twins that a writer spelling by ear mixes up: voiced and voiceless, and near places.
    for (const std::string_view twins : {"sz", "td", "fv", "kg", "bp", "CSJZ", "sS", "Td", "mn", "nN"})
        if (twins.find(a) != std::string_view::npos && twins.find(b) != std::string_view::npos)
            return 0.5;
    return 1.0;
}

double insertionCost(char sound)
{
    if (sound == schwa)
        return 0.2;
    return isVowelSound(sound) ? 0.4 : 0.9;
}

} // namespace

char soundOfPhoneme(std::string_view phoneme)
{
    while (!phoneme.empty() && phoneme.back() >= '0' && phoneme.back() <= '9')
        phoneme.remove_suffix(1);
    const std::size_t slot = slotOfName(phoneme);
    return slot < soundsByName.size() ? soundsByName[slot] : '\0';
}

std::string soundsOfSpelling(std::string_view lowered)
{
    std::string letters;
    for (const char c : lowered)
        if (c >= 'a' && c <= 'z')
            letters += c;
    std::string sounds;
    for (std::size_t i = 0; i < letters.size();)
        i += appendSoundsAt(letters, i, sounds);
    // A consonant spelt twice across two letter groups is said once ("barrier": "ar", "r").
    sounds.erase(std::unique(sounds.begin(), sounds.end(), [](char a, char b) { return a == b && !isVowelSound(a); }),
                 sounds.end());
    return sounds;
}

std::string consonantsOf(std::string_view sounds)
{
    // Nor "r", "y", "w" and "h", which English spelling and speech often
    // blend into the vowel beside them ("barrier", "cubism"); and "s" and "z"
    // are one, as a final "s" may be either.
    std::string consonants;
    for (const char sound : sounds)
        if (!isVowelSound(sound) && std::string_view("rywh").find(sound) == std::string_view::npos)
            consonants += sound == 'z' ? 's' : sound == 'Z' ? 'S' : sound;
    return consonants;
}

double soundsDistance(std::string_view a, std::string_view b)
{
    std::vector<double> previous(b.size() + 1), current(b.size() + 1);
    for (std::size_t j = 1; j <= b.size(); ++j)
        previous[j] = previous[j - 1] + insertionCost(b[j - 1]);
    for (std::size_t i = 1; i <= a.size(); ++i) {
        current[0] = previous[0] + insertionCost(a[i - 1]);
        for (std::size_t j = 1; j <= b.size(); ++j)
            current[j] = std::min({previous[j] + insertionCost(a[i - 1]), current[j - 1] + insertionCost(b[j - 1]),
                                   previous[j - 1] + substitutionCost(a[i - 1], b[j - 1])});
        std::swap(previous, current);
    }
    return previous[b.size()];
}

} // namespace lexidot
