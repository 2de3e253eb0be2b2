/*
 * Reads and writes one profile key's value and its controls, with the pool supplying the memory
 * for the value.
 */
#include "adonet/profile/key_field.h"

#include "platform/text.h"

namespace vq::ado {

void KeyField::Enable(bool enabled, std::initializer_list<std::int32_t> controlIds) const {
    for (const std::int32_t id : controlIds) Control(id).Enable(enabled);
}

std::u16string KeyField::Value() const {
    return std::u16string(platform::ViewOf(key_.value));
}

void KeyField::SetValue(std::u16string_view value) const {
    PoolText copy = value.empty() ? PoolText() : pool_.Copy(value);
    // The old value is freed after the copy is made, because the new text may be a view of it.
    pool_.Free(std::exchange(key_.value, copy.release()));
}

bool KeyField::StoreText() const {
    SetValue(OwnControl().Text());
    return key_.value != nullptr;
}

bool KeyField::IsDefault(std::u16string_view text) const {
    return !text.empty() && platform::EqualsIgnoringCase(text, key_.defaultValue);
}

}  // namespace vq::ado
