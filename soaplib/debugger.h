#pragma once

#include <string_view>

#include "soaplib/printf_format.h"

namespace soaplib {

// The message log, one for the process. Any thread may call, and each entry is written in one piece.
// It receives the requests and responses, and never the credentials that they were sent with.
class SOAPDebugger {
public:
    // The level of the library's own entries.
    static constexpr int kTrafficLevel = 1;

    // Closes the log, then opens the file, whose name is in the ANSI code page, for appending.
    static bool SetFile(const char* fileName);
    static void Close();

    // Entries above this level are dropped. It is 0 at first.
    static void SetMessageLevel(int level);

    // Whether an entry of that level would be written; saves building one that would not.
    static bool Accepts(int level);

    static void Print(int level, const char* format, ...) SOAPLIB_PRINTF(2, 3);
    static void Write(int level, std::string_view text);
};

}  // namespace soaplib
