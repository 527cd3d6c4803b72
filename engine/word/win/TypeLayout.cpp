/*
 * Reads from the server's own type information where in the function tables the engine's calls are
 * found, and refuses signatures that differ from what the engine passes. readWordLayout starts at
 * the application interface and follows the result types of its members to the other interfaces.
 * For a member, findSlot picks the function by name and kind, and checkParameters compares the
 * parameters and fills the slot. The first failure ends the reading with earlier slots already
 * filled, so a layout may be used only after success.
 */
#include "engine/word/win/TypeLayout.h"

#include "engine/word/win/ComRef.h"
#include "engine/word/win/WordIdentities.h"

#include <oleauto.h>

#include <optional>
#include <vector>

namespace lexidot::word::win {

namespace {

// What a parameter is, as far as the call is concerned.
enum class Shape { Int32, Boolean, String, ValueRef, Int32Out, BooleanOut, StringOut, ObjectOut, Other };

struct Parameter
{
    // No member asks for Other, so a parameter of an unrecognised type makes the check fail.
    Shape shape = Shape::Other;
    std::optional<HREFTYPE> objectType; // the named type of an object result
    bool optional = false;
};

// The member to look for and the parameters the engine passes to it.
struct Member
{
    const wchar_t* name;
    // Needed beside the name, because the getter and the setter of a property share one name.
    int kinds; // INVOKEKIND flags
    // The leading parameters in order. The result is kept apart because optional parameters may
    // stand between them and it.
    std::vector<Shape> ours;
    std::optional<Shape> result;
};

// Evaluates the call once and leaves the enclosing function on failure, so whatever is held at
// that point must belong to an object that releases it.
#define RETURN_IF_FAILED(call)                                                                                         \
    do {                                                                                                               \
        const HRESULT status_ = (call);                                                                                \
        if (FAILED(status_))                                                                                           \
            return status_;                                                                                            \
    } while (false)

// Borrows the type without adding a reference, so the type must outlive it. A failed read leaves
// it null; test it before using the arrow.
class TypeAttr
{
public:
    explicit TypeAttr(ITypeInfo* type) : m_type(type)
    {
        if (FAILED(type->GetTypeAttr(&m_attr)))
            m_attr = nullptr;
    }
    ~TypeAttr()
    {
        if (m_attr)
            m_type->ReleaseTypeAttr(m_attr);
    }
    TypeAttr(const TypeAttr&) = delete;
    TypeAttr& operator=(const TypeAttr&) = delete;
    const TYPEATTR* operator->() const { return m_attr; }
    explicit operator bool() const { return m_attr != nullptr; }

private:
    ITypeInfo* m_type;
    TYPEATTR* m_attr = nullptr;
};

// Follows the rules of TypeAttr for one function, with an index from 0 to cFuncs - 1. The
// description is given back on destruction, so no reference to it may be kept longer.
class FuncDesc
{
public:
    FuncDesc(ITypeInfo* type, UINT index) : m_type(type)
    {
        if (FAILED(type->GetFuncDesc(index, &m_desc)))
            m_desc = nullptr;
    }
    ~FuncDesc()
    {
        if (m_desc)
            m_type->ReleaseFuncDesc(m_desc);
    }
    FuncDesc(const FuncDesc&) = delete;
    FuncDesc& operator=(const FuncDesc&) = delete;
    const FUNCDESC* operator->() const { return m_desc; }
    const FUNCDESC& operator*() const { return *m_desc; }
    explicit operator bool() const { return m_desc != nullptr; }

private:
    ITypeInfo* m_type;
    FUNCDESC* m_desc = nullptr;
};

// A by-value type; enumerations count as 32-bit integers and aliases are followed.
Shape valueShape(ITypeInfo* owner, const TYPEDESC& type)
{
    switch (type.vt) {
    case VT_I4:
    case VT_INT:
        return Shape::Int32;
    case VT_BOOL:
        return Shape::Boolean;
    case VT_BSTR:
        return Shape::String;
    // Lets a setter declared with an enumeration match the Int32 asked for: the named type
    // resolves to TKIND_ENUM, which is passed like a 32-bit integer.
    case VT_USERDEFINED: {
        ComRef<ITypeInfo> named;
        if (FAILED(owner->GetRefTypeInfo(type.hreftype, named.put())))
            return Shape::Other;
        // Declared after the type it borrows, so it is destroyed first, while that type is still
        // held.
        TypeAttr attr(named.get());
        if (attr && attr->typekind == TKIND_ENUM)
            return Shape::Int32;
        // An alias may lead to another alias. A type reference is valid only in the type
        // information it was read from, so the recursion passes the named type and not the owner.
        if (attr && attr->typekind == TKIND_ALIAS)
            return valueShape(named.get(), attr->tdescAlias);
        return Shape::Other;
    }
    default:
        return Shape::Other;
    }
}

Parameter parameterOf(ITypeInfo* owner, const ELEMDESC& element)
{
    Parameter parameter;
    parameter.optional = (element.paramdesc.wParamFlags & PARAMFLAG_FOPT) != 0;
    if (element.tdesc.vt != VT_PTR) {
        parameter.shape = valueShape(owner, element.tdesc);
        return parameter;
    }
    // The shape of a pointer follows from what it points to; the direction flags are not
    // consulted.
    const TYPEDESC& target = *element.tdesc.lptdesc;
    switch (target.vt) {
    case VT_VARIANT:
        parameter.shape = Shape::ValueRef;
        break;
    case VT_I4:
    case VT_INT:
        parameter.shape = Shape::Int32Out;
        break;
    case VT_BOOL:
        parameter.shape = Shape::BooleanOut;
        break;
    case VT_BSTR:
        parameter.shape = Shape::StringOut;
        break;
    case VT_DISPATCH:
    case VT_UNKNOWN:
        parameter.shape = Shape::ObjectOut;
        break;
    // A pointer to a pointer to a named type is how an interface is returned. For a parameter
    // declared as Documents**, the outer and inner VT_PTR lead to VT_USERDEFINED, whose reference
    // is kept so that the table of that interface can be read next.
    case VT_PTR:
        if (target.lptdesc->vt == VT_USERDEFINED) {
            parameter.shape = Shape::ObjectOut;
            parameter.objectType = target.lptdesc->hreftype;
        }
        break;
    default:
        break;
    }
    return parameter;
}

// The function-table half of @p type: itself for a plain interface, the interface behind a dual
// dispatch interface, the default interface of a class, the target of an alias.
HRESULT interfaceHalf(ITypeInfo* type, ComRef<ITypeInfo>& half)
{
    TypeAttr attr(type);
    if (!attr)
        return E_FAIL;
    switch (attr->typekind) {
    case TKIND_INTERFACE:
        // The caller's type is only borrowed, while the holder will release what it is given, so a
        // reference is added first.
        type->AddRef();
        *half.put() = type;
        return S_OK;
    case TKIND_DISPATCH: {
        if (!(attr->wTypeFlags & TYPEFLAG_FDUAL))
            return TYPE_E_TYPEMISMATCH; // a dispatch-only interface has no function table to call
        HREFTYPE reference = 0;
        // The index -1 asks a dual interface for its other half, the one that describes the
        // function table.
        RETURN_IF_FAILED(type->GetRefTypeOfImplType(static_cast<UINT>(-1), &reference));
        return type->GetRefTypeInfo(reference, half.put());
    }
    case TKIND_COCLASS:
        // Looks for the default interface that the class itself implements. Source interfaces are
        // skipped, since those are called by the object and implemented by its client.
        for (UINT i = 0; i < attr->cImplTypes; ++i) {
            INT flags = 0;
            HREFTYPE reference = 0;
            if (FAILED(type->GetImplTypeFlags(i, &flags)) || !(flags & IMPLTYPEFLAG_FDEFAULT)
                || (flags & IMPLTYPEFLAG_FSOURCE) || FAILED(type->GetRefTypeOfImplType(i, &reference)))
                continue;
            ComRef<ITypeInfo> implemented;
            RETURN_IF_FAILED(type->GetRefTypeInfo(reference, implemented.put()));
            return interfaceHalf(implemented.get(), half);
        }
        return TYPE_E_ELEMENTNOTFOUND;
    case TKIND_ALIAS: {
        if (attr->tdescAlias.vt != VT_USERDEFINED)
            return TYPE_E_TYPEMISMATCH;
        ComRef<ITypeInfo> target;
        RETURN_IF_FAILED(type->GetRefTypeInfo(attr->tdescAlias.hreftype, target.put()));
        return interfaceHalf(target.get(), half);
    }
    default:
        return TYPE_E_TYPEMISMATCH;
    }
}

// A different GUID means a different interface, whatever its name. The answer is a status, so that
// RETURN_IF_FAILED can end the reading with it.
HRESULT requireIdentity(ITypeInfo* type, const IID& identity)
{
    TypeAttr attr(type);
    if (!attr)
        return E_FAIL;
    return IsEqualGUID(attr->guid, identity) ? S_OK : TYPE_E_TYPEMISMATCH;
}

bool sameName(ITypeInfo* type, MEMBERID member, const wchar_t* name)
{
    BSTR found = nullptr;
    UINT count = 0;
    // The first name is that of the member itself; parameter names would follow it, so one is
    // enough.
    if (FAILED(type->GetNames(member, &found, 1, &count)) || count == 0)
        return false;
    // TRUE ignores case, and the ordinal comparison does not depend on the user's locale. Each -1
    // marks a null-terminated string.
    const bool same = CompareStringOrdinal(found, -1, name, -1, TRUE) == CSTR_EQUAL;
    SysFreeString(found);
    return same;
}

// Checks the parameters of @p function against @p member: ours first, then optional by-reference ones
// that we pass as omitted, then the result. Gives the type of an object result in @p resultType.
HRESULT checkParameters(ITypeInfo* type, const FUNCDESC& function, const Member& member, Slot& slot,
                        ComRef<ITypeInfo>* resultType)
{
    const UINT ours = static_cast<UINT>(member.ours.size());
    const UINT results = member.result ? 1 : 0;
    const UINT all = static_cast<UINT>(function.cParams);
    const bool inTable = function.funckind == FUNC_VIRTUAL || function.funckind == FUNC_PUREVIRTUAL;
    // SlotCall makes stdcall calls through the table and reads an HRESULT back, so other functions
    // are refused. The count test also keeps the unsigned subtraction for optionalExtras from
    // wrapping round.
    if (!inTable || function.callconv != CC_STDCALL || function.elemdescFunc.tdesc.vt != VT_HRESULT
        || all < ours + results)
        return TYPE_E_TYPEMISMATCH;
    for (UINT i = 0; i < all; ++i) {
        const Parameter parameter = parameterOf(type, function.lprgelemdescParam[i]);
        // For CheckSpelling, ours is 13. With 14 declared parameters, 0 to 12 are ours and 13 is
        // the result, leaving no extras. With 16, parameters 13 and 14 must be optional variants
        // and 15 is the result, so optionalExtras becomes 2.
        const bool isOurs = i < ours;
        const bool isResult = member.result && i == all - 1;
        const bool matches = isOurs     ? parameter.shape == member.ours[i]
                             : isResult ? parameter.shape == *member.result
                                        : parameter.shape == Shape::ValueRef && parameter.optional;
        if (!matches)
            return TYPE_E_TYPEMISMATCH;
        // Only callers that go on to use the returned object pass resultType; for them the
        // declared interface is resolved to its function-table half.
        if (isResult && resultType) {
            if (!parameter.objectType)
                return TYPE_E_TYPEMISMATCH; // a plain object pointer tells nothing of its table
            ComRef<ITypeInfo> named;
            RETURN_IF_FAILED(type->GetRefTypeInfo(*parameter.objectType, named.put()));
            RETURN_IF_FAILED(interfaceHalf(named.get(), *resultType));
        }
    }
    // Both count in bytes from the start of the table, so the offset is taken over unscaled. The
    // slot is written only once all parameters have matched.
    slot.offset = static_cast<ULONG_PTR>(function.oVft);
    slot.optionalExtras = all - ours - results;
    return S_OK;
}

HRESULT findSlot(ITypeInfo* type, const Member& member, Slot& slot, ComRef<ITypeInfo>* resultType = nullptr)
{
    TypeAttr attr(type);
    if (!attr)
        return E_FAIL;
    for (UINT i = 0; i < attr->cFuncs; ++i) {
        FuncDesc function(type, i);
        // The first readable function with the right name and kind decides; if its parameters do
        // not match, the search does not go on.
        if (function && (function->invkind & member.kinds) && sameName(type, function->memid, member.name))
            return checkParameters(type, *function, member, slot, resultType);
    }
    return DISP_E_MEMBERNOTFOUND;
}

// The application interface as its own type library describes it.
HRESULT applicationType(IUnknown* application, ComRef<ITypeInfo>& type)
{
    ComRef<IDispatch> dispatch;
    RETURN_IF_FAILED(application->QueryInterface(IID_IDispatch, dispatch.putVoid()));
    ComRef<ITypeInfo> described;
    // This description serves only to reach the type library, where the application interface is
    // then looked up by its GUID.
    RETURN_IF_FAILED(dispatch->GetTypeInfo(0, LOCALE_USER_DEFAULT, described.put()));
    ComRef<ITypeLib> library;
    UINT index = 0;
    RETURN_IF_FAILED(described->GetContainingTypeLib(library.put(), &index));
    ComRef<ITypeInfo> found;
    RETURN_IF_FAILED(library->GetTypeInfoOfGuid(kApplicationInterface, found.put()));
    // The library may give the dispatch half of a dual interface. The identity is checked on the
    // half whose offsets will be used.
    RETURN_IF_FAILED(interfaceHalf(found.get(), type));
    return requireIdentity(type.get(), kApplicationInterface);
}

} // namespace

HRESULT readWordLayout(IUnknown* application, WordLayout& layout)
{
    using S = Shape;
    // Stands for CustomDictionary2 to 10. Appended to 4 and 5 leading parameters, it gives 13 and
    // 14; without the word these are the 12 and 13 values built in WordArguments.h, so both places
    // must change together.
    const std::vector<S> nine(9, S::ValueRef);
    auto with = [](std::vector<S> first, const std::vector<S>& rest) {
        first.insert(first.end(), rest.begin(), rest.end());
        return first;
    };

    ComRef<ITypeInfo> app;
    RETURN_IF_FAILED(applicationType(application, app));
    ComRef<ITypeInfo> documents;
    ComRef<ITypeInfo> document;
    ComRef<ITypeInfo> suggestions;
    ComRef<ITypeInfo> suggestion;
    // The empty braces at the end mean no result parameter: a setter gives back only its status.
    RETURN_IF_FAILED(findSlot(app.get(), {L"WindowState", INVOKE_PROPERTYPUT, {S::Int32}, {}}, layout.putWindowState));
    RETURN_IF_FAILED(findSlot(app.get(), {L"Visible", INVOKE_PROPERTYPUT, {S::Boolean}, {}}, layout.putVisible));
    RETURN_IF_FAILED(
        findSlot(app.get(), {L"Documents", INVOKE_PROPERTYGET, {}, S::ObjectOut}, layout.getDocuments, &documents));
    RETURN_IF_FAILED(requireIdentity(documents.get(), kDocumentsInterface));
    RETURN_IF_FAILED(
        findSlot(app.get(), {L"Quit", INVOKE_FUNC, {S::ValueRef, S::ValueRef, S::ValueRef}, {}}, layout.quit));
    // Word, CustomDictionary, IgnoreUppercase, MainDictionary, CustomDictionary2 to 10.
    RETURN_IF_FAILED(findSlot(
        app.get(),
        {L"CheckSpelling", INVOKE_FUNC, with({S::String, S::ValueRef, S::ValueRef, S::ValueRef}, nine), S::BooleanOut},
        layout.checkSpelling));
    // Word, CustomDictionary, IgnoreUppercase, MainDictionary, SuggestionMode, CustomDictionary2 to 10.
    RETURN_IF_FAILED(
        findSlot(app.get(),
                 {L"GetSpellingSuggestions", INVOKE_FUNC,
                  with({S::String, S::ValueRef, S::ValueRef, S::ValueRef, S::ValueRef}, nine), S::ObjectOut},
                 layout.getSpellingSuggestions, &suggestions));
    // Needs the documents type found through the Documents getter above, just as Count and Item
    // need the type found through GetSpellingSuggestions; the order of the lookups follows from
    // that.
    RETURN_IF_FAILED(findSlot(documents.get(), {L"Add", INVOKE_FUNC, {S::ValueRef, S::ValueRef}, S::ObjectOut},
                              layout.add, &document));
    RETURN_IF_FAILED(requireIdentity(document.get(), kDocumentInterface));
    RETURN_IF_FAILED(findSlot(suggestions.get(), {L"Count", INVOKE_PROPERTYGET, {}, S::Int32Out}, layout.count));
    // Either flag will do, so the server may declare Item as a method or as a property getter.
    RETURN_IF_FAILED(findSlot(suggestions.get(), {L"Item", INVOKE_FUNC | INVOKE_PROPERTYGET, {S::Int32}, S::ObjectOut},
                              layout.item, &suggestion));
    // The last lookup; its success means that all slots are filled.
    return findSlot(suggestion.get(), {L"Name", INVOKE_PROPERTYGET, {}, S::StringOut}, layout.name);
}

} // namespace lexidot::word::win
