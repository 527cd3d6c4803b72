#include "engine/ranking/IrregularVerbs.h"

#include "engine/LanguageCode.h"
#include "engine/ranking/RankingLog.h"
#include "engine/text/FileText.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace lexidot {

namespace {

// The bases that @p word would have if it were a regular past: "maked"
// may be "make" or "mak", "runned" "run", "flied" "fly".
std::vector<std::string> regularBasesOf(std::string_view word)
{
    std::vector<std::string> bases;
    if (!word.ends_with("ed") || word.size() < 4)
        return bases;
    const std::string_view stem = word.substr(0, word.size() - 2);
    bases.emplace_back(stem);
    bases.emplace_back(word.substr(0, word.size() - 1));
    if (stem.size() > 2 && stem.back() == stem[stem.size() - 2])
        bases.emplace_back(stem.substr(0, stem.size() - 1));
    if (stem.ends_with('i'))
        bases.push_back(std::string(stem.substr(0, stem.size() - 1)) + 'y');
    return bases;
}

// The pasts that the regular rules give @p base: "played", "liked",
// "stopped", "tried", "panicked".
QStringList regularPastsOf(const QString& base)
{
    QStringList pasts{base + QStringLiteral("ed")};
    if (base.isEmpty())
        return pasts;
    const QChar last = base.back();
    if (last == u'e')
        pasts << base + u'd';
    else if (last == u'y')
        pasts << base.chopped(1) + QStringLiteral("ied");
    else if (last == u'c')
        pasts << base + QStringLiteral("ked");
    else
        pasts << base + last + QStringLiteral("ed");
    return pasts;
}

// The next field of @p line, split at blanks (a line end of "\r\n" too),
// taken off its front; empty at the line's end.
std::string_view nextField(std::string_view& line)
{
    const std::size_t start = std::min(line.find_first_not_of(" \t\r"), line.size());
    const std::size_t end = std::min(line.find_first_of(" \t\r", start), line.size());
    const std::string_view field = line.substr(start, end - start);
    line.remove_prefix(end);
    return field;
}

} // namespace

IrregularVerbs IrregularVerbs::load(const std::string& language, const std::string& path)
{
    IrregularVerbs verbs;
    if (!isEnglish(language)) {
        qCDebug(rankingLog, "irregular verbs for \"%s\": none, WordNet's list is English only", language.c_str());
        return verbs;
    }
    // Read whole and cut here, in bytes: the list is read at every start.
    const std::optional<std::string> text = readFile(path);
    if (!text) {
        qCDebug(rankingLog, "irregular verbs for \"%s\": missing, %s", language.c_str(), path.c_str());
        return verbs;
    }
    std::string_view rest(*text);
    while (!rest.empty()) {
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        // Each line: a form, then the bases it is a form of ("lay lie", "laid lay").
        std::string_view line = rest.substr(0, end);
        const std::string_view form = nextField(line);
        for (std::string_view base = nextField(line); !base.empty(); base = nextField(line))
            verbs.add(form, base);
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    const std::string index = path.substr(0, path.find_last_of('/') + 1) + "index.verb";
    verbs.m_verbIndex = SortedFile(index, ' ', KeyOrder::Bytes);
    qCDebug(rankingLog, "irregular verbs for \"%s\": the irregular forms of %zu verbs from %s; %s %s", language.c_str(),
            verbs.m_formsOfBase.size(), path.c_str(), verbs.m_verbIndex.isOpen() ? "the verbs of" : "missing,",
            index.c_str());
    return verbs;
}

void IrregularVerbs::add(std::string_view form, std::string_view base)
{
    // WordNet also lists present forms ("has", "lying"), regular pasts that
    // its own rules cannot undo, and phrases ("broke_down"): none is a past
    // that a regular ending was put for.
    const bool present = form.ends_with('s') || form.ends_with("ing");
    if (base.empty() || form.empty() || present || form.find('_') != std::string_view::npos)
        return;
    const std::vector<std::string> regular = regularBasesOf(form);
    if (std::find(regular.begin(), regular.end(), base) != regular.end())
        return;
    std::vector<std::string>& forms = m_formsOfBase[std::string(base)];
    if (std::find(forms.begin(), forms.end(), form) == forms.end())
        forms.emplace_back(form);
}

QStringList IrregularVerbs::pastFormsFor(const QString& typedLowered) const
{
    QStringList forms;
    for (const std::string& base : regularBasesOf(typedLowered.toStdString())) {
        const auto found = m_formsOfBase.find(base);
        if (found == m_formsOfBase.end())
            continue;
        for (const std::string& form : found->second)
            if (const QString text = QString::fromStdString(form); !forms.contains(text))
                forms << text;
    }
    return forms;
}

QStringList IrregularVerbs::unchangedPastsFor(const QString& typedLowered, const Acceptor& accepts) const
{
    QStringList pasts;
    if (!m_verbIndex.isOpen())
        return pasts;
    for (const std::string& base : regularBasesOf(typedLowered.toStdString())) {
        const QString verb = QString::fromStdString(base);
        // Only a verb whose past the dictionary knows no regular form of: a
        // misspelt "stoped" is "stopped", not "stop".
        if (m_formsOfBase.contains(base) || m_verbIndex.linesWithKey(base).empty())
            continue;
        const QStringList regular = regularPastsOf(verb);
        if (accepts(verb) && std::none_of(regular.begin(), regular.end(), accepts))
            pasts << verb;
    }
    return pasts;
}

} // namespace lexidot
