#pragma once

#include "engine/text/SortedFile.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace lexidot {

// Which forms an IrregularForms holds.
enum class Inflection {
    Past,   // a verb's past, not made with -ed ("made" for "make")
    Plural, // a noun's plural, not made with -s or -es ("children" for "child")
};

// The forms of English words that the regular rules do not make, so that a
// word given a regular ending it does not take ("maked", "teached",
// "childs") finds its own form. Read from one of WordNet's lists of
// irregular forms (Debian's wordnet-base: verb.exc, noun.exc) and, for the
// pasts that are the verb itself ("set"), its index of verbs beside it;
// optional. Like SortedFile, an object serves one thread at a time.
class IrregularForms
{
public:
    using Acceptor = std::function<bool(const QString&)>;

    IrregularForms() = default;
    explicit IrregularForms(Inflection inflection) : m_inflection(inflection) {}

    /// The forms in @p path, for an English @p language ("en", "en_GB", ...),
    /// and for pasts the verbs of "index.verb" in its folder; empty for any
    /// other language or when the file cannot be read.
    static IrregularForms load(const std::string& language, Inflection inflection, const std::string& path);

    /// Adds @p form as an irregular form of @p base; forms made by the
    /// regular rules ("stopped" for "stop", "tried" for "try", "bases" for
    /// "base"), present forms of verbs ("has", "lying") and phrases are left out.
    void add(std::string_view form, std::string_view base);

    /// The irregular forms of the word that @p typedLowered gives a regular
    /// ending ("made" for "maked", "ran" and "run" for "runned", "children"
    /// for "childs", "women" for "womans"), and the irregular form that it
    /// gives one again ("went" for "wented", "mice" for "mices"). Each is yet
    /// to be accepted by the dictionary.
    QStringList formsFor(const QString& typedLowered) const;

    /// The verbs whose past is the verb itself that @p typedLowered gives a
    /// regular past ending ("set" for "setted", "split" for "splitted"): a
    /// verb of the index that the list has no form of, and none of whose
    /// regular pasts @p accepts. None for plurals: a noun the dictionary
    /// knows no plural of is more often a rare one, or a word seldom a noun
    /// ("whos", "oldes"), than one whose plural is itself ("sheep").
    QStringList unchangedPastsFor(const QString& typedLowered, const Acceptor& accepts) const;

    bool empty() const { return m_formsOfBase.empty(); }

private:
    std::vector<std::string> regularBasesOf(std::string_view word) const;

    Inflection m_inflection = Inflection::Past;
    std::unordered_map<std::string, std::vector<std::string>> m_formsOfBase; // UTF-8
    std::unordered_set<std::string> m_forms;
    SortedFile m_verbIndex; // of pasts only
};

} // namespace lexidot
