#include "platform/user_locale.h"

#include <langinfo.h>

#include <array>
#include <clocale>
#include <ctime>
#include <memory>
#include <string_view>
#include <type_traits>

#include "platform/text.h"

namespace vq::platform {
namespace {

using Locale = std::unique_ptr<std::remove_pointer_t<locale_t>, void (*)(locale_t)>;

// As in every C program, a locale that is not installed counts as the "C" locale.
Locale OpenUserLocale(int categoryMask) {
    locale_t locale = newlocale(categoryMask, "", nullptr);
    if (locale == nullptr) locale = newlocale(categoryMask, "C", nullptr);
    return {locale, freelocale};
}

// POSIX has patterns where Windows has separators and an order. They are read off a sample moment whose
// fields all differ: 22 November 2033, 10:44:55.
std::string FormatSample(const char* pattern) {
    constexpr std::tm kSample = [] {
        std::tm sample{};
        sample.tm_year = 2033 - 1900;
        sample.tm_mon = 11 - 1;
        sample.tm_mday = 22;
        sample.tm_hour = 10;
        sample.tm_min = 44;
        sample.tm_sec = 55;
        return sample;
    }();
    const Locale locale = OpenUserLocale(LC_TIME_MASK);
    if (!locale) return {};
    std::array<char, 128> text{};
    return {text.data(), strftime_l(text.data(), text.size(), pattern, &kSample, locale.get())};
}

// What stands between the first two numbers of the text.
std::optional<std::u16string> FirstSeparator(std::string_view text) {
    constexpr std::string_view kDigits = "0123456789";
    const std::size_t start = text.find_first_not_of(kDigits, text.find_first_of(kDigits));
    const std::size_t end = text.find_first_of(kDigits, start);
    if (end == std::string_view::npos) return std::nullopt;
    return Utf8ToUtf16(text.substr(start, end - start));
}

}  // namespace

std::optional<std::u16string> UserDecimalPoint() {
    const Locale locale = OpenUserLocale(LC_NUMERIC_MASK);
    if (!locale) return std::nullopt;
    return Utf8ToUtf16(nl_langinfo_l(RADIXCHAR, locale.get()));
}

std::optional<DateOrder> UserDateOrder() {
    const std::string date = FormatSample("%x");
    const std::size_t year = date.find("33");
    const std::size_t month = date.find("11");
    const std::size_t day = date.find("22");
    if (day == std::string::npos) return std::nullopt;
    if (year < day) return DateOrder::YearMonthDay;
    return month < day ? DateOrder::MonthDayYear : DateOrder::DayMonthYear;
}

std::optional<std::u16string> UserDateSeparator() {
    return FirstSeparator(FormatSample("%x"));
}

std::optional<std::u16string> UserTimeSeparator() {
    return FirstSeparator(FormatSample("%X"));
}

}  // namespace vq::platform
