/*
 * Turns text into sounds in two stages: a recursive-descent parser flattens each letter's decision
 * tree into one shared node vector, and a lookup then walks those trees letter by letter. Nodes
 * lie in reading order, so a question's yes branch needs no link and just its no branch is stored
 * as an index. Leaves point into one common string of sounds by start and length. Parsing is all
 * or nothing: the first unexpected token gives up the whole set of rules, and the lookup then
 * returns an empty string.
 */
#include "engine/ranking/LetterToSound.h"

#include "engine/ranking/SpokenSounds.h"
#include "engine/text/FileText.h"

#include <algorithm>
#include <optional>

namespace lexidot {

namespace {

// Far deeper than the learnt trees go (a few dozen questions), so that a
// broken file cannot take the stack.
constexpr int maxDepth = 400;

// The offset that a question's feature names: "p.p.name" is the letter two
// before, "n.name" the one after.
std::optional<std::int8_t> offsetOf(std::string_view feature)
{
    static constexpr std::pair<std::string_view, std::int8_t> features[] = {
        {"p.p.p.name", -3}, {"p.p.name", -2}, {"p.name", -1}, {"n.name", 1}, {"n.n.name", 2}, {"n.n.n.name", 3},
    };
    for (const auto& [name, offset] : features)
        if (name == feature)
            return offset;
    // An unknown feature makes node() fail, and with it the whole parse.
    return std::nullopt;
}

// The sounds of a leaf's phone: "ax0", "k-s" for the "x" of "box", or
// "_epsilon_" for a silent letter.
std::string soundsOfPhone(std::string_view phone)
{
    std::string sounds;
    if (phone == "_epsilon_")
        return sounds;
    // "k-s" is cut at 0 to 1 and 2 to 3; start then becomes 4, past the size of 3, which ends the
    // loop.
    for (std::size_t start = 0; start <= phone.size();) {
        const std::size_t end = std::min(phone.find('-', start), phone.size());
        std::string_view name = phone.substr(start, end - start);
        // Drops the digits at the end, so "ax0" is looked up as "ax".
        while (!name.empty() && name.back() >= '0' && name.back() <= '9')
            name.remove_suffix(1);
        if (const char sound = soundOfPhoneme(name))
            sounds += sound;
        start = end + 1;
    }
    return sounds;
}

} // namespace

// Reads the rules' nested lists, which hold only lists and plain atoms.
class LetterToSound::Parser
{
public:
    Parser(std::string_view text, LetterToSound& rules) : m_text(text), m_rules(rules) {}

    bool letters()
    {
        const std::size_t start = m_text.find("'(");
        if (start == std::string_view::npos)
            return false;
        // Whatever stands before the quoted list is skipped unread.
        m_at = start + 2;
        while (take('(')) {
            const std::string_view letter = atom();
            // Taken before node() appends anything, so it is the index of the tree's topmost node.
            const std::int32_t root = std::int32_t(m_rules.m_nodes.size());
            if (letter.size() != 1 || letter[0] < 'a' || letter[0] > 'z' || !node(0) || !take(')'))
                return false;
            m_rules.m_roots[std::size_t(letter[0] - 'a')] = root;
        }
        return take(')');
    }

private:
    // "((n.name is r) YES NO)" or a leaf, "(((aa0 0.03) (aa1 0.97) aa1))".
    bool node(int depth)
    {
        if (depth > maxDepth || !take('(') || !take('('))
            return false;
        // Kept as an index, not a reference: the recursive calls grow the vector and may move its
        // nodes.
        const std::size_t at = m_rules.m_nodes.size();
        m_rules.m_nodes.emplace_back();
        if (peek() == '(')
            return leaf(at);
        const std::optional<std::int8_t> offset = offsetOf(atom());
        // Declarators are evaluated left to right, so "is" is read before the letter.
        const std::string_view is = atom(), letter = atom();
        if (!offset || is != "is" || letter.size() != 1 || !take(')') || !node(depth + 1))
            return false;
        m_rules.m_nodes[at].offset = *offset;
        m_rules.m_nodes[at].letter = letter[0];
        // The yes branch has been appended by now, so the next free index is where the no branch
        // will start. With a leaf for each answer, a question at 0 has yes at 1 and no at 2.
        m_rules.m_nodes[at].no = std::int32_t(m_rules.m_nodes.size());
        return node(depth + 1) && take(')');
    }

