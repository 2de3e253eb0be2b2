/*
 * Formats trace messages as UTF-8 and gathers them under a mutex until `TakeTrace` empties the
 * list, so each line is handed out once.
 */
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <utility>

#include "platform/text.h"
#include "sdk/vm_debug.h"
#include "standins/vqvm/scripted_instance.h"

namespace vq {
namespace {

constexpr std::size_t kLineCapacity = 512;

std::mutex traceMutex;
std::vector<std::string> traceLines;

}  // namespace

// Knows numbers only: a "%s" would be taken for narrow text.
VQ_EXPORT void VQ_CDECL VmTrace(const char16_t* format, ...) {
    char line[kLineCapacity];
    std::va_list values;
    va_start(values, format);
    // Cuts a longer message to 511 bytes and a terminator. Formatting needs no lock, as the buffer
    // is local.
    std::vsnprintf(line, sizeof line, platform::Utf16ToUtf8(format).c_str(), values);
    va_end(values);

    const std::lock_guard lock(traceMutex);
    traceLines.emplace_back(line);
}

std::vector<std::string> standin::vm::TakeTrace() {
    const std::lock_guard lock(traceMutex);
    return std::exchange(traceLines, {});
}

}  // namespace vq
