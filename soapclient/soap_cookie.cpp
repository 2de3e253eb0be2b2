/*
 * Serves a host class's properties from plain C++ fields, and converts between the runtime's
 * datetimes and CalendarTime. Dispatch turns a method id into a pointer to one field, and
 * std::visit picks the Return overload or the Store instance that fits the field's type. Store
 * gets its value through FirstArgument, which uses ReadCalendarTime for dates; a date on its way
 * out goes through WriteCalendarTime.
 */
#include "soapclient/soap_cookie.h"

#include <variant>

namespace vq::soap {
namespace {

void Return(const MethodCall& call, const std::u16string& text) {
    call.ReturnText(text);
}

void Return(const MethodCall& call, HostBool flag) {
    call.Result().WriteBoolean(flag);
}

void Return(const MethodCall& call, std::int32_t number) {
    call.Result().WriteLong(number);
}

void Return(const MethodCall& call, const CalendarTime& time) {
    // A datetime that cannot be made or filled reaches the script as null.
    if (WriteCalendarTime(call.Session(), call.Result(), time) != HostResult::Ok) call.Result().MakeNull();
}

template <typename T>
std::optional<T> FirstArgument(const MethodCall& call) {
    if constexpr (std::is_same_v<T, std::u16string>) {
        return call.Text(0);
    } else if constexpr (std::is_same_v<T, HostBool>) {
        return call.Boolean(0);
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        return call.Long(0);
    } else {
        HostValue* argument = call.Argument(0);
        return ReadCalendarTime(call.Session(), argument != nullptr ? argument->ReadDateTime() : nullptr);
    }
}

// When the argument yields no value, the property keeps its old one and BadArgument is reported.
template <typename T>
void Store(const MethodCall& call, T& property) {
    std::optional<T> value = FirstArgument<T>(call);
    if (value) property = std::move(*value);
    call.Report(value ? ResultCode::Success : ResultCode::BadArgument);
}

}  // namespace

void VQSoapCookie::Dispatch(HostMethodId method, const MethodCall& call) {
    using Property = std::variant<std::u16string*, HostBool*, std::int32_t*, CalendarTime*>;
    // The position in this table is the method id halved, so the order must match the ids. Id 7
    // gives 7 / 2 = 3, dateTime1_, and writes it because 7 is odd; ids from 22 on do nothing.
    const Property properties[] = {&text1_,     &text2_,   &text3_, &dateTime1_, &flag1_, &flag2_,
                                   &dateTime2_, &version_, &flag3_, &text4_,     &text5_};
    const std::size_t index = method / 2U;
    if (index >= std::size(properties)) return;

    const bool reads = method % 2 == 0;
    std::visit([&](auto* property) { reads ? Return(call, *property) : Store(call, *property); },
               properties[index]);
}

std::optional<CalendarTime> ReadCalendarTime(HostSession& session, HostDateTime dateTime) {
    if (dateTime == nullptr) return std::nullopt;
    CalendarTime time;
    session.DateTimeParts(dateTime, &time.year, &time.month, &time.day, &time.hour, &time.minute,
                          &time.seconds);
    return time;
}

HostResult WriteCalendarTime(HostSession& session, HostValue& target, const CalendarTime& time) {
    HostDateTime dateTime = session.MakeDateTime();
    if (dateTime == nullptr) return HostResult::OutOfMemory;
    const HostResult assigned = session.AssignDateTime(dateTime, time.year, time.month, time.day, time.hour,
                                                       time.minute, time.seconds);
    // The target is touched only after the parts were assigned.
    return assigned == HostResult::Ok ? target.WriteDateTime(dateTime) : assigned;
}

}  // namespace vq::soap
