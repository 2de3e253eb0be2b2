#include "component/debugger/variable_marshaler.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <new>

#include "component/debugger/idl_text.h"
#include "sdk/vm_debug.h"

namespace vq::kst {
namespace {

constexpr std::uint32_t kMaxFormattedLength = 128;

// When a variable has the first of these attributes, the IDE sees only those of the second.
constexpr std::uint32_t kRestrictingAttribute = 0x2;
constexpr std::uint32_t kRestrictedAttributes = 0xD;

std::uint32_t VisibleAttributes(std::uint32_t attributes) {
    return (attributes & kRestrictingAttribute) != 0 ? attributes & kRestrictedAttributes : attributes;
}

class ArrayBounds {
public:
    explicit ArrayBounds(const VmArrayInfo& array) : dimensions_(array.Bounds(), array.dimensionCount) {}

    std::span<const VmBounds> Dimensions() const { return dimensions_; }

    // Throws std::bad_alloc when there are more than a sequence can hold.
    std::uint32_t ElementCount() const {
        if (dimensions_.empty()) return 0;
        std::uint64_t count = 1;
        for (const VmBounds& bounds : dimensions_) {
            const std::int64_t extent = std::int64_t{bounds.upper} - bounds.lower + 1;
            count *= static_cast<std::uint64_t>(std::max<std::int64_t>(extent, 0));
            if (count > std::numeric_limits<std::uint32_t>::max()) throw std::bad_alloc();
        }
        return static_cast<std::uint32_t>(count);
    }

private:
    std::span<const VmBounds> dimensions_;
};

}  // namespace

void VariableMarshaler::MarshalVariables(std::span<const VmVariable> variables) {
    records_.Reserve(records_.Length() + static_cast<std::uint32_t>(variables.size()));
    for (const VmVariable& variable : variables) MarshalVariable(variable);
}

void VariableMarshaler::MarshalVariable(const VmVariable& variable) {
    CVQ_RemoteVar& record = records_.Append();
    record.index = variable.index;
    record.text1 = ToIdlText(variable.text1);
    record.name = ToIdlText(VmGetVariableName(context_, variable.nameId));
    record.text2 = ToIdlText(variable.text2);
    record.word1 = variable.word1;
    record.word2 = variable.word2;
    record.word3 = variable.word3;
    record.attributes = VisibleAttributes(variable.attributes);
    record.valueFlags = variable.value.flags;
    record.valueType = static_cast<std::uint16_t>(variable.value.type);

    if (variable.value.IsArray())
        ReadArray(variable.value, record);
    else
        ReadScalar(variable.value, record);
}

void VariableMarshaler::MarshalObject(VmInstance& object) {
    const std::uint32_t classId = VmGetObjectClass(context_, &object);
    VmVariable variable{.nameId = classId};
    variable.value.object = &object;
    variable.value.flags = VmValueCell::kObjectFlags;
    variable.value.type = static_cast<VmType>(classId >> kVmClassTypeShift);
    MarshalVariable(variable);
}

void VariableMarshaler::MarshalElements(const VmArrayInfo& array) {
    const std::uint32_t count = ArrayBounds(array).ElementCount();
    records_.Reserve(records_.Length() + count);
    for (std::uint32_t number = 1; number <= count; ++number) {
        VmVariable element{.index = static_cast<std::uint16_t>(number)};
        if (const VmValueCell* cell = VmGetArrayElement(context_, array.arrayValue, number))
            element.value = *cell;
        MarshalVariable(element);
    }
}

void VariableMarshaler::ReadArray(const VmValueCell& cell, CVQ_RemoteVar& record) {
    const VmArrayInfo* const array = VmGetArrayInfo(context_, &cell);
    if (!array) return;

    record.ulongValue = reported_.arrays.Report(array);
    record.dimensions = static_cast<std::uint16_t>(array->dimensionCount);
    for (const VmBounds& bounds : ArrayBounds(*array).Dimensions()) {
        record.upperBounds.Append(static_cast<std::int16_t>(bounds.upper));
        record.lowerBounds.Append(static_cast<std::int16_t>(bounds.lower));
    }
}

void VariableMarshaler::ReadScalar(const VmValueCell& cell, CVQ_RemoteVar& record) {
    const auto lowByte = static_cast<std::uint8_t>(cell.bits);
    switch (cell.type) {
    case VmType::Int: record.intValue = VmGetIntValue(context_, &cell); break;
    case VmType::Long: record.longValue = VmGetLongValue(context_, &cell); break;
    case VmType::Real: record.realValue = VmGetRealValue(context_, &cell); break;
    case VmType::Double: record.doubleValue = VmGetDoubleValue(context_, &cell); break;
    case VmType::UInt: record.uintValue = VmGetUIntValue(context_, &cell); break;
    case VmType::ULong: record.ulongValue = VmGetULongValue(context_, &cell); break;
    case VmType::LongLong: record.longlongValue = VmGetLongLongValue(context_, &cell); break;
    case VmType::String: record.valueText = ToIdlText(VmGetStringValue(context_, &cell)); break;
    case VmType::Decimal:
    case VmType::Date:
    case VmType::Time:
    case VmType::DateTime: record.valueText = FormatValue(cell); break;
    case VmType::Boolean: record.boolValue = lowByte != 0; break;
    case VmType::Char:
    case VmType::Byte: record.byteValue = lowByte; break;
    case VmType::Blob: break;
    default:
        if (cell.IsObject()) record.ulongValue = reported_.objects.Report(cell.object);
    }
}

OrbString VariableMarshaler::FormatValue(const VmValueCell& cell) {
    std::array<char16_t, kMaxFormattedLength + 1> text{};
    if (VmFormatValue(context_, &cell, text.data(), kMaxFormattedLength) == 0) return {};
    return ToIdlText(text.data());
}

}  // namespace vq::kst
