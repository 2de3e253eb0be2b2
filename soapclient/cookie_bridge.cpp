#include "soapclient/cookie_bridge.h"

#include <new>

#include "platform/text.h"
#include "soapclient/prepared_call.h"
#include "soapclient/soap_cookie.h"

namespace vq::soap {
namespace {

using platform::Variant;

constexpr std::u16string_view kText = u"S";
constexpr std::u16string_view kDateTime = u"W";
constexpr std::u16string_view kBoolean = u"B";
constexpr std::u16string_view kLong = u"L";

struct CookieProperty {
    std::u16string_view name;
    std::u16string_view letter;
};

constexpr CookieProperty kProperties[] = {
    {u"name", kText},       {u"value", kText},       {u"uri", kText},           {u"comment", kText},
    {u"commenturi", kText}, {u"expires", kDateTime}, {u"timestamp", kDateTime}, {u"expired", kBoolean},
    {u"secure", kBoolean},  {u"httponly", kBoolean}, {u"version", kLong},
};

constexpr std::int32_t kMissingFunction = -1;

void RequireReady(const PreparedCall& call, const std::u16string& function) {
    if (call.GetState() == PreparedCall::State::NoSuchFunction)
        throw NetSoapException{kMissingFunction, u"SoapVQCookie class has no function " + function};
    if (call.GetState() == PreparedCall::State::NotPrepared) throw std::bad_alloc();
}

void Require(HostResult result) {
    if (result != HostResult::Ok) throw std::bad_alloc();
}

std::u16string CookieTimeToText(const CalendarTime& time) {
    return time == kNoCookieTime ? u"" : FormatLocaleShortDate(time) + u" " + FormatLocaleTime(time);
}

CalendarTime TextToCookieTime(std::u16string_view text) {
    if (text.empty()) return kNoCookieTime;
    CalendarTime time;
    ParseLocaleDateTime(text, time, {platform::DateOrder::YearMonthDay, u"-", u":"});
    return time;
}

Variant ToVariant(HostSession& session, HostValue& value, std::u16string_view letter) {
    if (letter == kText) return platform::ViewOf(session.StringText(value.ReadString()));
    if (letter == kBoolean) return value.ReadBoolean() != 0;
    if (letter == kLong) return value.ReadLong();
    if (letter == kDateTime)
        return CookieTimeToText(ReadCalendarTime(session, value.ReadDateTime()).value_or(kNoCookieTime));
    return {};
}

// None for a letter that stands for no property's type.
std::optional<HostResult> FromVariant(HostSession& session, const PreparedCall& call,
                                      std::u16string_view letter, const Variant& value) {
    if (letter == kText) return call.FirstArgument().WriteText(std::u16string(value.Text()).c_str());
    if (letter == kBoolean)
        return call.FirstArgument().WriteBoolean(ToHostBool(value.To<bool>().value_or(false)));
    if (letter == kLong) return call.FirstArgument().WriteLong(value.To<std::int32_t>().value_or(0));
    if (letter == kDateTime)
        return WriteCalendarTime(session, call.FirstArgument(), TextToCookieTime(value.Text()));
    return std::nullopt;
}

}  // namespace

std::u16string_view GetCookiePropertyType(std::u16string_view property) {
    for (const CookieProperty& known : kProperties)
        if (known.name == property) return known.letter;
    return {};
}

Variant CookiePropertyToVariant(HostSession& session, HostObject cookie, std::u16string_view property,
                                std::u16string_view letter) {
    if (letter.empty()) return {};
    const std::u16string function = u"get" + std::u16string(property);
    PreparedCall call(session, cookie, function.c_str(), std::u16string(letter).c_str());
    RequireReady(call, function);
    Require(call.Run());
    return ToVariant(session, call.Result(), letter);
}

platform::SafeArray CookieToSafeArray(HostSession& session, HostObject cookie,
                                      std::span<const std::u16string_view> properties) {
    platform::SafeArray values = platform::SafeArray::OfSize(properties.size());
    for (std::size_t i = 0; i < properties.size(); ++i)
        values.Variants()[i] =
            CookiePropertyToVariant(session, cookie, properties[i], GetCookiePropertyType(properties[i]));
    return values;
}

void VariantToCookieProperty(HostSession& session, HostObject cookie, std::u16string_view property,
                             const std::u16string& signature, const Variant& value) {
    const std::u16string function = u"set" + std::u16string(property);
    PreparedCall call(session, cookie, function.c_str(), signature.c_str());
    RequireReady(call, function);
    if (!signature.starts_with(kLong)) return;

    if (const auto filled = FromVariant(session, call, signature.substr(kLong.size()), value)) {
        Require(*filled);
        Require(call.Run());
    }
}

void SafeArrayToCookie(HostSession& session, HostObject cookie, const Variant& values,
                       std::span<const std::u16string_view> properties) {
    const std::span<const Variant> elements = values.Array().Variants();
    if (values.Array().LowerBound() != 0 || elements.size() != properties.size()) return;
    for (std::size_t i = 0; i < properties.size(); ++i) {
        const std::u16string signature = std::u16string(kLong).append(GetCookiePropertyType(properties[i]));
        VariantToCookieProperty(session, cookie, properties[i], signature, elements[i]);
    }
}

}  // namespace vq::soap
