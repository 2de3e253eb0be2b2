#include <gtest/gtest.h>

#include <bit>

#include "platform/automation_system.h"
#include "soapclient/cookie_bridge.h"
#include "soapclient/soap_cookie.h"
#include "standins/runtime/runtime.h"

namespace vq::soap {
namespace {

using platform::DateOrder;
using platform::Variant;
using standin::DateTime;
using standin::kNull;
using standin::Value;

struct Property {
    std::string name;
    std::string type;
    Value initial;
    Value changed;
};

// In the order of their method ids.
std::vector<Property> Properties() {
    const DateTime unset{{1, 1, 1}, {}};
    return {
        {"name", "string", "", "session"},
        {"value", "string", "", "42"},
        {"uri", "string", "", "/shop"},
        {"expires", "datetime", unset, DateTime{{2024, 3, 7}, {9, 30, 5.25}}},
        {"expired", "boolean", false, true},
        {"secure", "boolean", false, true},
        {"timestamp", "datetime", unset, DateTime{{1999, 12, 31}, {23, 59, 59}}},
        {"version", "long", 0, -7},
        {"httponly", "boolean", false, true},
        {"comment", "string", "", "none"},
        {"commenturi", "string", "", "/about"},
    };
}

class Cookie : public testing::Test {
protected:
    standin::Object MakeCookie() {
        std::string declaration = "class soapvqcookie from nonvisualobject\n";
        for (const Property& property : Properties()) {
            declaration += "function " + property.type + " get" + property.name + "()\n";
            declaration += "function long set" + property.name + "(" + property.type + " value)\n";
        }
        runtime_.LoadExtension("vqsoapclient.dll", declaration + "end class");
        return runtime_.Create("soapvqcookie");
    }
    HostObject Handle() { return runtime_.HandleOf(cookie_); }

    standin::Runtime runtime_;
    HostSession& host_ = runtime_.Host();
    standin::Object cookie_ = MakeCookie();
};

TEST_F(Cookie, EachPropertyKeepsItsOwnValue) {
    for (const Property& property : Properties()) {
        EXPECT_EQ(cookie_.Call("get" + property.name), property.initial) << property.name;
        EXPECT_EQ(cookie_.Call("set" + property.name, {property.changed}), 0) << property.name;
    }
    EXPECT_EQ(cookie_.Call("setname", {kNull}), 50);
    EXPECT_EQ(cookie_.Call("setexpires", {kNull}), 50);
    EXPECT_EQ(cookie_.CallById(15, {}), 50);
    EXPECT_EQ(cookie_.CallById(22, {}), kNull);
    for (const Property& property : Properties())
        EXPECT_EQ(cookie_.Call("get" + property.name), property.changed) << property.name;

    runtime_.FailAllocation();
    EXPECT_EQ(cookie_.Call("getexpires"), kNull);
}

TEST_F(Cookie, CrossesToAutomationValuesAndBack) {
    constexpr std::u16string_view kNames[] = {u"uri", u"secure", u"version", u"timestamp", u"expires"};
    SafeArrayToCookie(host_, Handle(),
                      platform::SafeArray::Of({u"/shop", true, 3, u"", u"2024-03-07T09:30:05.5+01:00"}),
                      kNames);
    SafeArrayToCookie(host_, Handle(), platform::SafeArray::Of({u"too few"}), kNames);
    SafeArrayToCookie(host_, Handle(), u"no array", kNames);
    const Variant fromOne = platform::SafeArray::Of({u"/other", false, 4, u"", u""});
    std::bit_cast<platform::SafeArrayHeader*>(fromOne.Array())->lowerBound = 1;
    SafeArrayToCookie(host_, Handle(), fromOne, kNames);
    EXPECT_EQ(cookie_.Call("getexpires"), Value(DateTime{{2024, 3, 7}, {9, 30, 5.5}}));

    const platform::SafeArray values = CookieToSafeArray(host_, Handle(), kNames);
    ASSERT_EQ(values.Size(), 5U);
    EXPECT_TRUE(*values.At(0) == Variant(u"/shop"));
    EXPECT_TRUE(*values.At(1) == Variant(true));
    EXPECT_TRUE(*values.At(2) == Variant(3));
    EXPECT_TRUE(*values.At(3) == Variant(u""));
    // The order of the date's parts and the separators are the user's.
    EXPECT_NE(values.At(4)->Text().find(u"2024"), std::u16string_view::npos);
    EXPECT_TRUE(values.At(4)->Text().ends_with(u"05.5000000"));
}

TEST_F(Cookie, AMissingFunctionIsNamed) {
    EXPECT_TRUE(CookiePropertyToVariant(host_, Handle(), u"port", GetCookiePropertyType(u"port")).IsEmpty());
    EXPECT_THROW(CookiePropertyToVariant(host_, Handle(), u"name", u"L"), NetSoapException);
    try {
        VariantToCookieProperty(host_, Handle(), u"port", u"LS", u"80");
        FAIL() << "nothing was thrown";
    } catch (const NetSoapException& error) {
        EXPECT_EQ(error.message, u"SoapVQCookie class has no function setport");
    }
}

TEST(LocaleDateTime, FollowsTheOrderAndTheSeparators) {
    constexpr CalendarTime kMoment{2024, 3, 7, 9, 5, 5.5};
    const struct {
        DateTimeLocale locale;
        std::u16string date;
        std::u16string time;
    } cases[] = {
        {{DateOrder::MonthDayYear, u"/", u":"}, u"03/07/2024", u"09:05:05.5000000"},
        {{DateOrder::DayMonthYear, u".", u"."}, u"07.03.2024", u"09.05.05.5000000"},
        {{DateOrder::YearMonthDay, u"-", u":"}, u"2024-03-07", u"09:05:05.5000000"},
    };
    for (const auto& [locale, date, time] : cases) {
        EXPECT_EQ(FormatLocaleShortDate(kMoment, locale), date);
        EXPECT_EQ(FormatLocaleTime(kMoment, locale), time);

        CalendarTime apart;
        CalendarTime together;
        EXPECT_TRUE(ParseLocaleShortDate(date, apart, locale) && ParseLocaleTime(time, apart, locale));
        EXPECT_TRUE(ParseLocaleDateTime(date + u"T" + time, together, locale));
        EXPECT_TRUE(apart == kMoment && together == kMoment);
    }
}

TEST(LocaleDateTime, OnlyAMissingConventionIsAFailure) {
    const DateTimeLocale datesOnly{DateOrder::YearMonthDay, u"-", std::nullopt};
    CalendarTime parts;
    EXPECT_TRUE(ParseLocaleDateTime(u"2024-x", parts, datesOnly));
    EXPECT_TRUE(parts == CalendarTime{.year = 2024});
    EXPECT_FALSE(ParseLocaleTime(u"09:05:05", parts, datesOnly));
    EXPECT_EQ(FormatLocaleTime(parts, datesOnly), u"");
    EXPECT_EQ(FormatLocaleShortDate(parts, {std::nullopt, u"-", u":"}), u"");
}

}  // namespace
}  // namespace vq::soap
