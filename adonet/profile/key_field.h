#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "sdk/db_profile.h"
#include "sdk/host_memory.h"

namespace vq::ado {

// A profile key together with the page on which it is being edited. Owns nothing.
class KeyField {
public:
    KeyField(ProfileKey& key, platform::WindowHandle page, Pool pool) : key_(key), page_(page), pool_(pool) {}

    // Another key of the same page.
    KeyField Beside(ProfileKey& key) const { return {key, page_, pool_}; }

    platform::Control OwnControl() const { return Control(key_.controlId); }
    platform::Control Control(std::int32_t id) const { return {page_, id}; }
    platform::WindowHandle Page() const { return page_; }
    Pool ValuePool() const { return pool_; }

    void Enable(bool enabled, std::initializer_list<std::int32_t> controlIds) const;

    // An empty text is no value. It is a copy, because the runtime may replace the value whenever a control
    // notifies the page.
    std::u16string Value() const;
    void SetValue(std::u16string_view value) const;
    // Makes the control's text the value, and answers whether there is one.
    bool StoreText() const;

    // False of every text when the key has no default.
    bool IsDefault(std::u16string_view text) const;

private:
    ProfileKey& key_;
    platform::WindowHandle page_;
    Pool pool_;
};

}  // namespace vq::ado
