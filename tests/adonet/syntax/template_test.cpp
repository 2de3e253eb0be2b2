// The template language, with templates that no server record has.

#include <gtest/gtest.h>

#include "adonet/syntax/delete_rules.h"
#include "adonet/syntax/template_renderer.h"
#include "platform/text.h"

namespace vq::ado {
namespace {

using platform::Utf16ToUtf8;

// Each token as its kind, <its text>, *separator if it repeats, and _ if a blank follows.
std::string Tokens(std::u16string_view text) {
    // No value means that the template was refused. A template of blanks is valid, and gives an
    // empty listing.
    const auto tokens = TokenizeTemplate(text);
    if (!tokens) return "malformed";
    std::string listing;
    for (const SyntaxToken& token : *tokens) {
        // The token's type is the index into these letters, so they must follow the order of the
        // enumeration.
        listing += "?TVECQD"[static_cast<int>(token.type)] + ("<" + Utf16ToUtf8(token.text) + ">");
        if (token.repeat) listing += {'*', static_cast<char>(token.separator)};
        if (token.spaceAfter) listing += '_';
    }
    return listing;
}

TEST(TokenizeTemplate, SplitsTheText) {
    // A repeat suffix is folded into its token, and its name may differ in case, as in &Col[ ;
    // &COL ]. A dot is a D between two variables but plain text in SYS.SYSCOLUMNS. A comment or
    // quote that is never closed is dropped up to the end, without an error.
    const std::pair<std::u16string_view, std::string_view> cases[] = {
        {u" \t\r\n", ""},
        {u"CREATE TABLE &TableOwner.&TableName (::Column[, ::Column]...)",
         "T<CREATE>_T<TABLE>_V<&TableOwner>D<.>V<&TableName>_T<(>E<Column>*,T<)>"},
        {u"SYS.SYSCOLUMNS", "T<SYS>T<.>T<SYSCOLUMNS>"},
        {u"(&Col[ ; &COL ] ...\tx)", "T<(>V<&Col>*;_T<x>T<)>"},
        {u"::Add [ ::add ]...", "E<Add>* _"},
        {u"::Default &Null", "E<Default>_V<&Null>"},
        {u"= ''&a_#$1'' and", "T<=>_Q<''>V<&a_#$1>Q<''>_T<and>"},
        {u"'it''s'\t\"x\" n=&N", "Q<'it''s'>T<\">T<x\">_T<n=>V<&N>"},
        {u"/*/ &not ' */ x", "C</*/ &not ' */>_T<x>"},
        {u"a:b : &", "T<a>T<:b>_T<:>_V<&>"},
        {u"a /* open", "T<a>_"},
        {u"a 'open''", "T<a>_"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(Tokens(text), expected);
}

TEST(TokenizeTemplate, RefusesAMalformedRepeatSuffix) {
    // A suffix must repeat the whole name after a separator, close its bracket and end in three
    // dots. &AB does not pass for &A.
    for (const char16_t* text : {u"&A[,&B]...", u"&A[,&AB]...", u"&A[,&A]..", u"&A[,&A...", u"&A[",
                                 u"&A[&A]...", u"::A[,::B]...", u"::A[, A]...", u"::A [ ::A ]", u"::A["})
        EXPECT_EQ(Tokens(text), "malformed") << Utf16ToUtf8(text);
}

// Construction, binding and rendering are all inside the try, so an error from whichever step is
// reported alike.
std::string Rendered(std::u16string_view text) {
    try {
        TemplateRenderer renderer(text);
        renderer.Bind(u"&One", u"1");
        renderer.Bind(u"&None", u"");
        renderer.BindList(u"&Many", {u"a", u"b"});
        return Utf16ToUtf8(renderer.Render());
    } catch (const BuildError& error) {
        return "error: " + Utf16ToUtf8(error.message);
    }
}

TEST(TemplateRenderer, FillsInVariablesOrSaysWhatIsWrong) {
    // An empty variable takes its blank or dot with it: &None.&One gives 1. Variables inside
    // comments and quotes stay as they are, and a list without a repeat suffix is an error.
    const std::pair<std::u16string_view, std::string_view> cases[] = {
        {u"x &None &ONE &None", "x 1"},
        {u"&One.&One &None.&One x.y", "1.1 1 x.y"},
        {u"(&Many[;&Many]...) &Many[,&Many]... x", "(a;b) a, b x"},
        {u"/* &One */ '&One''s'", "/* &One */ '&One''s'"},
        {u"&Many", "error: Cann't repeat the columns."},
        {u"&Other", "error: Wrong syntax variable."},
        {u"::Element", "error: Wrong token type."},
        {u"&Many[,&One]...", "error: Fail to build the syntax token."},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(Rendered(text), expected);
}

TEST(DeleteRules, TakeTheirKeywordFromParenthesesOrTheWholeItem) {
    // The blanks around the keyword in parentheses are dropped, but the display text keeps them.
    const std::vector<DeleteRule> rules = LoadForeignKeyDeleteRules(u"Keep ( NO ACTION ) rows,CASCADE");
    ASSERT_EQ(rules.size(), 2U);
    EXPECT_EQ(rules[0].displayText, u"Keep ( NO ACTION ) rows");
    EXPECT_EQ(rules[0].keyword, u"NO ACTION");
    EXPECT_EQ(rules[1].keyword, u"CASCADE");

    // One item without a keyword empties the whole list, even though CASCADE is valid.
    EXPECT_TRUE(LoadForeignKeyDeleteRules(u"CASCADE,Nothing ( )").empty());
}

}  // namespace
}  // namespace vq::ado
