#include "soapclient/value_declaration.h"

#include <type_traits>

#include "soapclient/alias_scanner.h"

namespace vq::soap {
namespace {

// Reads up to the "]" of a block whose "[" has been read. The block is a list of pairs of tokens.
template <class Scanner>
void ReadAttributeBlock(Scanner& scanner, ValueDeclaration& value) {
    value.style = ArrayStyle::Siblings;
    for (TokenId key = scanner.NextToken(); key != Scanner::kCloseBracket; key = scanner.NextToken()) {
        if (key == Scanner::kSoapElementName) value.style = ArrayStyle::SoapArray;
        if (key == Scanner::kXmlElementName) value.style = ArrayStyle::Siblings;
        if (key == Scanner::kElementName) value.style = ArrayStyle::Items;

        const TokenId follower = scanner.NextToken();
        if (follower == Scanner::kCloseBracket) return;
        if (follower != Scanner::kEquals) continue;

        // After "=", a "]" ends the block. A parameter also takes it for the item name; a member does not.
        const bool ends = scanner.NextToken() == Scanner::kCloseBracket;
        if (!ends || std::is_same_v<Scanner, SoapMethodScanner>) value.itemText = scanner.TokenText();
        if (ends) return;
    }
}

// The type has just been read.
template <class Scanner>
ValueDeclaration ReadValue(Scanner& scanner) {
    ValueDeclaration value{.xmlType = scanner.TokenText()};
    if (scanner.NextToken() == Scanner::kOpenBracket) {
        ReadAttributeBlock(scanner, value);
        scanner.NextToken();
    }
    value.name = scanner.TokenText();
    return value;
}

// The token that opens the direction block has just been read.
ParameterDeclaration ReadDirectedParameter(SoapMethodScanner& scanner) {
    bool isInput = false;
    bool isOutput = false;
    for (TokenId word = scanner.NextToken(); word != SoapMethodScanner::kCloseBracket;
         word = scanner.NextToken()) {
        isInput = isInput || word == SoapMethodScanner::kIn;
        isOutput = isOutput || word == SoapMethodScanner::kOut;
    }
    scanner.NextToken();
    return {ReadValue(scanner), isInput, isOutput};
}

// The first token of the parameter has just been read.
ParameterDeclaration ReadResponseParameter(SoapMethodScanner& scanner) {
    if (scanner.LookupToken() == SoapMethodScanner::kOpenBracket) return ReadDirectedParameter(scanner);
    return {ReadValue(scanner), false, true};
}

// The "(" has just been read. Any token but "," after an entry ends the list.
template <class Scanner, class Entry>
std::vector<Entry> ReadList(Scanner& scanner, Entry (*readEntry)(Scanner&)) {
    std::vector<Entry> entries;
    while (scanner.NextToken() != Scanner::kCloseParen) {
        entries.push_back(readEntry(scanner));
        if (scanner.NextToken() != Scanner::kComma) break;
    }
    return entries;
}

std::optional<ValueDeclaration> ReadReturnClause(SoapMethodScanner& scanner) {
    try {
        if (scanner.NextToken() != SoapMethodScanner::kReturn) return std::nullopt;
        if (scanner.NextToken() == SoapMethodScanner::kCloseParen) return std::nullopt;
        const ParameterDeclaration returned = ReadResponseParameter(scanner);
        if (returned.isOutput) return returned;
    } catch (const SoapScannerException&) {
        // The clause is optional, so the text may end here.
    }
    return std::nullopt;
}

}  // namespace

std::vector<ParameterDeclaration> ParseRequestParameters(std::u16string_view parameterText) {
    SoapMethodScanner scanner(parameterText);
    if (scanner.NextToken() != SoapMethodScanner::kOpenParen) return {};
    return ReadList(scanner, ReadDirectedParameter);
}

ResponseDeclaration ParseResponseParameters(std::u16string_view parameterText) {
    SoapMethodScanner scanner(parameterText);
    if (scanner.NextToken() != SoapMethodScanner::kOpenParen) return {};
    return {ReadList(scanner, ReadResponseParameter), ReadReturnClause(scanner)};
}

std::vector<ValueDeclaration> ParseMemberList(std::u16string_view memberList) {
    SoapStructScanner scanner(memberList);
    if (scanner.NextToken() != SoapStructScanner::kOpenParen) return {};
    return ReadList(scanner, ReadValue<SoapStructScanner>);
}

}  // namespace vq::soap
