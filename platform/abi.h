// Calling conventions, export marks and layout checks for what crosses a library boundary.
#pragma once

#include <cstddef>

// VQ_CALL is the convention of the host's functions and interface slots. VQ_CDECL is that of the few
// functions that take a variable argument list or come from a C library.
#if defined(_WIN32) && !defined(_WIN64)
#define VQ_CALL __stdcall
#define VQ_CDECL __cdecl
#else
#define VQ_CALL
#define VQ_CDECL
#endif

// VQ_VISIBLE makes a C++ function or class visible outside its shared library. A module on Windows
// marks nothing: its .def file alone gives the names and ordinals.
#if !defined(_WIN32)
#define VQ_VISIBLE __attribute__((visibility("default")))
#elif defined(VQ_EXPORTS_LISTED)
#define VQ_VISIBLE
#else
#define VQ_VISIBLE __declspec(dllexport)
#endif

// Stands before the definition of an exported C function.
#define VQ_EXPORT extern "C" VQ_VISIBLE

// The host is a 32-bit program, so its layouts are fixed, and checked, on 32-bit targets only.
#define VQ_ASSERT_OFFSET(Type, field, offset) \
    static_assert(sizeof(void*) != 4 || offsetof(Type, field) == (offset))
#define VQ_ASSERT_SIZE(Type, size) static_assert(sizeof(void*) != 4 || sizeof(Type) == (size))