    // The likeliest phone comes after each phone's likelihood.
    bool leaf(std::size_t at)
    {
        while (take('(')) {
            atom();
            atom();
            if (!take(')'))
                return false;
        }
        const std::string_view phone = atom();
        if (phone.empty() || !take(')') || !take(')'))
            return false;
        // The node's no stays at -1, which marks it as a leaf.
        const std::string sounds = soundsOfPhone(phone);
        m_rules.m_nodes[at].soundsStart = std::uint32_t(m_rules.m_sounds.size());
        m_rules.m_nodes[at].soundsLength = std::uint8_t(sounds.size());
        m_rules.m_sounds += sounds;
        return true;
    }

    void skipBlanks()
    {
        while (m_at < m_text.size()) {
            // A comment runs from ';' to the line's end.
            if (m_text[m_at] == ';')
                m_at = std::min(m_text.find('\n', m_at), m_text.size());
            else if (m_text[m_at] == ' ' || m_text[m_at] == '\n' || m_text[m_at] == '\t' || m_text[m_at] == '\r')
                ++m_at;
            else
                return;
        }
    }

    char peek()
    {
        skipBlanks();
        return m_at < m_text.size() ? m_text[m_at] : '\0';
    }

    bool take(char bracket)
    {
        // On a mismatch the bracket stays unread, so callers can loop on take('(') and then read
        // what follows.
        if (peek() != bracket)
            return false;
        ++m_at;
        return true;
    }

    // Empty when a bracket or the end of the text comes next.
    std::string_view atom()
    {
        skipBlanks();
        const std::size_t start = m_at;
        while (m_at < m_text.size() && std::string_view("() \n\t\r;").find(m_text[m_at]) == std::string_view::npos)
            ++m_at;
        return m_text.substr(start, m_at - start);
    }

    std::string_view m_text;
    std::size_t m_at = 0;
    LetterToSound& m_rules;
};

LetterToSound LetterToSound::load(const std::string& path)
{
    const std::optional<std::string> text = readFile(path);
    return text ? parse(*text) : LetterToSound();
}

LetterToSound LetterToSound::parse(std::string_view text)
{
    LetterToSound rules;
    // 0 is a valid node index, so letters without a tree need -1.
    rules.m_roots.fill(-1);
    if (!Parser(text, rules).letters())
        return LetterToSound();
    return rules;
}

std::string LetterToSound::soundsOf(std::string_view lowered) const
{
    std::string sounds;
    if (empty())
        return sounds;
    std::string letters;
    // Filtering comes first, so neighbours are counted across dropped characters: in "don't" the
    // letter after "n" is "t".
    std::copy_if(lowered.begin(), lowered.end(), std::back_inserter(letters),
                 [](char c) { return c >= 'a' && c <= 'z'; });
    // The rules see a word between two "#", and "0" past them.
    const auto letterAt = [&letters](std::ptrdiff_t i) {
        // For "cat", positions -1 and 3 give '#', while -2 and 4 give '0'.
        if (i == -1 || i == std::ptrdiff_t(letters.size()))
            return '#';
        return i < 0 || i > std::ptrdiff_t(letters.size()) ? '0' : letters[std::size_t(i)];
    };
    for (std::size_t i = 0; i < letters.size(); ++i) {
        std::int32_t at = m_roots[std::size_t(letters[i] - 'a')];
        if (at < 0)
            continue;
        // Both branches lie at higher indexes than their question, so the walk must reach a leaf.
        while (m_nodes[std::size_t(at)].no >= 0) {
            const Node& question = m_nodes[std::size_t(at)];
            at = letterAt(std::ptrdiff_t(i) + question.offset) == question.letter ? at + 1 : question.no;
        }
        const Node& leaf = m_nodes[std::size_t(at)];
        sounds.append(m_sounds, leaf.soundsStart, leaf.soundsLength);
    }
    return sounds;
}

} // namespace lexidot
