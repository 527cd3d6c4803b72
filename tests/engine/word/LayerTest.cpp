// Runs the word engine with its COM automation layer against the in-process
// fake server: the connect and release calls in order, the exact argument
// values as they arrive through the function tables, the suggestion list, a
// failed call's report, a function table that does not fit, and that every
// object the server handed out is released. The fake's library is shaped as a
// server's: dual dispatch interfaces, a class as Documents.Add's result and an
// alias of an enumeration as WindowState's parameter. Exit code 0 when all pass.

#include "fakes/FakeAutomationQuestion.h"
#include "fakes/FakeWordServer.h"

#include "engine/SpellEngine.h"
#include "engine/word/WordEngine.h"
#include "engine/word/win/ComAutomation.h"
#include "engine/word/win/ComRef.h"
#include "engine/word/win/WordIdentities.h"

#include "Expect.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

using namespace lexidot::word;

namespace {

// Compares the whole call log, so an extra, missing or reordered call fails the check. The log
// runs from the last time the test cleared it; on a mismatch the actual calls are printed to show
// where they part.
bool callsAre(const std::vector<std::wstring>& expected)
{
    const auto& calls = fakeserver::record().calls;
    if (calls == expected)
        return true;
    for (const auto& call : calls)
        std::printf("  call: %ls\n", call.c_str());
    return false;
}

// Compares the type tag and the payload of each value in the fake's last recorded argument list.
// The tag counts as much as the number: a VT_I4 of 0 does not pass for a VT_BOOL of false.
bool valuesAre(const std::vector<std::pair<VARTYPE, LONG>>& expected)
{
    const auto& values = fakeserver::record().lastValues;
    if (values.size() != expected.size())
        return false;
    for (size_t i = 0; i < values.size(); ++i) {
        const VARIANT& value = values[i];
        // A VT_BOOL fills only 16 bits of the union, so it is read through its own member and then
        // widened: VARIANT_TRUE becomes the LONG -1. The other tags expected here, VT_ERROR and
        // VT_I4, both keep 32 bits in the same place, so V_I4 reads either.
        const LONG payload = V_VT(&value) == VT_BOOL ? V_BOOL(&value) : V_I4(&value);
        if (V_VT(&value) != expected[i].first || payload != expected[i].second)
            return false;
    }
    return true;
}

// Automation marks an optional argument as left out with this error value; an empty VARIANT would
// be a different argument.
constexpr std::pair<VARTYPE, LONG> kOmitted{VT_ERROR, DISP_E_PARAMNOTFOUND};
constexpr std::pair<VARTYPE, LONG> kFalse{VT_BOOL, VARIANT_FALSE};
constexpr std::pair<VARTYPE, LONG> kTrue{VT_BOOL, VARIANT_TRUE};
constexpr std::pair<VARTYPE, LONG> kZero{VT_I4, 0};

// Walks one engine through connect, a correct word, a misspelling, a failing word and release. The
// steps share the fake's record, so each comparison depends on what was cleared before it.
void checkEngine(const std::shared_ptr<win::ComAutomation>& automation)
{
    auto& record = fakeserver::record();
    // Creating an object in checkServerTypes may already have left entries, and the connect list
    // below has to start from nothing.
    record = {};
    auto question = std::make_shared<FakeAutomationQuestion>();
    std::unique_ptr<lexidot::SpellEngine> engine;
    try {
        engine = connectWordEngine(automation, question);
    } catch (const lexidot::EngineConnectError&) {
        expect(false, "the engine connects to the fake server");
        return;
    }
    expect(callsAre({L"create Application object", L"query _Application", L"put WindowState 2", L"put Visible false",
                     L"get Documents", L"Documents.Add", L"release Documents"}),
           "connect: minimized, then hidden, then one document added");
    // The values are those of the latest call that the fake recorded arguments for, so this has to
    // come before the first word is checked.
    expect(valuesAre({kOmitted, kOmitted, kOmitted, kOmitted}), "Documents.Add gets its arguments omitted");

    expect(engine->isCorrect(u"hello"), "a correct word is correct");
    expect(record.lastWord == L"hello", "CheckSpelling gets the word");
    expect(valuesAre({kOmitted, kFalse, kTrue, kOmitted, kOmitted, kOmitted, kOmitted, kOmitted, kOmitted, kOmitted,
                      kOmitted, kOmitted}),
           "CheckSpelling gets its twelve values in order");

    // Clears the calls alone, so that the list compared below starts with the CheckSpelling of
    // "helo"; the count of live objects carries on to the end of the session.
    record.calls.clear();
    expect(!engine->isCorrect(u"helo"), "a misspelling is not correct");
    const auto names = engine->suggestions(u"helo");
    expect(names == std::vector<std::u16string>{u"hello", u"help", u"h\u00e9lo"}, "the suggestions, in order");
    // Count, Item and Name have run since, yet the values compared are expected to be still those
    // of GetSpellingSuggestions.
    expect(valuesAre({kOmitted, kFalse, kOmitted, kZero, kOmitted, kOmitted, kOmitted, kOmitted, kOmitted, kOmitted,
                      kOmitted, kOmitted, kOmitted}),
           "GetSpellingSuggestions gets its thirteen values in order");
    expect(callsAre({L"CheckSpelling", L"GetSpellingSuggestions", L"Count", L"Item 1", L"Name 1",
                     L"release SpellingSuggestion 1", L"Item 2", L"Name 2", L"release SpellingSuggestion 2", L"Item 3",
                     L"Name 3", L"release SpellingSuggestion 3", L"release SpellingSuggestions"}),
           "each suggestion released after its name, the list at the end");

    // The word "fail" makes the fake's CheckSpelling return an error. The engine asks once and
    // then answers false instead of throwing.
    expect(!engine->isCorrect(u"fail") && question->asked.size() == 1, "a failed check is reported and not correct");
    // The fallback to an empty text keeps the program running to its summary when no question was
    // asked.
    const std::string report = question->asked.empty() ? "" : question->asked[0].text;
    // Comparing the position with 0 demands that the report starts with this text; the source
    // place after the @ is left open. The number in brackets is the same status read as a signed
    // 32-bit value: 0x800A1066 is 2148143206, and less 2 to the power 32 that is -2146824090.
    expect(!question->asked.empty() && question->asked[0].caption == "HRCHECK: "
               && report.find("(m_application->checkSpelling(word, values, answer)) Error: 800A1066 (-2146824090) @ ")
                      == 0,
           "the report names the call and the code");

    record.calls.clear();
    // Destroying the engine makes the release calls, so the checks on them can only follow here.
    engine.reset();
    expect(callsAre({L"release Document", L"Quit", L"release Application"}),
           "release: document, then Quit, then the application");
    expect(valuesAre({kOmitted, kOmitted, kOmitted}), "Quit gets its three arguments omitted");
    // Counts over the whole session, including the suggestions and the Documents collection
    // released earlier.
    expect(record.liveObjects == 0, "every object released");
    // Calls have to go through the function tables; one made by name through IDispatch would be
    // counted here.
    expect(record.lateBoundCalls == 0, "nothing called by name");
}

// The fake's library must look as a real server's does, or the engine's reading of it goes untested: the
// application interface as a dual dispatch interface, a class and an alias among the types.
void checkServerTypes()
{
    using lexidot::word::win::ComRef;
    ComRef<IDispatch> application;
    ComRef<ITypeInfo> given;
    ComRef<ITypeLib> library;
    UINT index = 0;
    // Each step needs the object that the step before it obtained, and the && chain stops at the
    // first failure, so no empty reference is called through.
    const bool described =
        SUCCEEDED(CoCreateInstance(win::kWordApplicationClass, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER,
                                   IID_IDispatch, application.putVoid()))
        && SUCCEEDED(application->GetTypeInfo(0, LOCALE_USER_DEFAULT, given.put()))
        && SUCCEEDED(given->GetContainingTypeLib(library.put(), &index));
    expect(described, "the fake server describes its application object");
    if (!described)
        return;
    bool dual = false;
    bool hasClass = false;
    bool hasAlias = false;
    for (UINT i = 0; i < library->GetTypeInfoCount(); ++i) {
        ComRef<ITypeInfo> type;
        TYPEATTR* attr = nullptr;
        // A type that cannot be read is passed over. If GetTypeAttr failed there is no attribute
        // block to give back, so skipping the release below is right.
        if (FAILED(library->GetTypeInfo(i, type.put())) || FAILED(type->GetTypeAttr(&attr)))
            continue;
        // A dual interface appears in a type library as a dispatch interface with the dual flag
        // set, so the kind alone would not tell it from a plain dispatch interface.
        if (IsEqualGUID(attr->guid, win::kApplicationInterface))
            dual = attr->typekind == TKIND_DISPATCH && (attr->wTypeFlags & TYPEFLAG_FDUAL);
        hasClass = hasClass || attr->typekind == TKIND_COCLASS;
        hasAlias = hasAlias || attr->typekind == TKIND_ALIAS;
        // The block belongs to the type info that gave it out, so it goes back before type is
        // released at the end of the turn.
        type->ReleaseTypeAttr(attr);
    }
    expect(dual, "the fake's application interface is a dual dispatch interface");
    expect(hasClass && hasAlias, "the fake's library has a class and an alias");
}

// Connects to a server whose CheckSpelling takes a different number of values. Calling through
// such a table would pass arguments that the function does not expect, so the engine has to refuse
// before its first call.
void checkMismatchedTable(const std::shared_ptr<win::ComAutomation>& automation)
{
    auto& record = fakeserver::record();
    record = {};
    auto question = std::make_shared<FakeAutomationQuestion>();
    bool connectFailed = false;
    try {
        // The engine is not kept: if the connect wrongly succeeded, it would be destroyed at once
        // and connectFailed would stay false.
        connectWordEngine(automation, question);
    } catch (const lexidot::EngineConnectError& error) {
        connectFailed = error.caption() == "Word Server Error" && std::string(error.what()) == "Cannot locate MS Word";
    }
    expect(connectFailed, "a CheckSpelling with other parameters fails the connect");
    expect(!question->asked.empty() && question->asked[0].caption == "HRCHECK: "
               && question->asked[0].text.find("queryApplication") != std::string::npos,
           "the mismatch is reported as a failed query");
    // Quit is missing from the list too, since it would also be a call through the refused table;
    // the object is just released.
    expect(callsAre({L"create Application object", L"query _Application", L"release Application"}),
           "nothing is called through the table");
    expect(record.liveObjects == 0, "every object released");
}

} // namespace

int main()
{
    // Made before anything else and kept until main returns. checkServerTypes calls
    // CoCreateInstance without initialising COM itself, so this order matters.
    auto automation = std::make_shared<win::ComAutomation>();
    if (!fakeserver::registerServer({})) {
        std::printf("FAIL: the fake server cannot be registered\n");
        return 1;
    }
    checkServerTypes();
    checkEngine(automation);
    // The first registration is taken back before the second, so the next connect meets the server
    // with the changed table.
    fakeserver::unregisterServer();

    fakeserver::Options mismatched;
    // One fewer than the twelve values that checkEngine sees arrive.
    mismatched.checkSpellingValues = 11;
    if (!fakeserver::registerServer(mismatched)) {
        std::printf("FAIL: the fake server cannot be registered\n");
        return 1;
    }
    checkMismatchedTable(automation);
    fakeserver::unregisterServer();

    std::printf("%d failed\n", failures);
    return failures == 0 ? 0 : 1;
}
