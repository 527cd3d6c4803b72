/*
 * Plays the part of a COM automation server inside a test: it writes a type library of dual
 * interfaces, loads it back, and registers a class factory whose objects implement those
 * interfaces with answers taken from the options. The steps must run in that order, because each
 * object takes its type information from the loaded library. Calls to the automation members go
 * through one logging function, which notes them in a shared record, tells an observer and decides
 * whether the call fails. Options, record, loaded types and registration cookie are globals, so
 * one server is served at a time.
 */
#include "fakes/FakeWordServer.h"

#include "engine/word/win/ComRef.h"
#include "engine/word/win/WordIdentities.h"

#include <oleauto.h>

#include <deque>
#include <memory>
#include <tuple>
#include <utility>

using lexidot::word::win::ComRef;
using lexidot::word::win::kApplicationInterface;
using lexidot::word::win::kDocumentInterface;
using lexidot::word::win::kDocumentsInterface;

namespace fakeserver {

namespace {

// These two identities are written into the library, looked up again after loading and compared in
// QueryInterface, so all three places must use the same constants.
constexpr IID kSuggestionsInterface{0x6c1f0c01, 0x7a3b, 0x4e54, {0x9a, 0x1d, 0x3e, 0x11, 0x5a, 0x6f, 0x20, 0x01}};
constexpr IID kSuggestionInterface{0x6c1f0c01, 0x7a3b, 0x4e54, {0x9a, 0x1d, 0x3e, 0x11, 0x5a, 0x6f, 0x20, 0x02}};
// Shared by all the fake objects. Serving again does not clear it, so calls and counts add up
// until a test resets them through record().
Record g_record;
Options g_options;
DWORD g_cookie = 0;

// Records one call by its name and @p tail, and tells the observer about it with its @p arguments too.
// Answers the failure status when the call is the one that is to fail.
HRESULT called(const std::wstring& name, const std::wstring& tail = {}, const std::wstring& arguments = {})
{
    // The call is in the record before the observer runs, so an observer that reads record()
    // already finds it there. The failing call is matched on the name alone: Item with tail 2 is
    // recorded as "Item 2", yet it fails when failingCall is "Item". An empty failingCall matches
    // nothing, as no call has an empty name.
    const std::wstring recorded = tail.empty() ? name : name + L" " + tail;
    g_record.calls.push_back(recorded);
    if (g_options.onCall)
        g_options.onCall(arguments.empty() ? recorded : recorded + L" " + arguments);
    return name == g_options.failingCall ? kServerError : S_OK;
}

// The length comes from the BSTR itself, so a null character inside the word does not cut the
// logged text short.
std::wstring quoted(BSTR text)
{
    return L"\"" + std::wstring(text, SysStringLen(text)) + L"\"";
}

// The automation argument values as a log line shows them: omitted, false, true, a number.
std::wstring described(std::initializer_list<VARIANT*> values)
{
    std::wstring text;
    for (VARIANT* value : values) {
        if (!text.empty())
            text += L' ';
        // Automation marks an omitted argument as VT_ERROR holding DISP_E_PARAMNOTFOUND, so that
        // pair is tested before the ordinary types. VARIANT_TRUE is -1, so a VT_BOOL holding 1
        // shows as "bool?" and stands out in a test. An omitted value, VARIANT_FALSE and the VT_I4
        // number 2 together give "omitted false 2"; a type not handled here shows its number, such
        // as "type8" for VT_BSTR.
        if (!value)
            text += L"null";
        else if (V_VT(value) == VT_ERROR && V_ERROR(value) == DISP_E_PARAMNOTFOUND)
            text += L"omitted";
        else if (V_VT(value) == VT_BOOL)
            text += V_BOOL(value) == VARIANT_FALSE ? L"false" : (V_BOOL(value) == VARIANT_TRUE ? L"true" : L"bool?");
        else if (V_VT(value) == VT_I4)
            text += std::to_wstring(V_I4(value));
        else
            text += L"type" + std::to_wstring(V_VT(value));
    }
    return text;
}

// Copies the VARIANT structures as they are, without VariantCopy, so a string or object inside one
// still belongs to the caller and may be gone once the call has returned. Each pointer is
// dereferenced, so an omitted argument has to arrive as a VARIANT marked omitted.
void keepValues(std::initializer_list<VARIANT*> values)
{
    g_record.lastValues.clear();
    for (VARIANT* value : values)
        g_record.lastValues.push_back(*value);
}

// ---- type information, built in memory, then saved and loaded as a server's library is --------------------

// {00020906-0000-0000-C000-000000000046}, the document class, which Documents.Add gives as its result type.
constexpr CLSID kDocumentClass{0x00020906, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

// Builds the library in three stages: start creates every type, function then appends members to
// the interfaces, and finish lays the types out and saves them. A member can name another type
// only once that type exists, which is why creation is kept apart from adding members.
class TypeBuilder
{
public:
    // The values index m_types and m_counts, so TypeCount must stay last. A type added here must
    // also be created in start, because finish lays out every entry.
    enum Type {
        WindowStateValues,
        WindowState,
        Application,
        Documents,
        Document,
        DocumentClass,
        Suggestions,
        Suggestion,
        TypeCount
    };

    struct Param
    {
        TYPEDESC* type;
        USHORT flags;
    };

    HRESULT start(const wchar_t* file)
    {
        HRESULT status = CreateTypeLib2(SYS_WIN64, file, m_library.put());
        if (FAILED(status))
            return status;
        m_library->SetGuid(kLibrary);
        m_library->SetVersion(1, 0);
        // The description of IDispatch comes from the system's stdole2.tlb. It has to be at hand
        // before the first dualInterface call, which makes it the base of the new interface.
        ComRef<ITypeLib> stdole;
        status = LoadTypeLib(L"stdole2.tlb", stdole.put());
        if (FAILED(status))
            return status;
        status = stdole->GetTypeInfoOfGuid(IID_IDispatch, m_dispatch.put());
        if (FAILED(status))
            return status;
        // All five interfaces are created before any function is added, since their functions
        // refer to each other: Application, for one, returns Documents and Suggestions.
        for (const auto& [type, name, iid] : {std::tuple{Application, L"_Application", &kApplicationInterface},
                                              std::tuple{Documents, L"Documents", &kDocumentsInterface},
                                              std::tuple{Document, L"_Document", &kDocumentInterface},
                                              std::tuple{Suggestions, L"SpellingSuggestions", &kSuggestionsInterface},
                                              std::tuple{Suggestion, L"SpellingSuggestion", &kSuggestionInterface}}) {
            status = dualInterface(type, name, *iid);
            if (FAILED(status))
                return status;
        }
        // A braced list is evaluated from left to right, and the order counts: the alias refers to
        // the enumeration made just before it. The document class refers to the _Document
        // interface from the loop above.
        const HRESULT steps[] = {windowStateEnum(), windowStateAlias(), documentClass()};
        for (HRESULT step : steps)
            if (FAILED(step))
                return step;
        return S_OK;
    }

    TYPEDESC* value(VARTYPE vt)
    {
        TYPEDESC& type = m_descs.emplace_back();
        type.vt = vt;
        return &type;
    }
    // Wraps a description in one more level of indirection, so pointer(value(VT_BSTR)) stands for
    // BSTR*. Only the address of the inner description is kept, so it must live as long as the
    // outer one.
    TYPEDESC* pointer(TYPEDESC* to)
    {
        TYPEDESC& type = m_descs.emplace_back();
        type.vt = VT_PTR;
        type.lptdesc = to;
        return &type;
    }
    // @p target by name, as referenced from @p in.
    TYPEDESC* named(Type in, Type target)
    {
        TYPEDESC& named = m_descs.emplace_back();
        named.vt = VT_USERDEFINED;
        // The handle that AddRefTypeInfo gives has a meaning only within the type that asked for
        // it. The result must therefore be used in a function of the same type that was passed as
        // @p in.
        m_types[in]->AddRefTypeInfo(info(target).get(), &named.hreftype);
        return &named;
    }
    // A pointer to a pointer to @p target, as referenced from @p in.
    TYPEDESC* object(Type in, Type target) { return pointer(pointer(named(in, target))); }
    // The three helpers differ in flags alone. A result is an output parameter marked as the
    // return value, so its type must be a pointer; the function proper returns an HRESULT.
    Param in(TYPEDESC* type) { return {type, PARAMFLAG_FIN}; }
    Param optional(TYPEDESC* type) { return {type, PARAMFLAG_FIN | PARAMFLAG_FOPT}; }
    Param result(TYPEDESC* type) { return {type, PARAMFLAG_FOUT | PARAMFLAG_FRETVAL}; }

    // Appends a member to @p type, so the order of the calls is the order in the function table.
    // The same id may be used again with another kind: Visible has id 3 both for reading and for
    // writing, and each of the two takes a table entry of its own.
    HRESULT function(Type type, const wchar_t* name, INVOKEKIND kind, MEMBERID id, std::vector<Param> params)
    {
        std::vector<ELEMDESC> elements(params.size());
        for (size_t i = 0; i < params.size(); ++i) {
            // Copies the description, so one TYPEDESC can serve many parameters. A pointer inside
            // it still leads to an entry of m_descs.
            elements[i].tdesc = *params[i].type;
            elements[i].paramdesc.wParamFlags = params[i].flags;
        }
        FUNCDESC function{};
        function.memid = id;
        function.funckind = FUNC_PUREVIRTUAL;
        function.invkind = kind;
        function.callconv = CC_STDCALL;
        function.cParams = static_cast<SHORT>(params.size());
        function.lprgelemdescParam = elements.data();
        function.elemdescFunc.tdesc.vt = VT_HRESULT;
        // The next free position is counted per type, so each interface's functions start at 0
        // whatever order the interfaces are filled in.
        const UINT index = m_counts[type]++;
        HRESULT status = m_types[type]->AddFuncDesc(index, &function);
        if (FAILED(status))
            return status;
        // Passing one name names the function only and leaves its parameters unnamed.
        LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
        return m_types[type]->SetFuncAndParamNames(index, names, 1);
    }

    // Lays the types out and saves the library to its file.
    HRESULT finish()
    {
        // Laying out fixes the table offsets, so it has to follow the last function call and
        // precede the save.
        for (const auto& type : m_types) {
            const HRESULT status = type->LayOut();
            if (FAILED(status))
                return status;
        }
        return m_library->SaveAllChanges();
    }

private:
    // A dual interface as a server's library declares it: its function table follows IDispatch's. Once saved
    // and loaded, the library gives it as a dispatch interface whose table half is reached through
    // GetRefTypeOfImplType(-1).
    HRESULT dualInterface(Type type, const wchar_t* name, const IID& iid)
    {
        const HRESULT status = create(type, name, TKIND_INTERFACE);
        if (FAILED(status))
            return status;
        HREFTYPE base = 0;
        m_types[type]->SetGuid(iid);
        m_types[type]->SetTypeFlags(TYPEFLAG_FDUAL | TYPEFLAG_FOLEAUTOMATION);
        // Referring to IDispatch and then adding it as implemented type 0 makes it the base
        // interface, so its functions come first in the table.
        m_types[type]->AddRefTypeInfo(m_dispatch.get(), &base);
        return m_types[type]->AddImplType(0, base);
    }
    // The window states, an enumeration as servers declare it, reached through an alias of its own.
    HRESULT windowStateEnum()
    {
        HRESULT status = create(WindowStateValues, L"tagWdWindowState", TKIND_ENUM);
        const wchar_t* names[] = {L"wdWindowStateNormal", L"wdWindowStateMaximize", L"wdWindowStateMinimize"};
        // The loop also stops on a failed status, including that of create, so the first failure
        // is the one returned. The constants get the values 0, 1 and 2 in the order of the names.
        for (UINT i = 0; i < 3 && SUCCEEDED(status); ++i) {
            VARIANT number{};
            V_VT(&number) = VT_I4;
            V_I4(&number) = static_cast<LONG>(i);
            VARDESC constant{};
            constant.memid = static_cast<MEMBERID>(0x40000000 + i);
            constant.lpvarValue = &number;
            constant.varkind = VAR_CONST;
            constant.elemdescVar.tdesc.vt = VT_I4;
            status = m_types[WindowStateValues]->AddVarDesc(i, &constant);
            if (SUCCEEDED(status))
                status = m_types[WindowStateValues]->SetVarName(i, const_cast<LPOLESTR>(names[i]));
        }
        return status;
    }
    HRESULT windowStateAlias()
    {
        const HRESULT status = create(WindowState, L"WdWindowState", TKIND_ALIAS);
        return FAILED(status) ? status : m_types[WindowState]->SetTypeDescAlias(named(WindowState, WindowStateValues));
    }
    // The document class, whose default interface is _Document.
    HRESULT documentClass()
    {
        HRESULT status = create(DocumentClass, L"Document", TKIND_COCLASS);
        if (FAILED(status))
            return status;
        HREFTYPE implemented = 0;
        m_types[DocumentClass]->SetGuid(kDocumentClass);
        m_types[DocumentClass]->AddRefTypeInfo(info(Document).get(), &implemented);
        status = m_types[DocumentClass]->AddImplType(0, implemented);
        return FAILED(status) ? status : m_types[DocumentClass]->SetImplTypeFlags(0, IMPLTYPEFLAG_FDEFAULT);
    }
    // Fills the slot for @p type in m_types. The other methods use that slot without checking it,
    // so this must succeed before they run.
    HRESULT create(Type type, const wchar_t* name, TYPEKIND kind)
    {
        return m_library->CreateTypeInfo(const_cast<LPOLESTR>(name), kind, m_types[type].put());
    }
    // The builder holds each type through ICreateTypeInfo, while AddRefTypeInfo wants an
    // ITypeInfo; the same object is asked for that other interface.
    ComRef<ITypeInfo> info(Type type)
    {
        ComRef<ITypeInfo> result;
        m_types[type]->QueryInterface(IID_ITypeInfo, result.putVoid());
        return result;
    }

    ComRef<ICreateTypeLib2> m_library;
    ComRef<ITypeInfo> m_dispatch;
    ComRef<ICreateTypeInfo> m_types[TypeCount];
    UINT m_counts[TypeCount] = {};
    // A deque because adding at its end leaves the existing elements where they are. The helpers
    // hand out addresses of elements, and the descriptions point at one another; in a vector,
    // growth would leave those pointers dangling.
    std::deque<TYPEDESC> m_descs;
};

// The interfaces as the loaded library gives them, which is what the objects hand out.
struct Types
{
    ComRef<ITypeInfo> application, documents, document, suggestions, suggestion;
};
// Owns the type information that the objects borrow. It must be filled before the first object is
// made, as the constructors take the plain pointers from it.
Types g_types;
std::wstring g_libraryFile;

HRESULT buildTypes(const Options& options, const wchar_t* file)
{
    using T = TypeBuilder;
    T b;
    HRESULT status = b.start(file);
    if (FAILED(status))
        return status;
    auto* variantRef = b.pointer(b.value(VT_VARIANT));
    // The declared parameters are the word, the optional values and the answer, which makes 1 + 12
    // + 1 = 14 with the default options. CheckSpelling in IApplicationFake has a fixed list of 12
    // values, so only a library built with 12 describes a function that can really be called.
    std::vector<T::Param> check{b.in(b.value(VT_BSTR))};
    for (int i = 0; i < options.checkSpellingValues; ++i)
        check.push_back(b.optional(variantRef));
    check.push_back(b.result(b.pointer(b.value(VT_BOOL))));
    // Here the count is fixed: the word, 13 optional values and the returned list, 15 parameters
    // in all.
    std::vector<T::Param> suggest{b.in(b.value(VT_BSTR))};
    for (int i = 0; i < 13; ++i)
        suggest.push_back(b.optional(variantRef));
    suggest.push_back(b.result(b.object(T::Application, T::Suggestions)));

    // The order here is the function-table order, and it is none the engine could guess.
    const HRESULT steps[] = {
        b.function(T::Application, L"Name", INVOKE_PROPERTYGET, 1, {b.result(b.pointer(b.value(VT_BSTR)))}),
        b.function(T::Application, L"CheckSpelling", INVOKE_FUNC, 2, check),
        b.function(T::Application, L"Visible", INVOKE_PROPERTYGET, 3, {b.result(b.pointer(b.value(VT_BOOL)))}),
        b.function(T::Application, L"Visible", INVOKE_PROPERTYPUT, 3, {b.in(b.value(VT_BOOL))}),
        b.function(T::Application, L"Quit", INVOKE_FUNC, 4,
                   {b.optional(variantRef), b.optional(variantRef), b.optional(variantRef)}),
        b.function(T::Application, L"GetSpellingSuggestions", INVOKE_FUNC, 5, suggest),
        b.function(T::Application, L"Documents", INVOKE_PROPERTYGET, 6,
                   {b.result(b.object(T::Application, T::Documents))}),
        b.function(T::Application, L"WindowState", INVOKE_PROPERTYPUT, 7,
                   {b.in(b.named(T::Application, T::WindowState))}),
        b.function(T::Documents, L"Count", INVOKE_PROPERTYGET, 1, {b.result(b.pointer(b.value(VT_I4)))}),
        b.function(T::Documents, L"Add", INVOKE_FUNC, 2,
                   {b.optional(variantRef), b.optional(variantRef), b.optional(variantRef), b.optional(variantRef),
                    b.result(b.object(T::Documents, T::DocumentClass))}),
        b.function(T::Suggestions, L"Item", INVOKE_FUNC, 0,
                   {b.in(b.value(VT_I4)), b.result(b.object(T::Suggestions, T::Suggestion))}),
        b.function(T::Suggestions, L"Count", INVOKE_PROPERTYGET, 1, {b.result(b.pointer(b.value(VT_I4)))}),
        b.function(T::Suggestion, L"Name", INVOKE_PROPERTYGET, 0, {b.result(b.pointer(b.value(VT_BSTR)))}),
    };
    // All functions have been added by now, and the first failure in table order is reported. In
    // that case finish is not reached and the library is not saved.
    for (HRESULT step : steps)
        if (FAILED(step))
            return step;
    return b.finish();
}

HRESULT loadTypes(const wchar_t* file)
{
    ComRef<ITypeLib> library;
    // REGKIND_NONE loads the library without entering it in the registry, so the test leaves no
    // registration behind.
    HRESULT status = LoadTypeLibEx(file, REGKIND_NONE, library.put());
    for (const auto& [type, iid] :
         {std::pair{&g_types.application, &kApplicationInterface}, std::pair{&g_types.documents, &kDocumentsInterface},
          std::pair{&g_types.document, &kDocumentInterface}, std::pair{&g_types.suggestions, &kSuggestionsInterface},
          std::pair{&g_types.suggestion, &kSuggestionInterface}}) {
        // After a failure the remaining lookups are skipped, so a library that did not load is
        // never used and the first failing status is returned.
        if (SUCCEEDED(status))
            status = library->GetTypeInfoOfGuid(*iid, type->put());
    }
    return status;
}

// ---- the objects, in the same function-table order ---------------------------------------------------------

template <class Interface>
class Dispatch : public Interface
{
public:
    Dispatch(const IID& iid, ITypeInfo* type, std::wstring name) : m_iid(iid), m_type(type), m_name(std::move(name))
    {
        ++g_record.liveObjects;
    }
    // Virtual so that the deletion in Release also destroys the members of the derived class. It
    // is declared here and not in the interface, so its table entry comes after the interface's
    // functions and does not shift them.
    virtual ~Dispatch() = default;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override
    {
        if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDispatch) || IsEqualIID(iid, m_iid)) {
            // COM asks again for its own bookkeeping when it hands the interface to another process.
            if (IsEqualIID(iid, kApplicationInterface) && !std::exchange(m_queried, true))
                called(L"query _Application");
            *out = static_cast<Interface*>(this);
            AddRef();
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++m_references; }
    ULONG STDMETHODCALLTYPE Release() override
    {
        const ULONG left = --m_references;
        if (left == 0) {
            // The release is logged while m_name still exists; after the deletion only a local and
            // globals are touched. The live count drops after the object is gone, so onLastRelease
            // runs when no fake object is left. The second suggestion of a list is logged as
            // "release SpellingSuggestion 2".
            called(L"release", m_name);
            delete this;
            if (--g_record.liveObjects == 0 && g_options.onLastRelease)
                g_options.onLastRelease();
        }
        return left;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override
    {
        *count = 1;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo** type) override
    {
        // The caller receives a reference of its own and must release it.
        m_type->AddRef();
        *type = m_type;
        return S_OK;
    }
    // Lookup by name is counted and refused here, as Invoke is below, so a test can tell from
    // lateBoundCalls whether a client used the function table alone.
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override
    {
        ++g_record.lateBoundCalls;
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override
    {
        ++g_record.lateBoundCalls;
        return E_NOTIMPL;
    }

private:
    IID m_iid;
    // Borrowed from g_types without a reference of its own, so the object must not be asked for
    // its type information after stopServing has cleared g_types.
    ITypeInfo* m_type;
    std::wstring m_name;
    ULONG m_references = 1;
    bool m_queried = false;
};

struct ISuggestion : IDispatch
{
    virtual HRESULT STDMETHODCALLTYPE get_Name(BSTR* name) = 0;
};
struct ISuggestions : IDispatch
{
    virtual HRESULT STDMETHODCALLTYPE Item(LONG index, ISuggestion** item) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Count(LONG* count) = 0;
};
struct IDocumentsFake : IDispatch
{
    virtual HRESULT STDMETHODCALLTYPE get_Count(LONG* count) = 0;
    virtual HRESULT STDMETHODCALLTYPE Add(VARIANT* a, VARIANT* b, VARIANT* c, VARIANT* d, IDispatch** document) = 0;
};
// The functions must stand in the order in which buildTypes adds Application's members, as a
// client computes the table position from the library. IUnknown and IDispatch take the first seven
// entries, 0 to 6, so get_Name is entry 7, CheckSpelling 8 and put_WindowState 14. Moving a
// function in one place only would make a client call the wrong one.
struct IApplicationFake : IDispatch
{
    virtual HRESULT STDMETHODCALLTYPE get_Name(BSTR* name) = 0;
    virtual HRESULT STDMETHODCALLTYPE CheckSpelling(BSTR word, VARIANT* v1, VARIANT* v2, VARIANT* v3, VARIANT* v4,
                                                    VARIANT* v5, VARIANT* v6, VARIANT* v7, VARIANT* v8, VARIANT* v9,
                                                    VARIANT* v10, VARIANT* v11, VARIANT* v12, VARIANT_BOOL* answer) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Visible(VARIANT_BOOL* visible) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_Visible(VARIANT_BOOL visible) = 0;
    virtual HRESULT STDMETHODCALLTYPE Quit(VARIANT* a, VARIANT* b, VARIANT* c) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetSpellingSuggestions(BSTR word, VARIANT* v1, VARIANT* v2, VARIANT* v3,
                                                             VARIANT* v4, VARIANT* v5, VARIANT* v6, VARIANT* v7,
                                                             VARIANT* v8, VARIANT* v9, VARIANT* v10, VARIANT* v11,
                                                             VARIANT* v12, VARIANT* v13, ISuggestions** list) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Documents(IDocumentsFake** documents) = 0;
    // The library declares this parameter through an alias of an enumeration with VT_I4 constants,
    // so what arrives is a plain LONG.
    virtual HRESULT STDMETHODCALLTYPE put_WindowState(LONG state) = 0;
};

class Suggestion final : public Dispatch<ISuggestion>
{
public:
    Suggestion(int index, std::wstring text)
        : Dispatch(kSuggestionInterface, g_types.suggestion.get(), L"SpellingSuggestion " + std::to_wstring(index)),
          m_index(index), m_text(std::move(text))
    {
    }
    HRESULT STDMETHODCALLTYPE get_Name(BSTR* name) override
    {
        *name = nullptr;
        const HRESULT status = called(L"Name", std::to_wstring(m_index));
        // The caller owns the string and has to free it; when the call is made to fail, the name
        // stays null.
        if (SUCCEEDED(status))
            *name = SysAllocString(m_text.c_str());
        return status;
    }

private:
    int m_index;
    std::wstring m_text;
};

class Suggestions final : public Dispatch<ISuggestions>
{
public:
    explicit Suggestions(std::vector<std::wstring> texts)
        : Dispatch(kSuggestionsInterface, g_types.suggestions.get(), L"SpellingSuggestions"), m_texts(std::move(texts))
    {
    }
    HRESULT STDMETHODCALLTYPE Item(LONG index, ISuggestion** item) override
    {
        *item = nullptr;
        if (const HRESULT status = called(L"Item", std::to_wstring(index)); FAILED(status))
            return status;
        // Indexes start at 1, as in automation collections. With three texts, 1 to 3 are valid,
        // index 1 gives m_texts[0], and 0 or 4 answers DISP_E_BADINDEX. The call has been logged
        // by then, so a bad index shows up in the record too.
        if (index < 1 || index > static_cast<LONG>(m_texts.size())) {
            *item = nullptr;
            return DISP_E_BADINDEX;
        }
        *item = new Suggestion(index, m_texts[index - 1]);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_Count(LONG* count) override
    {
        *count = 0;
        const HRESULT status = called(L"Count");
        if (SUCCEEDED(status))
            *count = static_cast<LONG>(m_texts.size());
        return status;
    }

private:
    std::vector<std::wstring> m_texts;
};

// Adds no functions to those of IDispatch, which matches the library, where _Document is declared
// without members of its own.
class DocumentObject final : public Dispatch<IDispatch>
{
public:
    DocumentObject() : Dispatch(kDocumentInterface, g_types.document.get(), L"Document") {}
};

class DocumentsObject final : public Dispatch<IDocumentsFake>
{
public:
    DocumentsObject() : Dispatch(kDocumentsInterface, g_types.documents.get(), L"Documents") {}
    HRESULT STDMETHODCALLTYPE get_Count(LONG* count) override
    {
        *count = 0;
        // The count is 0 even after Add, because the collection keeps no track of the documents it
        // hands out.
        return called(L"Documents.Count");
    }
    HRESULT STDMETHODCALLTYPE Add(VARIANT* a, VARIANT* b, VARIANT* c, VARIANT* d, IDispatch** document) override
    {
        // Kept before the call is logged, so the observer can already inspect these values in
        // record().lastValues.
        keepValues({a, b, c, d});
        *document = nullptr;
        const HRESULT status = called(L"Documents.Add", {}, described({a, b, c, d}));
        if (SUCCEEDED(status))
            *document = new DocumentObject();
        return status;
    }
};

class ApplicationObject final : public Dispatch<IApplicationFake>
{
public:
    ApplicationObject() : Dispatch(kApplicationInterface, g_types.application.get(), L"Application") {}
    HRESULT STDMETHODCALLTYPE get_Name(BSTR* name) override
    {
        *name = SysAllocString(L"fake");
        return called(L"get Name");
    }
    HRESULT STDMETHODCALLTYPE CheckSpelling(BSTR word, VARIANT* v1, VARIANT* v2, VARIANT* v3, VARIANT* v4, VARIANT* v5,
                                            VARIANT* v6, VARIANT* v7, VARIANT* v8, VARIANT* v9, VARIANT* v10,
                                            VARIANT* v11, VARIANT* v12, VARIANT_BOOL* answer) override
    {
        // Stored before the observer is told, so it can read the word. The answer below is looked
        // up by the same field, so an observer must leave it unchanged.
        g_record.lastWord.assign(word, SysStringLen(word));
        keepValues({v1, v2, v3, v4, v5, v6, v7, v8, v9, v10, v11, v12});
        const HRESULT status = called(
            L"CheckSpelling", {}, quoted(word) + L" " + described({v1, v2, v3, v4, v5, v6, v7, v8, v9, v10, v11, v12}));
        // The failing word is compared only after logging, so that call is recorded like others.
        // On failure the answer is left untouched. With the default options "fail" gives
        // kServerError, "hello" gives VARIANT_TRUE and "helo" gives VARIANT_FALSE.
        if (FAILED(status) || g_record.lastWord == g_options.failingWord)
            return kServerError;
        *answer = g_options.isCorrect(g_record.lastWord) ? VARIANT_TRUE : VARIANT_FALSE;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_Visible(VARIANT_BOOL* visible) override
    {
        *visible = VARIANT_TRUE;
        return called(L"get Visible");
    }
    HRESULT STDMETHODCALLTYPE put_Visible(VARIANT_BOOL visible) override
    {
        return called(L"put Visible", visible ? L"true" : L"false");
    }
    HRESULT STDMETHODCALLTYPE Quit(VARIANT* a, VARIANT* b, VARIANT* c) override
    {
        // Quitting is only logged. The object stays alive and keeps answering until its references
        // are released.
        keepValues({a, b, c});
        return called(L"Quit", {}, described({a, b, c}));
    }
    HRESULT STDMETHODCALLTYPE GetSpellingSuggestions(BSTR word, VARIANT* v1, VARIANT* v2, VARIANT* v3, VARIANT* v4,
                                                     VARIANT* v5, VARIANT* v6, VARIANT* v7, VARIANT* v8, VARIANT* v9,
                                                     VARIANT* v10, VARIANT* v11, VARIANT* v12, VARIANT* v13,
                                                     ISuggestions** list) override
    {
        g_record.lastWord.assign(word, SysStringLen(word));
        keepValues({v1, v2, v3, v4, v5, v6, v7, v8, v9, v10, v11, v12, v13});
        *list = nullptr;
        const HRESULT status =
            called(L"GetSpellingSuggestions", {},
                   quoted(word) + L" " + described({v1, v2, v3, v4, v5, v6, v7, v8, v9, v10, v11, v12, v13}));
        // A word without suggestions still gets a list object, one whose count is 0; null is
        // returned only when the call fails. The failing word plays no part here.
        if (SUCCEEDED(status))
            *list = new Suggestions(g_options.suggestionsFor(g_record.lastWord));
        return status;
    }
    HRESULT STDMETHODCALLTYPE get_Documents(IDocumentsFake** documents) override
    {
        *documents = nullptr;
        const HRESULT status = called(L"get Documents");
        // Each request makes a new collection, which the caller must release and which is counted
        // and logged on its own.
        if (SUCCEEDED(status))
            *documents = new DocumentsObject();
        return status;
    }
    HRESULT STDMETHODCALLTYPE put_WindowState(LONG state) override
    {
        return called(L"put WindowState", std::to_wstring(state));
    }
};

// The one instance is a global that is never freed, so its reference counts are fixed numbers and
// QueryInterface adds none. It is not included in the count of live objects.
class Factory final : public IClassFactory
{
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override
    {
        if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IClassFactory)) {
            *out = this;
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** out) override
    {
        *out = nullptr;
        if (outer)
            return CLASS_E_NOAGGREGATION;
        if (const HRESULT status = called(L"create Application object"); FAILED(status))
            return status;
        // The new object holds one reference, the query adds the caller's, and the release drops
        // the first, which leaves the caller as sole owner. If the query is refused, that release
        // takes the count from 1 to 0 and deletes the object, so nothing leaks.
        auto* application = new ApplicationObject();
        const HRESULT status = application->QueryInterface(iid, out);
        application->Release();
        return status;
    }
    HRESULT STDMETHODCALLTYPE LockServer(BOOL) override { return S_OK; }
};

Factory g_factory;

} // namespace

// Defined outside the unnamed namespace so that it is the constant the header declares;
// TypeBuilder::start writes it into the library.
const GUID kLibrary{0x6c1f0c01, 0x7a3b, 0x4e54, {0x9a, 0x1d, 0x3e, 0x11, 0x5a, 0x6f, 0x20, 0x00}};

Record& record()
{
    return g_record;
}

// Of the options only checkSpellingValues matters here, and it has no effect later on. The
// callbacks and the failing names take effect through serve.
HRESULT buildLibrary(const Options& options, const wchar_t* file)
{
    return buildTypes(options, file);
}

HRESULT serve(const Options& options, const wchar_t* file, DWORD context)
{
    g_options = options;
    g_types = Types{};
    // The types are loaded before the class is registered, because a client may create an object
    // as soon as the registration succeeds. COM must already be initialised on the calling thread.
    const HRESULT status = loadTypes(file);
    if (FAILED(status))
        return status;
    return CoRegisterClassObject(lexidot::word::win::kWordApplicationClass, &g_factory, context, REGCLS_MULTIPLEUSE,
                                 &g_cookie);
}

void stopServing()
{
    // Revoking comes first, so no new object can be requested while the types are being dropped.
    // Objects still held by a client borrow from g_types, so they should be released before this
    // is called.
    CoRevokeClassObject(g_cookie);
    g_types = Types{};
}

bool registerServer(const Options& options)
{
    // A file of its own each time, so that no loaded copy of an earlier library is handed back.
    wchar_t folder[MAX_PATH];
    wchar_t file[MAX_PATH];
    if (!GetTempPathW(MAX_PATH, folder) || !GetTempFileNameW(folder, L"lxd", 0, file))
        return false;
    // Remembered before the build, so unregisterServer knows which file to delete even when
    // building or serving fails.
    g_libraryFile = file;
    return SUCCEEDED(buildLibrary(options, file))
           && SUCCEEDED(serve(options, file, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER));
}

void unregisterServer()
{
    // The loaded types are let go before the deletion, since Windows does not delete a file that a
    // loaded library still has mapped.
    stopServing();
    DeleteFileW(g_libraryFile.c_str());
}

} // namespace fakeserver
