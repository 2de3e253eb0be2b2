#include "adonet/catalog/row_fields.h"

#include "adonet/syntax/sql_text.h"
#include "adonet/text.h"
#include "platform/text.h"

namespace vq::ado {
namespace {

void AppendItem(std::u16string& list, std::u16string_view separator, std::u16string_view item) {
    if (!list.empty()) list += separator;
    list += item;
}

}  // namespace

std::u16string LiteralOrNull(DbRequest& request, const char16_t* text) {
    return IsEmpty(text) ? u"NULL" : QuoteLiteral(request, text);
}

RowFields& RowFields::AddSql(std::u16string_view column, std::u16string value) {
    fields_.push_back({std::u16string(column), std::move(value)});
    return *this;
}

RowFields& RowFields::AddText(std::u16string_view column, std::u16string_view text) {
    return AddSql(column, QuoteLiteral(request_, text));
}

RowFields& RowFields::AddTextOrNull(std::u16string_view column, const char16_t* text) {
    return AddSql(column, LiteralOrNull(request_, text));
}

RowFields& RowFields::AddNumber(std::u16string_view column, std::int64_t number) {
    return AddSql(column, platform::NumberText(number));
}

RowFields& RowFields::AddFlag(std::u16string_view column, bool flag) {
    return AddSql(column, flag ? u"'Y'" : u"'N'");
}

std::u16string RowFields::Insert(const std::u16string& table) const {
    std::u16string columns;
    std::u16string values;
    for (const Field& field : fields_) {
        AppendItem(columns, u", ", field.column);
        AppendItem(values, u", ", field.value);
    }
    return u"insert into " + table + u" (" + columns + u") values (" + values + u")";
}

std::u16string RowFields::Update(const std::u16string& table, const RowFields& key) const {
    return u"update " + table + u" set " + Equations(u", ") + u" where " + key.Condition();
}

std::u16string RowFields::Delete(const std::u16string& table) const {
    return u"delete from " + table + u" where " + Condition();
}

std::u16string RowFields::Equations(std::u16string_view separator) const {
    std::u16string list;
    for (const Field& field : fields_) AppendItem(list, separator, field.column + u" = " + field.value);
    return list;
}

}  // namespace vq::ado
