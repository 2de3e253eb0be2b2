#pragma once

// Reads the text of a procedure call:
//
//     EXEC[UTE] [variable =] name [@a = 1, @b = 'text' OUT[PUT], ...]
//     EXEC[UTE] name (1, 'text', ...)             Oracle and Informix only
//     EXEC[UTE] name (a => 1, b => 'text', ...)   likewise
//
// In a bound call every value is a "?". Nothing here touches a request or the bridge.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/data_bridge.h"

namespace vq::ado {

inline constexpr std::size_t kMaxProcedureNameLength = 255;
inline constexpr std::size_t kMaxParameterNameLength = 129;
inline constexpr std::size_t kMaxBoundParameterNameLength = 128;

// What a connection decides about how its calls are read.
struct CallRules {
    ProviderKind provider = ProviderKind::Other;
    ServerKind server = ServerKind::Generic;
    char16_t quoteChar = 0;     // taken out of the procedure's name
    std::u16string_view owner;  // put before a name that has none
    bool upperCaseNames = false;
    bool bindAll = false;  // even a call without outputs is taken apart
};

struct CallArgument {
    ParameterDirection direction = ParameterDirection::Input;
    std::u16string name;                  // empty for a positional argument
    std::optional<std::u16string> value;  // none for a null, and in a bound call
};

struct ProcedureCall {
    std::u16string name;
    bool hasReturnValue = false;
    bool parenthesised = false;
    std::vector<CallArgument> arguments;
};

enum class ParseOutcome {
    Parsed,
    SendUnchanged,  // the server is to read the text itself
    InvalidSyntax,
    // Only for a bound call. The last of the call's arguments is the one at fault.
    NameTooLong,
    CannotBind,
};

// Reads a call whose values stand in the text.
ParseOutcome ParseProcedureCall(std::u16string_view text, const CallRules& rules, ProcedureCall& call);

// Reads a call for which the runtime supplies `valueCount` values. A parsed call has one argument for each.
// It is never sent unchanged.
ParseOutcome ParseBoundProcedureCall(std::u16string_view text, const CallRules& rules, std::size_t valueCount,
                                     ProcedureCall& call);

// The name without any `quoteChar`.
std::u16string StripQuoteChars(std::u16string_view name, char16_t quoteChar);

// The text of a call that is sent unparsed, in the form that the server understands.
std::u16string PlainCallText(std::u16string_view text, ServerKind server);

}  // namespace vq::ado
