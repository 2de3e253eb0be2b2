#include "soaplib/binary_text.h"

#include <array>
#include <climits>
#include <cstdint>
#include <span>

#include "soaplib/characters.h"

namespace soaplib {
namespace {

constexpr char kPadding = '=';
constexpr std::size_t kBase64GroupDigits = 4;
constexpr std::size_t kBase64GroupBytes = 3;

// An encoding in which every digit stands for the same number of bits.
class Radix {
public:
    constexpr Radix(const char* name, unsigned bitsPerDigit, std::string_view digits,
                    std::string_view alternativeDigits = {})
        : name_(name), bitsPerDigit_(bitsPerDigit), digits_(digits) {
        values_.fill(kNoDigit);
        for (const std::string_view set : {digits, alternativeDigits})
            for (std::size_t value = 0; value < set.size(); ++value)
                values_[static_cast<unsigned char>(set[value])] = static_cast<std::uint8_t>(value);
    }

    void Encode(const void* bytes, std::size_t length, SOAPString& text) const {
        text.clear();
        text.reserve((length / bitsPerDigit_ + 1) * CHAR_BIT);
        unsigned bits = 0;
        unsigned bitCount = 0;
        for (const unsigned char byte : std::span(static_cast<const unsigned char*>(bytes), length)) {
            bits = bits << CHAR_BIT | byte;
            for (bitCount += CHAR_BIT; bitCount >= bitsPerDigit_; bitCount -= bitsPerDigit_)
                text += DigitOfLowBits(bits >> (bitCount - bitsPerDigit_));
        }
        if (bitCount > 0) text += DigitOfLowBits(bits << (bitsPerDigit_ - bitCount));
    }

    // Returns the number of bytes written.
    std::size_t Decode(std::string_view text, void* bytes, std::size_t room) const {
        std::size_t written = 0;
        unsigned bits = 0;
        unsigned bitCount = 0;
        for (const char digit : text) {
            if (IsXmlSpace(digit)) continue;
            const std::uint8_t value = values_[static_cast<unsigned char>(digit)];
            if (value == kNoDigit) Refuse("holds a character that is no digit of the encoding");
            bits = bits << bitsPerDigit_ | value;
            bitCount += bitsPerDigit_;
            if (bitCount < CHAR_BIT) continue;
            bitCount -= CHAR_BIT;
            if (written == room) Refuse("is too long for its buffer");
            static_cast<unsigned char*>(bytes)[written++] = static_cast<unsigned char>(bits >> bitCount);
        }
        if (bitCount >= bitsPerDigit_) Refuse("ends in the middle of a byte");
        return written;
    }

private:
    static constexpr std::uint8_t kNoDigit = 0xFF;

    char DigitOfLowBits(unsigned bits) const { return digits_[bits & ((1U << bitsPerDigit_) - 1)]; }

    [[noreturn]] void Refuse(const char* reason) const {
        throw SOAPException::Format("The %s text %s", name_, reason);
    }

    const char* name_;
    unsigned bitsPerDigit_;
    std::string_view digits_;
    std::array<std::uint8_t, UCHAR_MAX + 1> values_{};
};

constexpr Radix kBase64("Base64", 6, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/");
constexpr Radix kHexadecimal("hexadecimal", 4, "0123456789ABCDEF", "0123456789abcdef");

std::string_view WithoutPadding(std::string_view text) {
    while (!text.empty() && (text.back() == kPadding || IsXmlSpace(text.back()))) text.remove_suffix(1);
    return text;
}

}  // namespace

void SOAPBase64Base::Encode(const void* bytes, std::size_t length, SOAPString& text) {
    kBase64.Encode(bytes, length, text);
    while (text.size() % kBase64GroupDigits != 0) text += kPadding;
}

void SOAPBase64Base::Decode(std::string_view text, void* bytes, std::size_t& length) {
    length = kBase64.Decode(WithoutPadding(text), bytes, length);
}

std::size_t SOAPBase64Base::EstimateSize(std::string_view text) {
    return (text.size() + kBase64GroupDigits - 1) / kBase64GroupDigits * kBase64GroupBytes;
}

void SOAPHexBase::Encode(const void* bytes, std::size_t length, SOAPString& text) {
    kHexadecimal.Encode(bytes, length, text);
}

void SOAPHexBase::Decode(std::string_view text, void* bytes, std::size_t& length) {
    length = kHexadecimal.Decode(text, bytes, length);
}

}  // namespace soaplib
