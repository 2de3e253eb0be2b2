#pragma once

// The dialect of each provider. Dialect::Create chooses among them.

#include "adonet/dialect/built_in_types.h"
#include "adonet/dialect/dialect.h"

namespace vq::ado {

// A provider that serves one kind of server, whose types are known in advance.
template <TypeList (*BuiltInTypes)(std::int32_t versionLevel)>
class BuiltInDialect : public Dialect {
public:
    using Dialect::Dialect;

    HRESULT LoadTypeList() final {
        Types() = BuiltInTypes(VersionLevel());
        return kOk;
    }
};

using SqlClientDialect = BuiltInDialect<SqlClientTypes>;
using OrvClientDialect = BuiltInDialect<OrvClientTypes>;

class OracleDialect final : public BuiltInDialect<OracleTypes> {
public:
    using BuiltInDialect::BuiltInDialect;

private:
    bool MatchColumnType(ColumnDraft& column) const override;
    HRESULT DefaultLiteral(const HostDateTime& value, std::u16string& literal) const override;
};

// OLE DB answers with rowsets of its own, and has one code for all the text or binary types of a kind.
class OleDbDialect final : public Dialect {
public:
    using Dialect::Dialect;

    HRESULT LoadTypeList() override;
    HRESULT DescribeResultColumns(SafeArrayView row, ColumnRecord& column) override;
    HRESULT DescribeNextResultColumns(SafeArrayView row, NextResultColumn& column) override;
    HRESULT ProcessColumnRows(SafeArrayView row, ColumnRecord& column) override;

private:
    // Completes the column from the type that is most like `probe`, and answers whether there is one.
    bool SearchType(const TypeRow& probe, ColumnDraft& column) const;
};

// Any other provider, which is asked for its types.
class GenericDialect final : public Dialect {
public:
    using Dialect::Dialect;

    HRESULT LoadTypeList() override;
};

}  // namespace vq::ado
