#pragma once

#include <optional>
#include <string_view>
#include <vector>

// The template language is SQL with four additions:
//
//   &Name                 a variable, which the builder of the statement fills in
//   ::Name                an element: the pattern of that name, rendered once for each column
//   &Name[,&Name]...      a repeat suffix, on either of the two: what goes between several items
//   &Owner.&Name          an owner dot, left out when the variable before it is empty
namespace vq::ado {

enum class SyntaxTokenType {
    Text = 1,  // a word, a run of punctuation, or one of , ( ) . "
    Variable,  // "&" and the name
    Element,   // the name, without "::"
    Comment,   // with its "/*" and "*/"
    Quoted,    // with its single quotes
    OwnerDot,
};

struct SyntaxToken {
    SyntaxTokenType type = SyntaxTokenType::Text;
    bool repeat = false;
    bool spaceAfter = false;
    char16_t separator = 0;    // of the repeat suffix
    std::u16string_view text;  // points into the template
};

// Nothing when a repeat suffix is malformed. A comment or a quoted text that is never closed ends the
// list, without an error.
std::optional<std::vector<SyntaxToken>> TokenizeTemplate(std::u16string_view text);

}  // namespace vq::ado
