#include "component/host_text.h"

#include <algorithm>

#include "sdk/shared_services.h"

namespace vq::kst {
namespace {

template <typename String>
String Convert(auto convert, const auto* text) {
    const std::int32_t length = std::max(convert(nullptr, text, 0), 0);
    String converted(length, 0);
    convert(converted.data(), text, length);
    return converted;
}

}  // namespace

std::string Narrow(const char16_t* text) {
    return Convert<std::string>(HostWideToMultiByte, text);
}

std::u16string Widen(const char* text) {
    return Convert<std::u16string>(HostMultiByteToWide, text);
}

HostPtr<char16_t[]> WidenForHost(const char* text) {
    const std::u16string wide = Widen(text);
    auto block = NewHostArray<char16_t>(wide.size() + 1);
    wide.copy(block.get(), wide.size());
    return block;
}

}  // namespace vq::kst
