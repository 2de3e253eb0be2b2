// The entry point through which the runtime's database-profile dialog uses the module.

#include <algorithm>

#include "adonet/profile/profile_setup.h"

namespace vq::ado {
namespace {

constexpr std::int32_t kNoId = -1;
constexpr std::int32_t kUnknownKey = 5;

// The first key of a page stands for the whole page: its dialog and control are the ones reported,
// so the order of the keys matters. The keys are handed out by address, not copied.
std::int32_t DescribePage(ProfileSetup& setup, ProfileInfo& info) {
    const std::span<ProfileKey> keys = setup.Page(info.index);
    if (keys.empty()) return kNoProfileAnswer;
    info.resourceId = keys.front().dialogId;
    info.pageTag = kProfilePageTag;
    info.firstControlId = keys.front().controlId;
    info.keyCount = static_cast<std::int32_t>(keys.size());
    info.keys = keys.data();
    return info.index;
}

// Fills in the caller's own entry from the key of the same name. Success is answered with
// kNoProfileAnswer. An unknown name leaves kNoId as the control and no handler, and is answered
// with kUnknownKey.
std::int32_t CompleteKey(const ProfileSetup& setup, ProfileInfo& info) {
    info.resourceId = kNoId;
    if (!info.keys) return kUnknownKey;
    ProfileKey& entry = *info.keys;
    // The name may fill its array with no terminator, and then the search stops at the array's
    // end.
    const ProfileKey* key = setup.FindKey({entry.name, std::ranges::find(entry.name, u'\0')});
    entry.controlId = key ? key->controlId : kNoId;
    entry.handler = key ? key->handler : nullptr;
    if (!key) return kUnknownKey;
    entry.dialogId = key->dialogId;
    entry.kind = key->kind;
    return kNoProfileAnswer;
}

std::int32_t AskSetup(ProfileSetup& setup, ProfileRequest request, ProfileInfo& info) {
    switch (request) {
    case ProfileRequest::InitializeControl:
    case ProfileRequest::ShowValue:
    case ProfileRequest::ReadValue: {
        const ProfileKey* key = ProfileSetup::KeyNamedBy(info);
        return key && key->handler ? key->handler(request, &info) : kNoProfileAnswer;
    }
    case ProfileRequest::DescribePage: return DescribePage(setup, info);
    case ProfileRequest::GetTitle: return info.resourceId = static_cast<std::int32_t>(Message::ProfileTitle);
    case ProfileRequest::FindKey: return CompleteKey(setup, info);
    default: return kNoProfileAnswer;
    }
}

}  // namespace

VQ_EXPORT std::int32_t VQ_CALL ProfileControlInfo(ProfileRequest request, ProfileInfo* info) {
    // These requests are served before the setup is looked up, since they need neither it nor
    // info. The others get kNoProfileAnswer while there is no setup.
    switch (request) {
    case ProfileRequest::GetDisplayName: return static_cast<std::int32_t>(Message::ProfileName);
    case ProfileRequest::CreateSetup: ProfileSetup::Create(); return kNoProfileAnswer;
    case ProfileRequest::DestroySetup: ProfileSetup::Destroy(); return kNoProfileAnswer;
    default: break;
    }
    ProfileSetup* setup = ProfileSetup::Current();
    return setup && info ? AskSetup(*setup, request, *info) : kNoProfileAnswer;
}

}  // namespace vq::ado
