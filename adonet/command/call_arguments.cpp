#include "adonet/command/call_arguments.h"

#include <utility>

#include "adonet/command/text_scanner.h"

namespace vq::ado {
namespace {

using platform::EqualsIgnoringCase;

constexpr std::u16string_view kArrow = u"=>";

// What the word after a value says, or nothing when it is not a direction.
std::optional<ParameterDirection> DirectionOf(std::u16string_view word) {
    if (EqualsIgnoringCase(word, u"out") || EqualsIgnoringCase(word, u"output"))
        return ParameterDirection::Output;
    if (EqualsIgnoringCase(word, u"in")) return ParameterDirection::Input;
    return std::nullopt;
}

CallArgument& AddParameter(std::u16string_view name, const CallRules& rules, ProcedureCall& call) {
    const bool namesHaveNoMark = rules.provider == ProviderKind::OleDb || rules.server == ServerKind::Oracle;
    if (namesHaveNoMark && name.starts_with(u'@')) name.remove_prefix(1);
    return call.arguments.emplace_back(CallArgument{
        .direction = call.parenthesised ? ParameterDirection::Positional : ParameterDirection::Input,
        .name = std::u16string(name),
    });
}

// Reads from behind the opening quote. Two quotes stand for one.
std::optional<std::u16string> ReadQuotedText(TextScanner& scanner) {
    std::u16string text(scanner.TakeUntil(u"'"));
    while (scanner.Skip(u"''")) text.append(u"'").append(scanner.TakeUntil(u"'"));
    if (!scanner.Skip(u"'")) return std::nullopt;
    return text;
}

// The first quoted text of a literal such as {d '2024-01-05'} or TO_DATE('2024-01-05', 'YYYY-MM-DD'). The
// bridge converts that text to the parameter's type, so the wrapping is not needed.
std::optional<std::u16string> ReadWrappedText(TextScanner& scanner, char16_t closer) {
    scanner.TakeUntil(std::u16string{u'\'', u'"', closer});
    if (!scanner.Skip(u"'") && !scanner.Skip(u"\"")) return std::nullopt;
    std::u16string text(scanner.TakeUntil(u"'\""));
    scanner.Take(1);
    scanner.TakeUntil(std::u16string{u'"', closer});
    scanner.Take(1);
    return text;
}

bool ReadValue(TextScanner& scanner, const CallRules& rules, std::optional<std::u16string>& value) {
    if (scanner.Skip(u"'")) {
        value = ReadQuotedText(scanner);
    } else if (scanner.At(u"{")) {
        value = ReadWrappedText(scanner, u'}');
    } else if (rules.provider == ProviderKind::Oracle && scanner.At(u"TO_")) {
        value = ReadWrappedText(scanner, u')');
    } else {
        const std::u16string_view token = scanner.TakeWord(u",)");
        if (EqualsIgnoringCase(token, u"null")) return true;
        value = token;
    }
    return value.has_value();
}

// Moves to the next argument, or to the end of the text.
bool SkipSeparator(TextScanner& scanner, bool parenthesised) {
    scanner.SkipWhitespace();
    const bool moreFollow = scanner.Skip(u",");
    if (!moreFollow && parenthesised) scanner.Skip(u")");
    scanner.SkipWhitespace();
    return moreFollow != scanner.AtEnd();
}

// Reads a value, its direction word and the separator.
bool ParseArgument(TextScanner& scanner, const CallRules& rules, bool parenthesised, CallArgument& argument) {
    scanner.SkipWhitespace();
    if (!ReadValue(scanner, rules, argument.value)) return false;
    scanner.SkipWhitespace();
    if (const std::u16string_view word = scanner.TakeWord(u",)"); !word.empty()) {
        const auto direction = DirectionOf(word);
        if (!direction || parenthesised) return false;
        argument.direction = *direction;
    }
    return SkipSeparator(scanner, parenthesised);
}

bool StartsWithArrowItem(TextScanner scanner) {
    if (scanner.At(u"'") || scanner.TakeWord(u"=,)").size() > kMaxParameterNameLength) return false;
    scanner.SkipWhitespace();
    return scanner.At(kArrow);
}

// Reads "name =>".
std::optional<std::u16string_view> ReadArrowName(TextScanner& scanner) {
    const std::u16string_view name = platform::Trimmed(scanner.Take(scanner.Rest().find(kArrow)));
    if (!scanner.Skip(kArrow) || name.empty() || name.size() > kMaxParameterNameLength) return std::nullopt;
    return name;
}

// Reads one item of a bound call: "name = ? [direction]", "name => ?", a bare name, or nothing.
ParseOutcome ParseBoundArgumentName(std::u16string_view item, const CallRules& rules, ProcedureCall& call) {
    TextScanner scanner(item);
    const std::u16string_view name = scanner.TakeWord(u"=");
    CallArgument& argument = AddParameter(name, rules, call);
    if (name.size() > kMaxBoundParameterNameLength) return ParseOutcome::NameTooLong;

    scanner.SkipWhitespace();
    if (scanner.AtEnd()) return ParseOutcome::Parsed;
    if (!scanner.Skip(call.parenthesised ? kArrow : u"=")) return ParseOutcome::InvalidSyntax;
    scanner.SkipWhitespace();
    if (!scanner.Skip(u"?")) return ParseOutcome::CannotBind;

    const std::u16string_view rest = platform::Trimmed(scanner.Rest());
    if (rest.empty() || (call.parenthesised && rest.starts_with(u')'))) return ParseOutcome::Parsed;
    const auto direction = DirectionOf(rest);
    if (direction == ParameterDirection::Output) argument.direction = *direction;
    return direction ? ParseOutcome::Parsed : ParseOutcome::InvalidSyntax;
}

}  // namespace

bool HasOutputArgument(std::u16string_view text) {
    TextScanner scanner(text);
    while (!scanner.AtEnd()) {
        const bool startsWord = scanner.SkipWhitespace();
        const std::u16string_view word = scanner.TakeWord(u",'");
        if (startsWord && DirectionOf(word) == ParameterDirection::Output) {
            TextScanner ahead = scanner;
            ahead.SkipWhitespace();
            if (ahead.AtEnd() || ahead.At(u",")) return true;
        }
        if (scanner.Skip(u"'")) ReadQuotedText(scanner);
        scanner.Skip(u",");
    }
    return false;
}

bool ParseNamedArguments(std::u16string_view text, const CallRules& rules, ProcedureCall& call) {
    TextScanner scanner(text);
    while (!scanner.AtEnd()) {
        const std::u16string_view name = scanner.TakeWord(u"=,");
        scanner.SkipWhitespace();
        if (name.size() > kMaxParameterNameLength || !scanner.Skip(u"=")) return false;
        if (!ParseArgument(scanner, rules, call.parenthesised, AddParameter(name, rules, call))) return false;
    }
    return true;
}

bool ParseParenthesisedArguments(std::u16string_view text, const CallRules& rules, ProcedureCall& call) {
    TextScanner scanner(text);
    scanner.Skip(u"(");
    scanner.SkipWhitespace();
    const bool named = StartsWithArrowItem(scanner);
    while (!scanner.AtEnd() && !scanner.At(u")")) {
        const auto name = named ? ReadArrowName(scanner) : u"";
        if (!name || !ParseArgument(scanner, rules, call.parenthesised, AddParameter(*name, rules, call)))
            return false;
    }
    return true;
}

ParseOutcome ParseBoundArguments(std::u16string_view text, const CallRules& rules, std::size_t valueCount,
                                 ProcedureCall& call) {
    if (call.parenthesised && text.find(kArrow) == text.npos) {
        while (call.arguments.size() < valueCount) AddParameter({}, rules, call);
        return ParseOutcome::Parsed;
    }

    TextScanner scanner(text);
    scanner.Skip(u"(");
    scanner.SkipWhitespace();
    while (!scanner.AtEnd()) {
        const ParseOutcome item = ParseBoundArgumentName(scanner.TakeUntil(u","), rules, call);
        if (item != ParseOutcome::Parsed) return item;
        if (call.arguments.size() > valueCount) return ParseOutcome::CannotBind;
        scanner.Skip(u",");
        scanner.SkipWhitespace();
    }
    return call.arguments.size() == valueCount ? ParseOutcome::Parsed : ParseOutcome::InvalidSyntax;
}

}  // namespace vq::ado
