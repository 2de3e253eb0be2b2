// What the runtime offers to a native extension.
#pragma once

#include <cstdint>

#include "platform/abi.h"
#include "sdk/host_types.h"
#include "sdk/host_value.h"

namespace vq {

class IVQX_Marshaler;

// One script session. Only the thread that runs the session's script may call it.
//
// Texts end in a zero unit. An operation that makes something gives null when the runtime is out of memory,
// and one that stores something says so in its result. Unless an operation says otherwise, a handle passed
// to it must not be null.
class HostSession {
public:
    // Classes and objects. Names are matched without regard to case. A lookup gives null when nothing is
    // found; LookupClass, CreateObject and CreateProxy answer a null group or class with null.
    virtual HostClass VQ_CALL ClassOfObject(HostObject object) = 0;
    virtual const char16_t* VQ_CALL ClassName(HostClass hostClass) = 0;
    virtual HostClass VQ_CALL SuperclassOf(HostClass hostClass) = 0;
    virtual HostGroup VQ_CALL LookupGroup(const char16_t* name, HostGroupKind kind) = 0;
    virtual HostClass VQ_CALL LookupClass(HostGroup group, const char16_t* name) = 0;
    virtual HostObject VQ_CALL CreateObject(HostClass hostClass) = 0;
    virtual HostObject VQ_CALL CreateProxy(HostClass hostClass) = 0;
    // On success the runtime owns `marshaler` and releases it together with the proxy.
    virtual HostResult VQ_CALL AttachMarshaler(HostObject proxy, IVQX_Marshaler* marshaler) = 0;

    // Calls into the script. A signature holds one letter for the result and one for each argument ("S"
    // string, "B" boolean, "L" long, "W" datetime); the empty signature matches any. LookupMethod gives
    // kNoMethod when nothing is found. A call that was prepared must be released.
    virtual HostMethodId VQ_CALL LookupMethod(HostClass hostClass, const char16_t* name, HostRoutineKind kind,
                                              const char16_t* signature, HostBool publicOnly) = 0;
    virtual HostResult VQ_CALL PrepareCall(HostClass hostClass, HostMethodId method, HostCallInfo* call) = 0;
    virtual HostResult VQ_CALL CallMethod(HostObject object, HostMethodId method, HostCallInfo* call) = 0;
    virtual void VQ_CALL ReleaseCall(HostCallInfo* call) = 0;
    virtual HostResult VQ_CALL CopyValue(HostValue* target, HostValue* source) = 0;
    // `exception` is raised in the script when the native call returns.
    virtual void VQ_CALL RaiseException(HostObject exception) = 0;

    // Fields. LookupField gives kNoField when the class has none of that name.
    virtual HostFieldId VQ_CALL LookupField(HostClass hostClass, const char16_t* name) = 0;
    virtual HostValueType VQ_CALL FieldType(HostClass hostClass, HostFieldId field) = 0;
    virtual HostBool VQ_CALL FieldIsArray(HostClass hostClass, HostFieldId field) = 0;
    // Also true for an array of objects.
    virtual HostBool VQ_CALL FieldIsObject(HostClass hostClass, HostFieldId field) = 0;
    virtual HostBool VQ_CALL FieldHoldsNull(HostObject object, HostFieldId field) = 0;
    virtual HostResult VQ_CALL NullField(HostObject object, HostFieldId field) = 0;

