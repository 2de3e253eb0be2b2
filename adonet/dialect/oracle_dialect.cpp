/*
 * Matches a reported column to an entry of the type list and writes date and time defaults as
 * Oracle expressions. A column with a type name is looked up by that name, stripped of its
 * parentheses first; one without is looked up by provider code. Either way the draft adopts the
 * type found, and a failed search answers false.
 */
#include <algorithm>

#include "adonet/date_time_text.h"
#include "adonet/dialect/column_draft.h"
#include "adonet/dialect/provider_dialects.h"

namespace vq::ado {
namespace {

// "INTERVAL DAY(2) TO SECOND(6)" is the type "INTERVAL DAY TO SECOND".
std::u16string WithoutParameters(std::u16string_view typeName) {
    std::u16string reduced;
    bool inParentheses = false;
    bool afterGap = false;
    for (const char16_t c : typeName) {
        if (c == u'(') inParentheses = true;
        if (inParentheses || c == u' ') {
            afterGap = true;
        } else {
            // The space is written only once another character follows, so "TIMESTAMP(6)" gets
            // none at its end and ") " yields a single one.
            if (afterGap && !reduced.empty()) reduced += u' ';
            reduced += c;
            afterGap = false;
        }
        if (c == u')') inParentheses = false;
    }
    return reduced;
}

}  // namespace

bool OracleDialect::MatchColumnType(ColumnDraft& column) const {
    if (!column.typeName) {
        const auto type = std::ranges::find(Types(), column.typeId, &TypeRow::providerCode);
        if (type == Types().end()) return false;
        column.Adopt(*type);
        column.typeName = type->typeName;
        return true;
    }

    if (column.typeName->find(u'(') != std::u16string::npos)
        column.typeName = WithoutParameters(*column.typeName);
    const TypeRow* type = FindTypeByName(Types(), *column.typeName);
    if (!type) return false;
    column.Adopt(*type);
    // Replaces the reported length, so it must follow Adopt.
    if (!type->HasParams())
        column.length =
            type->defaultLength != 0 ? type->defaultLength : static_cast<std::uint32_t>(type->columnSize);
    return true;
}

HRESULT OracleDialect::DefaultLiteral(const HostDateTime& value, std::u16string& literal) const {
    constexpr std::size_t kMonthDigits = 2;
    if (!value.HasTime()) {
        literal = u"TO_DATE('" + DateText(value, kMonthDigits) + u"', 'YYYY-MM-DD')";
    } else if (!value.HasDate()) {
        literal = u"TO_TIMESTAMP('" + TimeText(value) + u"', 'HH24:MI:SS.FF')";
    } else {
        literal = u"TO_TIMESTAMP('" + DateText(value, kMonthDigits) + u' ' + TimeText(value) +
                  u"', 'YYYY-MM-DD HH24:MI:SS.FF')";
    }
    return kOk;
}

}  // namespace vq::ado
