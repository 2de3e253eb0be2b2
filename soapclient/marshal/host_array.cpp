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

// Null when the value holds no array.
HostArray UnboundedArrayOf(HostSession& session, const HostValueSnapshot& value, const char* boundedError) {
    const HostArray array = value.isNull ? nullptr : SnapshotValue<HostArray>(value);
    if (array == nullptr) return nullptr;
    const ArrayInfoGuard description(CheckMade(session.DescribeArray(array)), {&session});
    if (description->kind == HostArrayKind::Bounded) throw soaplib::SOAPException(boundedError);
    return array;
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
    if (const HostArray array = UnboundedArrayOf(session_, array_, boundedError))
        length_ = session_.ArrayLength(array);
}

ArrayBuilder::ArrayBuilder(const ReadContext& context)
    : session_(context.scope.session), array_(context.value) {
    UnboundedArrayOf(session_, array_, kBoundedArrayError);
    array_.value = MakeArrayFor(context);
    array_.isNull = false;
}

}  // namespace vq::soap
