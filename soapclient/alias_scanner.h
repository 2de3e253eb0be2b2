// Tokenizers for the parameter list of an alias text and for the member list of a structure's metadata.
#pragma once

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace vq::soap {

using TokenId = std::int16_t;
inline constexpr TokenId kUnknownToken = -1;

// The text ended where a token was needed.
class SoapScannerException {};

// Splits a text into one-character delimiters and the words between them; white space only separates.
// The text must outlive the scanner.
class SoapBaseScanner {
public:
    // The token's index in the table, or WordToken() for any other word. Throws SoapScannerException when
    // nothing but white space is left.
    TokenId NextToken();
    // The token last read, as a view of the scanned text.
    std::u16string_view TokenText() const { return token_; }
    // The index of TokenText() in the table, or kUnknownToken.
    TokenId LookupToken() const;

    bool IsDelimiter(char16_t character) const;
    TokenId TokenCount() const { return static_cast<TokenId>(tokens_.size()); }
    TokenId WordToken() const { return wordToken_; }

protected:
    SoapBaseScanner(std::u16string_view text, std::u16string_view delimiters,
                    std::span<const std::u16string_view> tokens, TokenId wordToken);
    ~SoapBaseScanner() = default;

private:
    std::u16string_view rest_;
    std::u16string_view delimiters_;
    static constexpr std::size_t kAsciiCharacters = 128;
    std::bitset<kAsciiCharacters> asciiDelimiters_;  // the same, looked up at once, for the usual characters
    std::span<const std::u16string_view> tokens_;
    TokenId wordToken_;
    std::u16string_view token_;
};

class SoapMethodScanner final : public SoapBaseScanner {
public:
    enum Token : TokenId {
        kOpenParen,
        kCloseParen,
        kComma,
        kOpenBracket,
        kCloseBracket,
        kIn,
        kOut,
        kReturn,
        kEquals,
        kElementName,
        kSoapElementName,
        kXmlElementName,
        kWord = 13,
    };

    explicit SoapMethodScanner(std::u16string_view text);
};

// Members have no direction, so "in", "out" and "return" are plain words here.
class SoapStructScanner final : public SoapBaseScanner {
public:
    enum Token : TokenId {
        kOpenParen,
        kCloseParen,
        kComma,
        kOpenBracket,
        kCloseBracket,
        kEquals,
        kElementName,
        kSoapElementName,
        kXmlElementName,
        kWord = 10,
    };

    explicit SoapStructScanner(std::u16string_view text);
};

}  // namespace vq::soap
