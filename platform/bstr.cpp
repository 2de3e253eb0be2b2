#include "platform/bstr.h"

#include <cstdint>
#include <cstring>
#include <limits>
#include <new>

#include "platform/automation_system.h"

namespace vq::platform {
namespace {

// The byte count in front of the characters has 32 bits.
constexpr std::size_t kMaxLength = std::numeric_limits<std::int32_t>::max() / sizeof(char16_t);

}  // namespace

std::u16string_view BstrView::Text() const {
    if (!chars_) return {};
    std::uint32_t bytes = 0;
    std::memcpy(&bytes, reinterpret_cast<const std::byte*>(chars_) - sizeof bytes, sizeof bytes);
    return {chars_, bytes / sizeof(char16_t)};
}

Bstr::Bstr(std::u16string_view text) : Bstr(OfLength(text.size())) {
    text.copy(chars_, text.size());
}

Bstr::~Bstr() {
    if (chars_) automation::FreeString(chars_);
}

Bstr Bstr::OfLength(std::size_t length) {
    Bstr result;
    if (length <= kMaxLength) result.chars_ = automation::AllocateString(static_cast<std::uint32_t>(length));
    if (!result) throw std::bad_alloc();
    return result;
}

}  // namespace vq::platform
