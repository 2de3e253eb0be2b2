#include "soapclient/alias_scanner.h"

#include <algorithm>

#include "platform/text.h"
#include "soapclient/text_split.h"

namespace vq::soap {
namespace {

constexpr std::u16string_view kDelimiters = u"(),[]=";

// Indexed by token id.
constexpr std::u16string_view kMethodTokens[] = {
    u"(",
    u")",
    u",",
    u"[",
    u"]",
    u"in",
    u"out",
    u"return",
    u"=",
    u"ElementName",
    u"SoapElementName",
    u"XMLElementName",
};
constexpr std::u16string_view kStructTokens[] = {
    u"(", u")", u",", u"[", u"]", u"=", u"ElementName", u"SoapElementName", u"XMLElementName",
};

}  // namespace

SoapBaseScanner::SoapBaseScanner(std::u16string_view text, std::u16string_view delimiters,
                                 std::span<const std::u16string_view> tokens, TokenId wordToken)
    : rest_(text), delimiters_(delimiters), tokens_(tokens), wordToken_(wordToken) {
    for (const char16_t delimiter : delimiters)
        if (delimiter < asciiDelimiters_.size()) asciiDelimiters_.set(delimiter);
}

TokenId SoapBaseScanner::NextToken() {
    token_ = {};
    TakeWhile(rest_, platform::IsAsciiSpace);
    if (rest_.empty()) throw SoapScannerException();

    if (IsDelimiter(rest_.front())) {
        token_ = Take(rest_, 1);
        return LookupToken();
    }
    token_ = TakeWhile(rest_, [this](char16_t c) { return !platform::IsAsciiSpace(c) && !IsDelimiter(c); });
    const TokenId keyword = LookupToken();
    return keyword == kUnknownToken ? wordToken_ : keyword;
}

TokenId SoapBaseScanner::LookupToken() const {
    const auto found = std::find(tokens_.begin(), tokens_.end(), token_);
    return found == tokens_.end() ? kUnknownToken : static_cast<TokenId>(found - tokens_.begin());
}

bool SoapBaseScanner::IsDelimiter(char16_t character) const {
    if (character < asciiDelimiters_.size()) return asciiDelimiters_[character];
    return delimiters_.find(character) != std::u16string_view::npos;
}

SoapMethodScanner::SoapMethodScanner(std::u16string_view text)
    : SoapBaseScanner(text, kDelimiters, kMethodTokens, kWord) {}

SoapStructScanner::SoapStructScanner(std::u16string_view text)
    : SoapBaseScanner(text, kDelimiters, kStructTokens, kWord) {}

}  // namespace vq::soap
