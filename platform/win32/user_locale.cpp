#include "platform/user_locale.h"

#include <windows.h>

#include <array>

namespace vq::platform {
namespace {

std::optional<std::u16string> UserSetting(LCTYPE setting) {
    // Windows allows each of the settings read here three characters at most.
    std::array<wchar_t, 8> text{};
    const int size = GetLocaleInfoW(LOCALE_USER_DEFAULT, setting, text.data(), static_cast<int>(text.size()));
    if (size == 0) return std::nullopt;
    return std::u16string(text.begin(), text.begin() + size - 1);
}

}  // namespace

std::optional<std::u16string> UserDecimalPoint() {
    return UserSetting(LOCALE_SDECIMAL);
}

std::optional<DateOrder> UserDateOrder() {
    const auto code = UserSetting(LOCALE_IDATE);
    if (!code) return std::nullopt;
    if (*code == u"0") return DateOrder::MonthDayYear;
    if (*code == u"1") return DateOrder::DayMonthYear;
    return DateOrder::YearMonthDay;
}

std::optional<std::u16string> UserDateSeparator() {
    return UserSetting(LOCALE_SDATE);
}

std::optional<std::u16string> UserTimeSeparator() {
    return UserSetting(LOCALE_STIME);
}

}  // namespace vq::platform
