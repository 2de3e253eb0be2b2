#include "platform/automation_system.h"

#include <windows.h>

#include <oleauto.h>

namespace vq::platform::automation {
namespace {

static_assert(sizeof(Variant) == sizeof(VARIANT) && alignof(Variant) == alignof(VARIANT));
static_assert(sizeof(SafeArrayHeader) == sizeof(SAFEARRAY));
static_assert(offsetof(SafeArrayHeader, data) == offsetof(SAFEARRAY, pvData));
static_assert(offsetof(SafeArrayHeader, size) == offsetof(SAFEARRAY, rgsabound));

// The system's declarations lack the const of what they only read.
template <typename Native, typename T>
Native* As(const T& object) {
    return reinterpret_cast<Native*>(const_cast<T*>(&object));
}

}  // namespace

char16_t* AllocateString(std::uint32_t length) {
    return reinterpret_cast<char16_t*>(SysAllocStringLen(nullptr, length));
}

void FreeString(char16_t* chars) {
    SysFreeString(reinterpret_cast<BSTR>(chars));
}

SafeArrayHeader* CreateArray(VarType element, std::uint32_t size) {
    SAFEARRAYBOUND bounds = {size, 0};
    return reinterpret_cast<SafeArrayHeader*>(SafeArrayCreate(static_cast<VARTYPE>(element), 1, &bounds));
}

SafeArrayHeader* CopyArray(const SafeArrayHeader& array) {
    SAFEARRAY* copy = nullptr;
    if (FAILED(SafeArrayCopy(As<SAFEARRAY>(array), &copy))) return nullptr;
    return reinterpret_cast<SafeArrayHeader*>(copy);
}

void DestroyArray(SafeArrayHeader* array) {
    SafeArrayDestroy(reinterpret_cast<SAFEARRAY*>(array));
}

VarType ElementType(const SafeArrayHeader& array) {
    VARTYPE type = VT_EMPTY;
    if (FAILED(SafeArrayGetVartype(As<SAFEARRAY>(array), &type))) return VarType::Empty;
    return static_cast<VarType>(type);
}

std::optional<Variant> ChangeType(const Variant& value, VarType type) {
    Variant result;
    if (FAILED(VariantChangeType(As<VARIANT>(result), As<VARIANT>(value), 0, static_cast<VARTYPE>(type)))) {
        return std::nullopt;
    }
    return result;
}

}  // namespace vq::platform::automation
