/*
 * Looks a word up in four parts of speech and gives the first definition from the part whose entry
 * has the highest tagged count. A word passes from its underscore form through the index, then the
 * exception list or the ending rules, to an entry; the data file is read only for the entry that
 * wins. The part's number holds this together, as it picks the files, the ending rules and the
 * name given in the sense.
 */
#include "engine/notes/WordNet.h"

#include <charconv>
#include <span>
#include <vector>

namespace lexidot {

namespace {

// The order here is the part number used everywhere below: the names, the rules in detachments()
// and the noun lookup with part 0 must keep to it.
constexpr std::array<const char*, 4> partFiles = {"noun", "verb", "adj", "adv"};
constexpr std::array<const char*, 4> partNames = {"noun", "verb", "adjective", "adverb"};

struct Detachment
{
    std::string_view ending;
    std::string_view replacement;
};

// WordNet's own rules for taking an inflection off a regular word, per part
// of speech; constant data, so that nothing is destroyed at exit.
constexpr Detachment nounRules[] = {{"s", ""},      {"ses", "s"},   {"xes", "x"},   {"zes", "z"},
                                    {"ches", "ch"}, {"shes", "sh"}, {"men", "man"}, {"ies", "y"}};
// Order matters, as the first base found in the index ends the search: "hoping" is tried as "hope"
// before "hop".
constexpr Detachment verbRules[] = {{"s", ""},   {"ies", "y"}, {"es", "e"},  {"es", ""},
                                    {"ed", "e"}, {"ed", ""},   {"ing", "e"}, {"ing", ""}};
constexpr Detachment adjectiveRules[] = {{"er", ""}, {"est", ""}, {"er", "e"}, {"est", "e"}};

std::span<const Detachment> detachments(int part)
{
    switch (part) {
    case 0:
        return nounRules;
    case 1:
        return verbRules;
    case 2:
        return adjectiveRules;
    // Adverbs have no endings to take off, so they are found only as written or through their
    // exception list.
    default:
        return {};
    }
}

// The fields are views into the line, so the line must outlive them. Runs of spaces give no empty
// fields.
std::vector<std::string_view> fieldsOf(std::string_view line)
{
    std::vector<std::string_view> fields;
    for (std::size_t start = 0; start < line.size();) {
        const std::size_t end = std::min(line.find(' ', start), line.size());
        if (end > start)
            fields.push_back(line.substr(start, end - start));
        start = end + 1;
    }
    return fields;
}

int numberOf(std::string_view field)
{
    // Stays 0 when the field does not start with a number.
    int value = 0;
    std::from_chars(field.data(), field.data() + field.size(), value);
    return value;
}

// WordNet writes a collocation's words with underscores.
std::string lemmaOf(std::string_view word)
{
    std::string lemma(word);
    for (char& c : lemma)
        if (c == ' ')
            c = '_';
    return lemma;
}

// The gloss's first definition, without the examples that follow it in quotes.
std::string firstDefinition(std::string_view gloss)
{
    // The cut is at the first semicolon or quote: 'a small cat; "it purred"' gives "a small cat".
    // A gloss that opens with a quote gives an empty text, which senseOf() turns into no sense.
    std::string_view definition = gloss.substr(0, gloss.find_first_of(";\""));
    while (!definition.empty() && (definition.back() == ' ' || definition.back() == ';'))
        definition.remove_suffix(1);
    return std::string(definition);
}

} // namespace

WordNet::WordNet(const std::string& folder)
{
    for (std::size_t part = 0; part < m_parts.size(); ++part) {
        m_parts[part].index = SortedFile(folder + "/index." + partFiles[part], ' ', KeyOrder::Bytes);
        m_parts[part].data = DataFile(folder + "/data." + partFiles[part]);
        m_parts[part].exceptions = SortedFile(folder + "/" + partFiles[part] + ".exc", ' ', KeyOrder::Bytes);
    }
}

bool WordNet::isOpen() const
{
    // The noun files stand for the whole database here; the other parts and the exception lists
    // are not checked.
    return m_parts[0].index.isOpen() && m_parts[0].data.isOpen();
}

std::optional<WordNet::Entry> WordNet::entryIn(int part, std::string_view lemma) const
{
    const std::vector<std::string> lines = m_parts[std::size_t(part)].index.linesWithKey(lemma);
    if (lines.empty())
        return std::nullopt;
    // lemma pos synset_cnt p_cnt [ptr_symbol...] sense_cnt tagsense_cnt synset_offset...
    const std::vector<std::string_view> fields = fieldsOf(lines.front());
    if (fields.size() < 4)
        return std::nullopt;
    const std::size_t pointers = std::size_t(numberOf(fields[3]));
    // The pointer symbols vary in number and shift all that follows. With a p_cnt of 2 they fill
    // fields 4 and 5, so sense_cnt is field 6, tagsense_cnt field 7 and the first offset field 8,
    // and the line needs at least nine fields.
    const std::size_t senseCount = 4 + pointers, firstOffset = senseCount + 2;
    if (fields.size() <= firstOffset)
        return std::nullopt;
    // The offset is copied into a string because the fields point into lines, which end with this
    // call.
    return Entry{part, numberOf(fields[senseCount + 1]), numberOf(fields[senseCount]),
                 std::string(fields[firstOffset])};
}

std::optional<WordNet::Entry> WordNet::bestEntry(std::string_view word) const
{
    const std::string lemma = lemmaOf(word);
    std::optional<Entry> best;
    auto consider = [&best](std::optional<Entry> entry) {
        // Strictly greater, so on equal counts the earlier part stays: a noun before a verb, a
        // verb before an adjective.
        if (entry && (!best || entry->tagged > best->tagged))
            best = std::move(entry);
    };
    for (int part = 0; part < int(m_parts.size()); ++part) {
        if (std::optional<Entry> entry = entryIn(part, lemma)) {
            consider(std::move(entry));
            // A direct hit settles this part alone; the others are still tried, as the word may be
            // an inflected form there with a higher count.
            continue;
        }
        // An irregular form names its dictionary forms in the exception list: "geese goose".
        const std::vector<std::string> exceptions = m_parts[std::size_t(part)].exceptions.linesWithKey(lemma);
        if (!exceptions.empty()) {
            const std::vector<std::string_view> fields = fieldsOf(exceptions.front());
            for (std::size_t base = 1; base < fields.size(); ++base)
                consider(entryIn(part, fields[base]));
            // A listed irregular form never goes on to the ending rules, even when none of its
            // bases is in the index.
            continue;
        }
        for (const Detachment& rule : detachments(part)) {
            // The word must be longer than the ending, so that something is left of it: "s" alone
            // is not cut down to an empty base.
            if (lemma.size() <= rule.ending.size() || !std::string_view(lemma).ends_with(rule.ending))
                continue;
            const std::string base = lemma.substr(0, lemma.size() - rule.ending.size()) + std::string(rule.replacement);
            if (std::optional<Entry> entry = entryIn(part, base)) {
                consider(std::move(entry));
                break;
            }
        }
    }
    return best;
}

std::optional<Sense> WordNet::senseOf(const Entry& entry) const
{
    const DataFile& data = m_parts[std::size_t(entry.part)].data;
    // The index gives the offset as decimal text, a byte position in the data file of the same
    // part. Offset 0 passes without the newline check, as no byte comes before it.
    std::size_t offset = 0;
    const auto [end, error] =
        std::from_chars(entry.firstOffset.data(), entry.firstOffset.data() + entry.firstOffset.size(), offset);
    // The offset must start a line, as the index's offsets all do.
    if (error != std::errc() || offset >= data.size() || (offset > 0 && data.read(offset - 1, 1) != "\n"))
        return std::nullopt;
    const std::string line = data.lineAt(offset);
    const std::size_t bar = line.find(" | ");
    if (bar == std::string_view::npos)
        return std::nullopt;
    // The gloss begins after the three bytes of " | "; what stands before the bar is left out.
    std::string definition = firstDefinition(std::string_view(line).substr(bar + 3));
    if (definition.empty())
        return std::nullopt;
    return Sense{partNames[std::size_t(entry.part)], std::move(definition)};
}

std::optional<Sense> WordNet::firstSense(std::string_view word) const
{
    if (word.empty())
        return std::nullopt;
    const std::optional<Entry> entry = bestEntry(word);
    return entry ? senseOf(*entry) : std::nullopt;
}

int WordNet::taggedCount(std::string_view word) const
{
    // Sums over the parts where bestEntry() would pick one, and takes the word as written: neither
    // exceptions nor ending rules apply, so an inflected form without an entry of its own adds
    // nothing.
    int tagged = 0;
    const std::string lemma = lemmaOf(word);
    for (int part = 0; part < int(m_parts.size()); ++part)
        if (const std::optional<Entry> entry = entryIn(part, lemma))
            tagged += entry->tagged;
    return tagged;
}

int WordNet::taggedNounCount(std::string_view word) const
{
    // Part 0 is the noun. A noun without tagged senses and a word that is no noun both give 0,
    // which Meanings relies on to go on to GCIDE.
    const std::optional<Entry> entry = entryIn(0, lemmaOf(word));
    return entry ? entry->tagged : 0;
}

} // namespace lexidot
