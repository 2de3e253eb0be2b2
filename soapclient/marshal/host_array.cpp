#include "soapclient/marshal/host_array.h"

#include <memory>

#include "soapclient/host_checks.h"
#include "soapclient/marshal/xsd_type_table.h"
#include "soapclient/proxy_metadata.h"

namespace vq::soap {
namespace {

struct DescriptionReturner {
    HostSession* session;
    void operator()(HostArrayDescription* description) const { session->FreeArrayDescription(description); }
};
using ArrayInfoGuard = std::unique_ptr<HostArrayDescription, DescriptionReturner>;

void RefuseBounded(HostSession& session, HostArray array, const char* boundedError) {
    const ArrayInfoGuard description(CheckMade(session.DescribeArray(array)), {&session});
    if (description->kind == HostArrayKind::Bounded) throw soaplib::SOAPException(boundedError);
}

HostArray MakeArrayFor(const ReadContext& context) {
    HostSession& session = context.scope.session;
    if (!context.value.isObject) return CheckMade(session.MakeArray(context.value.type));
    const HostClass itemClass = FindHostClassForType(session, context.scope.proxyObject, context.xmlType);
    if (itemClass == nullptr) ThrowCannotMap(context.xmlType);
    return CheckMade(session.MakeObjectArray(itemClass));
}

}  // namespace

ArraySource::ArraySource(const WriteContext& context, const char* boundedError)
    : session_(context.scope.session), array_(context.value) {
    const auto array = SnapshotValue<HostArray>(array_);
    if (array == nullptr) return;
    RefuseBounded(session_, array, boundedError);
    length_ = session_.ArrayLength(array);
}

ArrayBuilder::ArrayBuilder(const ReadContext& context)
    : session_(context.scope.session), array_(context.value) {
    if (const auto held = SnapshotValue<HostArray>(array_)) RefuseBounded(session_, held, kBoundedArrayError);
    array_.value = MakeArrayFor(context);
    array_.isNull = false;
}

}  // namespace vq::soap