    virtual std::int16_t VQ_CALL ReadFieldInteger(HostObject object, HostFieldId field, HostBool* isNull) = 0;
    virtual std::int32_t VQ_CALL ReadFieldLong(HostObject object, HostFieldId field, HostBool* isNull) = 0;
    virtual float VQ_CALL ReadFieldReal(HostObject object, HostFieldId field, HostBool* isNull) = 0;
    virtual double VQ_CALL ReadFieldDouble(HostObject object, HostFieldId field, HostBool* isNull) = 0;
    virtual HostDecimal VQ_CALL ReadFieldDecimal(HostObject object, HostFieldId field, HostBool* isNull) = 0;
    virtual HostString VQ_CALL ReadFieldString(HostObject object, HostFieldId field, HostBool* isNull) = 0;
    virtual HostBool VQ_CALL ReadFieldBoolean(HostObject object, HostFieldId field, HostBool* isNull) = 0;
    virtual std::uint16_t VQ_CALL ReadFieldUInt(HostObject object, HostFieldId field, HostBool* isNull) = 0;
    virtual std::uint32_t VQ_CALL ReadFieldULong(HostObject object, HostFieldId field, HostBool* isNull) = 0;
    virtual HostBlob VQ_CALL ReadFieldBlob(HostObject object, HostFieldId field, HostBool* isNull) = 0;
    virtual HostDate VQ_CALL ReadFieldDate(HostObject object, HostFieldId field, HostBool* isNull) = 0;
    virtual HostTime VQ_CALL ReadFieldTime(HostObject object, HostFieldId field, HostBool* isNull) = 0;
    virtual HostDateTime VQ_CALL ReadFieldDateTime(HostObject object, HostFieldId field,
                                                   HostBool* isNull) = 0;
    virtual std::int64_t VQ_CALL ReadFieldLongLong(HostObject object, HostFieldId field,
                                                   HostBool* isNull) = 0;
    virtual std::uint8_t VQ_CALL ReadFieldByte(HostObject object, HostFieldId field, HostBool* isNull) = 0;
    virtual HostObject VQ_CALL ReadFieldObject(HostObject object, HostFieldId field, HostBool* isNull) = 0;
    virtual HostArray VQ_CALL ReadFieldArray(HostObject object, HostFieldId field, HostBool* isNull) = 0;

    virtual HostResult VQ_CALL WriteFieldInteger(HostObject object, HostFieldId field,
                                                 std::int16_t value) = 0;
    virtual HostResult VQ_CALL WriteFieldLong(HostObject object, HostFieldId field, std::int32_t value) = 0;
    virtual HostResult VQ_CALL WriteFieldReal(HostObject object, HostFieldId field, float value) = 0;
    virtual HostResult VQ_CALL WriteFieldDouble(HostObject object, HostFieldId field, double value) = 0;
    virtual HostResult VQ_CALL WriteFieldDecimal(HostObject object, HostFieldId field, HostDecimal value) = 0;
    virtual HostResult VQ_CALL WriteFieldString(HostObject object, HostFieldId field, HostString value) = 0;
    virtual HostResult VQ_CALL WriteFieldBoolean(HostObject object, HostFieldId field, HostBool value) = 0;
    virtual HostResult VQ_CALL WriteFieldUInt(HostObject object, HostFieldId field, std::uint16_t value) = 0;
    virtual HostResult VQ_CALL WriteFieldULong(HostObject object, HostFieldId field, std::uint32_t value) = 0;
    virtual HostResult VQ_CALL WriteFieldBlob(HostObject object, HostFieldId field, HostBlob value) = 0;
    virtual HostResult VQ_CALL WriteFieldDate(HostObject object, HostFieldId field, HostDate value) = 0;
    virtual HostResult VQ_CALL WriteFieldTime(HostObject object, HostFieldId field, HostTime value) = 0;
    virtual HostResult VQ_CALL WriteFieldDateTime(HostObject object, HostFieldId field,
                                                  HostDateTime value) = 0;
    virtual HostResult VQ_CALL WriteFieldLongLong(HostObject object, HostFieldId field,
                                                  std::int64_t value) = 0;
    virtual HostResult VQ_CALL WriteFieldByte(HostObject object, HostFieldId field, std::uint8_t value) = 0;
    virtual HostResult VQ_CALL WriteFieldObject(HostObject object, HostFieldId field, HostObject value) = 0;
    virtual HostResult VQ_CALL WriteFieldArray(HostObject object, HostFieldId field, HostArray value) = 0;
    virtual HostResult VQ_CALL WriteFieldText(HostObject object, HostFieldId field, const char16_t* text) = 0;

