// The runtime's schema records as a test makes them for a request, and as it reads them from an answer.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/db_schema_records.h"
#include "tests/support/db_fixtures.h"

namespace vq::test {

struct ColumnSketch {
    std::string_view name;
    ProviderCode typeId = ProviderCode::Int32;
    HostColumnType hostType = HostColumnType::Int32;
    std::uint32_t length = 0;
    NullCode nullCode = NullCode::NotNull;
    std::string_view defaultValue{};
    std::string_view typeName{};
};

// A nullable varchar column.
ColumnSketch TextColumn(std::string_view name, std::uint32_t length, std::string_view defaultValue = {});

// A table record with its lists, in the pool of a transaction that must outlive it.
class TableSketch {
public:
    TableSketch(DbTransaction& db, std::string_view owner, std::string_view name,
                const std::vector<ColumnSketch>& columns = {});

    TableRecord& Record() { return record_; }
    ColumnRecord& Column(std::size_t index) { return *ItemsOf<ColumnRecord>(record_.columns).at(index); }

    // An ascending index of the table's owner.
    IndexRecord& AddIndex(std::string_view name);

    // Keys of this table, over the columns at these positions. They live as long as the sketch.
    PrimaryKeyRecord& PrimaryKey(std::string_view name, std::initializer_list<std::int32_t> positions);
    ForeignKeyRecord& ForeignKey(std::string_view name, std::initializer_list<std::int32_t> positions,
                                 std::string_view referencedOwner, std::string_view referencedTable);

    // For the codes whose argument is a list that holds the table.
    ReturnCode SendInList(FunctionCode code);

    // For the schema queries: as the argument, by name, and with its columns in the first text argument.
    ReturnCode Ask(FunctionCode code);

private:
    DbTransaction& db_;
    PoolList<ColumnRecord> columns_;
    PoolList<IndexRecord> indexes_;
    PoolList<PrimaryKeyRecord> primaryKeys_;
    PoolList<ForeignKeyRecord> foreignKeys_;
    PoolList<TableRecord> list_;
    TableRecord& record_;
};

// Requests about keys. The second is the old key or keys, for the codes that change them.
ReturnCode SendKey(DbTransaction& db, FunctionCode code, PrimaryKeyRecord* key,
                   PrimaryKeyRecord* old = nullptr);
ReturnCode SendKeys(DbTransaction& db, FunctionCode code, const std::vector<ForeignKeyRecord>& keys,
                    const std::vector<ForeignKeyRecord>& old = {});

// Each of these frees the answer of the last request, and writes each of its records as one text. A request
// that has failed is the one text "error: " and its Outcome.
Rows TakeTables(DbTransaction& db);       // "dbo.emp view system synonym"
Rows TakeColumns(DbTransaction& db);      // "2 name varchar(20) null default 'x' system"
Rows TakeIndexes(DbTransaction& db);      // "dbo.ix (2,1) unique descending clustered primary"
Rows TakePrimaryKey(DbTransaction& db);   // "dbo.pk (1,2)"
Rows TakeForeignKeys(DbTransaction& db);  // "dbo.fk (3) -> dbo.dept rule2"
Rows TakeProcedures(DbTransaction& db);   // "dbo.p;2 function"
Rows TakeParameters(DbTransaction& db);   // "1 id output", from the describe list
Rows TakeKeyColumns(DbTransaction& db);   // the names

}  // namespace vq::test
