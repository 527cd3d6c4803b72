#include "engine/word/WordSpellEngine.h"

#include "engine/word/WordArguments.h"

#include <stdexcept>

namespace lexidot::word {

namespace {

constexpr std::int32_t kWindowStateMinimize = 2;

// The server's application object could not be created: no call was made, so nothing was reported.
class ServerNotCreated : public std::runtime_error
{
public:
    ServerNotCreated() : std::runtime_error("the word processor's application object cannot be created") {}
};

// The connect cannot go on once the user has chosen to continue past a missing application or
// documents collection; this ends it as a failed connect.
class ConnectAbandoned : public std::runtime_error
{
public:
    ConnectAbandoned() : std::runtime_error("the word processor's interfaces are not available") {}
};

} // namespace

std::unique_ptr<WordSpellEngine> WordSpellEngine::connect(std::shared_ptr<Automation> automation,
                                                          std::shared_ptr<Question> question)
{
    // A failure below destroys the engine, which releases what it holds and quits a started server.
    std::unique_ptr<WordSpellEngine> engine(new WordSpellEngine(std::move(automation), std::move(question)));
    engine->connectApplication();
    engine->hideApplication();
    engine->addScratchDocument();
    return engine;
}

WordSpellEngine::WordSpellEngine(std::shared_ptr<Automation> automation, std::shared_ptr<Question> question)
    : m_automation(std::move(automation)), m_question(std::move(question)), m_guard(*m_automation, *m_question)
{
}

WordSpellEngine::~WordSpellEngine()
{
    m_document.reset(); // neither saved nor closed
    if (m_application) {
        AutomationValue saveChanges = AutomationValue::omitted();
        AutomationValue originalFormat = AutomationValue::omitted();
        AutomationValue routeDocument = AutomationValue::omitted();
        m_application->quit(saveChanges, originalFormat, routeDocument); // the status does not matter any more
        m_application.reset();
    }
}

void WordSpellEngine::connectApplication()
{
    Ref<AutomationObject> server;
    const HResult created = m_automation->createApplicationObject(server);
    if (failed(created) || !server)
        throw ServerNotCreated();
    LEXIDOT_HRCHECK(m_guard, m_automation->queryApplication(*server, m_application));
}

void WordSpellEngine::hideApplication()
{
    // Minimized before hidden; the server may refuse either without harm, so their status is ignored.
    requireApplication(__FILE__, __LINE__);
    m_application->putWindowState(kWindowStateMinimize);
    requireApplication(__FILE__, __LINE__);
    m_application->putVisible(false);
}

void WordSpellEngine::addScratchDocument()
{
    Ref<Documents> documents;
    requireApplication(__FILE__, __LINE__);
    LEXIDOT_HRCHECK(m_guard, m_application->documents(documents));
    if (!LEXIDOT_CHECK_INTF(m_guard, documents))
        throw ConnectAbandoned();
    AutomationValue templateName = AutomationValue::omitted();
    AutomationValue newTemplate = AutomationValue::omitted();
    Ref<Document> document;
    // Continuing past a failed Add leaves no scratch document; the engine then holds none.
    LEXIDOT_HRCHECK(m_guard, documents->add(templateName, newTemplate, document));
    m_document = std::move(document);
}

void WordSpellEngine::requireApplication(const char* file, int line)
{
    if (!m_guard.checkPresent(static_cast<bool>(m_application), file, line))
        throw ConnectAbandoned();
}

bool WordSpellEngine::isCorrect(const std::u16string& word)
{
    auto values = arguments::checkSpelling();
    std::int16_t answer = 0; // false unless the server says otherwise
    if (!LEXIDOT_CHECK_INTF(m_guard, m_application))
        return false;
    // A failed call may have written an answer before it failed; only a successful one is believed.
    const bool checked = LEXIDOT_HRCHECK(m_guard, m_application->checkSpelling(word, values, answer));
    return checked && answer != 0;
}

std::vector<std::u16string> WordSpellEngine::suggestions(const std::u16string& word)
{
    // Continuing past a failure never uses the missing value. Without a list or a count the engine cannot
    // tell whether there are suggestions, so the check is abandoned rather than reported as having none; a
    // missing entry or name is left out, unless that leaves nothing of a list that had entries.
    auto values = arguments::spellingSuggestions();
    Ref<SpellingSuggestions> list;
    if (!LEXIDOT_CHECK_INTF(m_guard, m_application))
        throw CheckAbandoned();
    const bool listed = LEXIDOT_HRCHECK(m_guard, m_application->getSpellingSuggestions(word, values, list));
    if (!LEXIDOT_CHECK_INTF(m_guard, list) || !listed)
        throw CheckAbandoned();
    std::int32_t count = 0;
    if (!LEXIDOT_HRCHECK(m_guard, list->count(count)))
        throw CheckAbandoned();
    std::vector<std::u16string> names;
    for (std::int32_t index = 1; index <= count; ++index) {
        if (auto name = suggestionName(*list, index))
            names.push_back(std::move(*name));
    }
    if (names.empty() && count > 0)
        throw CheckAbandoned();
    return names;
}

std::optional<std::u16string> WordSpellEngine::suggestionName(SpellingSuggestions& list, std::int32_t index)
{
    Ref<SpellingSuggestion> suggestion;
    LEXIDOT_HRCHECK(m_guard, list.item(index, suggestion));
    if (!LEXIDOT_CHECK_INTF(m_guard, suggestion))
        return std::nullopt;
    std::u16string name;
    if (!LEXIDOT_HRCHECK(m_guard, suggestion->name(name)))
        return std::nullopt;
    return name; // the suggestion is released here, once its name is read
}

} // namespace lexidot::word
