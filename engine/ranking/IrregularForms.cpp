#include "engine/ranking/IrregularForms.h"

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
std::vector<std::string> regularVerbBasesOf(std::string_view word)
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

// The bases that @p word would have if it were a regular plural: "childs"
// is "child", "funguses" "fungus" or "funguse", "ladies" "lady".
std::vector<std::string> regularNounBasesOf(std::string_view word)
{
    std::vector<std::string> bases;
    if (!word.ends_with('s') || word.size() < 3)
        return bases;
    bases.emplace_back(word.substr(0, word.size() - 1));
    if (word.ends_with("ies") && word.size() > 4)
        bases.push_back(std::string(word.substr(0, word.size() - 3)) + 'y');
    else if (word.ends_with("es") && word.size() > 3)
        bases.emplace_back(word.substr(0, word.size() - 2));
    return bases;
}

// The pasts that the regular rules give @p base: "played", "liked",
// "stopped", "tried", "panicked".
QStringList regularPastsOf(const QString& base)
{
    QStringList pasts{base + QStringLiteral("ed")};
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

// Whether the regular rules make @p form of @p base. Of a plural, only -s
// counts: -es may be the one of the two that a word takes ("heroes").
bool isRegular(Inflection inflection, std::string_view form, std::string_view base)
{
    if (inflection == Inflection::Plural)
        return form.size() == base.size() + 1 && form.starts_with(base) && form.back() == 's';
    const std::vector<std::string> bases = regularVerbBasesOf(form);
    return std::find(bases.begin(), bases.end(), base) != bases.end();
}

const char* nameOf(Inflection inflection)
{
    return inflection == Inflection::Past ? "irregular verbs" : "irregular plurals";
}

} // namespace

IrregularForms IrregularForms::load(const std::string& language, Inflection inflection, const std::string& path)
{
    IrregularForms forms(inflection);
    if (!isEnglish(language)) {
        qCDebug(rankingLog, "%s for \"%s\": none, WordNet's list is English only", nameOf(inflection),
                language.c_str());
        return forms;
    }
    // Read whole and cut here, in bytes: the list is read at every start.
    const std::optional<std::string> text = readFile(path);
    if (!text) {
        qCDebug(rankingLog, "%s for \"%s\": missing, %s", nameOf(inflection), language.c_str(), path.c_str());
        return forms;
    }
    std::string_view rest(*text);
    while (!rest.empty()) {
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        // Each line: a form, then the bases it is a form of ("lay lie", "laid lay").
        std::string_view line = rest.substr(0, end);
        const std::string_view form = nextField(line);
        for (std::string_view base = nextField(line); !base.empty(); base = nextField(line))
            forms.add(form, base);
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    qCDebug(rankingLog, "%s for \"%s\": the irregular forms of %zu words from %s", nameOf(inflection), language.c_str(),
            forms.m_formsOfBase.size(), path.c_str());
    if (inflection == Inflection::Past) {
        const std::string index = path.substr(0, path.find_last_of('/') + 1) + "index.verb";
        forms.m_verbIndex = SortedFile(index, ' ', KeyOrder::Bytes);
        qCDebug(rankingLog, "verbs for \"%s\": %s %s", language.c_str(),
                forms.m_verbIndex.isOpen() ? "the index" : "missing,", index.c_str());
    }
    return forms;
}

std::vector<std::string> IrregularForms::regularBasesOf(std::string_view word) const
{
    return m_inflection == Inflection::Past ? regularVerbBasesOf(word) : regularNounBasesOf(word);
}

void IrregularForms::add(std::string_view form, std::string_view base)
{
    // WordNet also lists present forms of verbs ("has", "lying"), forms that
    // its own rules cannot undo, and phrases ("broke_down"): none is a form
    // that a regular ending was put for.
    const bool present = m_inflection == Inflection::Past && (form.ends_with('s') || form.ends_with("ing"));
    if (base.empty() || form.empty() || present || form.find('_') != std::string_view::npos)
        return;
    if (isRegular(m_inflection, form, base))
        return;
    std::vector<std::string>& forms = m_formsOfBase[std::string(base)];
    if (std::find(forms.begin(), forms.end(), form) == forms.end())
        forms.emplace_back(form);
    m_forms.emplace(form);
}

QStringList IrregularForms::formsFor(const QString& typedLowered) const
{
    QStringList forms;
    const auto offer = [&forms](const std::string& form) {
        if (const QString text = QString::fromStdString(form); !forms.contains(text))
            forms << text;
    };
    for (const std::string& base : regularBasesOf(typedLowered.toStdString())) {
        if (const auto found = m_formsOfBase.find(base); found != m_formsOfBase.end())
            for (const std::string& form : found->second)
                offer(form);
        // "ran" given -ed again; "lay", a past of "lie", is a verb of its own too.
        if (m_forms.contains(base) && !m_formsOfBase.contains(base))
            offer(base);
        // WordNet's rules make "-man" of "-men", so its list leaves "women"
        // out; only a plural the dictionary accepts becomes a candidate ("humen" does not).
        if (m_inflection == Inflection::Plural && base.ends_with("man"))
            offer(base.substr(0, base.size() - 3) + "men");
    }
    return forms;
}

QStringList IrregularForms::unchangedPastsFor(const QString& typedLowered, const Acceptor& accepts) const
{
    QStringList verbs;
    if (!m_verbIndex.isOpen())
        return verbs;
    for (const std::string& base : regularBasesOf(typedLowered.toStdString())) {
        // Only a verb whose past the dictionary knows no regular form of: a
        // misspelt "stoped" is "stopped", not "stop".
        if (m_formsOfBase.contains(base) || m_forms.contains(base) || m_verbIndex.linesWithKey(base).empty())
            continue;
        const QString verb = QString::fromStdString(base);
        const QStringList regular = regularPastsOf(verb);
        if (accepts(verb) && std::none_of(regular.begin(), regular.end(), accepts))
            verbs << verb;
    }
    return verbs;
}

} // namespace lexidot
