// Conversions between the runtime's UTF-16, the SOAP library's UTF-8 and the ANSI code page of file names.
//
// Nothing is refused on the way to or from UTF-8. A surrogate without its partner travels as a 3-byte form,
// so that the SOAP library sees it and reports it, and two such halves in a row are read back as a pair.
// All functions may run on any thread.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vq::soap {

inline constexpr std::size_t kMaxUtf8FormLength = 6;

// Writes the form of a code point of up to 31 bits at `cursor`, and moves the cursor past it.
void Utf8EncodeCodePoint(char*& cursor, char32_t codePoint);
// Removes one form from the front of `text`, which must not be empty. A byte that opens no form, or one that
// the end of the text cuts short, is removed alone and gives false and U+FFFD.
bool Utf8DecodeCodePoint(char32_t& codePoint, std::string_view& text);

// Both give the length of the converted text, and write it (without a terminator) unless `out` is null.
std::size_t WideToUtf8Bytes(std::u16string_view text, char* out);
std::size_t Utf8ToWideUnits(std::string_view text, char16_t* out);

std::string WideToUtf8String(std::u16string_view text);
std::u16string Utf8ToWideString(std::string_view text);

// A null text gives the empty text.
std::string WideToUtf8String(const char16_t* text);
std::u16string Utf8ToWideString(const char* text);

// A null text gives none.
std::optional<std::string> WideToUtf8(const char16_t* text);
std::optional<std::u16string> Utf8ToWide(const char* text);

// None for a null text, and for one that the code page cannot represent.
std::optional<std::string> WideToAnsi(const char16_t* text);
std::optional<std::u16string> AnsiToWide(const char* text);

}  // namespace vq::soap
