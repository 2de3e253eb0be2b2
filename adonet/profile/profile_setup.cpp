#include "adonet/profile/profile_setup.h"

#include <algorithm>
#include <exception>

#include "adonet/resources/control_ids.h"
#include "platform/text.h"

namespace vq::ado {
namespace {

constexpr std::int32_t kPageDialogs[] = {IDD_CONNECTION, IDD_SYSTEM, IDD_TRANSACTION, IDD_SYNTAX,
                                         IDD_DRIVER_SPECIFIC};

// Not a smart pointer: when the module is unloaded, the pool that the object uses may be gone.
ProfileSetup* current = nullptr;

std::ptrdiff_t KeyCountOf(std::int32_t dialogId) {
    return std::ranges::count(kProfileKeys, dialogId, &ProfileKey::dialogId);
}

}  // namespace

ProfileSetup* ProfileSetup::Current() {
    return current;
}

void ProfileSetup::Create() {
    Destroy();
    current = new (std::nothrow) ProfileSetup;
}

void ProfileSetup::Destroy() {
    delete std::exchange(current, nullptr);
}

std::int32_t ProfileSetup::CallHandler(Handler handler, ProfileRequest request, ProfileInfo* info) try {
    ProfileKey* key = info ? KeyNamedBy(*info) : nullptr;
    if (!current || !key || !info->context || !info->context->session) return kNoProfileAnswer;
    return (current->*handler)(request, {*key, info->page, {info->context->session->pool}}) ? 1 : 0;
} catch (const std::exception&) {
    return kNoProfileAnswer;
}

std::span<ProfileKey> ProfileSetup::Page(std::int32_t number) {
    if (number < 0 || number >= std::ssize(kPageDialogs)) return {};
    const std::int32_t dialogId = kPageDialogs[number];
    const auto first = std::ranges::find(keys_, dialogId, &ProfileKey::dialogId);
    return {first, first + KeyCountOf(dialogId)};
}

const ProfileKey* ProfileSetup::FindKey(std::u16string_view name) const {
    for (const ProfileKey& key : keys_) {
        if (platform::EqualsIgnoringCase(key.name, name)) return &key;
    }
    return nullptr;
}

ProfileKey* ProfileSetup::KeyNamedBy(const ProfileInfo& info) {
    if (!info.keys || info.index < 0 || info.index >= KeyCountOf(info.keys->dialogId)) return nullptr;
    return &info.keys[info.index];
}

ProfileKey& ProfileSetup::KeyOf(std::int32_t controlId) {
    return *std::ranges::find(keys_, controlId, &ProfileKey::controlId);
}

}  // namespace vq::ado
