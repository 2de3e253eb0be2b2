#include "adonet/syntax/sql_text.h"

#include "adonet/syntax/template_renderer.h"
#include "adonet/text.h"
#include "platform/text.h"
#include "sdk/host_memory.h"

namespace vq::ado {

std::u16string DelimitName(std::u16string_view name, char16_t quote) {
    if (quote == 0) return std::u16string(name);

    std::u16string delimited(1, quote);
    for (const char16_t c : name) delimited.append(c == quote ? 2 : 1, c);
    return delimited += quote;
}

namespace {

constexpr std::size_t MaxPartsOf(NameForm form) {
    switch (form) {
    case NameForm::Name: return 1;
    case NameForm::Owner: return 2;
    case NameForm::OwnerAndName: return 3;
    }
    return 1;
}

bool IsBare(std::u16string_view name, NameForm form) {
    if (name.empty()) return true;
    for (std::size_t part = 0; part < MaxPartsOf(form); ++part) {
        const std::size_t length = IdentifierLength(name);
        if (length == 0) return false;
        name.remove_prefix(length);
        if (name.empty()) return true;
        if (!name.starts_with(u'.')) return false;
        name.remove_prefix(1);
    }
    return false;
}

}  // namespace

void RequireBareName(std::u16string_view name, NameForm form) {
    if (IsBare(name, form)) return;
    throw BuildError(FillPlaceholders(
        u"The name \"%s\" cannot stand in a statement without quote characters, and quoting is off.",
        {name}));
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
