#pragma once

#include <map>
#include <memory>
#include <optional>
#include <unordered_set>

#include "sdk/host_session.h"
#include "standins/runtime/call_frame.h"

namespace vq::standin {

// The runtime's side of the native-extension interface. A breach of the interface's rules goes into the
// books, and the operation then fails as gently as it can.
class Session final : public HostSession {
public:
    Session() = default;
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session() = default;

    Ledger& Books() { return books_; }

    ScriptClass& AddClass(std::string_view name, HostGroupKind kind, const ScriptClass* base);
    // Throws ScriptError for an unknown name.
    std::shared_ptr<const ScriptClass> ClassNamed(std::string_view name) const;
    // None when the class's extension does not make the native half.
    std::optional<Object> Instantiate(std::shared_ptr<const ScriptClass> scriptClass);

    // Runs one native call, through the object's marshaler or its native half.
    HostResult Invoke(const Object& object, HostMethodId method, HostCallInfo& call);
    void ThrowIfRaised();

    void Register(ObjectData& object) { objects_.insert(&object); }
    void Unregister(ObjectData& object) { objects_.erase(&object); }
    // Releases the native half of every object that is still alive, and breaks the cycles among them.
    void Close();

    HostClass VQ_CALL ClassOfObject(HostObject object) override;
    const char16_t* VQ_CALL ClassName(HostClass hostClass) override;
    HostClass VQ_CALL SuperclassOf(HostClass hostClass) override;
    HostGroup VQ_CALL LookupGroup(const char16_t* name, HostGroupKind kind) override;
    HostClass VQ_CALL LookupClass(HostGroup group, const char16_t* name) override;
    HostObject VQ_CALL CreateObject(HostClass hostClass) override;
    HostObject VQ_CALL CreateProxy(HostClass hostClass) override;
    HostResult VQ_CALL AttachMarshaler(HostObject proxy, IVQX_Marshaler* marshaler) override;

    HostMethodId VQ_CALL LookupMethod(HostClass hostClass, const char16_t* name, HostRoutineKind kind,
                                      const char16_t* signature, HostBool publicOnly) override;
    HostResult VQ_CALL PrepareCall(HostClass hostClass, HostMethodId method, HostCallInfo* call) override;
    HostResult VQ_CALL CallMethod(HostObject object, HostMethodId method, HostCallInfo* call) override;
    void VQ_CALL ReleaseCall(HostCallInfo* call) override;
    HostResult VQ_CALL CopyValue(HostValue* target, HostValue* source) override;
    void VQ_CALL RaiseException(HostObject exception) override;

    HostFieldId VQ_CALL LookupField(HostClass hostClass, const char16_t* name) override;
    HostValueType VQ_CALL FieldType(HostClass hostClass, HostFieldId field) override;
    HostBool VQ_CALL FieldIsArray(HostClass hostClass, HostFieldId field) override;
    HostBool VQ_CALL FieldIsObject(HostClass hostClass, HostFieldId field) override;
    HostBool VQ_CALL FieldHoldsNull(HostObject object, HostFieldId field) override;
    HostResult VQ_CALL NullField(HostObject object, HostFieldId field) override;
    HostResult VQ_CALL WriteFieldText(HostObject object, HostFieldId field, const char16_t* text) override;

#define VQ_FIELD_SLOTS(Name, Raw, Stored)                                                             \
    Raw VQ_CALL ReadField##Name(HostObject object, HostFieldId field, HostBool* isNull) override {    \
        return books_.ToRaw<Raw, Stored>(ReadField(object, field, isNull));                           \
    }                                                                                                 \
    HostResult VQ_CALL WriteField##Name(HostObject object, HostFieldId field, Raw value) override {   \
        return WriteField(object, field, books_.FromRaw<Stored>(value), HostResult::InvalidArgument); \
    }
    VQ_FOR_EACH_VARIABLE_TYPE(VQ_FIELD_SLOTS)
#undef VQ_FIELD_SLOTS

    HostArray VQ_CALL MakeArray(HostValueType itemType) override;
    HostArray VQ_CALL MakeObjectArray(HostClass itemClass) override;
    std::int32_t VQ_CALL ArrayLength(HostArray array) override;
    HostArrayDescription* VQ_CALL DescribeArray(HostArray array) override;
    void VQ_CALL FreeArrayDescription(HostArrayDescription* description) override;
    HostResult VQ_CALL NullArrayItem(HostArray array, const std::int32_t* index) override;

