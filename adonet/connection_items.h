#pragma once

// The syntax of a connection text: key=value items separated by ";". A value may be enclosed in braces (ODBC)
// or in quotes (the other providers), with the closing character doubled inside.

#include <string>
#include <string_view>

#include "sdk/data_bridge.h"

namespace vq::ado {

// The value in a form that the provider reads back whole, whatever it holds. Most values need no change.
std::u16string QuoteItemValue(std::u16string_view value, ProviderKind provider);

// The text without the white space around its items and around their "=".
std::u16string TightenItems(std::u16string_view text);

// The same, with kPasswordMask for the value of every password item.
std::u16string MaskPasswordItems(std::u16string_view text);

bool HasItem(std::u16string_view text, std::u16string_view key);

inline constexpr std::u16string_view kPasswordMask = u"****";

}  // namespace vq::ado
