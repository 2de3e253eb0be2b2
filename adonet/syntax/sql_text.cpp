#include "adonet/syntax/sql_text.h"

#include "platform/text.h"
#include "sdk/host_memory.h"

namespace vq::ado {

std::u16string DelimitName(std::u16string_view name, char16_t quote) {
    if (quote == 0) return std::u16string(name);

    std::u16string delimited(1, quote);
    for (const char16_t c : name) delimited.append(c == quote ? 2 : 1, c);
    return delimited += quote;
}

std::u16string EscapeLiteral(DbRequest& request, std::u16string_view text) {
    char16_t* escaped = nullptr;
    HostEscapeSqlLiteral(&request, std::u16string(text).c_str(), &escaped);
    const PoolText owned(Allocated(escaped), {request.pool});
    return owned.get();
}

std::u16string QuoteLiteral(DbRequest& request, std::u16string_view text) {
    return u'\'' + EscapeLiteral(request, text) + u'\'';
}

void FoldCase(char16_t* name, IdentifierCase rule) {
    if (!name || (rule != IdentifierCase::Upper && rule != IdentifierCase::Lower)) return;
    for (; *name; ++name)
        *name = rule == IdentifierCase::Upper ? platform::AsciiUpper(*name) : platform::AsciiLower(*name);
}

void FoldToUpper(char16_t* name, const SyntaxRecord& syntax) {
    if (syntax.IdentifierCase == IdentifierCase::Upper) FoldCase(name, IdentifierCase::Upper);
}

}  // namespace vq::ado
