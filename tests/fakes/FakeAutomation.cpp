/*
 * Plays the automation server in memory, so tests can drive the word engine and then inspect what
 * it did. Each method of a fake object goes through one helper that checks for use after release,
 * logs the call and looks up the scripted status; only then is a result or a new object given out.
 * Calls, misuses and scripted failures all live in the one FakeAutomation that every object refers
 * to. It also owns the objects, so a release is merely counted and nothing is destroyed before the
 * fake itself. Failures must be scripted before the engine makes the call they concern.
 */
#include "fakes/FakeAutomation.h"

namespace {

using namespace lexidot::word;
using Step = FakeAutomation::Step;

constexpr HResult kBadIndex = static_cast<HResult>(0x8002000B); // DISP_E_BADINDEX

// Joins an engine interface to the Object record, so the engine sees the interface while the fake
// can keep and count objects of every kind in one list.
template <class Interface>
class FakeObject : public Interface, public FakeAutomation::Object
{
public:
    // name is a member of the Object base, which has no constructor taking it, so it is assigned
    // in the body.
    FakeObject(FakeAutomation& fake, std::string objectName) : m_fake(fake) { name = std::move(objectName); }
    // Does not delete the object: it stays readable for releaseFaults, and a later call on it is
    // reported instead of touching freed memory.
    void release() override { m_fake.release(*this); }

protected:
    // Logs a call on this object and gives the status it is to return.
    HResult call(FakeAutomation::Call call, Step step, int index = 0)
    {
        // Has to come before record, which moves the call away together with its text. A misuse is
        // noted but does not stop the call, which is still logged and answered.
        m_fake.use(*this, call.what);
        m_fake.record(std::move(call));
        return m_fake.statusOf(step, index);
    }
    // Hands out a new object of type T when the step succeeds and is meant to.
    template <class T, class Held, class... Args>
    void handOut(HResult status, Step step, int index, Ref<Held>& out, Args&&... args)
    {
        // Leaves out untouched when nothing is handed out, so the caller keeps whatever it held
        // before.
        if (failed(status) || !m_fake.handsOut(step, index))
            return;
        auto object = std::make_unique<T>(m_fake, std::forward<Args>(args)...);
        // The Ref gets a bare pointer while ownership goes to the fake. The pointer must be taken
        // before the move, which empties the unique_ptr.
        out.reset(object.get());
        m_fake.keep(std::move(object));
    }

    FakeAutomation& m_fake;
};

class FakeSuggestion final : public FakeObject<SpellingSuggestion>
{
public:
    FakeSuggestion(FakeAutomation& fake, int index, std::u16string text)
        : FakeObject(fake, "SpellingSuggestion " + std::to_string(index)), m_index(index), m_text(std::move(text))
    {
    }
    HResult name(std::u16string& name) override
    {
        // The index is both part of the logged text, as in "Name 2", and the key by which a test
        // can fail this one suggestion.
        const HResult status = call({"Name " + std::to_string(m_index), {}, {}}, Step::Name, m_index);
        // A failing server may leave anything behind; the engine must not use it.
        name = failed(status) ? u"(left by a failed call)" : m_text;
        return status;
    }

private:
    int m_index;
    std::u16string m_text;
};

class FakeSuggestions final : public FakeObject<SpellingSuggestions>
{
public:
    FakeSuggestions(FakeAutomation& fake, std::vector<std::u16string> texts)
        : FakeObject(fake, "SpellingSuggestions"), m_texts(std::move(texts))
    {
    }
    HResult count(std::int32_t& count) override
    {
        const HResult status = call({"Count", {}, {}}, Step::Count);
        // A failed call leaves a plausible but wrong number, so an engine that ignored the status
        // would go on to ask for items that do not exist.
        count = failed(status) ? 99 : static_cast<std::int32_t>(m_texts.size());
        return status;
    }
    HResult item(std::int32_t index, Ref<SpellingSuggestion>& item) override
    {
        // Logged before the range check, so a request outside the range still appears in calls.
        HResult status = call({"Item " + std::to_string(index), {}, {}}, Step::Item, index);
        // Indexes start at 1. With three texts, 3 reads m_texts[2], while 0 and 4 give kBadIndex,
        // whatever status was scripted for them.
        if (index < 1 || index > static_cast<std::int32_t>(m_texts.size()))
            return kBadIndex;
        handOut<FakeSuggestion>(status, Step::Item, index, item, index, m_texts[index - 1]);
        return status;
    }

private:
    std::vector<std::u16string> m_texts;
};

class FakeDocument final : public FakeObject<Document>
{
public:
    explicit FakeDocument(FakeAutomation& fake) : FakeObject(fake, "Document") {}
};

class FakeDocuments final : public FakeObject<Documents>
{
public:
    explicit FakeDocuments(FakeAutomation& fake) : FakeObject(fake, "Documents") {}
    HResult add(AutomationValue& templateName, AutomationValue& newTemplate, Ref<Document>& document) override
    {
        // The arguments are copied into the log in parameter order, for a test to compare
        // afterwards.
        const HResult status = call({"Documents.Add", {}, {templateName, newTemplate}}, Step::Add);
        handOut<FakeDocument>(status, Step::Add, 0, document);
        return status;
    }
};

class FakeApplication final : public FakeObject<Application>
{
public:
    explicit FakeApplication(FakeAutomation& fake) : FakeObject(fake, "Application") {}

