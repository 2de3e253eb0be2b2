#pragma once

// The argument lists of call_parser.h. Each Parse function appends to the call's arguments.

#include <string_view>

#include "adonet/command/call_parser.h"

namespace vq::ado {

// Whether some argument ends with the word OUT or OUTPUT.
bool HasOutputArgument(std::u16string_view text);

// These answer whether the text is a well-formed list. The second takes it from its "(".
bool ParseNamedArguments(std::u16string_view text, const CallRules& rules, ProcedureCall& call);
bool ParseParenthesisedArguments(std::u16string_view text, const CallRules& rules, ProcedureCall& call);

ParseOutcome ParseBoundArguments(std::u16string_view text, const CallRules& rules, std::size_t valueCount,
                                 ProcedureCall& call);

}  // namespace vq::ado
