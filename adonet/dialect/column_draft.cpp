/*
 * Carries a draft column to a filled ColumnRecord. Adopt merges in what the matched type says, one
 * of the StoreAs methods then settles the length for its kind of column, and Store copies the
 * result. The order matters, because the length rules read hostType and takesParameters, which
 * Adopt sets. These rules change the draft itself, so storing one draft twice as a result column
 * could count the terminator twice.
 */
#include "adonet/dialect/column_draft.h"

#include <algorithm>

#include "adonet/dialect/type_table.h"
#include "adonet/request_pool.h"
#include "adonet/text.h"

namespace vq::ado {
namespace {

constexpr std::uint32_t kRowVersionLength = 64;
constexpr std::uint32_t kGuidLength = 39;

}  // namespace

void ColumnDraft::Adopt(const TypeRow& type) {
    typeId = static_cast<ProviderCode>(type.typeId);
    hostType = type.hostType;
    describeCode = type.describeCode;
    takesParameters = type.HasParams();
    takesScale = type.TakesScale();
    // A length that is already known wins: 20 stays 20, and only 0 takes the type's default.
    if (length == 0) length = type.defaultLength;
}

bool ColumnDraft::TryOtherDecimalCode() {
    if (typeId != ProviderCode::Decimal && typeId != ProviderCode::Numeric) return false;
    typeId = typeId == ProviderCode::Decimal ? ProviderCode::Numeric : ProviderCode::Decimal;
    return true;
}

void ColumnDraft::StoreAsTableColumn(DbRequest& request, ColumnRecord& column) {
    if (hostType == HostColumnType::LongText) length = std::min(length, kMaxLongTextLength);
    // This comes last and overrides the cap: a long text of 100000 is cut to 32767, and then
    // becomes 0 if its type takes no parameters.
    if (!takesParameters) length = 0;
    Store(request, column);
}

void ColumnDraft::StoreAsResultColumn(DbRequest& request, std::uint32_t maxLength, ColumnRecord& column) {
    if (hostType == HostColumnType::RowVersion) length = kRowVersionLength;
    if (typeId == ProviderCode::Guid) length = kGuidLength;
    // With a maximum of 255, a length of 20 becomes 21 and a length of 255 stays. The comparison
    // also keeps the increment from wrapping round.
    if (IsCharacterType(hostType) && length < maxLength) ++length;  // for the terminator
    // The cap holds for the fixed lengths above as well: a maximum of 30 cuts a Guid to 30.
    length = std::min(length, maxLength);
    Store(request, column);
    column.needsQuoting = name && !IsPlainIdentifier(*name);
    MarkDescribed(column);
}

void ColumnDraft::Store(DbRequest& request, ColumnRecord& column) const {
    // All copies are made before the record is touched, because each may throw. Until release()
    // the PoolText objects own them, and from then on nothing here allocates, so the record gets
    // all three texts or none.
    PoolText nameCopy = CopyIfPresent(request, name);
    PoolText typeNameCopy = CopyIfPresent(request, typeName);
    PoolText defaultCopy = CopyIfPresent(request, defaultValue);
    column.name = nameCopy.release();
    column.typeName = typeNameCopy.release();
    column.defaultValue = defaultCopy.release();
    column.typeId = ProviderCodeField(typeId);
    column.hostType = HostTypeField(hostType);
    column.describeCode = describeCode;
    column.length = length;
    column.precision = precision;
    column.scale = scale;
    column.columnNumber = columnNumber;
    column.nullCode = nullCode;
    column.takesParameters = takesParameters;
    column.takesScale = takesScale;
    column.isAutoIncrement = isAutoIncrement;
}

void DescribeBinding(ProviderCode code, std::uint32_t declaredLength, NextResultColumn& binding) {
    const TypeTableRow type = LookupTypeTable(code);
    binding.providerCode = ProviderCodeField(code);
    binding.hostType = HostTypeField(type.hostType);
    // Counted in bytes, since this sizes a buffer, whereas the draft's text lengths count
    // characters.
    binding.length = BufferLength(type, declaredLength, LengthUnit::Bytes);
}

void MarkDescribed(ColumnRecord& column) {
    constexpr std::int32_t kMarkA = 4;
    constexpr std::int32_t kMarkB = 5;
    column.describeMarkA = kMarkA;
    column.describeMarkB = kMarkB;
}

}  // namespace vq::ado
