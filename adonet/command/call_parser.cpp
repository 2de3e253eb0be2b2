#include "adonet/command/call_parser.h"

#include <algorithm>

#include "adonet/command/call_arguments.h"
#include "adonet/command/text_scanner.h"
#include "adonet/provider.h"

namespace vq::ado {
namespace {

// Database, owner and procedure. A further part names a linked server, which the bridge cannot call.
constexpr std::ptrdiff_t kMaxDotsInName = 2;

bool RunsUnparsedCalls(ServerKind server) {
    return SpeaksTransactSql(server) || server == ServerKind::SqlPellora;
}

bool AllowsParentheses(const CallRules& rules) {
    return rules.provider == ProviderKind::Oracle || rules.server == ServerKind::Informix;
}

bool SkipExecKeyword(TextScanner& scanner) {
    return (scanner.Skip(u"execute") || scanner.Skip(u"exec")) && scanner.SkipWhitespace();
}

// Skips "variable =". The variable is the runtime's affair.
bool SkipReturnVariable(TextScanner& scanner) {
    TextScanner ahead = scanner;
    ahead.TakeWord(u"=(");
    ahead.SkipWhitespace();
    if (!ahead.Skip(u"=")) return false;
    ahead.SkipWhitespace();
    scanner = ahead;
    return true;
}

ParseOutcome QualifyProcedureName(std::u16string_view written, const CallRules& rules, std::u16string& name) {
    if (!SpeaksTransactSql(rules.server)) written = written.substr(0, written.find(u';'));
    name = StripQuoteChars(written, rules.quoteChar);
    if (name.empty()) return ParseOutcome::InvalidSyntax;

    const std::ptrdiff_t dots = std::ranges::count(name, u'.');
    if (dots > kMaxDotsInName)
        return SpeaksTransactSql(rules.server) ? ParseOutcome::SendUnchanged : ParseOutcome::InvalidSyntax;
    if (dots == 0 && !rules.owner.empty()) name = std::u16string(rules.owner) + u'.' + name;
    if (rules.upperCaseNames) name = platform::AsciiUppered(name);
    return name.size() <= kMaxProcedureNameLength ? ParseOutcome::Parsed : ParseOutcome::InvalidSyntax;
}

// Reads up to the argument text.
ParseOutcome SplitExecPrefix(TextScanner& scanner, const CallRules& rules, ProcedureCall& call) {
    if (!SkipExecKeyword(scanner)) return ParseOutcome::InvalidSyntax;
    call.hasReturnValue = SkipReturnVariable(scanner);
    const std::u16string_view name = scanner.TakeWord(u"(");
    scanner.SkipWhitespace();
    call.parenthesised = scanner.At(u"(");
    if (call.parenthesised && !AllowsParentheses(rules)) return ParseOutcome::InvalidSyntax;
    return QualifyProcedureName(name, rules, call.name);
}

}  // namespace

ParseOutcome ParseProcedureCall(std::u16string_view text, const CallRules& rules, ProcedureCall& call) {
    TextScanner scanner(text);
    if (const ParseOutcome head = SplitExecPrefix(scanner, rules, call); head != ParseOutcome::Parsed)
        return head;

    const std::u16string_view arguments = scanner.Rest();
    const bool needsOutputs = call.hasReturnValue || (!rules.bindAll && HasOutputArgument(arguments));
    if (!needsOutputs && !rules.bindAll) return ParseOutcome::SendUnchanged;
    if (needsOutputs && call.parenthesised) return ParseOutcome::InvalidSyntax;

    if (arguments.empty()) {
        // The Oracle provider then describes the parameters itself, as it does for a parenthesised list.
        call.parenthesised = rules.provider == ProviderKind::Oracle && !call.hasReturnValue;
        return ParseOutcome::Parsed;
    }
    const auto parseArguments = call.parenthesised ? ParseParenthesisedArguments : ParseNamedArguments;
    if (parseArguments(arguments, rules, call)) return ParseOutcome::Parsed;
    return !needsOutputs && RunsUnparsedCalls(rules.server) ? ParseOutcome::SendUnchanged
                                                            : ParseOutcome::InvalidSyntax;
}

ParseOutcome ParseBoundProcedureCall(std::u16string_view text, const CallRules& rules, std::size_t valueCount,
                                     ProcedureCall& call) {
    TextScanner scanner(text);
    if (SplitExecPrefix(scanner, rules, call) != ParseOutcome::Parsed) return ParseOutcome::InvalidSyntax;
    return ParseBoundArguments(scanner.Rest(), rules, valueCount, call);
}

std::u16string StripQuoteChars(std::u16string_view name, char16_t quoteChar) {
    std::u16string stripped(name);
    std::erase(stripped, quoteChar);
    return stripped;
}

std::u16string PlainCallText(std::u16string_view text, ServerKind server) {
    TextScanner scanner(text);
    if (server != ServerKind::Informix || !(scanner.Skip(u"execute ") || scanner.Skip(u"exec ")))
        return std::u16string(text);
    const std::u16string call = u"execute procedure " + std::u16string(scanner.Rest());
    return call.find(u'(') == call.npos ? call + u"()" : call;
}

}  // namespace vq::ado