#define VQ_ITEM_SLOTS(Name, Raw, Stored)                                                                 \
    Raw VQ_CALL ReadItem##Name(HostArray array, const std::int32_t* index, HostBool* isNull) override {  \
        return books_.ToRaw<Raw, Stored>(ReadItem(array, *index, HostValueType::Name, isNull));          \
    }                                                                                                    \
    HostResult VQ_CALL WriteItem##Name(HostArray array, const std::int32_t* index, Raw value) override { \
        return WriteItem(array, *index, books_.FromRaw<Stored>(value));                                  \
    }
    VQ_FOR_EACH_ITEM_TYPE(VQ_ITEM_SLOTS)
#undef VQ_ITEM_SLOTS

    HostString VQ_CALL MakeString(const char16_t* text) override;
    const char16_t* VQ_CALL StringText(HostString string) override;
    HostBlob VQ_CALL MakeBlob(const void* bytes, std::int32_t length) override;
    std::int32_t VQ_CALL BlobLength(HostBlob blob) override;
    const void* VQ_CALL BlobBytes(HostBlob blob) override;

    HostDate VQ_CALL MakeDate() override;
    HostTime VQ_CALL MakeTime() override;
    HostDateTime VQ_CALL MakeDateTime() override;
    HostResult VQ_CALL AssignDate(HostDate date, std::int16_t year, std::int16_t month,
                                  std::int16_t day) override;
    HostResult VQ_CALL AssignTime(HostTime time, std::int16_t hour, std::int16_t minute,
                                  double seconds) override;
    HostResult VQ_CALL AssignDateTime(HostDateTime dateTime, std::int16_t year, std::int16_t month,
                                      std::int16_t day, std::int16_t hour, std::int16_t minute,
                                      double seconds) override;
    void VQ_CALL DateParts(HostDate date, std::int16_t* year, std::int16_t* month,
                           std::int16_t* day) override;
    void VQ_CALL TimeParts(HostTime time, std::int16_t* hour, std::int16_t* minute, double* seconds) override;
    void VQ_CALL DateTimeParts(HostDateTime dateTime, std::int16_t* year, std::int16_t* month,
                               std::int16_t* day, std::int16_t* hour, std::int16_t* minute,
                               double* seconds) override;

    HostDecimal VQ_CALL MakeDecimal() override;
    HostResult VQ_CALL AssignDecimalText(HostDecimal decimal, const char16_t* text) override;
    const char16_t* VQ_CALL DecimalText(HostDecimal decimal) override;
    void VQ_CALL FreeDecimalText(const char16_t* text) override;

private:
    // Allocates `value` and gives its handle; null when the allocation fails.
    template <typename Handle, typename Stored>
    Handle Make(Stored value) {
        return books_.Allocate() ? books_.ToRaw<Handle, Stored>(std::move(value)) : nullptr;
    }
    template <typename Stored>
    HostResult Assign(const void* handle, Stored value);
    template <typename Stored>
    Stored Contents(const void* handle);

    std::shared_ptr<const ScriptClass> ResolveClass(const void* handle);
    HostObject CreateOfKind(HostClass hostClass, bool proxy);

    const Type& TypeOfField(HostClass hostClass, HostFieldId field);
    Value* FindField(HostObject object, HostFieldId field);
    const Value& ReadField(HostObject object, HostFieldId field, HostBool* isNull);
    HostResult WriteField(HostObject object, HostFieldId field, std::optional<Value> value,
                          HostResult ifNone);

    Value ReadItem(HostArray array, std::int32_t index, HostValueType type, HostBool* isNull);
    HostResult WriteItem(HostArray array, std::int32_t index, std::optional<Value> value);

    std::map<std::u16string, std::shared_ptr<ScriptClass>> classesByName_;
    std::map<const void*, std::shared_ptr<const ScriptClass>> classesByHandle_;
    std::unordered_set<ObjectData*> objects_;
    Ledger books_;
    std::optional<Object> raised_;
};

}  // namespace vq::standin
