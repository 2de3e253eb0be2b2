#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "adonet/syntax/delete_rules.h"
#include "adonet/syntax/syntax_record.h"
#include "platform/hresult.h"
#include "sdk/db_catalog_records.h"
#include "sdk/db_request.h"
#include "sdk/db_schema_records.h"
#include "sdk/host_memory.h"

namespace vq::ado {

struct DdlNames;

class Connection;
class RowFields;

enum class CatalogRowKind { DisplayFormats = 1, EditStyles = 2, ValidationRules = 3 };

// Writes a connection's SQL: DDL from the server's templates, and the statements of the extended-attribute
// catalog. The connection owns it; only the runtime's thread may call.
//
// An operation that fails has left its message and return code in the connection's request. Any of them may
// throw std::bad_alloc.
class CatalogManager : public HostAllocated {
public:
    // The connection must have reached its server.
    explicit CatalogManager(Connection& connection);

    // For a further transaction, which keeps the catalog owner of `first`.
    CatalogManager(Connection& connection, const CatalogManager& first);

    CatalogManager(const CatalogManager&) = delete;
    CatalogManager& operator=(const CatalogManager&) = delete;

    // 0 when names are not delimited.
    char16_t QuoteChar() const { return quoteChar_; }
    void SetQuoteChar(char16_t quote) { quoteChar_ = quote; }

    // Null when the catalog tables have no owner. The text lives as long as this object.
    const char16_t* GetCatalogOwner() const;

    bool IsCatalogOrSystemTable(std::u16string_view owner, std::u16string_view table) const;
    static bool IsCatalogColumn(std::u16string_view column, std::u16string_view table);

    // The key of a sorted table whose entries start with a pointer to their name.
    static const char16_t* VQ_CALL EntryKey(const void* entry);

    // The DDL builders run nothing. They add statements to the request's `statementList` and answer their
    // number in `result`; a failure empties the list. Where the server folds names to upper case, they do
    // so in the runtime's records. A record that is null is an error.

    // --- Tables, indexes and columns: syntax/table_builders.cpp ---

    HRESULT BuildCreateTable(TableRecord* record);
    // The table's first index, whose key columns are the table's column list.
    HRESULT BuildCreateIndex(TableRecord* record);
    // Adds, modifies or deletes the table's listed columns, as the function code says.
    HRESULT BuildAlterColumns(TableRecord* record);
    // "DropIndex" for the table's first index, or "DropTable", which drops a view too.
    HRESULT BuildDrop(const TableRecord* record, std::u16string_view templateName);

    // --- Keys, whose records are in the request: syntax/key_builders.cpp ---

    // These two extend the CREATE TABLE statement at the end of `statementList`.
    HRESULT BuildPrimaryKeyElement();
    HRESULT BuildForeignKeyElements();
    HRESULT ChangePrimaryKey();
    HRESULT ChangeForeignKeys();
    // The texts that the runtime receives live as long as this object.
    HRESULT ListDeleteRules();

    // --- Grants: syntax/grant_builder.cpp ---

    HRESULT BuildGrantRevoke(const GrantRecord& grant);

    // --- Texts for queries: syntax/query_builders.cpp ---

    // The query for an object's source, from one of the "VQSelect...Syntax" templates. Nothing on failure.
    std::optional<std::u16string> BuildSelectObjectSource(std::u16string_view templateName,
                                                          std::u16string_view objectName,
                                                          std::u16string_view owner);

    // One predicate in the server's own form, for the OuterJoinRequest that `sqlText` points to.
    HRESULT BuildOuterJoin();

    // A getIdentity setting, filled in with the request's table and column. Empty, without a message, when
    // the setting is malformed. Throws BuildError for a name that cannot stand bare while quoting is off.
    std::u16string RenderIdentityTemplate(std::u16string_view identityTemplate) const;

    // --- The catalog's tables: catalog_creation.cpp ---

    // Creates those that are missing, unless the runtime forbids it; then the catalog is unavailable.
    HRESULT EnsureCatalogTables();

    // --- Reading the catalog: attribute_reads.cpp, catalog_rows.cpp ---

    // What the catalog does not hold stays as it is in the records. `lookup` is a table of ColumnLookupEntry.
    HRESULT ReadTableAttributes(TableRecord& table);
    HRESULT ReadColumnAttributesForColumn(const TableRecord& table, HostSortedTable* lookup,
                                          const ColumnRecord* onlyColumn);
    // A column's name as it stands in a lookup table.
    std::u16string LookupKey(std::u16string_view column) const;
    // For the tables in the request's argument. Consumes the lookup table in its `sqlText`.
    HRESULT ReadColumnAttributesForTables();
    // Answers a sorted table of CatalogRow.
    HRESULT ReadCatalogRows(CatalogRowKind kind);

    // --- Writing the catalog: attribute_writes.cpp, edit_styles.cpp ---

    // These add statements to the request's `statementList`; those made before a failure stay there.
    HRESULT SaveTableAttributes();
    HRESULT DeleteTableRows(bool byNewName);
    HRESULT DeleteColumnRows();
    HRESULT SaveEditStyle();
    // This one runs its statement.
    HRESULT DeleteEditStyle();

private:
    class Creator;
    class RowSaver;

    void InitCatalogOwner();
    bool TableExists(std::u16string_view owner, std::u16string_view name);

    // With the delimited catalog owner and a dot before it, when there is an owner. Throws BuildError for
    // an owner that cannot stand there without quote characters while quoting is off.
    std::u16string QualifiedName(std::u16string_view catalogTable) const;

    // How the DDL builders write names.
    DdlNames Names() const;

    // Selects the rows about one table, from the catalog table whose columns start with `prefix`.
    RowFields RowsAbout(std::u16string_view prefix, std::u16string_view name, const TableRecord& table) const;
    // Selects one column's row of vqcatcol.
    RowFields RowAbout(const TableRecord& table, const ColumnRecord& column) const;

    HRESULT ReadColumnAttributes(HostSortedTable* lookup, const std::u16string& condition, bool resolveMasks);
    HRESULT Run(std::u16string_view statement);

    Connection& connection_;
    DbRequest& request_;
    const SyntaxRecord& syntax_;
    Pool pool_;
    char16_t quoteChar_;
    std::u16string catalogOwner_;
    std::optional<DeleteRuleCache> deleteRuleCache_;  // made on first use
};

}  // namespace vq::ado
