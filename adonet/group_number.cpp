/*
 * Rewrites the head of a procedure call so that it has no repeated or default group number. A
 * scanner passes over the name and then over up to two group numbers, and the text is put together
 * again at its old length, with spaces for what was dropped.
 */
#include "adonet/group_number.h"

#include "adonet/command/text_scanner.h"

namespace vq::ado {
namespace {

// A name may have several parts, and a delimited part may hold any character.
std::u16string_view TakeName(TextScanner& scanner) {
    constexpr std::u16string_view kEnds = u" \t\r\n;=('";
    scanner.SkipWhitespace();
    const std::u16string_view start = scanner.Rest();
    while (!scanner.AtEnd() && kEnds.find(scanner.Rest().front()) == kEnds.npos) {
        scanner.Take(SqlTokenLength(scanner.Rest()));
    }
    return start.substr(0, start.size() - scanner.Rest().size());
}

// Moves past "[EXEC[UTE]] [variable =] name".
void SkipProcedureName(TextScanner& scanner) {
    const std::u16string_view first = TakeName(scanner);
    if (platform::EqualsIgnoringCase(first, u"exec") || platform::EqualsIgnoringCase(first, u"execute")) {
        TakeName(scanner);
    }
    // Looks ahead without moving the scanner. In "exec @r = p" the name taken so far is "@r", and
    // the procedure's own follows the sign.
    if (SkipWhitespace(scanner.Rest()).starts_with(u'=')) {
        scanner.SkipWhitespace();
        scanner.Take(1);
        TakeName(scanner);
    }
}

// A ";" and the digits after it, or nothing.
std::u16string_view TakeGroupNumber(TextScanner& scanner) {
    if (!scanner.At(u";")) return {};
    const std::u16string_view rest = scanner.Rest();
    // Stays 1 when no digit follows the ";", which is then left in the text.
    const std::size_t length = std::min(rest.find_first_not_of(u"0123456789", 1), rest.size());
    return scanner.Take(length > 1 ? length : 0);
}

}  // namespace

std::u16string WithoutDefaultGroupNumber(std::u16string_view call) {
    TextScanner scanner(call);
    SkipProcedureName(scanner);
    std::u16string text(call.substr(0, call.size() - scanner.Rest().size()));

    const std::u16string_view number = TakeGroupNumber(scanner);
    if (number != u";0" && number != u";1") text += number;
    TakeGroupNumber(scanner);

    // Pads to the length of what was scanned, so that the rest keeps its position: "p;1 ?" becomes
    // "p   ?".
    text.resize(call.size() - scanner.Rest().size(), u' ');
    return text.append(scanner.Rest());
}

}  // namespace vq::ado
