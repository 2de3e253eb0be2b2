#include "sdk/orb_client.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string_view>

#include "sdk/orb_memory.h"
#include "standins/libkscl/repository_control.h"

namespace vq {

struct KstORB {};

struct KstObjectRef {
    bool isRepository;
};

namespace {

KstORB theOrb;
std::mutex mutex;
standin::RepositoryScript script;

KstObjectRef* NewReference(KstStatus* status, KstStatus outcome, bool isRepository) {
    *status = outcome;
    if (outcome != KstStatus::Ok) return nullptr;
    ++script.liveReferences;
    return new KstObjectRef{isRepository};
}

void FillReply(const standin::RepositoryScript::Properties& properties, KstLookupReply& reply) {
    static constexpr KstTypeDescriptor kProperty = {"Kestrune::Property", sizeof(KstProperty)};
    reply.properties = static_cast<KstProperty*>(
        KstMemory__alloc(&kProperty, static_cast<std::uint32_t>(properties.size())));
    for (const auto& [name, value] : properties)
        reply.properties[reply.length++] = {KstString_dup(name.c_str()), KstString_dup(value.c_str())};
}

}  // namespace

standin::RepositoryScript& standin::TheRepository() {
    return script;
}

VQ_EXPORT KstORB* VQ_CDECL new_KstORB(KstStatus* status, std::int32_t /*argumentCount*/,
                                      char** /*arguments*/) {
    *status = KstStatus::Ok;
    return &theOrb;
}

VQ_EXPORT KstObjectRef* VQ_CDECL KstORB_string_to_object(KstStatus* status, KstORB* orb, const char* name) {
    const std::lock_guard lock(mutex);
    const bool known = orb == &theOrb && std::string_view(name) == "Kestrune/Repository";
    return NewReference(status, known ? script.resolveStatus : KstStatus::BadParam, false);
}

VQ_EXPORT KstObjectRef* VQ_CDECL KstObjectRef_narrow(KstStatus* status, KstObjectRef* object,
                                                     const char* repositoryId) {
    const std::lock_guard lock(mutex);
    const bool known = object && std::string_view(repositoryId) == "IDL:Kestrune/Repository:1.0";
    return NewReference(status, known ? script.narrowStatus : KstStatus::BadParam, true);
}

VQ_EXPORT void VQ_CDECL delete_KstObjectRef(KstObjectRef* object) {
    const std::lock_guard lock(mutex);
    --script.liveReferences;
    delete object;
}

VQ_EXPORT void VQ_CDECL KstRepository_lookup(KstStatus* status, KstObjectRef* repository, const char* kind,
                                             const char* name, KstLookupReply* reply) {
    const std::lock_guard lock(mutex);
    *reply = {};
    *status = KstStatus::Ok;
    if (!repository->isRepository || std::string_view(kind) != "Component") {
        *status = KstStatus::BadParam;
    } else if (!script.lookupFailures.empty()) {
        *status = script.lookupFailures.front();
        script.lookupFailures.pop_front();
    } else if (const auto found = script.components.find(name); found != script.components.end()) {
        FillReply(found->second, *reply);
    } else {
        reply->userException = KstString_dup(script.missingError.c_str());
    }
}

VQ_EXPORT const char* VQ_CDECL KstStatus_name(KstStatus status) {
    switch (status) {
    case KstStatus::BadParam: return "CORBA::BAD_PARAM";
    case KstStatus::CommFailure: return "CORBA::COMM_FAILURE";
    case KstStatus::Transient: return "CORBA::TRANSIENT";
    case KstStatus::NoMemory: return "CORBA::NO_MEMORY";
    default: return "CORBA::UNKNOWN";
    }
}

VQ_EXPORT void VQ_CDECL KstORB_log(const char* format, ...) {
    char line[512];
    std::va_list values;
    va_start(values, format);
    std::vsnprintf(line, sizeof line, format, values);
    va_end(values);

    const std::lock_guard lock(mutex);
    script.log.emplace_back(line);
}

}  // namespace vq
