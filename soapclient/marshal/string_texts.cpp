/*
 * Converts between the strings that a script holds and the UTF-8 texts of a message, using a
 * StringRules row to choose the normaliser and the error. Writing normalises after the conversion
 * to UTF-8 and reading does so before the conversion to UTF-16, so a normaliser sees UTF-8 both
 * ways.
 */
#include "soapclient/marshal/string_texts.h"

#include <algorithm>
#include <new>

#include "soapclient/marshal/replace_all.h"
#include "soapclient/text_conversion.h"
#include "soaplib/exception.h"

namespace vq::soap {
namespace {

bool IsTabOrLineBreak(char c) {
    return c == '\t' || c == '\n' || c == '\r';
}

std::string_view Trim(std::string_view text, char padding) {
    while (text.starts_with(padding)) text.remove_prefix(1);
    while (text.ends_with(padding)) text.remove_suffix(1);
    return text;
}

// Only dashes at the two ends go: for a month and day, "12-25" and "--12-25" both give "--12-25".
std::string FrameInDashes(std::string_view before, std::string_view text, std::string_view after) {
    const std::string_view part = Trim(text, '-');
    // A text that is empty or all dashes has nothing to frame and comes back as it was.
    if (part.empty()) return std::string(text);
    return std::string(before).append(part).append(after);
}

}  // namespace

std::string NormalizeGMonth(std::string_view text) {
    return FrameInDashes("--", text, "--");
}

std::string NormalizeGMonthDay(std::string_view text) {
    return FrameInDashes("--", text, "");
}

std::string NormalizeGDay(std::string_view text) {
    return FrameInDashes("---", text, "");
}

std::string EncodeUriSpaces(std::string_view text) {
    return ReplaceAll(text, " ", "%20");
}

std::string DecodeUriSpaces(std::string_view text) {
    return ReplaceAll(text, "%20", " ");
}

std::string ReplaceWhiteSpace(std::string_view text) {
    std::string result(text);
    std::replace_if(result.begin(), result.end(), IsTabOrLineBreak, ' ');
    return result;
}

std::string CollapseWhiteSpace(std::string_view text) {
    std::string spaced = ReplaceWhiteSpace(text);
    const auto bothSpaces = [](char left, char right) { return left == ' ' && right == ' '; };
    // Keeps the first space of each run. Tabs and line breaks are spaces by now, so "a \t b"
    // becomes "a b".
    spaced.erase(std::unique(spaced.begin(), spaced.end(), bothSpaces), spaced.end());
    // Text of nothing but white space is exactly one space here, and trimming would empty it.
    return spaced == " " ? spaced : std::string(Trim(spaced, ' '));
}

std::string StringToText(const StringRules& rules, HostSession& session, HostString string) {
    std::string text = WideToUtf8String(session.StringText(string));
    if (rules.onWrite != nullptr) text = rules.onWrite(text);
    return text;
}

HostString StringFromText(const StringRules& rules, HostSession& session, std::string_view text) {
    try {
        const std::u16string wide =
            rules.onRead != nullptr ? Utf8ToWideString(rules.onRead(text)) : Utf8ToWideString(text);
        // A null handle falls through to the throw below, so it ends in the same exception as a
        // bad_alloc.
        if (const HostString string = session.MakeString(wide.c_str())) return string;
    } catch (const std::bad_alloc&) {
        // Reported like the runtime's own lack of memory.
    }
    throw soaplib::SOAPMemoryException(rules.readError);
}

}  // namespace vq::soap
