#include "adonet/catalog/catalog_manager.h"

#include <algorithm>
#include <cstring>

#include "adonet/catalog/catalog_tables.h"
#include "adonet/catalog/row_fields.h"
#include "adonet/connection.h"
#include "adonet/request_pool.h"
#include "adonet/syntax/ddl_script.h"
#include "adonet/syntax/sql_text.h"
#include "adonet/text.h"
#include "platform/text.h"

namespace vq::ado {
namespace {

constexpr std::size_t kMaxCatalogOwnerLength = 129;

}  // namespace

CatalogManager::CatalogManager(Connection& connection)
    : connection_(connection),
      request_(connection.Request()),
      syntax_(connection.Syntax()),
      pool_(PoolOf(request_)),
      quoteChar_(request_.identifierQuoteChar) {
    InitCatalogOwner();
}

CatalogManager::CatalogManager(Connection& connection, const CatalogManager& first)
    : CatalogManager(connection) {
    catalogOwner_ = first.catalogOwner_;
}

void CatalogManager::InitCatalogOwner() {
    if (!syntax_.Flags.OwnerQualifiedNames) return;

    std::u16string_view owner = connection_.GetSettings().VQCatalogOwner;
    if (owner.empty()) owner = syntax_.DefaultOwner;
    if (owner.empty()) owner = platform::ViewOf(request_.defaultOwner);
    catalogOwner_ = owner.substr(0, kMaxCatalogOwnerLength);
    FoldCase(catalogOwner_.data(), syntax_.IdentifierCase);
}

const char16_t* CatalogManager::GetCatalogOwner() const {
    return catalogOwner_.empty() ? nullptr : catalogOwner_.c_str();
}

std::u16string CatalogManager::QualifiedName(std::u16string_view catalogTable) const {
    if (quoteChar_ == 0) RequireBareName(catalogOwner_, NameForm::Owner);
    std::u16string prefix = catalogOwner_.empty() ? u"" : DelimitName(catalogOwner_, quoteChar_) + u'.';
    return prefix.append(catalogTable);
}

// While the catalog tables are made, names are written bare although the request delimits them: then the
// owner is delimited already, and the other names are the catalog's own.
DdlNames CatalogManager::Names() const {
    return {syntax_, quoteChar_, quoteChar_ == request_.identifierQuoteChar};
}

RowFields CatalogManager::RowsAbout(std::u16string_view prefix, std::u16string_view name,
                                    const TableRecord& table) const {
    RowFields key(request_);
    key.AddText(std::u16string(prefix) + u"_tnam", name);
    if (syntax_.Flags.OwnerQualifiedNames && !IsEmpty(table.owner))
        key.AddText(std::u16string(prefix) + u"_ownr", table.owner);
    return key;
}

RowFields CatalogManager::RowAbout(const TableRecord& table, const ColumnRecord& column) const {
    return RowsAbout(u"vqc", table.name, table).AddText(u"vqc_cnam", platform::ViewOf(column.name));
}

HRESULT CatalogManager::Run(std::u16string_view statement) {
    std::int32_t rowsAffected = 0;
    SafeArray schema;
    return connection_.CallBridge(&AdoNetBridge::Execute, Bstr(statement), StatementKind::NoResult, 0,
                                  &rowsAffected, &schema);
}

bool CatalogManager::IsCatalogOrSystemTable(std::u16string_view owner, std::u16string_view table) const {
    return FindCatalogTable(table) || syntax_.IsSystemOwner(owner);
}

bool CatalogManager::IsCatalogColumn(std::u16string_view column, std::u16string_view table) {
    const CatalogTableEntry* catalogTable = FindCatalogTable(table);
    return catalogTable && std::ranges::any_of(catalogTable->columns, [column](const CatalogColumn& own) {
               return platform::EqualsIgnoringCase(own.name, column);
           });
}

const char16_t* CatalogManager::EntryKey(const void* entry) {
    const char16_t* name = nullptr;
    std::memcpy(&name, entry, sizeof name);
    return name;
}

}  // namespace vq::ado
