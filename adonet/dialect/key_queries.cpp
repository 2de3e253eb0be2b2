// A table's indexes and keys, and the tables that refer to it.

#include <algorithm>

#include "adonet/dialect/dialect.h"
#include "adonet/dialect/schema_query.h"
#include "adonet/messages.h"
#include "adonet/request_pool.h"
#include "adonet/text.h"

namespace vq::ado {
namespace {

// The runtime counts on a block of at least this many characters for the names of the key columns.
constexpr std::size_t kKeyColumnsCapacity = 4161;

// The owner is set only where the server qualifies names by owner; otherwise the field keeps its
// value.
template <typename Key>
void SetKeyOwner(Key& key, const ObjectName& table, const SyntaxRecord& syntax) {
    if (syntax.Flags.OwnerQualifiedNames) platform::CopyTruncated(key.owner, table.owner);
}

}  // namespace

HRESULT Connection::GetIndexes() {
    auto* table = request_.ArgumentAs<TableRecord>();
    if (!table) return Fail(request_, MissingRecordMessage(u"table"));
    ObjectName name = NameOf(*table);
    if (const HRESULT hr = ResolveTable(name); Failed(hr)) return hr;

    const Pool pool = PoolOf(request_);
    // The list owns the finished indexes and, through FreeTexts, the texts attached to them, so a
    // failure partway gives them all back.
    PoolList<IndexRecord> indexes(pool, FreeTexts);
    IndexRecord* current = nullptr;
    std::int32_t count = 0;
    const HRESULT hr = ForEachRowAbout(*this, SchemaCollection::Indexes, name, [&](SafeArrayView row) {
        // Each row gets a new record, but only a row that starts an index keeps it. Rows at
        // positions 1, 2, 1 make two indexes: the second row goes into current, answers kFalse,
        // and its unused record is dropped.
        PoolPtr<IndexRecord> fresh = pool.New<IndexRecord>();
        if (const HRESULT read = dialect_->ProcessIndexRows(row, *fresh, current); read != kOk) return read;
        current = &indexes.Append(std::move(fresh));
        current->table = table;
        FoldReportedNames(*dialect_, {current->name, current->owner});
        ++count;
        return kOk;
    });

    // After a failure the list is discarded, so the table must not go on reporting a count for it.
    table->indexCount = Succeeded(hr) ? count : 0;
    request_.countArgument = dialect_->HasCapability347();
    if (Succeeded(hr)) AnswerWith(request_, indexes);
    return hr;
}

HRESULT Connection::GetPrimaryKey() {
    ObjectName table = RequestedName(request_);
    if (const HRESULT hr = ResolveTable(table); Failed(hr)) return hr;

    PoolPtr<PrimaryKeyRecord> key;
    const HRESULT hr = ForEachRowAbout(*this, SchemaCollection::PrimaryKey, table, [&](SafeArrayView row) {
        // The record is made at the first row. A table without a primary key therefore succeeds
        // with a null result, while further rows add their columns to the same record.
        if (!key) {
            key = PoolOf(request_).New<PrimaryKeyRecord>();
            key->table = request_.ArgumentAs<TableRecord>();
            SetKeyOwner(*key, table, Syntax());
        }
        return dialect_->ProcessPrimaryKeyRows(row, *key);
    });
    // After a failure the key stays with its PoolPtr, and the result is not set.
    if (Succeeded(hr)) request_.SetResult(key.release());
    return hr;
}

HRESULT Connection::GetForeignKeys() {
    ObjectName table = RequestedNameOrDefaultOwner(request_);
    if (const HRESULT hr = ResolveTable(table); Failed(hr)) return hr;

    const Pool pool = PoolOf(request_);
    PoolList<ForeignKeyRecord> keys(pool);
    ForeignKeyRecord* current = nullptr;
    std::int32_t count = 0;
    const HRESULT hr = ForEachRowAbout(*this, SchemaCollection::ForeignKeys, table, [&](SafeArrayView row) {
        PoolPtr<ForeignKeyRecord> fresh = pool.New<ForeignKeyRecord>();
        // As with indexes, kFalse means that the row only extended current, so nothing is appended
        // or counted. A real failure ends the whole request.
        if (const HRESULT read = dialect_->ProcessForeignKeyRows(row, *fresh, current); read != kOk)
            return read;
        current = &keys.Append(std::move(fresh));
        ++count;
        SetKeyOwner(*current, table, Syntax());
        // A key that the provider left unnamed is named by its place in the list, so count must be
        // raised first: an unnamed second key becomes ForeignKey2. This also precedes the folding,
        // which then treats the made-up name like a reported one.
        if (IsEmpty(current->name))
            platform::CopyTruncated(current->name, u"ForeignKey" + platform::NumberText(count));
        FoldReportedNames(
            *dialect_, {current->name, current->owner, current->referencedTable, current->referencedOwner});
        return kOk;
    });
    // The keys are handed over only when all rows were read; otherwise the list keeps them and
    // frees them.
    if (Succeeded(hr)) AnswerWith(request_, keys);
    return hr;
}

HRESULT Connection::GetReferencingTables() {
    const ObjectName table = RequestedNameOrDefaultOwner(request_);
    // The name is used as requested, without ResolveTable, so an empty one is refused before the
    // bridge is asked.
    if (table.name.empty()) return kFail;

    const Pool pool = PoolOf(request_);
    PoolList<TableRecord> tables(pool, FreeTexts);
    const HRESULT hr =
        ForEachRowAbout(*this, SchemaCollection::ReferencingTables, table, [&](SafeArrayView row) {
            PoolPtr<TableRecord> fresh = pool.New<TableRecord>();
            // Only the first column of a key answers kOk, so a key of three columns adds its table
            // once. A table that refers through two keys is listed twice.
            if (const HRESULT read = dialect_->ProcessReferencingKeyRows(row, *fresh); read != kOk)
                return read;
            TableRecord& referencing = tables.Append(std::move(fresh));
            FoldReportedNames(*dialect_, {referencing.name, referencing.owner});
            return kOk;
        });
    if (Succeeded(hr)) AnswerWith(request_, tables);
    return hr;
}

HRESULT Connection::GetKeyColumns() {
    const ObjectName table = RequestedNameOrDefaultOwner(request_);
    if (table.name.empty()) return kFail;

    Bstr answer;
    const HRESULT hr = CallBridge(&AdoNetBridge::GetKeyColumns, Bstr(table.owner), Bstr(table.name), &answer);
    const std::u16string_view names = answer.Text();
    // A table without key columns is no failure: the call's success is passed on and the result
    // left alone.
    if (Failed(hr) || names.empty()) return hr;

    // Each name gets a terminator, and an empty name ends them all.
    const std::size_t capacity = std::max(kKeyColumnsCapacity, names.size() + 2);
    // The size is given in bytes. "ID,LINE" has 7 characters and needs 9: the comma turns into the
    // first terminator, and the two extra characters end LINE and the list. They are not written
    // here, so the block has to start out zeroed. A short list still gets 4161 characters.
    PoolPtr<char16_t> block = PoolOf(request_).New<char16_t>(capacity * sizeof(char16_t));
    std::ranges::replace_copy(names, block.get(), u',', u'\0');
    request_.SetResult(block.release());
    return kOk;
}

}  // namespace vq::ado
