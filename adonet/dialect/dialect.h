#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "adonet/dialect/type_row.h"
#include "adonet/syntax/syntax_record.h"
#include "platform/hresult.h"
#include "sdk/data_bridge.h"
#include "sdk/db_bindings.h"
#include "sdk/db_request.h"
#include "sdk/db_schema_records.h"
#include "sdk/host_memory.h"

namespace vq::ado {

class Connection;
struct ColumnDraft;

// What differs between providers and between servers, for one connection: the data types, the layout of
// schema rows, the form of literals and the case of names. The connection owns it; only the runtime's thread
// may call.
//
// An operation that fails has left its message and return code in the connection's request. Any of them may
// throw std::bad_alloc.
class Dialect : public HostAllocated {
public:
    // The dialect for the provider and the server that the connection has reached.
    static std::unique_ptr<Dialect> Create(Connection& connection, std::int32_t versionLevel);

    // The same dialect for a further transaction, which settles the case of names anew.
    std::unique_ptr<Dialect> CopyFor(Connection& connection) const {
        return Create(connection, versionLevel_);
    }

    Dialect(Connection& connection, std::int32_t versionLevel);
    Dialect(const Dialect&) = delete;
    Dialect& operator=(const Dialect&) = delete;
    virtual ~Dialect() = default;

    const SyntaxRecord& Syntax() const { return record_; }
    std::int32_t VersionLevel() const { return versionLevel_; }

    // What is known without asking: AskServer until ProbeCaseSensitivity has settled it.
    IdentifierCase KnownIdentifierCase() const { return identifierCase_; }

    // Never AskServer. A probe that fails is reported in the request, and leaves names unchanged.
    IdentifierCase ProbeCaseSensitivity();

    // Fills the connection's type list, or leaves it empty and fails.
    virtual HRESULT LoadTypeList() = 0;

    // Handlers, which answer in the request's result. The function lists stay the dialect's.
    HRESULT FormatDateTimeLiteral();
    void GetFunctionList(bool aggregate);
    void GetDefaultKeywords();
    // capabilities.cpp. Leaves the result alone for a question that it does not know.
    void AnswerCapability();
    // The runtime asks this by itself, and is also told with every list of indexes.
    bool HasCapability347() const;

    // Each of the rest translates one row of the bridge into a zeroed record. The texts that it attaches are
    // pool copies, which belong to the record; after a failure there are none.

    // result_rows.cpp
    virtual HRESULT DescribeResultColumns(SafeArrayView row, ColumnRecord& column);
    virtual HRESULT DescribeNextResultColumns(SafeArrayView row, NextResultColumn& column);

    // object_rows.cpp
    HRESULT ProcessTableRows(SafeArrayView row, TableRecord& table);
    virtual HRESULT ProcessColumnRows(SafeArrayView row, ColumnRecord& column);
    HRESULT ProcessProcedureRows(SafeArrayView row, ProcedureRecord& procedure);
    // kFalse, with the record untouched, for a row that is not a parameter that the runtime passes.
    HRESULT ProcessParameterRows(SafeArrayView row, ColumnRecord& column);

    // key_rows.cpp. A row describes one column of a key. kOk: it starts a key, which is now in `fresh`.
    // kFalse: it has gone into `current`, or is no part of a key. `current` is null before the first key.
    HRESULT ProcessIndexRows(SafeArrayView row, IndexRecord& fresh, IndexRecord* current);
    HRESULT ProcessForeignKeyRows(SafeArrayView row, ForeignKeyRecord& fresh, ForeignKeyRecord* current);
    // Every row of the key goes into the same record.
    HRESULT ProcessPrimaryKeyRows(SafeArrayView row, PrimaryKeyRecord& key);
    // kFalse, with the record untouched, for every column of a key but the first.
    HRESULT ProcessReferencingKeyRows(SafeArrayView row, TableRecord& table);

protected:
    // Completes the column from the type that has its type name or, when it has none, its provider code.
    // Answers whether there is such a type.
    virtual bool MatchColumnType(ColumnDraft& column) const;

    // The literal for a value that has a date or a time, when the connection sets no format for it.
    virtual HRESULT DefaultLiteral(const HostDateTime& value, std::u16string& literal) const;

    Connection& GetConnection() const { return connection_; }
    DbRequest& Request() const { return request_; }
    ProviderKind Provider() const;
    ServerKind Server() const;
    TypeList& Types() const;

private:
    // Texts, and pointers to them that end with one to an empty text.
    struct FunctionList {
        std::u16string texts;
        std::vector<const char16_t*> entries;
    };

    HRESULT FormatLiteral(const HostDateTime& value, std::u16string_view format,
                          std::u16string& literal) const;

    // Informix's own provider describes a whole key in one row, by column numbers.
    bool IsInformixProvider() const;

    std::optional<std::uint32_t> AnswerFromConnection(FunctionCode code);
    // Fills the runtime's array of limits where the record allows it.
    std::optional<std::uint32_t> AnswerLimits();

    Connection& connection_;
    DbRequest& request_;
    const SyntaxRecord& record_;
    IdentifierCase identifierCase_;
    std::int32_t versionLevel_;
    FunctionList functionList_;
    FunctionList aggregateList_;
};

// The keyword for a default that SQL Server reports as a function call in parentheses. Any other default is
// answered as it is.
std::u16string_view SqlServerDefaultKeyword(std::u16string_view reported);

}  // namespace vq::ado
