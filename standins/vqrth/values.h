// Between the bridge's variants and what ODBC binds and reads.
#pragma once

#include <optional>
#include <string_view>

#include "sdk/data_bridge.h"
#include "standins/odbc/statement.h"

namespace vq::standin {

// Throws odbc::Error for a value that cannot be bound.
odbc::Parameter ToParameter(ProviderCode code, const Variant& value);

// `value` is what a column held, as bytes when `wanted` is binary and as text otherwise. Values are always
// read as text, because the drivers make 0 or null of what they cannot convert: here such a value stays a
// text, for the caller to refuse. Decimals, 64-bit integers, dates and times travel as texts.
Variant ToVariant(std::optional<std::string_view> value, ProviderCode wanted);

// False of a text that the caller's conversion to this type would turn into another value without a word: a
// fraction for an integer, a date that does not exist, a time with an offset.
bool ConvertsFaithfully(std::string_view text, ProviderCode code);

}  // namespace vq::standin