    // Arrays. Indices count from 1. A new array is empty and unbounded, and a write past its end extends it.
    // The items of a byte array may also be read and written as UInt. MakeObjectArray answers a null class
    // with null. A description must be given back.
    virtual HostArray VQ_CALL MakeArray(HostValueType itemType) = 0;
    virtual HostArray VQ_CALL MakeObjectArray(HostClass itemClass) = 0;
    virtual std::int32_t VQ_CALL ArrayLength(HostArray array) = 0;
    virtual HostArrayDescription* VQ_CALL DescribeArray(HostArray array) = 0;
    virtual void VQ_CALL FreeArrayDescription(HostArrayDescription* description) = 0;
    virtual HostResult VQ_CALL NullArrayItem(HostArray array, const std::int32_t* index) = 0;

    virtual std::int16_t VQ_CALL ReadItemInteger(HostArray array, const std::int32_t* index,
                                                 HostBool* isNull) = 0;
    virtual std::int32_t VQ_CALL ReadItemLong(HostArray array, const std::int32_t* index,
                                              HostBool* isNull) = 0;
    virtual float VQ_CALL ReadItemReal(HostArray array, const std::int32_t* index, HostBool* isNull) = 0;
    virtual double VQ_CALL ReadItemDouble(HostArray array, const std::int32_t* index, HostBool* isNull) = 0;
    virtual HostDecimal VQ_CALL ReadItemDecimal(HostArray array, const std::int32_t* index,
                                                HostBool* isNull) = 0;
    virtual HostString VQ_CALL ReadItemString(HostArray array, const std::int32_t* index,
                                              HostBool* isNull) = 0;
    virtual HostBool VQ_CALL ReadItemBoolean(HostArray array, const std::int32_t* index,
                                             HostBool* isNull) = 0;
    virtual std::uint16_t VQ_CALL ReadItemUInt(HostArray array, const std::int32_t* index,
                                               HostBool* isNull) = 0;
    virtual std::uint32_t VQ_CALL ReadItemULong(HostArray array, const std::int32_t* index,
                                                HostBool* isNull) = 0;
    virtual HostBlob VQ_CALL ReadItemBlob(HostArray array, const std::int32_t* index, HostBool* isNull) = 0;
    virtual HostDate VQ_CALL ReadItemDate(HostArray array, const std::int32_t* index, HostBool* isNull) = 0;
    virtual HostTime VQ_CALL ReadItemTime(HostArray array, const std::int32_t* index, HostBool* isNull) = 0;
    virtual HostDateTime VQ_CALL ReadItemDateTime(HostArray array, const std::int32_t* index,
                                                  HostBool* isNull) = 0;
    virtual std::int64_t VQ_CALL ReadItemLongLong(HostArray array, const std::int32_t* index,
                                                  HostBool* isNull) = 0;
    virtual std::uint8_t VQ_CALL ReadItemByte(HostArray array, const std::int32_t* index,
                                              HostBool* isNull) = 0;
    virtual HostObject VQ_CALL ReadItemObject(HostArray array, const std::int32_t* index,
                                              HostBool* isNull) = 0;

