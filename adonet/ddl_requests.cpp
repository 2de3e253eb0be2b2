// The requests for generated SQL that need more than a call of the catalog manager.

#include "adonet/catalog/catalog_manager.h"
#include "adonet/connection.h"
#include "adonet/dialect/dialect.h"
#include "adonet/dialect/schema_query.h"
#include "adonet/syntax/sql_text.h"

namespace vq::ado {
namespace {

constexpr std::int32_t kOracleJoinMode = 2;

}  // namespace

HRESULT Connection::CreateTable() {
    TableRecord* const table = RequestedTable(request_);
    if (table) {
        const IdentifierCase rule = GetDialect().ProbeCaseSensitivity();
        FoldCase(table->name, rule);
        FoldCase(table->owner, rule);
    }
    return Catalog().BuildCreateTable(table);
}

HRESULT Connection::CreateIndex() {
    return Catalog().BuildCreateIndex(RequestedTable(request_));
}

HRESULT Connection::AlterColumns() {
    return Catalog().BuildAlterColumns(RequestedTable(request_));
}

HRESULT Connection::DropObject() {
    const bool index = request_.functionCode == FunctionCode::DropIndex;
    return Catalog().BuildDrop(RequestedTable(request_), index ? u"DropIndex" : u"DropTable");
}

// The runtime writes the standard forms itself.
HRESULT Connection::SetOuterJoinSyntax() {
    if (settings_.OJSyntax == OuterJoinStyle::Native) return Catalog().BuildOuterJoin();

    const OuterJoinSyntax syntax{static_cast<std::int32_t>(settings_.OJSyntax),
                                 serverKind_ == ServerKind::Oracle ? kOracleJoinMode : 0};
    HostSetOuterJoinSyntax(&request_, &syntax);
    return kOk;
}

}  // namespace vq::ado
