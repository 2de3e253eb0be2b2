#include "soapclient/host_value_snapshot.h"

#include "soapclient/host_access.h"
#include "soapclient/host_checks.h"
#include "soapclient/reserved_words.h"

namespace vq::soap {
namespace {

HostFieldId FindFieldId(HostSession& session, HostClass hostClass, std::u16string_view memberName) {
    return session.LookupField(hostClass, VQCheckReservedWords::CheckName(memberName).c_str());
}

// A variable that refers to no object is null, whatever its flag says.
void MarkMissingObjectNull(HostValueSnapshot& snapshot) {
    if (snapshot.isObject && !snapshot.isArray && SnapshotValue<HostObject>(snapshot) == nullptr)
        snapshot.isNull = true;
}

}  // namespace

HostValueSnapshot HostValueSnapshot::ReadType(HostValue& source) {
    return {.isNull = source.HoldsNull() != 0,
            .isObject = source.HoldsObject() != 0,
            .isArray = source.HoldsArray() != 0,
            .type = source.ValueType()};
}

HostValueSnapshot HostValueSnapshot::Read(HostValue* source) {
    if (source == nullptr) return {};
    HostValueSnapshot snapshot = ReadType(*source);
    if (snapshot.isNull) return snapshot;
    VisitHostAccess(snapshot, [&](const auto& access) { snapshot.value = (source->*access.read)(); });
    MarkMissingObjectNull(snapshot);
    return snapshot;
}

void HostValueSnapshot::Write(HostValue& target) const {
    if (isNull) return CheckStored(target.MakeNull());
    VisitHostAccess(*this, [&]<class T>(const HostAccess<T>& access) {
        CheckStored((target.*access.write)(SnapshotValue<T>(*this)));
    });
}

HostValueSnapshot HostValueSnapshot::ReadField(HostSession& session, HostObject object,
                                               std::u16string_view memberName) {
    const HostClass hostClass = session.ClassOfObject(object);
    const HostFieldId field = FindFieldId(session, hostClass, memberName);
    if (field == kNoField) return {};

    HostValueSnapshot snapshot{.isNull = session.FieldHoldsNull(object, field) != 0,
                               .isObject = session.FieldIsObject(hostClass, field) != 0,
                               .isArray = session.FieldIsArray(hostClass, field) != 0,
                               .type = session.FieldType(hostClass, field)};
    if (snapshot.isNull) return snapshot;
    VisitHostAccess(snapshot, [&](const auto& access) {
        HostBool readNull = 0;
        snapshot.value = (session.*access.readField)(object, field, &readNull);
        if (!snapshot.isArray && !snapshot.isObject) snapshot.isNull = readNull != 0;
    });
    MarkMissingObjectNull(snapshot);
    return snapshot;
}

void HostValueSnapshot::WriteField(HostSession& session, HostObject object,
                                   std::u16string_view memberName) const {
    const HostFieldId field = FindFieldId(session, session.ClassOfObject(object), memberName);
    if (field == kNoField) return;
    if (isNull) return CheckStored(session.NullField(object, field));
    VisitHostAccess(*this, [&]<class T>(const HostAccess<T>& access) {
        CheckStored((session.*access.writeField)(object, field, SnapshotValue<T>(*this)));
    });
}

HostValueSnapshot HostValueSnapshot::ReadItem(HostSession& session, std::int32_t index) const {
    HostValueSnapshot item = BlankItem();
    VisitHostAccess(item, [&](const auto& access) {
        HostBool readNull = 0;
        item.value = (session.*access.readItem)(SnapshotValue<HostArray>(*this), &index, &readNull);
        item.isNull = readNull != 0;
    });
    MarkMissingObjectNull(item);
    return item;
}

void HostValueSnapshot::WriteItem(HostSession& session, std::int32_t index,
                                  const HostValueSnapshot& item) const {
    const auto array = SnapshotValue<HostArray>(*this);
    if (item.isNull) return CheckStored(session.NullArrayItem(array, &index));
    VisitHostAccess(BlankItem(), [&]<class T>(const HostAccess<T>& access) {
        CheckStored((session.*access.writeItem)(array, &index, SnapshotValue<T>(item)));
    });
}

}  // namespace vq::soap