    virtual HostResult VQ_CALL WriteItemInteger(HostArray array, const std::int32_t* index,
                                                std::int16_t value) = 0;
    virtual HostResult VQ_CALL WriteItemLong(HostArray array, const std::int32_t* index,
                                             std::int32_t value) = 0;
    virtual HostResult VQ_CALL WriteItemReal(HostArray array, const std::int32_t* index, float value) = 0;
    virtual HostResult VQ_CALL WriteItemDouble(HostArray array, const std::int32_t* index, double value) = 0;
    virtual HostResult VQ_CALL WriteItemDecimal(HostArray array, const std::int32_t* index,
                                                HostDecimal value) = 0;
    virtual HostResult VQ_CALL WriteItemString(HostArray array, const std::int32_t* index,
                                               HostString value) = 0;
    virtual HostResult VQ_CALL WriteItemBoolean(HostArray array, const std::int32_t* index,
                                                HostBool value) = 0;
    virtual HostResult VQ_CALL WriteItemUInt(HostArray array, const std::int32_t* index,
                                             std::uint16_t value) = 0;
    virtual HostResult VQ_CALL WriteItemULong(HostArray array, const std::int32_t* index,
                                              std::uint32_t value) = 0;
    virtual HostResult VQ_CALL WriteItemBlob(HostArray array, const std::int32_t* index, HostBlob value) = 0;
    virtual HostResult VQ_CALL WriteItemDate(HostArray array, const std::int32_t* index, HostDate value) = 0;
    virtual HostResult VQ_CALL WriteItemTime(HostArray array, const std::int32_t* index, HostTime value) = 0;
    virtual HostResult VQ_CALL WriteItemDateTime(HostArray array, const std::int32_t* index,
                                                 HostDateTime value) = 0;
    virtual HostResult VQ_CALL WriteItemLongLong(HostArray array, const std::int32_t* index,
                                                 std::int64_t value) = 0;
    virtual HostResult VQ_CALL WriteItemByte(HostArray array, const std::int32_t* index,
                                             std::uint8_t value) = 0;
    virtual HostResult VQ_CALL WriteItemObject(HostArray array, const std::int32_t* index,
                                               HostObject value) = 0;

    // Strings and blobs. Their contents belong to the runtime and last as long as the handle. StringText
    // answers a null handle with null.
    virtual HostString VQ_CALL MakeString(const char16_t* text) = 0;
    virtual const char16_t* VQ_CALL StringText(HostString string) = 0;
    virtual HostBlob VQ_CALL MakeBlob(const void* bytes, std::int32_t length) = 0;
    virtual std::int32_t VQ_CALL BlobLength(HostBlob blob) = 0;
    virtual const void* VQ_CALL BlobBytes(HostBlob blob) = 0;

    // Dates and times, all in local time. The parts are stored as they are given.
    virtual HostDate VQ_CALL MakeDate() = 0;
    virtual HostTime VQ_CALL MakeTime() = 0;
    virtual HostDateTime VQ_CALL MakeDateTime() = 0;
    virtual HostResult VQ_CALL AssignDate(HostDate date, std::int16_t year, std::int16_t month,
                                          std::int16_t day) = 0;
    virtual HostResult VQ_CALL AssignTime(HostTime time, std::int16_t hour, std::int16_t minute,
                                          double seconds) = 0;
    virtual HostResult VQ_CALL AssignDateTime(HostDateTime dateTime, std::int16_t year, std::int16_t month,
                                              std::int16_t day, std::int16_t hour, std::int16_t minute,
                                              double seconds) = 0;
    virtual void VQ_CALL DateParts(HostDate date, std::int16_t* year, std::int16_t* month,
                                   std::int16_t* day) = 0;
    virtual void VQ_CALL TimeParts(HostTime time, std::int16_t* hour, std::int16_t* minute,
                                   double* seconds) = 0;
    virtual void VQ_CALL DateTimeParts(HostDateTime dateTime, std::int16_t* year, std::int16_t* month,
                                       std::int16_t* day, std::int16_t* hour, std::int16_t* minute,
                                       double* seconds) = 0;

    // Decimals. AssignDecimalText reads a sign, a fraction and surrounding white space. The text that
    // DecimalText makes must be given back.
    virtual HostDecimal VQ_CALL MakeDecimal() = 0;
    virtual HostResult VQ_CALL AssignDecimalText(HostDecimal decimal, const char16_t* text) = 0;
    virtual const char16_t* VQ_CALL DecimalText(HostDecimal decimal) = 0;
    virtual void VQ_CALL FreeDecimalText(const char16_t* text) = 0;

protected:
    ~HostSession() = default;
};

}  // namespace vq
