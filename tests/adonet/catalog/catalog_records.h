// The runtime's side of the catalog requests.
#pragma once

#include <string>

#include "platform/text.h"
#include "sdk/db_catalog_records.h"
#include "tests/support/schema_records.h"

namespace vq::test {

// Connects with the catalog check to a server that has every catalog table but `missing`.
inline void ConnectLacking(ScriptedDb& db, const ScriptedServer& server, std::u16string_view missing) {
    db.bridge.Answer(Slot::Connect, {server.server, server.versionLevel, server.userName});
    db.bridge.Handle(Slot::GetSchema, [missing](const BridgeCall& call) {
        const bool exists = call.Text().find(platform::Utf16ToUtf8(missing)) == std::string::npos;
        return BridgeReply{
            .outputs = {std::int32_t{call.arguments[2] == Variant(SchemaFlags::CountOnly) && exists}}};
    });
    db.Connect("Namespace='" + std::string(server.providerNamespace) + "',DataSource='srv'", {},
               FunctionCode::ConnectChecked);
}

inline std::string TextOrDash(const char16_t* text) {
    return text ? platform::Utf16ToUtf8(text) : "-";
}

// Frees a pool text, and answers it, or "-" for none.
inline std::string TakeText(DbTransaction& db, char16_t* text) {
    return TextOrDash(db.GetPool().Own(text).get());
}

// Frees the attribute texts that a read has left in the record, and answers them with its numbers.
inline std::string TakeAttributes(DbTransaction& db, const ColumnRecord& column) {
    std::string all;
    for (char16_t* text : {column.label, column.heading, column.displayFormat, column.validationRule,
                           column.initialValue, column.comment, column.editStyle})
        all += TakeText(db, text) + '|';
    for (const std::uint32_t number : {column.labelPosition, column.headingPosition, column.justification,
                                       column.letterCase, column.height, column.width, column.bitmap})
        all += std::to_string(number);
    return all;
}

// Gives every attribute a value of its own.
inline void Decorate(DbTransaction& db, ColumnRecord& column) {
    column.label = db.Keep("It's:");
    column.heading = db.Keep("Head");
    column.displayFormat = db.Keep("#####");
    column.validationRule = db.Keep("rule");
    column.initialValue = db.Keep("0");
    column.comment = db.Keep("note");
    column.editStyle = db.Keep("style");
    column.labelPosition = 2;
    column.headingPosition = 3;
    column.justification = 4;
    column.letterCase = 5;
    column.height = 6;
    column.width = 7;
    column.bitmap = 1;
}

// The runtime's cache of formats, rules or edit styles, as one of the three requests answers it.
class CatalogCache {
public:
    CatalogCache(DbTransaction& db, FunctionCode code) : db_(db) {
        db.Send(code);
        table_ = db.Request().ResultAs<HostSortedTable>();
    }
    CatalogCache(const CatalogCache&) = delete;
    CatalogCache& operator=(const CatalogCache&) = delete;

    ~CatalogCache() {
        for (void* item = HostSortedTableFirst(table_); item; item = HostSortedTableNext(table_)) {
            const PoolPtr<CatalogRow> row = db_.GetPool().Own(static_cast<CatalogRow*>(item));
            for (char16_t* text : {row->name, row->text, row->secondText}) db_.GetPool().Free(text);
        }
        HostSortedTableDestroy(table_);
    }

    HostSortedTable* Get() const { return table_; }

    // "text|type|counter|sequence|flag|second text" for each row of that name.
    Rows Named(const char16_t* name) const {
        Rows rows;
        for (void* item = HostCatalogFindFirst(table_, name); item;
             item = HostCatalogFindNext(table_, name)) {
            const CatalogRow row = *static_cast<CatalogRow*>(item);
            std::string& text = rows.emplace_back(TextOrDash(row.text) + '|');
            for (const std::int64_t number :
                 std::initializer_list<std::int64_t>{row.type, row.counter, row.sequence, row.flag})
                text += std::to_string(number) + '|';
            text += TextOrDash(row.secondText);
        }
        return rows;
    }

private:
    DbTransaction& db_;
    HostSortedTable* table_;
};

// Saves an edit style with one row for each text, against the stored rows in `cache`.
inline ReturnCode SaveEditStyle(DbTransaction& db, const CatalogCache& cache, std::string_view name,
                                const std::vector<std::string>& texts) {
    PoolList<CatalogRow> rows(db.GetPool());
    std::int16_t sequence = 0;
    for (const std::string& text : texts)
        rows.Append() = {
            .name = db.Keep(name), .text = db.Keep(text), .type = 85, .flag = -1, .sequence = ++sequence};
    db.Request().argument = rows.Get();
    db.Request().catalogCache = cache.Get();
    return db.Send(FunctionCode::SaveEditStyle);
}

// Asks for the attributes of one column of the named table, if there is one, as a report does.
inline ReturnCode ReadForTables(DbTransaction& db, std::u16string_view owner, std::u16string_view table,
                                std::u16string_view columnName, ColumnRecord& column) {
    const Pool pool = db.GetPool();
    PoolList<TableNameEntry> tables(pool);
    if (!table.empty()) {
        platform::CopyTruncated(tables.Append().name, u"other");
        TableNameEntry& entry = tables.Append();
        platform::CopyTruncated(entry.name, table);
        platform::CopyTruncated(entry.owner, owner);
    }

    const SortKeyGetter itself = [](const void* item) { return static_cast<const char16_t*>(item); };
    HostSortedTable* lookup = HostSortedTableCreate(kSortedByText, itself, false, 0, pool.handle, pool.tag);
    static ColumnRecord ofAnotherTable;
    for (ColumnRecord* record : {&ofAnotherTable, &column}) {
        ColumnLookupEntry* entry = pool.New<ColumnLookupEntry>().release();
        platform::CopyTruncated(entry->columnName, columnName);
        platform::CopyTruncated(entry->tableName, record == &column ? table : u"other");
        entry->column = record;
        HostSortedTableInsert(lookup, entry);
    }
    db.Request().argument = tables.Get();
    db.Request().sqlText = reinterpret_cast<char16_t*>(lookup);
    return db.Send(FunctionCode::ReadColumnAttributesForTables);
}

}  // namespace vq::test
