#pragma once

#include <cstddef>
#include <string_view>

#include "soaplib/soap_string.h"

namespace soaplib {

// Both Encode functions replace `text`. Both Decode functions skip white space, take the room at `bytes` in
// `length` and leave there the number of bytes written. They throw SOAPException for a text that is not in
// the encoding or does not fit the room.

// Writes padded Base64 on one line, and reads it with or without the padding.
class SOAPBase64Base {
public:
    static void Encode(const void* bytes, std::size_t length, SOAPString& text);
    static void Decode(std::string_view text, void* bytes, std::size_t& length);

    // Room enough for decoding the text, as Base64 or as hexadecimal.
    static std::size_t EstimateSize(std::string_view text);
};

// Writes two capital hexadecimal digits for each byte, and reads either case.
class SOAPHexBase {
public:
    static void Encode(const void* bytes, std::size_t length, SOAPString& text);
    static void Decode(std::string_view text, void* bytes, std::size_t& length);
};

}  // namespace soaplib
