// Floating-point texts. The locale of the process neither affects them nor is changed by them.
#pragma once

#include <string>
#include <string_view>

namespace vq::soap {

// The form of printf's "%G" with a "." for the point, or "INF", "-INF" or "NaN".
std::string FormatXsdDouble(double value, int significantDigits);

// Reads what strtod reads, with white space around it, and with either "." or the user's decimal point.
// Throws SOAPException for any other text and for a number that a double cannot hold.
double ParseXsdDouble(std::string_view text);

}  // namespace vq::soap
