/*
 * Turns a function code into the function that carries it out. At compile time kRoutes, a list of
 * code and handler pairs, is laid out as an array indexed by code, and HandlerFor looks a code up
 * there. The handlers are plain functions that take the connection: small templates wrap member
 * functions of the connection, its dialect or its catalog manager, and discard what these return.
 * Input and outcome travel in the connection's request, which a handler shares with its caller. A
 * code without a route goes to the dialect's AnswerCapability.
 */
#include "adonet/handlers.h"

#include <algorithm>
#include <array>

#include "adonet/catalog/catalog_manager.h"
#include "adonet/connection.h"
#include "adonet/dialect/dialect.h"

namespace vq::ado {
namespace {

// Each of these makes a handler of a member function and its arguments.
template <auto method, auto... arguments>
void OnConnection(Connection& connection) {
    (connection.*method)(arguments...);
}

// The arguments are template arguments, fixed at compile time, so that one member function can
// serve several codes while the handlers keep a single signature. GetFunctionList with true serves
// GetAggregateFunctions, and with false GetScalarFunctions.
template <auto method, auto... arguments>
void OnDialect(Connection& connection) {
    (connection.GetDialect().*method)(arguments...);
}

template <auto method, auto... arguments>
void OnCatalog(Connection& connection) {
    (connection.Catalog().*method)(arguments...);
}

// Leaves the request as it came, return code included. The codes that use it still need their rows
// in kRoutes, for without one they would be passed to the dialect as questions.
void DoNothing(Connection& /*connection*/) {}

// Differs from DoNothing in that it overwrites whatever return code the request holds.
void Acknowledge(Connection& connection) {
    connection.Request().returnCode = ReturnCode::Success;
}

// When the connection is shared, nothing happens and the request is left untouched.
// EnsureDefaultOwner and its alias go straight to RestoreDefaultOwner and have no such condition.
void RestoreOwnerOfFirstContext(Connection& connection) {
    if (!connection.SharesConnection()) connection.RestoreDefaultOwner();
}

// Catalog rows are deleted after the DDL that makes them obsolete, so not when that has failed.
template <Handler handler, ReturnCode otherwise>
void UnlessLastFailed(Connection& connection) {
    // The test reads the SQL code that is in the request on entry, so nothing may reset that code
    // between the DDL and this request. After a failure just the return code is set: Error for
    // DeleteTableRows, Success for DeleteTableRowsByNewName and DeleteColumnRows. The SQL code
    // stays as it is.
    if (connection.Request().sqlCode != SqlCode::Error) return handler(connection);
    connection.Request().returnCode = otherwise;
}

struct Route {
    FunctionCode code;
    Handler handler;
};

using Code = FunctionCode;

// The order of the rows has no effect on the lookup. A code must have one row at most, since a
// second would silently replace the first when the array is filled. Several codes may name the
// same function, as ModifyColumns, DeleteColumns and AddColumns do with AlterColumns, and the
// table then passes on nothing that tells them apart.
constexpr Route kRoutes[] = {
    // Transactions and settings.
    {Code::BeginTransaction, OnConnection<&Connection::BeginTransaction>},
    {Code::Commit, OnConnection<&Connection::Commit>},
    {Code::Rollback, OnConnection<&Connection::Rollback>},
    {Code::ParseSyntaxDBParms, OnConnection<&Connection::ParseSyntaxDBParms>},
    {Code::RestoreDefaultOwner, RestoreOwnerOfFirstContext},
    {Code::EnsureDefaultOwner, OnConnection<&Connection::RestoreDefaultOwner>},
    {Code::EnsureDefaultOwnerAlias, OnConnection<&Connection::RestoreDefaultOwner>},
    {Code::GetConnectionObject, OnConnection<&Connection::GetConnectionObject>},
    {Code::ApplyHostArgument, OnConnection<&Connection::ApplyHostArgument>},

    // Statements.
    {Code::Execute, OnConnection<&Connection::Execute>},
    {Code::ExecuteAlias26, OnConnection<&Connection::Execute>},
    {Code::ExecuteNotified, OnConnection<&Connection::Execute>},
    {Code::ExecuteAlias102, OnConnection<&Connection::Execute>},
    {Code::Prepare, OnConnection<&Connection::Prepare>},
    {Code::ExecuteImmediate, OnConnection<&Connection::ExecuteImmediate>},
    {Code::SetCommandText, OnConnection<&Connection::SetCommandText>},
    {Code::ExecuteBound, OnConnection<&Connection::ExecuteBound>},
    {Code::ExecuteWithArguments, OnConnection<&Connection::ExecuteWithArguments>},
    {Code::ExecuteProcedure, OnConnection<&Connection::ExecuteProcedure>},
    {Code::ExecuteRpc, OnConnection<&Connection::ExecuteRpc>},
    {Code::SelectBlob, OnConnection<&Connection::SelectBlob>},
    {Code::UpdateBlob, OnConnection<&Connection::UpdateBlob>},
    {Code::GetRowCount, OnConnection<&Connection::GetRowCount>},
    {Code::GetIdentityValue, OnConnection<&Connection::GetIdentityValue>},
    {Code::ResetCommand, OnConnection<&Connection::ResetCommand>},
    {Code::Cancel, OnConnection<&Connection::Cancel>},

    // Results.
    {Code::Describe, OnConnection<&Connection::Describe>},
    {Code::DescribeNext, OnConnection<&Connection::DescribeNext>},
    {Code::FetchNext, OnConnection<&Connection::FetchNext>},
    {Code::FetchOther, OnConnection<&Connection::FetchOther>},
    {Code::GetResultColumnCount, OnConnection<&Connection::GetResultColumnCount>},
    {Code::NextResultSet, OnConnection<&Connection::NextResultSet>},

    // The schema.
    {Code::GetAllTables, OnConnection<&Connection::GetAllTables>},
    {Code::GetTables, OnConnection<&Connection::GetTables>},
    {Code::GetColumns, OnConnection<&Connection::GetColumns>},
    {Code::GetIndexes, OnConnection<&Connection::GetIndexes>},
    {Code::GetPrimaryKey, OnConnection<&Connection::GetPrimaryKey>},
    {Code::GetForeignKeys, OnConnection<&Connection::GetForeignKeys>},
    {Code::GetReferencingTables, OnConnection<&Connection::GetReferencingTables>},
    {Code::GetKeyColumns, OnConnection<&Connection::GetKeyColumns>},
    {Code::GetProcedureList, OnConnection<&Connection::GetProcedureList>},
    {Code::DescribeProcedure, OnConnection<&Connection::DescribeProcedure>},
    {Code::GetProcedureText, OnConnection<&Connection::GetProcedureText>},
    {Code::GetViewText, OnConnection<&Connection::GetViewText>},
    {Code::GetSynonymText, OnConnection<&Connection::GetSynonymText>},
    {Code::GetObjectId, OnConnection<&Connection::GetObjectId>},

    // Types, names and SQL syntax.
    {Code::GetTypeList, OnConnection<&Connection::GetTypeList>},
    {Code::GetTypeColumnSize, OnConnection<&Connection::GetTypeColumnSize>},
    {Code::GetTypeTableValue, OnConnection<&Connection::GetTypeTableValue>},
    {Code::ValidateIdentifier, OnConnection<&Connection::ValidateIdentifier>},
    {Code::QuoteIdentifier, OnConnection<&Connection::QuoteIdentifier>},
    {Code::GetAggregateFunctions, OnDialect<&Dialect::GetFunctionList, true>},
    {Code::GetScalarFunctions, OnDialect<&Dialect::GetFunctionList, false>},
    {Code::FormatDateTimeLiteral, OnDialect<&Dialect::FormatDateTimeLiteral>},
    {Code::SetOuterJoinSyntax, OnConnection<&Connection::SetOuterJoinSyntax>},
    {Code::IsSqlServer, OnConnection<&Connection::IsSqlServer>},
    {Code::IsSqlClient, OnConnection<&Connection::IsSqlClient>},

    // Generated DDL.
    {Code::CreateTable, OnConnection<&Connection::CreateTable>},
    {Code::CreateIndex, OnConnection<&Connection::CreateIndex>},
    {Code::ModifyColumns, OnConnection<&Connection::AlterColumns>},
    {Code::DeleteColumns, OnConnection<&Connection::AlterColumns>},
    {Code::AddColumns, OnConnection<&Connection::AlterColumns>},
    {Code::DropIndex, OnConnection<&Connection::DropObject>},
    {Code::DropTable, OnConnection<&Connection::DropObject>},
    {Code::ListDeleteRules, OnCatalog<&CatalogManager::ListDeleteRules>},
    {Code::BuildPrimaryKeyElement, OnCatalog<&CatalogManager::BuildPrimaryKeyElement>},
    {Code::ChangePrimaryKey, OnCatalog<&CatalogManager::ChangePrimaryKey>},
    {Code::BuildForeignKeyElements, OnCatalog<&CatalogManager::BuildForeignKeyElements>},
    {Code::ChangeForeignKeys, OnCatalog<&CatalogManager::ChangeForeignKeys>},

    // The extended-attribute catalog.
    {Code::GetCatalogOwner, OnConnection<&Connection::GetCatalogOwner>},
    {Code::GetTablesWithAttributes, OnConnection<&Connection::GetTablesWithAttributes>},
    {Code::GetTableAttributes, OnConnection<&Connection::GetTableAttributes>},
    {Code::GetColumnAttributes, OnConnection<&Connection::GetColumnAttributes>},
    {Code::ReadColumnAttributesForTables, OnCatalog<&CatalogManager::ReadColumnAttributesForTables>},
    {Code::ReadDisplayFormats, OnCatalog<&CatalogManager::ReadCatalogRows, CatalogRowKind::DisplayFormats>},
    {Code::ReadValidationRules, OnCatalog<&CatalogManager::ReadCatalogRows, CatalogRowKind::ValidationRules>},
    {Code::ReadEditStyles, OnCatalog<&CatalogManager::ReadCatalogRows, CatalogRowKind::EditStyles>},
    {Code::SaveTableAttributes, OnCatalog<&CatalogManager::SaveTableAttributes>},
    {Code::DeleteTableRows,
     UnlessLastFailed<OnCatalog<&CatalogManager::DeleteTableRows, false>, ReturnCode::Error>},
    {Code::DeleteTableRowsByNewName,
     UnlessLastFailed<OnCatalog<&CatalogManager::DeleteTableRows, true>, ReturnCode::Success>},
    {Code::DeleteColumnRows,
     UnlessLastFailed<OnCatalog<&CatalogManager::DeleteColumnRows>, ReturnCode::Success>},
    {Code::SaveEditStyle, OnCatalog<&CatalogManager::SaveEditStyle>},
    {Code::DeleteEditStyle, OnCatalog<&CatalogManager::DeleteEditStyle>},

    // Steps of the runtime's protocol.
    {Code::NoteCommandText, DoNothing},
    {Code::Idle25, DoNothing},
    {Code::Idle55, DoNothing},
    {Code::Idle245, DoNothing},
    {Code::Acknowledge, Acknowledge},
};

// The detour through an unsigned type makes a negative code a very large index: -1 becomes
// 4294967295, which the bounds check in HandlerFor rejects.
constexpr std::size_t IndexOf(FunctionCode code) {
    return static_cast<std::uint32_t>(code);
}

// Every fetched row costs a request, so the routes are laid out by code.
constexpr auto kHandlerByCode = [] {
    // The highest code in kRoutes must itself be a valid index, hence the 1: a highest code of 300
    // would give 301 slots, from 0 to 300. The braces set them to null, and the codes in between
    // that have no row stay so.
    std::array<Handler, IndexOf(std::ranges::max(kRoutes, {}, &Route::code).code) + 1> handlers{};
    for (const Route& route : kRoutes) handlers[IndexOf(route.code)] = route.handler;
    return handlers;
}();

}  // namespace

// Never answers null, so the result can be called without a test. The cost is the same for any
// code, however many routes there are.
Handler HandlerFor(FunctionCode code) {
    const Handler handler = IndexOf(code) < kHandlerByCode.size() ? kHandlerByCode[IndexOf(code)] : nullptr;
    // Covers both kinds of code without a route, those beyond the end of the array and those that
    // fall in a gap of it.
    return handler ? handler : OnDialect<&Dialect::AnswerCapability>;
}

}  // namespace vq::ado
