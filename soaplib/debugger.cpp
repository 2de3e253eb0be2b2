#include "soaplib/debugger.h"

#include <cstddef>
#include <cstdio>
#include <mutex>
#include <new>

namespace soaplib {
namespace {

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

// Never destroyed, so that a module can still close it from a static destructor.
Log& TheLog() {
    alignas(Log) static std::byte storage[sizeof(Log)];
    static Log* const kLog = new (storage) Log;
    return *kLog;
}

}  // namespace

bool SOAPDebugger::SetFile(const char* fileName) {
    Log& log = TheLog();
    const std::lock_guard lock(log.mutex);
    log.Close();
    log.file = std::fopen(fileName, "ab");
    return log.file != nullptr;
}

void SOAPDebugger::Close() {
    Log& log = TheLog();
    const std::lock_guard lock(log.mutex);
    log.Close();
}

void SOAPDebugger::SetMessageLevel(int level) {
    Log& log = TheLog();
    const std::lock_guard lock(log.mutex);
    log.messageLevel = level;
}

bool SOAPDebugger::Accepts(int level) {
    Log& log = TheLog();
    const std::lock_guard lock(log.mutex);
    return log.Accepts(level);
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
    Log& log = TheLog();
    const std::lock_guard lock(log.mutex);
    if (text.empty() || !log.Accepts(level)) return;
    // A log that cannot be written must not fail the call that it describes.
    std::fwrite(text.data(), 1, text.size(), log.file);
    std::fflush(log.file);
}

}  // namespace soaplib
