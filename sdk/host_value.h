// The arguments and the result of one call between a script and an extension.
#pragma once

#include <cstdint>

#include "platform/abi.h"
#include "sdk/host_types.h"

namespace vq {

// An argument or a result. It belongs to the runtime and lives as long as its call.
class HostValue {
public:
    // Untyped only while an untyped variable holds nothing; once it holds a value, the type of that value.
    virtual HostValueType VQ_CALL ValueType() = 0;
    virtual HostBool VQ_CALL HoldsArray() = 0;
    // Also true for an array of objects.
    virtual HostBool VQ_CALL HoldsObject() = 0;
    virtual HostBool VQ_CALL HoldsNull() = 0;
    // The class of the object held; null when there is none.
    virtual HostClass VQ_CALL ObjectClass() = 0;
    virtual HostResult VQ_CALL MakeNull() = 0;

    // A null value reads as zero, or as the null handle.
    virtual std::int16_t VQ_CALL ReadInteger() = 0;
    virtual std::int32_t VQ_CALL ReadLong() = 0;
    virtual float VQ_CALL ReadReal() = 0;
    virtual double VQ_CALL ReadDouble() = 0;
    virtual HostDecimal VQ_CALL ReadDecimal() = 0;
    virtual HostString VQ_CALL ReadString() = 0;
    virtual HostBool VQ_CALL ReadBoolean() = 0;
    virtual std::uint16_t VQ_CALL ReadUInt() = 0;
    virtual std::uint32_t VQ_CALL ReadULong() = 0;
    virtual HostBlob VQ_CALL ReadBlob() = 0;
    virtual HostDate VQ_CALL ReadDate() = 0;
    virtual HostTime VQ_CALL ReadTime() = 0;
    virtual HostDateTime VQ_CALL ReadDateTime() = 0;
    virtual std::int64_t VQ_CALL ReadLongLong() = 0;
    virtual std::uint8_t VQ_CALL ReadByte() = 0;
    virtual HostObject VQ_CALL ReadObject() = 0;
    virtual HostArray VQ_CALL ReadArray() = 0;

    // A write clears the null flag. An untyped variable takes any type; any other takes only its own.
    virtual HostResult VQ_CALL WriteInteger(std::int16_t value) = 0;
    virtual HostResult VQ_CALL WriteLong(std::int32_t value) = 0;
    virtual HostResult VQ_CALL WriteReal(float value) = 0;
    virtual HostResult VQ_CALL WriteDouble(double value) = 0;
    virtual HostResult VQ_CALL WriteDecimal(HostDecimal value) = 0;
    virtual HostResult VQ_CALL WriteString(HostString value) = 0;
    virtual HostResult VQ_CALL WriteBoolean(HostBool value) = 0;
    virtual HostResult VQ_CALL WriteUInt(std::uint16_t value) = 0;
    virtual HostResult VQ_CALL WriteULong(std::uint32_t value) = 0;
    virtual HostResult VQ_CALL WriteBlob(HostBlob value) = 0;
    virtual HostResult VQ_CALL WriteDate(HostDate value) = 0;
    virtual HostResult VQ_CALL WriteTime(HostTime value) = 0;
    virtual HostResult VQ_CALL WriteDateTime(HostDateTime value) = 0;
    virtual HostResult VQ_CALL WriteLongLong(std::int64_t value) = 0;
    virtual HostResult VQ_CALL WriteByte(std::uint8_t value) = 0;
    virtual HostResult VQ_CALL WriteObject(HostObject value) = 0;
    virtual HostResult VQ_CALL WriteArray(HostArray value) = 0;
    // Writes a new string that holds a copy of `text`.
    virtual HostResult VQ_CALL WriteText(const char16_t* text) = 0;

protected:
    ~HostValue() = default;
};

class HostArgumentList {
public:
    virtual std::int32_t VQ_CALL Count() = 0;
    // `index` counts from 0 and must be below Count().
    virtual HostValue* VQ_CALL At(std::int32_t index) = 0;

protected:
    ~HostArgumentList() = default;
};

struct HostCallInfo {
    HostArgumentList* arguments;
    HostValue* result;
    void* reserved;
};
VQ_ASSERT_OFFSET(HostCallInfo, result, 4);
VQ_ASSERT_SIZE(HostCallInfo, 12);

}  // namespace vq
