#include "tests/support/schema_records.h"

#include "platform/text.h"

namespace vq::test {
namespace {

void SetName(std::span<char16_t> field, std::string_view name) {
    platform::CopyTruncated(field, platform::Utf8ToUtf16(name));
}

template <typename Key>
Key& AppendKey(PoolList<Key>& keys, TableRecord& table, std::string_view name,
               std::initializer_list<std::int32_t> positions) {
    Key& key = keys.Append();
    SetName(key.name, name);
    key.table = &table;
    for (const std::int32_t position : positions) key.columnNumbers[key.keyCount++] = position;
    return key;
}

PoolList<ForeignKeyRecord> ListOf(Pool pool, const std::vector<ForeignKeyRecord>& keys) {
    PoolList<ForeignKeyRecord> list(pool);
    for (const ForeignKeyRecord& key : keys) list.Append() = key;
    return list;
}

ReturnCode SendWith(DbTransaction& db, FunctionCode code, void* argument, void* countArgument) {
    db.Request().argument = argument;
    db.Request().countArgument = reinterpret_cast<std::intptr_t>(countArgument);
    return db.Send(code);
}

std::string Text(const char16_t* text) {
    return platform::Utf16ToUtf8(platform::ViewOf(text));
}

std::string Qualified(const char16_t* owner, const char16_t* name) {
    return Text(owner).empty() ? Text(name) : Text(owner) + "." + Text(name);
}

std::string Word(bool applies, const std::string& word) {
    return applies ? " " + word : "";
}

template <typename Key>
std::string KeyText(const Key& key) {
    std::string text = Qualified(key.owner, key.name) + " (";
    for (std::int32_t i = 0; i < key.keyCount; ++i)
        text += (i == 0 ? "" : ",") + std::to_string(key.columnNumbers[i]);
    return text + ")";
}

// A failed request must have left no answer: one that did is not freed, and shows as a leak.
template <typename Take>
Rows UnlessFailed(DbTransaction& db, Take take) {
    if (db.Request().returnCode != ReturnCode::Success) return {"error: " + Outcome(db)};
    return take();
}

// `describe` frees the record's texts when it has read them.
template <typename Record, typename Describe>
Rows TakeList(DbTransaction& db, Describe describe) {
    return UnlessFailed(db, [&] {
        Rows rows;
        auto* list = db.Request().ResultAs<HostList>();
        for (const Record* record : ItemsOf<Record>(list)) rows.push_back(describe(*record));
        if (list) HostListDestroyAll(list);
        return rows;
    });
}

}  // namespace

ColumnSketch TextColumn(std::string_view name, std::uint32_t length, std::string_view defaultValue) {
    return {name, ProviderCode::VarChar, HostColumnType::VarChar, length, NullCode::Nullable, defaultValue};
}

TableSketch::TableSketch(DbTransaction& db, std::string_view owner, std::string_view name,
                         const std::vector<ColumnSketch>& columns)
    : db_(db),
      columns_(db.GetPool()),
      indexes_(db.GetPool()),
      primaryKeys_(db.GetPool()),
      foreignKeys_(db.GetPool()),
      list_(db.GetPool()),
      record_(list_.Append()) {
    const auto keep = [&db](std::string_view text) { return text.empty() ? nullptr : db.Keep(text); };
    SetName(record_.name, name);
    record_.owner = keep(owner);
    record_.columns = columns_.Get();
    record_.indexes = indexes_.Get();
    std::uint32_t number = 0;
    for (const ColumnSketch& sketch : columns) {
        ColumnRecord& column = columns_.Append();
        column.name = keep(sketch.name);
        column.columnNumber = ++number;
        column.typeId = ProviderCodeField(sketch.typeId);
        column.hostType = HostTypeField(sketch.hostType);
        column.length = sketch.length;
        column.nullCode = sketch.nullCode;
        column.defaultValue = keep(sketch.defaultValue);
        column.typeName = keep(sketch.typeName);
    }
}

IndexRecord& TableSketch::AddIndex(std::string_view name) {
    IndexRecord& index = indexes_.Append();
    SetName(index.name, name);
    SetName(index.owner, Text(record_.owner));
    index.ascending = 1;
    return index;
}

PrimaryKeyRecord& TableSketch::PrimaryKey(std::string_view name,
                                          std::initializer_list<std::int32_t> positions) {
    return AppendKey(primaryKeys_, record_, name, positions);
}

ForeignKeyRecord& TableSketch::ForeignKey(std::string_view name,
                                          std::initializer_list<std::int32_t> positions,
                                          std::string_view referencedOwner,
                                          std::string_view referencedTable) {
    ForeignKeyRecord& key = AppendKey(foreignKeys_, record_, name, positions);
    SetName(key.referencedOwner, referencedOwner);
    SetName(key.referencedTable, referencedTable);
    return key;
}

ReturnCode TableSketch::SendInList(FunctionCode code) {
    return SendWith(db_, code, list_.Get(), nullptr);
}

ReturnCode TableSketch::Ask(FunctionCode code) {
    DbRequest& request = db_.Request();
    request.argument = &record_;
    request.ownerName = record_.owner;
    request.textArgument1 = reinterpret_cast<char16_t*>(record_.columns);
    const ReturnCode outcome = db_.Send(code, Text(record_.name));
    request.textArgument1 = nullptr;
    return outcome;
}

ReturnCode SendKey(DbTransaction& db, FunctionCode code, PrimaryKeyRecord* key, PrimaryKeyRecord* old) {
    return SendWith(db, code, key, old);
}

ReturnCode SendKeys(DbTransaction& db, FunctionCode code, const std::vector<ForeignKeyRecord>& keys,
                    const std::vector<ForeignKeyRecord>& old) {
    return SendWith(db, code, ListOf(db.GetPool(), keys).Get(), ListOf(db.GetPool(), old).Get());
}

Rows TakeTables(DbTransaction& db) {
    return TakeList<TableRecord>(db, [&db](const TableRecord& table) {
        const auto owner = db.GetPool().Own(table.owner);
        return Qualified(owner.get(), table.name) + Word(table.isView, "view") +
               Word(table.isSystem, "system") + Word(table.isSynonym, "synonym");
    });
}

Rows TakeColumns(DbTransaction& db) {
    return TakeList<ColumnRecord>(db, [&db](const ColumnRecord& column) {
        std::string text =
            std::to_string(column.columnNumber) + " " + Text(column.name) + " " + Text(column.typeName);
        if (column.length != 0) text += "(" + std::to_string(column.length) + ")";
        text += Word(column.nullCode == NullCode::Nullable, "null") +
                Word(column.defaultValue, "default " + Text(column.defaultValue)) +
                Word(column.isSystemColumn, "system");
        for (char16_t* owned : {column.name, column.typeName, column.defaultValue}) db.GetPool().Free(owned);
        return text;
    });
}

Rows TakeIndexes(DbTransaction& db) {
    return TakeList<IndexRecord>(db, [&db](const IndexRecord& index) {
        EXPECT_TRUE(index.table == db.Request().argument);
        for (std::size_t i = 0; i < kMaxKeyColumns; ++i) db.GetPool().Free(index.columnNames[i]);
        return KeyText(index) + Word(index.unique, "unique") + Word(!index.ascending, "descending") +
               Word(index.clustered, "clustered") + Word(index.backsPrimaryKey, "primary");
    });
}

Rows TakePrimaryKey(DbTransaction& db) {
    return UnlessFailed(db, [&db] {
        const auto key = db.GetPool().Own(db.Request().ResultAs<PrimaryKeyRecord>());
        EXPECT_TRUE(!key || key->table == db.Request().argument);
        return key ? Rows{KeyText(*key)} : Rows{};
    });
}

Rows TakeForeignKeys(DbTransaction& db) {
    return TakeList<ForeignKeyRecord>(db, [](const ForeignKeyRecord& key) {
        return KeyText(key) + " -> " + Qualified(key.referencedOwner, key.referencedTable) +
               Word(key.deleteRule1, "rule1") + Word(key.deleteRule2, "rule2") +
               Word(key.deleteRule3, "rule3");
    });
}

Rows TakeProcedures(DbTransaction& db) {
    return TakeList<ProcedureRecord>(db, [&db](const ProcedureRecord& procedure) {
        const auto owner = db.GetPool().Own(procedure.owner);
        const std::string group = procedure.groupNumber ? ";" + std::to_string(procedure.groupNumber) : "";
        return Qualified(owner.get(), procedure.name) + group + Word(procedure.isFunction, "function");
    });
}

Rows TakeParameters(DbTransaction& db) {
    return UnlessFailed(db, [&db] {
        Rows rows;
        for (const ColumnRecord& parameter : ListRange<ColumnRecord>(db.Request().describeList))
            rows.push_back(std::to_string(parameter.columnNumber) + " " + Text(parameter.name) +
                           Word(parameter.isOutput, "output"));
        HostFreeDescribeList(&db.Request());
        return rows;
    });
}

Rows TakeKeyColumns(DbTransaction& db) {
    return UnlessFailed(db, [&db] {
        Rows names;
        const auto block = db.GetPool().Own(db.Request().ResultAs<char16_t>());
        for (const char16_t* name = block.get(); name && *name; name += platform::ViewOf(name).size() + 1)
            names.push_back(Text(name));
        return names;
    });
}

}  // namespace vq::test
