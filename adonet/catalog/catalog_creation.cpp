// Creating the catalog's tables, with the same builders that answer the runtime's DDL requests.

#include <algorithm>

#include "adonet/catalog/catalog_manager.h"
#include "adonet/catalog/catalog_tables.h"
#include "adonet/catalog/column_types.h"
#include "adonet/dialect/schema_query.h"
#include "adonet/messages.h"
#include "adonet/syntax/sql_text.h"
#include "adonet/syntax/statement_writer.h"
#include "adonet/text.h"
#include "platform/message_box.h"

namespace vq::ado {
namespace {

using platform::CopyTruncated;

std::u16string NameOnServer(const CatalogTableEntry& table, const SyntaxRecord& syntax) {
    std::u16string name(table.name);
    FoldToUpper(name.data(), syntax);
    return name;
}

}  // namespace

// Creates one table. While it lives, names are written without quotes, so that the server folds them as it
// will fold those of the catalog's queries; and the request's statement buffers belong to the active window.
class CatalogManager::Creator {
public:
    Creator(CatalogManager& manager, const CatalogTableEntry& table)
        : manager_(manager),
          table_(table),
          request_(manager.request_),
          syntax_(manager.syntax_),
          quotedOwner_(
              manager.catalogOwner_.empty() ? u"" : DelimitName(manager.catalogOwner_, manager.quoteChar_)),
          savedArgumentA_(request_.argumentA),
          savedCountArgument_(request_.countArgument) {
        manager_.quoteChar_ = 0;
        request_.argumentA = reinterpret_cast<std::uintptr_t>(platform::ActiveWindow());
        request_.countArgument = 0;
    }

    Creator(const Creator&) = delete;
    Creator& operator=(const Creator&) = delete;

    ~Creator() {
        HostSqlDiscard(&request_);
        manager_.quoteChar_ = request_.identifierQuoteChar;
        request_.argumentA = savedArgumentA_;
        request_.countArgument = savedCountArgument_;
    }

    HRESULT Create() {
        for (const auto build : {&Creator::BuildTable, &Creator::BuildIndex, &Creator::BuildGrantAllToPublic,
                                 &Creator::BuildSeedRows}) {
            if (const HRESULT hr = (this->*build)(); Failed(hr)) return hr;
            if (const HRESULT hr = ExecutePendingDDL(); Failed(hr)) return hr;
        }
        return kOk;
    }

private:
    TableRecord RecordOf(HostList* columns) {
        TableRecord record{};
        CopyTruncated(record.name, NameOnServer(table_, syntax_));
        record.owner = quotedOwner_.data();
        record.columns = columns;
        return record;
    }

    ColumnRecord& AppendColumn(PoolList<ColumnRecord>& columns, const CatalogColumn& column) const {
        ColumnRecord& record = columns.Append();
        record.name = manager_.pool_.Copy(column.name).release();
        return record;
    }

    HRESULT BuildTable() {
        PoolList<ColumnRecord> columns(manager_.pool_, FreeTexts);
        for (const CatalogColumn& column : table_.columns) {
            const CatalogColumnType type = ChooseCatalogColumnType(manager_.connection_, column);
            // The first table has columns of every kind.
            if (table_.name == kTablesCatalog && !type.IsOfferedBy(manager_.connection_))
                return Fail(request_, Message::NoCatalogDataType);

            ColumnRecord& record = AppendColumn(columns, column);
            record.typeId = ProviderCodeField(type.typeId);
            record.hostType = HostTypeField(type.hostType);
            record.length = type.length;
            record.nullCode =
                column.isKey && !syntax_.Flags.NullableCatalogNames ? NullCode::NotNull : NullCode::Nullable;
        }
        TableRecord record = RecordOf(columns.Get());
        return manager_.BuildCreateTable(&record);
    }

