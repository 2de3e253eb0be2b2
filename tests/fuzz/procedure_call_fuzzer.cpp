// The texts of procedure calls. The first two bytes choose the connection's rules.

#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string_view>

#include "adonet/command/call_parser.h"
#include "adonet/group_number.h"
#include "platform/text.h"

namespace vq::ado {
namespace {

// The first input byte modulo five picks a row, so no byte is wasted: 7 gives 7 % 5 = 2, the
// Oracle row.
constexpr std::pair<ProviderKind, ServerKind> kConnections[] = {
    {ProviderKind::SqlClient, ServerKind::SqlServer}, {ProviderKind::OleDb, ServerKind::SqlPellora},
    {ProviderKind::Oracle, ServerKind::Oracle},       {ProviderKind::Other, ServerKind::Informix},
    {ProviderKind::Odbc, ServerKind::Generic},
};

// Aborts instead of asserting, so a broken rule ends the run as a crash in a build without
// assertions too.
void Require(bool condition) {
    if (!condition) std::abort();
}

void CheckNames(const ProcedureCall& call, const CallRules& rules) {
    Require(!call.name.empty() && call.name.size() <= kMaxProcedureNameLength);
    // A quote mark around a name is syntax, so none may be left in the name itself.
    Require(call.name.find(rules.quoteChar) == std::u16string::npos);
    for (const CallArgument& argument : call.arguments)
        Require(argument.name.size() <= kMaxParameterNameLength);
}

// Any text at all can be passed between quotes, and is not mistaken for part of the call.
void CheckQuotedValue(std::u16string_view value, const CallRules& rules) {
    // The value is the only part that varies, so this call has to parse under each connection's
    // rules, whatever the fuzzer supplies.
    std::u16string text = u"exec rc = p a = '";
    // A quote inside the value is doubled, as in it''s, and the parser has to turn it back into
    // it's for the comparison below to hold.
    for (const char16_t c : value) text.append(c == u'\'' ? 2 : 1, c);
    ProcedureCall call;
    Require(ParseProcedureCall(text + u"' out", rules, call) == ParseOutcome::Parsed);
    Require(call.arguments.size() == 1 && call.arguments[0].value == value);
}

void Check(std::u16string_view text, const CallRules& rules, std::size_t valueCount) {
    // A text that does not parse is a fair outcome here, and only a parsed call has names to
    // check.
    if (ProcedureCall call; ParseProcedureCall(text, rules, call) == ParseOutcome::Parsed)
        CheckNames(call, rules);

    ProcedureCall bound;
    const ParseOutcome outcome = ParseBoundProcedureCall(text, rules, valueCount, bound);
    if (outcome == ParseOutcome::Parsed) {
        CheckNames(bound, rules);
        // Once bound, the call has exactly one argument for each value that the caller supplies.
        Require(bound.arguments.size() == valueCount);
    } else if (outcome != ParseOutcome::InvalidSyntax) {
        // Binding may fail in other ways than bad syntax, but then it must have read at least one
        // argument, and it never asks for the text to be sent unchanged.
        Require(outcome != ParseOutcome::SendUnchanged && !bound.arguments.empty());
    }
    CheckQuotedValue(text, rules);

    // Whatever is taken out, the text has to keep its length.
    Require(WithoutDefaultGroupNumber(text).size() == text.size());
    const std::u16string plain = PlainCallText(text, rules.server);
    // Only Informix may get a text that differs from the input, and that text must then hold a
    // parenthesis.
    Require(plain == text || (rules.server == ServerKind::Informix && plain.find(u'(') != plain.npos));
}

}  // namespace
}  // namespace vq::ado

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vq::ado;
    // Two bytes go to the rules, and without this check size - 2 would wrap round to a huge
    // length.
    if (size < 2) return 0;
    const auto [provider, server] = kConnections[data[0] % std::size(kConnections)];
    // The second byte is a set of bits: the lowest two count the bound values, 4 sets the owner
    // and 8 sets bindAll. So 14 means two values, the owner dbo, and bindAll.
    const CallRules rules{
        .provider = provider,
        .server = server,
        .quoteChar = u'"',
        .owner = (data[1] & 4) != 0 ? u"dbo" : u"",
        .upperCaseNames = server == vq::ServerKind::Oracle,
        .bindAll = (data[1] & 8) != 0,
    };
    Check(vq::platform::Utf8ToUtf16({reinterpret_cast<const char*>(data) + 2, size - 2}), rules, data[1] & 3);
    return 0;
}
