#include "platform/letter_case.h"

#include <clocale>
#include <cwctype>

#include "platform/text.h"

namespace vq::platform {
namespace {

// The process's own locale may know only ASCII.
struct UnicodeLocale {
    locale_t handle = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);

    ~UnicodeLocale() {
        if (handle) freelocale(handle);
    }
};

}  // namespace

std::u16string Uppered(std::u16string_view text) {
    static const UnicodeLocale locale;
    if (!locale.handle) return AsciiUppered(text);

    std::u16string upper(text);
    for (char16_t& c : upper) c = static_cast<char16_t>(towupper_l(c, locale.handle));
    return upper;
}

}  // namespace vq::platform