    HResult putWindowState(std::int32_t state) override
    {
        return call({"put WindowState " + std::to_string(state), {}, {}}, Step::WindowState);
    }
    HResult putVisible(bool visible) override
    {
        return call({visible ? "put Visible true" : "put Visible false", {}, {}}, Step::Visible);
    }
    HResult documents(Ref<Documents>& documents) override
    {
        const HResult status = call({"get Documents", {}, {}}, Step::Documents);
        handOut<FakeDocuments>(status, Step::Documents, 0, documents);
        return status;
    }
    HResult quit(AutomationValue& saveChanges, AutomationValue& originalFormat, AutomationValue& routeDocument) override
    {
        return call({"Quit", {}, {saveChanges, originalFormat, routeDocument}}, Step::Quit);
    }
    HResult checkSpelling(const std::u16string& word, std::span<AutomationValue, 12> arguments,
                          std::int16_t& answer) override
    {
        const HResult status = call({"CheckSpelling", word, {arguments.begin(), arguments.end()}}, Step::CheckSpelling);
        // On failure the caller's answer normally stays as it was. With answerWrittenOnFailure set
        // it is written all the same, which shows whether the engine relies on an answer whose
        // status failed.
        if (!failed(status) || m_fake.answerWrittenOnFailure)
            answer = m_fake.correctWords.count(word) ? -1 : 0;
        // The status is independent of the word: a misspelt word is a successful call with answer
        // 0, and a correct one gives -1, the automation form of true.
        return status;
    }
    HResult getSpellingSuggestions(const std::u16string& word, std::span<AutomationValue, 13> arguments,
                                   Ref<SpellingSuggestions>& suggestions) override
    {
        const HResult status =
            call({"GetSpellingSuggestions", word, {arguments.begin(), arguments.end()}}, Step::GetSpellingSuggestions);
        // A word missing from the table still yields a collection, an empty one whose Count is 0.
        // A call without any collection has to be asked for through handOutNothing.
        auto found = m_fake.suggestionsByWord.find(word);
        handOut<FakeSuggestions>(status, Step::GetSpellingSuggestions, 0, suggestions,
                                 found == m_fake.suggestionsByWord.end() ? std::vector<std::u16string>{}
                                                                         : found->second);
        return status;
    }
};

class FakeServerObject final : public FakeObject<AutomationObject>
{
public:
    explicit FakeServerObject(FakeAutomation& fake) : FakeObject(fake, "server object") {}

