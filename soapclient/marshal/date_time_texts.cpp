#include "soapclient/marshal/date_time_texts.h"

#include "soapclient/host_checks.h"
#include "soapclient/marshal/xsd_date_time.h"

namespace vq::soap {

std::string DateText::ToText(HostSession& session, const HostValueSnapshot& snapshot) {
    CalendarTime parts;
    session.DateParts(SnapshotValue<HostDate>(snapshot), &parts.year, &parts.month, &parts.day);
    return FormatXsdDate(parts);
}

void DateText::FromText(HostSession& session, std::string_view text, HostValueSnapshot& snapshot) {
    const CalendarTime parts = ParseXsdDate(text);
    const HostDate date = CheckMade(session.MakeDate());
    CheckStored(session.AssignDate(date, parts.year, parts.month, parts.day));
    snapshot.value = date;
}

std::string TimeText::ToText(HostSession& session, const HostValueSnapshot& snapshot) {
    CalendarTime parts;
    session.TimeParts(SnapshotValue<HostTime>(snapshot), &parts.hour, &parts.minute, &parts.seconds);
    return FormatXsdDateTime(TimeForm::TimeOnly, parts);
}

void TimeText::FromText(HostSession& session, std::string_view text, HostValueSnapshot& snapshot) {
    const CalendarTime parts = ParseXsdDateTime(TimeForm::TimeOnly, text);
    const HostTime time = CheckMade(session.MakeTime());
    CheckStored(session.AssignTime(time, parts.hour, parts.minute, parts.seconds));
    snapshot.value = time;
}

std::string DateTimeText::ToText(HostSession& session, const HostValueSnapshot& snapshot) {
    CalendarTime parts;
    session.DateTimeParts(SnapshotValue<HostDateTime>(snapshot), &parts.year, &parts.month, &parts.day,
                          &parts.hour, &parts.minute, &parts.seconds);
    return FormatXsdDateTime(TimeForm::DateAndTime, parts);
}

void DateTimeText::FromText(HostSession& session, std::string_view text, HostValueSnapshot& snapshot) {
    const CalendarTime parts = ParseXsdDateTime(TimeForm::DateAndTime, text);
    const HostDateTime dateTime = CheckMade(session.MakeDateTime());
    CheckStored(session.AssignDateTime(dateTime, parts.year, parts.month, parts.day, parts.hour, parts.minute,
                                       parts.seconds));
    snapshot.value = dateTime;
}

}  // namespace vq::soap
