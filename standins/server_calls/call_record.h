// For the server's libraries, which do nothing but remember how they were called.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <utility>

#include "platform/abi.h"

namespace vq::standin {

// Each library has a record of its own, and exports it. One thread at a time may call into it.
struct CallRecord {
    std::string calls;  // such as "KstCmGetCachebyName(1,2) "
    int answer = 0;     // what every function answers

    int Note(const char* function, const auto&... arguments) {
        std::string list;
        ((list += (list.empty() ? "" : ",") + TextOf(arguments)), ...);
        calls += function + ('(' + list + ") ");
        return answer;
    }

    std::string TakeCalls() { return std::exchange(calls, {}); }

private:
    static std::string TextOf(const std::string& text) { return text; }
    static std::string TextOf(std::integral auto number) { return std::to_string(number); }
};

extern "C" CallRecord* VQ_CDECL TheCallRecord();

}  // namespace vq::standin
