#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/db_request.h"

namespace vq::ado {

// Columns of a catalog table with their values as SQL: a row to write, or the key that finds one.
class RowFields {
public:
    explicit RowFields(DbRequest& request) : request_(request) {}

    RowFields& AddSql(std::u16string_view column, std::u16string value);
    RowFields& AddText(std::u16string_view column, std::u16string_view text);
    RowFields& AddTextOrNull(std::u16string_view column, const char16_t* text);  // NULL for an empty one
    RowFields& AddNumber(std::u16string_view column, std::int64_t number);
    RowFields& AddFlag(std::u16string_view column, bool flag);

    // "a = 1 and b = 2"
    std::u16string Condition() const { return Equations(u" and "); }

    std::u16string Insert(const std::u16string& table) const;
    std::u16string Update(const std::u16string& table, const RowFields& key) const;
    std::u16string Delete(const std::u16string& table) const;

private:
    struct Field {
        std::u16string column;
        std::u16string value;
    };

    std::u16string Equations(std::u16string_view separator) const;

    DbRequest& request_;
    std::vector<Field> fields_;
};

// A quoted literal, or NULL for a text that is null or empty.
std::u16string LiteralOrNull(DbRequest& request, const char16_t* text);

}  // namespace vq::ado