    // Not part of the interface; FakeAutomation::queryApplication reaches it through a cast, so
    // that this step gets the same logging and release check as the others.
    HResult queryApplication(Ref<Application>& application)
    {
        const HResult status = call({"query _Application", {}, {}}, Step::QueryApplication);
        handOut<FakeApplication>(status, Step::QueryApplication, 0, application);
        return status;
    }
};

} // namespace

FakeAutomation::FakeAutomation() = default;
// The kept objects are destroyed here, so any Ref to one of them must be gone before the fake is.
FakeAutomation::~FakeAutomation() = default;

// Failures add up and the first match wins. Failing Item 2 first and then every Item gives item 2
// its own status; in the reverse order the general failure hides the specific one.
void FakeAutomation::fail(Step step, HResult status, int index)
{
    m_failures.push_back({step, status, index});
}

// Applies to every index of the step, unlike fail.
void FakeAutomation::handOutNothing(Step step)
{
    m_nothingFrom.insert(step);
}

std::vector<std::string> FakeAutomation::callNames() const
{
    std::vector<std::string> names;
    for (const auto& call : calls)
        names.push_back(call.what);
    return names;
}

// Gives the first match, or null if there is none. The pointer goes into calls, so it may dangle
// as soon as another call or release is logged.
const FakeAutomation::Call* FakeAutomation::findCall(const std::string& what) const
{
    for (const auto& call : calls)
        if (call.what == what)
            return &call;
    return nullptr;
}

// Reports objects that were never released as well as those released too often. It is meaningful
// only once the engine has dropped its references; before that, live objects are listed with 0
// releases.
std::vector<std::string> FakeAutomation::releaseFaults() const
{
    std::vector<std::string> faults;
    for (const auto& object : m_objects)
        if (object->releases != 1)
            faults.push_back(object->name + ": " + std::to_string(object->releases) + " releases");
    return faults;
}

FakeAutomation::HResult FakeAutomation::createApplicationObject(Ref<AutomationObject>& object)
{
    // Recorded directly, since there is no object yet whose release could be checked.
    record({"create Application object", {}, {}});
    const HResult status = statusOf(Step::Create);
    if (!failed(status) && handsOut(Step::Create)) {
        auto server = std::make_unique<FakeServerObject>(*this);
        object.reset(server.get());
        keep(std::move(server));
    }
    return status;
}

FakeAutomation::HResult FakeAutomation::queryApplication(AutomationObject& object, Ref<Application>& application)
{
    // The cast is unchecked: object must be one that createApplicationObject handed out.
    return static_cast<FakeServerObject&>(object).queryApplication(application);
}

std::optional<std::string> FakeAutomation::systemMessage(HResult status)
{
    auto found = systemMessages.find(status);
    if (found == systemMessages.end())
        return std::nullopt;
    return found->second;
}

void FakeAutomation::record(Call call)
{
    calls.push_back(std::move(call));
}

void FakeAutomation::use(const Object& object, const std::string& what)
{
    // Relies on running before the call takes effect. The test is for more than 0 because a single
    // release already ends the engine's right to use the object.
    if (object.releases > 0)
        misuses.push_back(what + " on released " + object.name);
}

void FakeAutomation::release(Object& object)
{
    record({"release " + object.name, {}, {}});
    // The first release raises the count from 0 to 1 and is fine; the second makes it 2 and is
    // noted. The count goes on rising, so releaseFaults can give the total.
    if (++object.releases > 1)
        misuses.push_back("second release of " + object.name);
}

FakeAutomation::HResult FakeAutomation::statusOf(Step step, int index) const
{
    // A failure with index 0 matches every call of its step. Steps without an index ask with 0, so
    // a failure scripted for them with another index never matches.
    for (const auto& failure : m_failures)
        if (failure.step == step && (failure.index == 0 || failure.index == index))
            return failure.status;
    return lexidot::word::kOk;
}

bool FakeAutomation::handsOut(Step step, int index) const
{
    // A scripted failure and handOutNothing both withhold the object, but only the failure changes
    // the status the engine sees.
    return !failed(statusOf(step, index)) && !m_nothingFrom.count(step);
}
