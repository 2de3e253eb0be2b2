// COM-style result codes: a negative one is a failure.
#pragma once

#include <cstdint>

namespace vq {

using HRESULT = std::int32_t;

inline constexpr HRESULT kOk = 0;                                              // S_OK
inline constexpr HRESULT kFalse = 1;                                           // S_FALSE
inline constexpr HRESULT kNotImplemented = static_cast<HRESULT>(0x80004001);   // E_NOTIMPL
inline constexpr HRESULT kNoInterface = static_cast<HRESULT>(0x80004002);      // E_NOINTERFACE
inline constexpr HRESULT kBadPointer = static_cast<HRESULT>(0x80004003);       // E_POINTER
inline constexpr HRESULT kFail = static_cast<HRESULT>(0x80004005);             // E_FAIL
inline constexpr HRESULT kOutOfMemory = static_cast<HRESULT>(0x8007000E);      // E_OUTOFMEMORY
inline constexpr HRESULT kInvalidArgument = static_cast<HRESULT>(0x80070057);  // E_INVALIDARG

constexpr bool Failed(HRESULT result) {
    return result < 0;
}
constexpr bool Succeeded(HRESULT result) {
    return result >= 0;
}

}  // namespace vq
