#include "soapclient/marshal/number_texts.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <type_traits>

#include "platform/text.h"
#include "soapclient/host_access.h"
#include "soapclient/host_checks.h"
#include "soapclient/marshal/xsd_double.h"
#include "soapclient/text_conversion.h"

namespace vq::soap {
namespace {

// Enough for every value to be read back exactly.
constexpr int kFloatDigits = 9;
constexpr int kDoubleDigits = 18;

XsdDecimalNumber ParseWithin(const NumberRange& range, std::string_view text) {
    const XsdDecimalNumber number = ParseDecimalText(text);
    if (!range.Contains(number)) throw soaplib::SOAPException(range.readError);
    return number;
}

}  // namespace

std::string BooleanText::ToText(HostSession& /*session*/, const HostValueSnapshot& snapshot) {
    return SnapshotValue<HostBool>(snapshot) != 0 ? "true" : "false";
}

void BooleanText::FromText(HostSession& /*session*/, std::string_view text, HostValueSnapshot& snapshot) {
    const std::u16string word = platform::AsciiLowered(Utf8ToWideString(text));
    const bool isTrue = word == u"true" || word == u"1";
    const bool isFalse = word == u"false" || word == u"0";
    if (!isTrue && !isFalse) throw soaplib::SOAPException("can't convert a number to boolean");
    snapshot.value = static_cast<HostBool>(isTrue);
}

bool IsIntegerType(HostValueType type) {
    using enum HostValueType;
    return type == Byte || type == Integer || type == UInt || type == Long || type == ULong ||
           type == LongLong;
}

std::string IntegerToText(const NumberRange& range, const HostValueSnapshot& snapshot) {
    std::string text;
    VisitHostAccess(snapshot, [&]<class T>(const HostAccess<T>&) {
        if constexpr (std::is_integral_v<T>) text = std::to_string(SnapshotValue<T>(snapshot));
    });
    if (range.writeError != nullptr && !range.Contains(ParseDecimalText(text)))
        throw soaplib::SOAPException(range.writeError);
    return text;
}

void IntegerFromText(const NumberRange& range, std::string_view text, HostValueSnapshot& snapshot) {
    const std::int64_t number = ParseWithin(range, text).ToInt64();
    VisitHostAccess(snapshot, [&]<class T>(const HostAccess<T>&) {
        if constexpr (std::is_integral_v<T>) snapshot.value = static_cast<T>(number);
    });
}

std::string FloatText::ToText(HostSession& /*session*/, const HostValueSnapshot& snapshot) {
    return FormatXsdDouble(SnapshotValue<float>(snapshot), kFloatDigits);
}

void FloatText::FromText(HostSession& /*session*/, std::string_view text, HostValueSnapshot& snapshot) {
    const double wide = ParseXsdDouble(text);
    const auto narrow = static_cast<float>(wide);
    if (std::isinf(narrow) && !std::isinf(wide))
        throw soaplib::SOAPException::Format("Floating-point overflow: %s", std::string(text).c_str());
    snapshot.value = narrow;
}

std::string DoubleText::ToText(HostSession& /*session*/, const HostValueSnapshot& snapshot) {
    return FormatXsdDouble(SnapshotValue<double>(snapshot), kDoubleDigits);
}

void DoubleText::FromText(HostSession& /*session*/, std::string_view text, HostValueSnapshot& snapshot) {
    snapshot.value = ParseXsdDouble(text);
}

std::string DecimalText::ToText(HostSession& session, const HostValueSnapshot& snapshot) {
    const auto giveBack = [&session](const char16_t* text) { session.FreeDecimalText(text); };
    const std::unique_ptr<const char16_t, decltype(giveBack)> text(
        CheckMade(session.DecimalText(SnapshotValue<HostDecimal>(snapshot))), giveBack);
    return WideToUtf8String(text.get());
}

void DecimalText::FromText(HostSession& session, std::string_view text, HostValueSnapshot& snapshot) {
    ParseWithin(kDecimalRange, text);
    const HostDecimal decimal = CheckMade(session.MakeDecimal());
    CheckStored(session.AssignDecimalText(decimal, Utf8ToWideString(text).c_str()));
    snapshot.value = decimal;
}

}  // namespace vq::soap
