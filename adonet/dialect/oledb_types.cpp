// OLE DB has one code for all 8-bit texts, one for all Unicode texts and one for all byte strings. The name
// and the size of a type tell which of them it is.

#include <utility>

#include "adonet/dialect/provider_dialects.h"
#include "adonet/dialect/provider_types.h"
#include "adonet/dialect/type_table.h"
#include "adonet/text.h"
#include "sdk/bridge_rows.h"

namespace vq::ado {
namespace {

using Code = ProviderCode;

constexpr TypeRowLayout kLayout = {
    .name = oledb_data_type_row::kName,
    .providerCode = oledb_data_type_row::kProviderCode,
    .columnSize = oledb_data_type_row::kColumnSize,
    .createParams = oledb_data_type_row::kCreateParameters,
    .autoIncrement = oledb_data_type_row::kAutoIncrement,
    .maxScale = oledb_data_type_row::kMaxScale,
    .isLong = oledb_data_type_row::kIsLong,
    .isFixedLength = oledb_data_type_row::kIsFixedLength,
};

// A larger type is a long one, whatever the provider says.
constexpr std::int32_t kMaxShortTypeSize = 99999;

bool Is(const TypeRow& type, std::u16string_view name) {
    return platform::EqualsIgnoringCase(type.typeName, name);
}

bool Holds(const TypeRow& type, std::u16string_view part) {
    return ContainsIgnoringCase(type.typeName, part);
}

bool CountsAsLong(const TypeRow& type) {
    return type.isLong || type.columnSize > kMaxShortTypeSize;
}

// Gives the type the id of a finer code, and the host type and describe code that go with it.
void Identify(TypeRow& type, Code code) {
    const TypeTableRow row = LookupTypeTable(code);
    type.typeId = ProviderCodeField(code);
    type.hostType = row.hostType;
    type.describeCode = row.describeCode;
}

// The same, for a type that the provider reports under the wrong code.
void Recode(TypeRow& type, Code code) {
    type.providerCode = code;
    Identify(type, code);
}

void RefineLongText(TypeRow& type, ServerKind server) {
    const bool unicode = type.providerCode == Code::NChar;
    type.isLong = true;
    Identify(type, unicode ? Code::NText : Code::Text);
    if (server != ServerKind::Oracle) return;

    if (Is(type, u"LONG")) {
        type.providerCode = Code::Char;
        type.typeId = ProviderCodeField(Code::Long);
    } else if (Is(type, unicode ? u"CLOB" : u"NCLOB")) {
        type.providerCode = unicode ? Code::Char : Code::NChar;
        type.typeId = ProviderCodeField(unicode ? Code::Text : Code::NText);
        type.describeCode = unicode ? describe_code::kClob : describe_code::kNClob;
    }
}

void RefineShortText(TypeRow& type, ServerKind server) {
    if (server == ServerKind::Oracle) {
        if (Is(type, u"NCHAR") || Is(type, u"NVARCHAR2")) Recode(type, Code::NChar);
        if (Is(type, u"CHAR") || Is(type, u"VARCHAR2")) Recode(type, Code::Char);
    }
    if (Holds(type, u"VARCHAR")) {
        Identify(type, type.providerCode == Code::Char ? Code::VarChar : Code::NVarChar);
        type.isFixedLength = false;
    } else if (Holds(type, u"CHAR")) {
        type.isFixedLength = true;
    }
}

void RefineBinary(TypeRow& type) {
    if (Holds(type, u"TIMESTAMP")) {
        Identify(type, Code::RowVersion);
        type.defaultLength = LookupTypeTable(Code::RowVersion).defaultLength;
        type.isRowVersion = true;
    } else if (CountsAsLong(type)) {
        Identify(type, Code::Image);
        type.isLong = true;
        if (Holds(type, u"BFILE")) type.typeId = ProviderCodeField(Code::BFile);
        if (Holds(type, u"LONG")) type.typeId = ProviderCodeField(Code::LongRaw);
    } else if (Holds(type, u"VARBINARY")) {
        Identify(type, Code::VarBinary);
        type.isFixedLength = false;
    } else if (Holds(type, u"BINARY")) {
        type.isFixedLength = true;
    }
}

void Refine(TypeRow& type, ServerKind server) {
    switch (type.providerCode) {
    case Code::Char:
    case Code::NChar:
        CountsAsLong(type) ? RefineLongText(type, server) : RefineShortText(type, server);
        break;
    case Code::Binary: RefineBinary(type); break;
    case Code::Money:
        if (Holds(type, u"SMALL")) Identify(type, Code::SmallMoney);
        break;
    case Code::DateTime:
        if (Holds(type, u"SMALL")) Identify(type, Code::SmallDateTime);
        break;
    default: break;
    }
}

struct Recoding {
    Code reported;
    std::u16string_view name;
    Code actual;
};
constexpr Recoding kSqlPelloraRecodings[] = {
    {Code::DateTime, u"DATE", Code::Date},
    {Code::DateTime, u"TIME", Code::Time},
    {Code::Decimal, u"FLOAT", Code::Float},
    {Code::Decimal, u"DOUBLE", Code::Double},
};

// SQL Server lists a type that can be an identity once, where DDL has two names for it.
void SplitOffIdentity(TypeRow& type, TypeList& types) {
    if (!type.autoIncrement || Holds(type, u"IDENTITY")) return;
    TypeRow& identity = types.emplace_back(type);
    identity.typeName += u" identity";
    identity.typeId = ProviderCodeField(IdentityOf(static_cast<Code>(type.typeId)));
    type.autoIncrement = false;
}

}  // namespace

HRESULT OleDbDialect::LoadTypeList() {
    return LoadProviderTypes(GetConnection(), kLayout, [server = Server()](TypeRow type, TypeList& types) {
        Refine(type, server);
        if (server == ServerKind::SqlServer) SplitOffIdentity(type, types);
        if (server == ServerKind::SqlPellora) {
            for (const auto& [reported, name, actual] : kSqlPelloraRecodings) {
                if (type.providerCode == reported && Is(type, name)) Recode(type, actual);
            }
        }
        types.push_back(std::move(type));
    });
}

}  // namespace vq::ado
