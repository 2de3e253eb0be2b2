#pragma once

#include <cstdint>
#include <string>

#include "soapclient/locale_date_time.h"
#include "soapclient/native_object.h"

namespace vq::soap {

// A cookie's date that was never set.
inline constexpr CalendarTime kNoCookieTime{1, 1, 1, 0, 0, 0.0};

// The host class soapvqcookie: one HTTP cookie, which no SOAP call reads or writes. Each property has two
// method ids, an even one that reads it and the next that writes it. The runtime's declaration of the class
// gives them their names.
class VQSoapCookie final : public NativeObject {
private:
    void Dispatch(HostMethodId method, const MethodCall& call) override;

    std::u16string text1_;
    std::u16string text2_;
    std::u16string text3_;
    CalendarTime dateTime1_ = kNoCookieTime;
    HostBool flag1_ = 0;
    HostBool flag2_ = 0;
    CalendarTime dateTime2_ = kNoCookieTime;
    std::int32_t version_ = 0;
    HostBool flag3_ = 0;
    std::u16string text4_;
    std::u16string text5_;
};

// None for the null handle.
std::optional<CalendarTime> ReadCalendarTime(HostSession& session, HostDateTime dateTime);
// Writes a new datetime into `target`.
HostResult WriteCalendarTime(HostSession& session, HostValue& target, const CalendarTime& time);

}  // namespace vq::soap