    HRESULT BuildIndex() {
        PoolList<IndexRecord> indexes(manager_.pool_);
        IndexRecord& index = indexes.Append();
        CopyTruncated(index.name, table_.indexName);
        CopyTruncated(index.owner, manager_.catalogOwner_);
        index.ascending = 1;

        PoolList<ColumnRecord> keys(manager_.pool_, FreeTexts);
        for (const CatalogColumn& column : table_.columns) {
            if (!column.isKey || (index.keyCount > 0 && !syntax_.Flags.CompositeCatalogIndexes)) continue;
            AppendColumn(keys, column);
            ++index.keyCount;
        }
        const bool coversTheKey =
            index.keyCount == std::ranges::count(table_.columns, true, &CatalogColumn::isKey);
        index.unique = coversTheKey || (table_.name == kTablesCatalog && syntax_.Flags.UniqueCatalogIndexes);

        TableRecord record = RecordOf(keys.Get());
        record.indexes = indexes.Get();
        return manager_.BuildCreateIndex(&record);
    }

    HRESULT BuildGrantAllToPublic() {
        if (syntax_.Grant.empty()) return kOk;

        const PoolList<char16_t> grantees = ListOf(u"PUBLIC");
        const PoolList<char16_t> privileges = ListOf(u"ALL");
        GrantRecord grant{
            .grantees = grantees.Get(), .privileges = privileges.Get(), .kind = GrantKind::Grant};
        CopyTruncated(grant.tableName, NameOnServer(table_, syntax_));
        CopyTruncated(grant.tableOwner, quotedOwner_);
        return manager_.BuildGrantRevoke(grant);
    }

    PoolList<char16_t> ListOf(std::u16string_view text) const {
        PoolList<char16_t> list(manager_.pool_);
        list.Append(manager_.pool_.Own(manager_.pool_.Copy(text).release()));
        return list;
    }

    HRESULT BuildSeedRows() {
        if (table_.seedRows.empty()) return kOk;

        const std::u16string name = (quotedOwner_.empty() ? u"" : quotedOwner_ + u'.').append(table_.name);
        StatementWriter writer(request_, table_.seedPieces);
        for (const SeedRow& row : table_.seedRows) {
            const std::u16string insert = FillPlaceholders(u"insert into %s values ('%s', '%s', %s)",
                                                           {name, row.name, row.name, row.otherValues});
            if (Failed(writer.Emit(insert))) return kFail;
        }
        return kOk;
    }

    HRESULT ExecutePendingDDL() {
        for (const char16_t* statement : ItemsOf<const char16_t>(request_.statementList))
            if (const HRESULT hr = manager_.Run(statement); Failed(hr)) return hr;
        HostSqlDiscard(&request_);
        request_.result = 0;
        return kOk;
    }

    CatalogManager& manager_;
    const CatalogTableEntry& table_;
    DbRequest& request_;
    const SyntaxRecord& syntax_;
    std::u16string quotedOwner_;
    std::uintptr_t savedArgumentA_;
    std::intptr_t savedCountArgument_;
};

bool CatalogManager::TableExists(std::u16string_view owner, std::u16string_view name) {
    std::int32_t count = 0;
    SafeArray noRows;
    const ObjectName table{std::u16string(owner), std::u16string(name)};
    return Succeeded(connection_.GetTablesSchema(table, SchemaFlags::CountOnly, count, noRows)) && count > 0;
}

HRESULT CatalogManager::EnsureCatalogTables() {
    // The enterprise server runs no DDL inside a transaction.
    const bool transacted = syntax_.Flags.ExplicitTransactions && connection_.Server() != ServerKind::Orv;

    for (const CatalogTableEntry& table : CatalogTables()) {
        if (TableExists(catalogOwner_, NameOnServer(table, syntax_))) continue;
        if (request_.noCatalogCreate) {
            request_.catalogUnavailable = 1;
            return kOk;
        }

        HRESULT hr = transacted ? connection_.BeginTransaction() : kOk;
        if (Succeeded(hr)) hr = Creator(*this, table).Create();
        if (Failed(hr)) {
            connection_.Rollback();
            return hr;
        }
    }
    return connection_.Commit();
}

}  // namespace vq::ado
