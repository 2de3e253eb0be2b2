/*
 * Chooses the dialect class for a connection and supplies the behaviour that the classes share:
 * settling the case of names, matching columns to types, and listing functions and default
 * keywords. The syntax record picked for the server in the constructor feeds most of this. The
 * case of names and the function lists are worked out on first use and then kept, while the
 * keywords are copied for each request. Matching reads the connection's type list, so LoadTypeList
 * must have run before it.
 */
#include "adonet/dialect/dialect.h"

#include <algorithm>

#include "adonet/connection.h"
#include "adonet/dialect/column_draft.h"
#include "adonet/dialect/provider_dialects.h"
#include "adonet/request_pool.h"
#include "adonet/text.h"
#include "platform/text.h"

namespace vq::ado {

// Only the provider decides the class; the server makes its difference through the syntax record
// and the checks inside the methods. A provider without a class of its own gets the generic one.
std::unique_ptr<Dialect> Dialect::Create(Connection& connection, std::int32_t versionLevel) {
    switch (connection.Provider()) {
    case ProviderKind::SqlClient: return std::make_unique<SqlClientDialect>(connection, versionLevel);
    case ProviderKind::OrvClient: return std::make_unique<OrvClientDialect>(connection, versionLevel);
    case ProviderKind::Oracle: return std::make_unique<OracleDialect>(connection, versionLevel);
    case ProviderKind::OleDb: return std::make_unique<OleDbDialect>(connection, versionLevel);
    default: return std::make_unique<GenericDialect>(connection, versionLevel);
    }
}

// identifierCase_ is initialised from record_, which works because the header declares record_
// first. Keep that order. The connection and its request are held by reference and must outlive
// the dialect.
Dialect::Dialect(Connection& connection, std::int32_t versionLevel)
    : connection_(connection),
      request_(connection.Request()),
      record_(SyntaxRecordFor(connection.Server())),
      identifierCase_(record_.IdentifierCase),
      versionLevel_(versionLevel) {}

ProviderKind Dialect::Provider() const {
    return connection_.Provider();
}

ServerKind Dialect::Server() const {
    return connection_.Server();
}

TypeList& Dialect::Types() const {
    return connection_.Types();
}

bool Dialect::IsInformixProvider() const {
    return Server() == ServerKind::Informix && Provider() == ProviderKind::Other;
}

IdentifierCase Dialect::ProbeCaseSensitivity() {
    if (identifierCase_ != IdentifierCase::AskServer) return identifierCase_;
    // Settled before the server is asked, so a failed query is not repeated on the next call and
    // AskServer is never the answer.
    identifierCase_ = IdentifierCase::Unchanged;
    if (Server() != ServerKind::SqlPellora) return identifierCase_;

    Variant answer;
    const HRESULT hr = connection_.CallBridge(&AdoNetBridge::ExecuteScalar,
                                              Bstr(u"select db_property('casesensitive')"), &answer);
    // Only the answer "off", in any letter case, selects Lower. Other answers, like a failure,
    // leave names unchanged.
    if (Succeeded(hr) && platform::EqualsIgnoringCase(answer.Text(), u"off"))
        identifierCase_ = IdentifierCase::Lower;
    return identifierCase_;
}

bool Dialect::MatchColumnType(ColumnDraft& column) const {
    // A type name decides alone: if no type has it, the match fails without falling back to the
    // provider code.
    if (column.typeName) {
        const TypeRow* type = FindTypeByName(Types(), *column.typeName);
        if (type) column.Adopt(*type);
        return type != nullptr;
    }

    // A candidate stands until one comes that also agrees about auto-increment.
    for (const TypeRow& type : Types()) {
        if (type.providerCode != column.typeId) continue;
        // The Orv server's name type shares the code of varchar, and comes first.
        if (Server() == ServerKind::Orv && type.typeId == ProviderCodeField(ProviderCode::SysName)) continue;
        // Each candidate replaces the one before, so when none agrees about auto-increment, the
        // last one adopted is the answer.
        column.Adopt(type);
        column.typeName = type.typeName;
        if (type.autoIncrement == column.isAutoIncrement) break;
    }
    // The name was absent when the loop began, so its presence now means that a type was adopted.
    return column.typeName.has_value();
}

void Dialect::GetFunctionList(bool aggregate) {
    FunctionList& list = aggregate ? aggregateList_ : functionList_;
    // Empty entries mean that the list is not built yet. They are filled last, so if an allocation
    // throws midway, the next call starts again from the record.
    if (list.entries.empty()) {
        list.texts = aggregate ? record_.AggregateFunctions : record_.ScalarFunctions;
        if (!aggregate) list.texts += record_.ScalarFunctionsContinued;
        if (list.texts.empty()) return;

        // "ABS;LEN" becomes ABS and LEN with a null after each. The entries then point to ABS, to
        // LEN, and to the string's own terminator, which is the empty text that ends the list.
        // They point into texts, so texts must not change once they are taken.
        list.texts += u';';
        std::ranges::replace(list.texts, u';', u'\0');
        std::vector<const char16_t*> entries{list.texts.c_str()};
        for (const char16_t& c : list.texts) {
            if (c == u'\0') entries.push_back(&c + 1);
        }
        list.entries = std::move(entries);
    }
    request_.SetResult(list.entries.data());
}

void Dialect::GetDefaultKeywords() {
    if (record_.DefaultValueKeywords.empty()) return;

    const Pool pool = PoolOf(request_);
    PoolList<char16_t> list(pool);
    // Unlike the function lists, these are fresh pool copies, which Release hands over together
    // with the list. Without keywords the result is left alone.
    for (const std::u16string_view keyword : Split(record_.DefaultValueKeywords, u','))
        list.Append(pool.Own(pool.Copy(keyword).release()));
    request_.SetResult(list.Release());
}

}  // namespace vq::ado
