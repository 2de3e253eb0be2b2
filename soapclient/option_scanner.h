// The grammar of option texts, such as: userid = 'abc', timeout = 30, connectioncache = true
//
// Both functions take what they read off the front of `text`. Letters, digits and white space are ASCII's.
#pragma once

#include <string>
#include <string_view>

namespace vq::soap {

enum class OptionName { Error, EndOfText, Found };
enum class OptionValue { Error, Quoted, Digits, Word };

// Reads a name, which it gives in lower case, and the "=" after it.
OptionName ScanOptionName(std::u16string_view& text, std::u16string& name);

// Reads a value, which it gives without its quotes, and the "," after it unless the text ends.
OptionValue ScanOptionValue(std::u16string_view& text, std::u16string& value);

}  // namespace vq::soap
