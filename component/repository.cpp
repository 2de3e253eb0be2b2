#include "component/repository.h"

#include <string_view>

#include "sdk/orb_memory.h"

namespace vq::kst {
namespace {

constexpr int kMostAttempts = 10;
constexpr std::string_view kLookupErrorId = "IDL:Kestrune/LookupError:1.0";

auto Checked(auto function, auto... arguments) {
    KstStatus status = KstStatus::Ok;
    const auto result = function(&status, arguments...);
    if (status != KstStatus::Ok) throw CorbaSystemException{status};
    return result;
}

[[noreturn]] void RaiseUserException(const char* id) {
    if (id == kLookupErrorId) throw LookupError();
    KstORB_log("Kestrune::Repository::lookup -- unknown user exception '%.100s'", id);
    throw CorbaSystemException{KstStatus::Unknown};
}

}  // namespace

LookupReply::~LookupReply() {
    for (const KstProperty& property : Properties()) {
        KstMemory__free(property.name);
        KstMemory__free(property.value);
    }
    KstMemory__free(reply_.properties);
    KstMemory__free(reply_.userException);
}

Repository::Repository()
    : object_(Checked(KstORB_string_to_object, Checked(new_KstORB, 0, nullptr), "Kestrune/Repository")),
      repository_(Checked(KstObjectRef_narrow, object_.get(), "IDL:Kestrune/Repository:1.0")) {}

LookupReply Repository::Lookup(const char* kind, const char* name) const {
    for (int attempt = 1;; ++attempt) {
        KstStatus status = KstStatus::Ok;
        KstLookupReply answer{};
        KstRepository_lookup(&status, repository_.get(), kind, name, &answer);
        LookupReply reply(answer);

        if (status == KstStatus::Transient && attempt < kMostAttempts) continue;
        if (status != KstStatus::Ok) throw CorbaSystemException{status};
        if (answer.userException) RaiseUserException(answer.userException);
        return reply;
    }
}

}  // namespace vq::kst
