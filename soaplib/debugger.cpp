#include "soaplib/debugger.h"

#include <cstdio>
#include <mutex>

namespace soaplib {
namespace {

// Constant-initialised and closed only by Close, so that it can be used from any static destructor.
struct Log {
    std::mutex mutex;
    std::FILE* file = nullptr;
    int messageLevel = 0;

    bool Accepts(int level) const { return file != nullptr && level <= messageLevel; }

    void Close() {
        if (file != nullptr) std::fclose(file);
        file = nullptr;
    }
};

constinit Log theLog;

}  // namespace

bool SOAPDebugger::SetFile(const char* fileName) {
    const std::lock_guard lock(theLog.mutex);
    theLog.Close();
    theLog.file = std::fopen(fileName, "ab");
    return theLog.file != nullptr;
}

void SOAPDebugger::Close() {
    const std::lock_guard lock(theLog.mutex);
    theLog.Close();
}

void SOAPDebugger::SetMessageLevel(int level) {
    const std::lock_guard lock(theLog.mutex);
    theLog.messageLevel = level;
}

bool SOAPDebugger::Accepts(int level) {
    const std::lock_guard lock(theLog.mutex);
    return theLog.Accepts(level);
}

void SOAPDebugger::Print(int level, const char* format, ...) {
    if (!Accepts(level)) return;
    std::va_list arguments;
    va_start(arguments, format);
    const std::string text = FormatArguments(format, arguments);
    va_end(arguments);
    Write(level, text);
}

void SOAPDebugger::Write(int level, std::string_view text) {
    const std::lock_guard lock(theLog.mutex);
    if (text.empty() || !theLog.Accepts(level)) return;
    // A log that cannot be written must not fail the call that it describes.
    std::fwrite(text.data(), 1, text.size(), theLog.file);
    std::fflush(theLog.file);
}

}  // namespace soaplib
