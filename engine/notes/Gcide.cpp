#include "engine/notes/Gcide.h"

#include "engine/text/SortedFile.h"

#include <algorithm>
#include <array>
#include <utility>

namespace lexidot {

namespace {

// The dictionary's abbreviations for the parts of speech, longest first
// where one begins another.
constexpr std::array<std::pair<std::string_view, std::string_view>, 14> partsOfSpeech = {{
    {"poss. pron.", "possessive pronoun"},
    {"pron.", "pronoun"},
    {"prep.", "preposition"},
    {"conj.", "conjunction"},
    {"interj.", "interjection"},
    {"definite article", "definite article"},
    {"indefinite article", "indefinite article"},
    {"adv.", "adverb"},
    {"a.", "adjective"},
    {"n.", "noun"},
    {"v. t.", "verb"},
    {"v. i.", "verb"},
    {"v.", "verb"},
    {"p. p.", "past participle"},
}};

// Where the text of the 1913 edition ends its paragraphs.
constexpr std::string_view SourceMark = "[1913 Webster]";

char folded(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

bool sameWord(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (folded(a[i]) != folded(b[i]))
            return false;
    return true;
}

// dictd's base-64 digits, most significant first.
std::optional<std::size_t> base64Number(std::string_view digits)
{
    constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::size_t value = 0;
    for (const char digit : digits) {
        const std::size_t at = alphabet.find(digit);
        if (at == std::string_view::npos || value > (std::size_t(-1) >> 6))
            return std::nullopt;
        value = value * 64 + at;
    }
    return value;
}

// The text with its line breaks and runs of blanks made single spaces.
std::string joined(std::string_view text)
{
    std::string flat;
    for (const char c : text) {
        const bool blank = c == ' ' || c == '\n' || c == '\t';
        if (blank && (flat.empty() || flat.back() == ' '))
            continue;
        flat += blank ? ' ' : c;
    }
    while (!flat.empty() && flat.back() == ' ')
        flat.pop_back();
    return flat;
}

// Where the bracket opened at @p open closes, or npos.
std::size_t closingBracket(std::string_view text, std::size_t open)
{
    int depth = 0;
    for (std::size_t at = open; at < text.size(); ++at) {
        depth += text[at] == '[';
        depth -= text[at] == ']';
        if (depth == 0)
            return at;
    }
    return std::string_view::npos;
}

std::string_view withoutLeadingBlanks(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\n'))
        text.remove_prefix(1);
    return text;
}

// The headword's pronunciation in parentheses, when it has one, and the comma after it.
std::string_view withoutPronunciation(std::string_view afterHeadword)
{
    std::string_view rest = afterHeadword;
    if (rest.starts_with(" (")) {
        const std::size_t close = rest.find(')');
        rest = close == std::string_view::npos ? std::string_view() : rest.substr(close + 1);
    }
    if (rest.starts_with(","))
        rest.remove_prefix(1);
    return rest;
}

// The part of speech written right after the headword and its pronunciation
// (" pron. & a. [OE. ..."), and the abbreviation it is written as.
std::pair<std::string_view, std::string_view> partOfSpeechIn(std::string_view header)
{
    const std::string_view rest = withoutLeadingBlanks(header);
    for (const auto& [abbreviation, name] : partsOfSpeech)
        if (rest.starts_with(abbreviation))
            return {name, abbreviation};
    return {};
}

std::string_view withoutSpaces(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    return text;
}

// The entry's text after its header: the part of speech, the rest of its
// line, and the etymology in brackets, which may begin on the next line.
std::string_view bodyAfter(std::string_view header, std::string_view abbreviation)
{
    std::string_view rest = withoutLeadingBlanks(header);
    if (abbreviation.empty())
        return rest;
    rest = withoutSpaces(rest.substr(abbreviation.size()));
    if (rest.starts_with("\n")) {
        // The header ends with its line: the etymology, if any, opens the next.
        rest = withoutLeadingBlanks(rest);
        if (!rest.starts_with("["))
            return rest;
    }
    const std::size_t lineEnd = rest.find('\n');
    const std::size_t open = rest.find('[');
    if (open != std::string_view::npos && open < lineEnd) {
        const std::size_t close = closingBracket(rest, open);
        return close == std::string_view::npos ? std::string_view() : rest.substr(close + 1);
    }
    return lineEnd == std::string_view::npos ? std::string_view() : rest.substr(lineEnd + 1);
}

// The first sense's text: up to its first full stop, its examples or the source's mark.
std::string firstSentence(std::string_view body)
{
    std::string text = joined(body.substr(0, std::min(body.find(SourceMark), body.find("\n\n"))));
    for (const std::string_view end :
         {std::string_view(". "), std::string_view("; as,"), std::string_view(" --"), std::string_view("\"")})
        if (const std::size_t at = text.find(end); at != std::string::npos)
            text.resize(at);
    std::string plain;
    for (const char c : text)
        if (c != '{' && c != '}')
            plain += c;
    while (!plain.empty() && (plain.back() == '.' || plain.back() == ' ' || plain.back() == ';'))
        plain.pop_back();
    return plain;
}

// In lower case as WordNet's glosses begin: "the possessive case", "a colloquial
// contraction"; a word in capitals ("I", "AS.") keeps them.
std::string inGlossCase(std::string text)
{
    const std::string_view first = std::string_view(text).substr(0, text.find(' '));
    const bool capitalised =
        first.size() > 1 && first[0] >= 'A' && first[0] <= 'Z'
        && std::all_of(first.begin() + 1, first.end(), [](char c) { return c >= 'a' && c <= 'z'; });
    if (capitalised || first == "A")
        text[0] = char(text[0] - 'A' + 'a');
    return text;
}

// One sense's text, its number and subject label left out; empty when it is
// obsolete or only points to another entry.
std::string senseAt(std::string_view text)
{
    std::string_view body = withoutLeadingBlanks(text);
    if (body.size() > 1 && body[0] >= '1' && body[0] <= '9' && body[1] == '.')
        body = withoutLeadingBlanks(body.substr(2));
    // A subject label such as "(Anat.)" says where a sense is used, not what it is.
    if (body.starts_with("(") && body.find(')') != std::string_view::npos)
        body = withoutLeadingBlanks(body.substr(body.find(')') + 1));
    const std::string sense = firstSentence(body);
    const std::string_view paragraph = body.substr(0, std::min(body.find(SourceMark), body.find("\n\n")));
    if (sense.starts_with("See ") || paragraph.find("[Obs.]") != std::string_view::npos)
        return {};
    return sense;
}

} // namespace

bool isFunctionWordPart(std::string_view partOfSpeech)
{
    for (const std::string_view part :
         {"pronoun", "possessive pronoun", "preposition", "conjunction", "definite article", "indefinite article"})
        if (partOfSpeech == part)
            return true;
    return false;
}

Gcide::Gcide(const std::string& folder)
    : m_index(folder + "/gcide.index", '\t', KeyOrder::Dictionary), m_dictionary(folder + "/gcide.dict.dz")
{
}

bool Gcide::isOpen() const
{
    return m_index.isOpen() && m_dictionary.isOpen();
}

std::optional<Sense> Gcide::senseOfEntry(std::string_view entry, std::string_view word)
{
    // "Their \Their\, pron. & a. [OE. thair, ...]\n   The possessive case of ..."
    const std::size_t headEnd = entry.find(" \\");
    if (headEnd == std::string_view::npos || !sameWord(entry.substr(0, headEnd), word))
        return std::nullopt;
    const std::size_t spellingEnd = entry.find('\\', headEnd + 2);
    if (spellingEnd == std::string_view::npos)
        return std::nullopt;
    const std::string_view afterHeadword = withoutPronunciation(entry.substr(spellingEnd + 1));
    const auto [partOfSpeech, abbreviation] = partOfSpeechIn(afterHeadword);
    std::string_view body = withoutLeadingBlanks(bodyAfter(afterHeadword, abbreviation));
    // The source's mark, when the etymology has one of its own before the first sense.
    if (body.starts_with(SourceMark))
        body.remove_prefix(SourceMark.size());
    std::string sense = senseAt(body);
    // An obsolete first sense gives way to the next numbered one: "which" the relative pronoun.
    for (std::size_t at = body.find("\n   "); sense.empty() && at != std::string_view::npos;
         at = body.find("\n   ", at + 1)) {
        const std::string_view next = body.substr(at + 4);
        if (next.size() > 2 && next[0] >= '1' && next[0] <= '9' && next[1] == '.')
            sense = senseAt(next);
    }
    if (sense.empty())
        return std::nullopt;
    return Sense{std::string(partOfSpeech), inGlossCase(sense)};
}

std::optional<Sense> Gcide::firstSense(std::string_view word) const
{
    if (word.empty() || !isOpen())
        return std::nullopt;
    // Of a word's several entries, a function word's is the one meant: "in" the
    // preposition before the noun; else the first, in the dictionary's order.
    std::optional<Sense> first;
    for (const std::string& line : m_index.linesWithKey(word)) {
        const std::size_t tab = line.find('\t');
        if (!sameWord(line.substr(0, tab), word))
            continue;
        const std::size_t secondTab = line.find('\t', tab + 1);
        if (secondTab == std::string_view::npos)
            continue;
        const std::optional<std::size_t> offset = base64Number(line.substr(tab + 1, secondTab - tab - 1));
        const std::optional<std::size_t> length = base64Number(line.substr(secondTab + 1));
        // An entry is a few kilobytes; a length beyond that is no entry of this dictionary.
        if (!offset || !length || *length > (std::size_t(1) << 20))
            continue;
        const std::optional<std::string> entry = m_dictionary.read(*offset, *length);
        if (!entry)
            continue;
        std::optional<Sense> sense = senseOfEntry(*entry, word);
        if (sense && isFunctionWordPart(sense->partOfSpeech))
            return sense;
        if (sense && !first)
            first = std::move(sense);
    }
    return first;
}

} // namespace lexidot
