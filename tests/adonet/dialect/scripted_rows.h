// Schema rows for a scripted bridge, and the column records that a dialect makes of them.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "platform/text.h"
#include "sdk/db_schema_records.h"
#include "sdk/provider_code.h"
#include "tests/support/db_fixtures.h"

namespace vq::test {

// A row of `size` elements, all empty but those given with their index.
inline Variant SparseRow(std::size_t size, std::initializer_list<std::pair<std::size_t, Variant>> elements) {
    SafeArray row = SafeArray::OfSize(size);
    for (const auto& [index, value] : elements) row.Variants()[index] = value;
    return row;
}

inline void AnswerSchema(ScriptedDb& db, std::vector<Variant> rows) {
    db.bridge.Answer(Slot::GetSchema, {static_cast<std::int32_t>(rows.size()), SafeArray::Take(rows)});
}

struct OleDbType {
    const char16_t* name;
    ProviderCode code;
    std::int32_t size = 0;
    const char16_t* createParams = u"";
    bool autoIncrement = false;
    bool isLong = false;
};

inline void ConnectOleDb(ScriptedDb& db, ServerKind server, std::initializer_list<OleDbType> types) {
    std::vector<Variant> rows;
    for (const OleDbType& type : types) {
        rows.push_back(SparseRow(21, {{0, type.name},
                                      {1, type.code},
                                      {2, type.size},
                                      {5, type.createParams},
                                      {11, type.autoIncrement},
                                      {18, type.isLong}}));
    }
    AnswerSchema(db, std::move(rows));
    db.ConnectTo({"System.Data.OleDb", server});
}

inline std::string Narrow(const char16_t* text) {
    return platform::Utf16ToUtf8(platform::ViewOf(text));
}

// "int identity (id 114, host 5, code 5) 10,0 auto": the type, then the length and the scale.
inline std::string ColumnText(const ColumnRecord& column) {
    using std::to_string;
    return Narrow(column.typeName) + " (id " + to_string(column.typeId) + ", host " +
           to_string(column.hostType) + ", code " + to_string(column.describeCode) + ") " +
           to_string(column.length) + "," + to_string(column.scale) +
           (column.isAutoIncrement ? " auto" : "") +
           (column.defaultValue ? " = " + Narrow(column.defaultValue) : "");
}

}  // namespace vq::test
