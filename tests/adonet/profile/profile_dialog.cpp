/*
 * Does for a page what the runtime would do, and moves its controls as a user would. The
 * constructor creates the setup object, has the page described, opens its window, initializes the
 * controls and then shows the stored values. After that, Choose, Type and Tick change a control
 * and pass its key to Read, which lets the module update the value that Save collects. The values
 * live in pool_, and the keys are those the module has put into info_.
 */
#include "tests/adonet/profile/profile_dialog.h"

#include <algorithm>
#include <stdexcept>

#include "platform/text.h"
#include "sdk/host_memory.h"

namespace vq::test {

using platform::Utf16ToUtf8;
using platform::Utf8ToUtf16;

ProfileDialog::ProfileDialog(const platform::Library& module, std::int32_t page, const Profile& stored)
    : routine_(module.Find<ProfileRoutine>(kProfileRoutineName)) {
    if (!routine_) throw std::runtime_error("The module has no profile pages.");
    routine_(ProfileRequest::CreateSetup, &info_);
    info_.index = page;
    EXPECT_EQ(routine_(ProfileRequest::DescribePage, &info_), page);
    window_.emplace(module.Handle(), info_.resourceId, [this](std::int32_t control, platform::ControlEvent) {
        Read(*std::ranges::find(Keys(), control, &ProfileKey::controlId));
    });
    // Needed before the first Send, which hands a copy of info_ to the module.
    info_.page = window_->Handle();

    // A loop of its own, because showing one key's value may change the controls of others, which
    // must be initialized by then.
    for (const ProfileKey& key : Keys()) Send(ProfileRequest::InitializeControl, key);
    for (ProfileKey& key : Keys()) {
        if (const auto value = stored.find(Utf16ToUtf8(key.name)); value != stored.end()) {
            key.value = Pool{pool_.Handle()}.Replace(key.value, Utf8ToUtf16(value->second));
            // The module shows nothing for a key without a handler, so its text is set here.
            if (!key.handler) ControlOf(value->first).SetText(key.value);
        }
        Send(ProfileRequest::ShowValue, key);
    }
}

ProfileDialog::~ProfileDialog() {
    // Comes before DestroySetup, because the keys that hold the values are the module's.
    for (const ProfileKey& key : Keys()) HostPoolFree(pool_.Handle(), key.value);
    routine_(ProfileRequest::DestroySetup, &info_);
}

ProfileKey& ProfileDialog::Key(const std::string& name) const {
    for (ProfileKey& key : Keys()) {
        if (Utf16ToUtf8(key.name) == name) return key;
    }
    throw std::runtime_error("The page has no key " + name);
}

std::int32_t ProfileDialog::Send(ProfileRequest request, const ProfileKey& key) const {
    // A copy, so that neither the index nor anything the module writes into it alters info_.
    ProfileInfo info = info_;
    // The index comes from the key's address, so the key must be an element of info_.keys and not
    // a copy.
    info.index = static_cast<std::int32_t>(&key - info.keys);
    return routine_(request, &info);
}

std::int32_t ProfileDialog::Read(ProfileKey& key) {
    // Without a handler nobody else fetches the text, so it is stored here.
    if (!key.handler) {
        key.value =
            Pool{pool_.Handle()}.Replace(key.value, platform::Control(info_.page, key.controlId).Text());
    }
    return Send(ProfileRequest::ReadValue, key);
}

std::int32_t ProfileDialog::Read(const std::string& key) {
    return Read(Key(key));
}

std::int32_t ProfileDialog::Choose(const std::string& key, const std::string& item) {
    // A missing item is reported, but the key is read all the same.
    EXPECT_TRUE(ControlOf(key).SelectItem(Utf8ToUtf16(item))) << key << " does not offer " << item;
    return Read(key);
}

std::int32_t ProfileDialog::Type(const std::string& key, const std::string& text) {
    ControlOf(key).SetText(Utf8ToUtf16(text));
    return Read(key);
}

std::int32_t ProfileDialog::Tick(const std::string& key, bool ticked) {
    ControlOf(key).SetChecked(ticked);
    return Read(key);
}

Profile ProfileDialog::Save() const {
    Profile profile;
    for (const ProfileKey& key : Keys()) {
        // Null and an empty text both count as no value.
        if (key.value && *key.value) profile[Utf16ToUtf8(key.name)] = Utf16ToUtf8(key.value);
    }
    return profile;
}

std::string ProfileDialog::Text(const std::string& key) const {
    return Utf16ToUtf8(ControlOf(key).Text());
}

std::string ProfileDialog::Unavailable() const {
    std::string names;
    for (const ProfileKey& key : Keys()) {
        if (window_->IsEnabled(key.controlId) && window_->IsVisible(key.controlId)) continue;
        names += (names.empty() ? "" : ", ") + Utf16ToUtf8(key.name);
    }
    return names;
}

}  // namespace vq::test
