// The runtime's side of the profile dialog, and the user in front of it.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <span>
#include <string>

#include "sdk/db_profile.h"
#include "tests/adonet/profile/page_window.h"
#include "tests/support/host_memory_check.h"

namespace vq::test {

// Each test loads the module anew, so that it has loaded no lists yet.
class ProfileTest : public testing::Test {
protected:
    HostMemoryCheck check_;
    platform::Library module_{"vqado.dll"};
};

using Profile = std::map<std::string, std::string>;

// A setup object with one open page. As the runtime does, it reads a key as soon as its control has changed.
// Controls go by the names of their keys.
class ProfileDialog {
public:
    ProfileDialog(const platform::Library& module, std::int32_t page, const Profile& stored = {});
    ProfileDialog(const ProfileDialog&) = delete;
    ProfileDialog& operator=(const ProfileDialog&) = delete;
    ~ProfileDialog();

    // Each answers what the key's handler does.
    std::int32_t Choose(const std::string& key, const std::string& item);
    std::int32_t Type(const std::string& key, const std::string& text);
    std::int32_t Tick(const std::string& key, bool ticked = true);
    std::int32_t Read(const std::string& key);

    Profile Save() const;  // the keys that have a value

    std::string Text(const std::string& key) const;
    bool IsTicked(const std::string& key) const { return ControlOf(key).IsChecked(); }
    std::vector<std::string> Items(const std::string& key) const {
        return window_->Items(Key(key).controlId);
    }
    // The keys whose controls are disabled or hidden, separated by commas.
    std::string Unavailable() const;

    std::span<ProfileKey> Keys() const { return {info_.keys, static_cast<std::size_t>(info_.keyCount)}; }
    ProfileKey& Key(const std::string& name) const;
    PageWindow& Window() { return *window_; }

private:
    platform::Control ControlOf(const std::string& key) const { return {info_.page, Key(key).controlId}; }
    std::int32_t Send(ProfileRequest request, const ProfileKey& key) const;
    std::int32_t Read(ProfileKey& key);

    ProfileRoutine* routine_;
    standin::MemoryPool pool_;
    ProfileSession session_ = {.pool = pool_.Handle()};
    ProfileContext context_ = {&session_};
    ProfileInfo info_ = {.context = &context_};
    std::optional<PageWindow> window_;
};

}  // namespace vq::test
