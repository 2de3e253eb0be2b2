#include <gtest/gtest.h>

#include "soapclient/alias_scanner.h"
#include "soapclient/alias_text.h"
#include "soapclient/text_conversion.h"

namespace vq::soap {
namespace {

// "id:text" for each token, up to the exception that ends every text.
std::string Tokens(SoapBaseScanner&& scanner) {
    std::string tokens;
    try {
        for (;;) {
            const TokenId id = scanner.NextToken();
            tokens += std::to_string(id) + ":" + WideToUtf8String(scanner.TokenText()) + " ";
        }
    } catch (const SoapScannerException&) {
        return tokens;
    }
}

TEST(AliasScanner, SplitsAtDelimitersAndKnowsWholeKeywordsOnly) {
    EXPECT_EQ(Tokens(SoapMethodScanner(u"( [in,out]\txsd:int a )return input IN\r\n")),
              "0:( 3:[ 5:in 2:, 6:out 4:] 13:xsd:int 13:a 1:) 7:return 13:input 13:IN ");
    EXPECT_EQ(Tokens(SoapMethodScanner(u"ElementName=SoapElementName XMLElementName")),
              "9:ElementName 8:= 10:SoapElementName 11:XMLElementName ");
    EXPECT_EQ(Tokens(SoapStructScanner(u"([XMLElementName=item]return,ElementName SoapElementName)")),
              "0:( 3:[ 8:XMLElementName 5:= 10:item 4:] 10:return 2:, 6:ElementName 7:SoapElementName 1:) ");
    EXPECT_EQ(Tokens(SoapStructScanner(u" \v\f ")), "");
}

TEST(AliasText, IsCutAtItsFirstSeparators) {
    const std::pair<const char16_t*, const char16_t*> aliases[] = {
        {u"m(a) return r@ns", u"m|(a) return r|ns|none||"},
        {u"m()@ns@", u"m|()|ns|||"},
        {u"m()@ns@\"\"", u"m|()|ns|||"},
        {u"m()@ns@mailto:a@b*R*S*T", u"m|()|ns|mailto:a@b|R|S*T"},
        {u"m()@ns*R@x", u"m|()|ns|none|R@x|"},
        {u"m()", u"m|()|m()|none||"},
    };
    for (const auto& [text, expected] : aliases) {
        const AliasText alias(text);
        std::u16string parts(alias.methodName);
        for (const std::u16string_view part :
             {alias.parameterText, alias.nameSpace, alias.soapAction.value_or(u"none"),
              alias.requestElementName, alias.responseElementName})
            parts.append(u"|").append(part);
        EXPECT_EQ(WideToUtf8String(parts), WideToUtf8String(expected));
    }
    EXPECT_THROW(AliasText(u"m@ns("), std::invalid_argument);
}

}  // namespace
}  // namespace vq::soap
