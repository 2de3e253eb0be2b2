#pragma once

#include <cstdarg>
#include <string>

// Lets the compiler check the arguments of a printf-like function.
#ifdef __clang__
#define SOAPLIB_PRINTF(formatIndex, firstArgument) __attribute__((format(printf, formatIndex, firstArgument)))
#else
#define SOAPLIB_PRINTF(formatIndex, firstArgument) \
    __attribute__((format(gnu_printf, formatIndex, firstArgument)))
#endif

namespace soaplib {

// What vprintf would print, at whatever length.
std::string FormatArguments(const char* format, std::va_list arguments) SOAPLIB_PRINTF(1, 0);

}  // namespace soaplib
