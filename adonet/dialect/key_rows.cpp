// Indexes, primary keys and foreign keys.

#include <cstdlib>
#include <vector>

#include "adonet/dialect/dialect.h"
#include "adonet/dialect/schema_query.h"
#include "adonet/dialect/schema_row.h"
#include "adonet/messages.h"
#include "adonet/request_pool.h"
#include "platform/text.h"
#include "sdk/bridge_rows.h"

namespace vq::ado {
namespace {

using platform::CopyTruncated;
using platform::EqualsIgnoringCase;

// The numbers of some columns of a key, in key order.
using ColumnNumbers = std::vector<std::int32_t>;

// For a key request the runtime passes the table's columns in the first text argument.
std::int32_t KeyColumnPosition(const DbRequest& request, std::u16string_view name) {
    // The argument is declared as text but holds a list here, so this may be called only for key
    // requests. The answer is the place in that list, and 0 means that the column is not in it.
    return FindColumn(reinterpret_cast<HostList*>(request.textArgument1), name).position;
}

std::int32_t IndexColumnNumber(const DbRequest& request, std::u16string_view tableName,
                               std::u16string_view name) {
    const auto* table = request.ArgumentAs<const TableRecord>();
    // An index request passes a table record instead of a list. A row about another table gives 0,
    // as does an unknown column.
    if (!table || !EqualsIgnoringCase(table->name, tableName)) return 0;
    const ColumnRecord* column = FindColumn(table->columns, name).record;
    // This is the number stored in the column's record, not its place in the list as in
    // KeyColumnPosition.
    return column ? static_cast<std::int32_t>(column->columnNumber) : 0;
}

// The sign of a number is the column's sort order.
ColumnNumbers ReadInformixColumns(SchemaRow& row, std::size_t first) {
    ColumnNumbers numbers;
    // Reading ends at the first 0, at the end of the row or at the limit of columns, so 3, -5, 0,
    // 7 gives 3 and 5. The size is tested before the value is read, so a row that simply ends here
    // does not count as too short.
    for (std::size_t i = first; i < row.Size() && numbers.size() < kInformixKeyColumns && row.Count(i) != 0;
         ++i)
        numbers.push_back(static_cast<std::int32_t>(std::llabs(row.Count(i))));
    return numbers;
}

// Whether a key has room for the columns from `position` on.
bool FitsKey(std::int32_t position, const ColumnNumbers& numbers) {
    // With 32 columns at most, two columns fit at position 31 (30 + 2) but not at 32 (31 + 2). The
    // test for 1 must come first, because a negative position would turn into a huge size in the
    // cast.
    return position >= 1 && static_cast<std::size_t>(position) - 1 + numbers.size() <= kMaxKeyColumns;
}

HRESULT FailKeyPosition(DbRequest& request) {
    return Fail(request, u"The position of a key column is not valid. A key has at most 32 columns.");
}

// Stores the numbers from `position` on, and answers the last position that they take.
template <typename Key>
std::int32_t StoreColumns(Key& key, std::int32_t position, const ColumnNumbers& numbers) {
    // Positions count from 1 and the array from 0: two numbers from position 2 on fill elements 1
    // and 2, and the answer is 3. Without numbers the answer is position - 1. Nothing is checked
    // here, so FitsKey must have been asked before.
    for (const std::int32_t number : numbers) key.columnNumbers[position++ - 1] = number;
    return position - 1;
}

// The numbers of a row without a column name, for the one provider that sends such rows. Never empty.
ColumnNumbers UnnamedColumns(SchemaRow& row, bool informixProvider, std::size_t first) {
    ColumnNumbers numbers = informixProvider ? ReadInformixColumns(row, first) : ColumnNumbers();
    // A 0 stands for a column that is not known, so that the row still takes its place in the key.
    if (numbers.empty()) numbers.push_back(0);
    return numbers;
}

// Reads what holds for the whole index, from the row of its first column only. The sort order is
// therefore that of the first column.
void StartIndex(SchemaRow& row, IndexRecord& index) {
    using namespace index_row;
    index.unique = row.Number(kNonUnique) == 0;
    CopyTruncated(index.owner, row.Name(kOwner));
    CopyTruncated(index.name, row.Name(kName));
    index.clustered = row.Count(kType) == kClusteredType;
    index.ascending = EqualsIgnoringCase(row.Name(kSortOrder), u"A");
    if (row.IsSet(kIsPrimaryKey)) {
        index.primaryKeyMark = u'Y';
        index.backsPrimaryKey = 1;
    }
}

void StartForeignKey(SchemaRow& row, ForeignKeyRecord& key) {
    using namespace foreign_key_row;
    CopyTruncated(key.referencedOwner, row.Name(kReferencedOwner));
    CopyTruncated(key.referencedTable, row.Name(kReferencedTable));
    CopyTruncated(key.name, row.Name(kKeyName));
    const auto rule = row.Number(kDeleteRule);
    // A delete rule other than these three leaves all the marks clear.
    key.deleteRule1 = rule == kRestrictRule;
    key.deleteRule2 = rule == kCascadeRule;
    key.deleteRule3 = rule == kSetNullRule;
}

}  // namespace

HRESULT Dialect::ProcessIndexRows(SafeArrayView rowArray, IndexRecord& fresh, IndexRecord* current) {
    using namespace index_row;
    SchemaRow row(rowArray);
    const std::int32_t position = row.Count(kPosition);
    // A row at position 0 describes no index column and is passed over, unless the 0 only came
    // from a row that was too short.
    if (position == 0) return row.TooShort() ? FailShortRow(request_) : kFalse;

    if (position == 1) StartIndex(row, fresh);
    const auto column = row.Text(kColumn);
    const ColumnNumbers numbers = column
                                      ? ColumnNumbers{IndexColumnNumber(request_, row.Name(kTable), *column)}
                                      : UnnamedColumns(row, IsInformixProvider(), kInformixColumnNumbers);
    // One check after all the reads covers each of them. It comes before current is touched, so a
    // short row cannot leave half a column in an earlier index.
    if (row.TooShort()) return FailShortRow(request_);

    IndexRecord* index = position == 1 ? &fresh : current;
    // Both checks are needed. The position says where the numbers are stored, while keyCount grows
    // with each row, whatever its position, and would pass the limit if positions were repeated. A
    // row past position 1 with no index before it fails here too.
    if (!index || !FitsKey(position, numbers) || !FitsKey(index->keyCount + 1, numbers))
        return FailKeyPosition(request_);
    if (request_.managedHost && column)
        index->columnNames[position - 1] =
            PoolOf(request_).Replace(index->columnNames[position - 1], *column);
    StoreColumns(*index, position, numbers);
    // Counts columns, not rows: an Informix row with three numbers adds 3.
    index->keyCount += static_cast<std::int32_t>(numbers.size());
    return index == &fresh ? kOk : kFalse;
}

HRESULT Dialect::ProcessForeignKeyRows(SafeArrayView rowArray, ForeignKeyRecord& fresh,
                                       ForeignKeyRecord* current) {
    using namespace foreign_key_row;
    SchemaRow row(rowArray);
    // Unlike in an index, position 0 is not passed over: it fails the FitsKey check below and ends
    // the request.
    const std::int32_t position = row.Count(kPosition);
    if (position == 1) {
        StartForeignKey(row, fresh);
        fresh.table = request_.ArgumentAs<TableRecord>();
    }
    const auto column = row.Text(kColumn);
    const ColumnNumbers numbers = column ? ColumnNumbers{KeyColumnPosition(request_, *column)}
                                         : UnnamedColumns(row, IsInformixProvider(), kInformixColumnNumbers);
    if (row.TooShort()) return FailShortRow(request_);

    ForeignKeyRecord* key = position == 1 ? &fresh : current;
    if (!key || !FitsKey(position, numbers)) return FailKeyPosition(request_);
    // The count is the last position filled, not a running sum: a single column at position 3
    // makes it 3. This relies on the rows of a key coming in order.
    key->keyCount = StoreColumns(*key, position, numbers);
    return key == &fresh ? kOk : kFalse;
}

HRESULT Dialect::ProcessPrimaryKeyRows(SafeArrayView rowArray, PrimaryKeyRecord& key) {
    using namespace primary_key_row;
    SchemaRow row(rowArray);
    // An empty name marks the first row of the key, so later rows leave the name as it is. If the
    // provider sends none, or the row has a single value, the name is PrimaryKey.
    if (key.name[0] == 0) {
        const auto name =
            row.Size() > 1 ? row.Text(IsInformixProvider() ? kInformixKeyName : kKeyName) : std::nullopt;
        CopyTruncated(key.name, name.value_or(u"PrimaryKey"));
    }
    ColumnNumbers numbers;
    // A column that is not in the runtime's list leaves numbers empty. The steps below then store
    // nothing and keep the count.
    if (IsInformixProvider()) {
        numbers = ReadInformixColumns(row, kInformixColumnNumbers);
    } else if (const std::int32_t position = KeyColumnPosition(request_, row.Name(kColumn))) {
        numbers = {position};
    }
    if (row.TooShort()) return FailShortRow(request_);

    // The row's own position is not read; columns are added in the order in which they arrive.
    // With two columns stored, the next one goes to position 3.
    if (!FitsKey(key.keyCount + 1, numbers)) return FailKeyPosition(request_);
    key.keyCount = StoreColumns(key, key.keyCount + 1, numbers);
    return kOk;
}

HRESULT Dialect::ProcessReferencingKeyRows(SafeArrayView rowArray, TableRecord& table) {
    SchemaRow row(rowArray);
    const auto owner = row.Text(referencing_row::kOwner);
    const std::u16string name = row.Name(referencing_row::kTable);
    const std::int32_t position = row.Count(referencing_row::kPosition);
    // Checked before the position, so that a row cut short is reported and not mistaken for a
    // later column of a key.
    if (row.TooShort()) return FailShortRow(request_);
    if (position != 1) return kFalse;

    // The record is filled only after the last way out, so a row that fails or is skipped leaves
    // no owner text behind. The owner is a pool copy that belongs to the record, while the name is
    // copied into the record itself and may be cut.
    if (record_.Flags.OwnerQualifiedNames) table.owner = CopyIfPresent(request_, owner).release();
    CopyTruncated(table.name, name);
    return kOk;
}

}  // namespace vq::ado
