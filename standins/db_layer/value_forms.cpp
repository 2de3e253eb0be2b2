/*
 * Converts values between the binary layouts of the runtime's buffers and plain text, in both
 * directions. FormOf picks a Form for a type and its use, and the three public functions each take
 * one part of it: the size, the conversion to text or the conversion to bytes. Because they share
 * that choice, a buffer made by ValueBytes can be read by ValueText, provided type and use are the
 * same both times.
 */
#include "standins/db_layer/value_forms.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <span>
#include <stdexcept>

#include "platform/text.h"
#include "sdk/shared_services.h"

namespace vq::standin {
namespace {

using Bytes = std::vector<std::byte>;

// A size of 0 means that the length depends on the value. `text` and `bytes` are each other's
// inverse, and `text` trusts the buffer to hold a value of this form.
struct Form {
    std::size_t size;
    std::string (*text)(const void* value);
    Bytes (*bytes)(const std::string& text);
};

// Copies the bytes rather than casting the pointer, so the buffer needs no particular alignment.
template <typename T>
T Load(const void* value) {
    T loaded;
    std::memcpy(&loaded, value, sizeof loaded);
    return loaded;
}

template <typename T>
Bytes BytesOf(const T* first, std::size_t count = 1) {
    const auto bytes = std::as_bytes(std::span(first, count));
    return {bytes.begin(), bytes.end()};
}

void Require(bool valid, const std::string& text) {
    if (!valid) throw std::invalid_argument("not a value of its type: " + text);
}

// Holds up to 63 characters and the terminator; snprintf cuts anything longer.
template <typename... Numbers>
std::string Printed(const char* format, Numbers... numbers) {
    std::array<char, 64> text{};
    std::snprintf(text.data(), text.size(), format, numbers...);
    return text.data();
}

// Does not depend on the locale, and a floating-point number gets the shortest text that reads
// back as the same value. A number out of range is refused: "300" for an 8-bit argument makes
// from_chars report an error, and Require throws.
template <typename T>
constexpr Form kNumber = {
    sizeof(T),
    [](const void* value) {
        std::array<char, 32> text{};
        return std::string(text.data(),
                           std::to_chars(text.data(), text.data() + text.size(), Load<T>(value)).ptr);
    },
    [](const std::string& text) {
        T number{};
        Require(std::from_chars(text.data(), text.data() + text.size(), number).ec == std::errc(), text);
        return BytesOf(&number);
    },
};

constexpr Form kText = {
    0,
    [](const void* value) { return platform::Utf16ToUtf8(static_cast<const char16_t*>(value)); },
    [](const std::string& text) {
        const std::u16string wide = platform::Utf8ToUtf16(text);
        // The terminator counts, because readers find the end of the text by it: "abc" takes 4
        // units, which are 8 bytes.
        return BytesOf(wide.c_str(), wide.size() + 1);
    },
};

// The runtime's own routines do the conversion, through UTF-16, so the digits come out as the
// runtime writes them.
constexpr Form kDecimal = {
    sizeof(HostDecimal),
    [](const void* value) {
        std::array<char16_t, kDecimalTextCapacity> text{};
        HostDecimalToText(text.data(), static_cast<const HostDecimal*>(value));
        return platform::Utf16ToUtf8(text.data());
    },
    [](const std::string& text) {
        HostDecimal decimal{};
        Require(HostTextToDecimal(&decimal, platform::Utf8ToUtf16(text).c_str()), text);
        return BytesOf(&decimal);
    },
};

// Two lower-case digits for each byte, so the bytes 10 and 255 give "0aff". The length comes from
// the blob's count, as zero bytes may occur in it.
std::string BlobText(const void* value) {
    const auto* blob = static_cast<const HostBlob*>(value);
    std::string text;
    for (const std::uint8_t byte : std::span(blob->Bytes(), blob->count)) text += Printed("%02x", byte);
    return text;
}

// Writes the head with its count, then the bytes: "0aff" gives a count of 2 followed by 0a and ff.
// std::stoi throws std::invalid_argument for a pair that does not start as a hexadecimal number.
Bytes BlobBytes(const std::string& text) {
    const HostBlob head{static_cast<std::uint32_t>(text.size() / 2)};
    Bytes bytes = BytesOf(&head);
    for (std::size_t at = 0; at < text.size(); at += 2) {
        bytes.push_back(static_cast<std::byte>(std::stoi(text.substr(at, 2), nullptr, 16)));
    }
    return bytes;
}

// The record stores the year relative to kBaseYear and the month from 0, but the day from 1, so
// March is stored as 2 and printed as 03. A missing date or time is left out, and so is a fraction
// of zero.
std::string DateTimeText(const void* value) {
    const auto moment = Load<HostDateTime>(value);
    std::string text;
    if (moment.HasDate()) {
        text = Printed("%04d-%02d-%02d", moment.year + HostDateTime::kBaseYear, moment.month + 1, moment.day);
    }
    if (!moment.HasTime()) return text;
    text += Printed(text.empty() ? "%02d:%02d:%02d" : " %02d:%02d:%02d", moment.hour, moment.minute,
                    moment.second);
    return moment.microsecond ? text + Printed(".%06u", moment.microsecond) : text;
}

Bytes DateTimeBytes(const std::string& text) {
    // Starts with neither part present, so a part that the text lacks stays marked as missing.
    HostDateTime moment{.year = HostDateTime::kNoDate, .hour = HostDateTime::kNoTime};
    int dateLength = 0;
    // %n stores a length only after all three numbers have matched. For "10:02:03" the scan stops
    // at the first colon, dateLength stays 0, and the time is read from the start of the text. For
    // "2024-03-05 10:02:03" it is 10, and the next scan skips the space.
    if (int year = 0, month = 0, day = 0;
        std::sscanf(text.c_str(), "%d-%d-%d%n", &year, &month, &day, &dateLength) == 3) {
        moment.year = static_cast<std::int16_t>(year - HostDateTime::kBaseYear);
        moment.month = static_cast<std::uint8_t>(month - 1);
        moment.day = static_cast<std::uint8_t>(day);
    }
    unsigned microsecond = 0;
    // The fraction is read as a whole number of microseconds, so it needs all six digits:
    // ".000007" gives 7.
    std::sscanf(text.c_str() + dateLength, "%hhu:%hhu:%hhu.%6u", &moment.hour, &moment.minute, &moment.second,
                &microsecond);
    moment.microsecond = microsecond;
    Require(moment.HasDate() || moment.HasTime(), text);
    return BytesOf(&moment);
}

// The use matters for two types. A TinyInt takes 2 bytes in a column and 1 as an argument, and
// Money is a decimal in a column but a text as an argument. Types not listed are treated as texts.
Form FormOf(HostColumnType type, ValueUse use) {
    using enum HostColumnType;
    switch (type) {
    case Double: return kNumber<double>;
    case Float: return kNumber<float>;
    case TinyInt: return use == ValueUse::Column ? kNumber<std::int16_t> : kNumber<std::uint8_t>;
    case Boolean:
    case Int16: return kNumber<std::int16_t>;
    case UInt16: return kNumber<std::uint16_t>;
    case Long:
    case Int32: return kNumber<std::int32_t>;
    case UInt32: return kNumber<std::uint32_t>;
    case Int64: return kNumber<std::int64_t>;
    case UInt64: return kNumber<std::uint64_t>;
    case Decimal: return kDecimal;
    case Money: return use == ValueUse::Column ? kDecimal : kText;
    case Date:
    case Time:
    case DateTime: return {sizeof(HostDateTime), DateTimeText, DateTimeBytes};
    case Blob: return {0, BlobText, BlobBytes};
    default: return kText;
    }
}

}  // namespace

std::size_t FixedSize(HostColumnType type, ValueUse use) {
    return FormOf(type, use).size;
}

std::string ValueText(HostColumnType type, ValueUse use, const void* value) {
    return FormOf(type, use).text(value);
}

std::vector<std::byte> ValueBytes(HostColumnType type, ValueUse use, const std::string& text) {
    return FormOf(type, use).bytes(text);
}

}  // namespace vq::standin
