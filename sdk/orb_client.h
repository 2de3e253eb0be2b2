// The client side of the server's ORB library (libkscl). Any thread may call these.
#pragma once

#include <cstdint>

#include "platform/abi.h"

namespace vq {

struct KstORB;
struct KstObjectRef;

// Any value but Ok is the code of a CORBA system exception.
enum class KstStatus : std::int32_t {
    Ok = 0,
    Unknown = 1,
    BadParam = 2,
    CommFailure = 3,
    Transient = 4,
    NoMemory = 20
};

struct KstProperty {
    char* name;
    char* value;
};

// The buffer and the texts are ORB memory, and the caller frees each.
struct KstLookupReply {
    KstProperty* properties;
    std::uint32_t length;
    char* userException;  // the repository id of the exception that was raised instead, or null
};

extern "C" {

// The process has one ORB, which is never released.
KstORB* VQ_CDECL new_KstORB(KstStatus* status, std::int32_t argumentCount, char** arguments);
KstObjectRef* VQ_CDECL KstORB_string_to_object(KstStatus* status, KstORB* orb, const char* name);
// A further reference, to be deleted by itself.
KstObjectRef* VQ_CDECL KstObjectRef_narrow(KstStatus* status, KstObjectRef* object, const char* repositoryId);
void VQ_CDECL delete_KstObjectRef(KstObjectRef* object);

// One attempt at the repository's operation "lookup".
void VQ_CDECL KstRepository_lookup(KstStatus* status, KstObjectRef* repository, const char* kind,
                                   const char* name, KstLookupReply* reply);

// Such as "CORBA::TRANSIENT".
const char* VQ_CDECL KstStatus_name(KstStatus status);

// Writes one line into the ORB's log, formatted as by printf.
void VQ_CDECL KstORB_log(const char* format, ...);

}  // extern "C"

}  // namespace vq
