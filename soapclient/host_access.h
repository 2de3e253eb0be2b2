// The runtime has one operation for each type of value and each place that a value can be in. This table
// lets code that moves values be written once for all types.
#pragma once

#include <cstdint>

#include "soapclient/host_value_snapshot.h"

namespace vq::soap {

template <class T>
struct HostAccess {
    T (VQ_CALL HostValue::*read)();
    HostResult (VQ_CALL HostValue::*write)(T);
    T (VQ_CALL HostSession::*readField)(HostObject, HostFieldId, HostBool*);
    HostResult (VQ_CALL HostSession::*writeField)(HostObject, HostFieldId, T);
    // Null for arrays, which do not nest.
    T (VQ_CALL HostSession::*readItem)(HostArray, const std::int32_t*, HostBool*);
    HostResult (VQ_CALL HostSession::*writeItem)(HostArray, const std::int32_t*, T);
};

inline constexpr HostAccess<HostArray> kArrayAccess{&HostValue::ReadArray,
                                                    &HostValue::WriteArray,
                                                    &HostSession::ReadFieldArray,
                                                    &HostSession::WriteFieldArray,
                                                    nullptr,
                                                    nullptr};

#define VQ_HOST_ACCESS(Name, Type)                                                                      \
    inline constexpr HostAccess<Type> k##Name##Access {                                                 \
        &HostValue::Read##Name, &HostValue::Write##Name, &HostSession::ReadField##Name,                 \
            &HostSession::WriteField##Name, &HostSession::ReadItem##Name, &HostSession::WriteItem##Name \
    }

VQ_HOST_ACCESS(Object, HostObject);
VQ_HOST_ACCESS(Integer, std::int16_t);
VQ_HOST_ACCESS(Long, std::int32_t);
VQ_HOST_ACCESS(Real, float);
VQ_HOST_ACCESS(Double, double);
VQ_HOST_ACCESS(Decimal, HostDecimal);
VQ_HOST_ACCESS(String, HostString);
VQ_HOST_ACCESS(Boolean, HostBool);
VQ_HOST_ACCESS(UInt, std::uint16_t);
VQ_HOST_ACCESS(ULong, std::uint32_t);
VQ_HOST_ACCESS(Blob, HostBlob);
VQ_HOST_ACCESS(Date, HostDate);
VQ_HOST_ACCESS(Time, HostTime);
VQ_HOST_ACCESS(DateTime, HostDateTime);
VQ_HOST_ACCESS(LongLong, std::int64_t);
VQ_HOST_ACCESS(Byte, std::uint8_t);

#undef VQ_HOST_ACCESS

// Calls `visit` with the HostAccess for the kind of value that `snapshot` holds, when there is one.
template <class Visitor>
void VisitHostAccess(const HostValueSnapshot& snapshot, Visitor visit) {
    if (snapshot.isArray) return visit(kArrayAccess);
    if (snapshot.isObject) return visit(kObjectAccess);
    switch (snapshot.type) {
    case HostValueType::Integer: return visit(kIntegerAccess);
    case HostValueType::Long: return visit(kLongAccess);
    case HostValueType::Real: return visit(kRealAccess);
    case HostValueType::Double: return visit(kDoubleAccess);
    case HostValueType::Decimal: return visit(kDecimalAccess);
    case HostValueType::String: return visit(kStringAccess);
    case HostValueType::Boolean: return visit(kBooleanAccess);
    case HostValueType::UInt: return visit(kUIntAccess);
    case HostValueType::ULong: return visit(kULongAccess);
    case HostValueType::Blob: return visit(kBlobAccess);
    case HostValueType::Date: return visit(kDateAccess);
    case HostValueType::Time: return visit(kTimeAccess);
    case HostValueType::DateTime: return visit(kDateTimeAccess);
    case HostValueType::LongLong: return visit(kLongLongAccess);
    case HostValueType::Byte: return visit(kByteAccess);
    default: return;
    }
}

}  // namespace vq::soap
