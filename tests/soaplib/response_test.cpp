/*
 * Feeds XML text to ReadResponse and checks either the tree it yields or the message it fails
 * with. Accepted documents are flattened to one line by Outline, so that a whole tree compares as
 * a string; refused ones go through FailsWith with a fragment of the message. Oversized and deeply
 * linked documents are generated by the helpers below, whose sizes are chosen against the reader's
 * limits on nesting, attributes and expansion.
 */
#include "soaplib/response.h"

#include <algorithm>

#include "soaplib/namespaces.h"
#include "tests/soaplib/helpers.h"

namespace soaplib {
namespace {

using vq::test::SoapEnvelope;

// A tree on one line: name=text, name=null, or name(child child).
std::string Outline(const SOAPParameter& element) {
    std::string outline(element.GetName().GetName());
    // Null is tested ahead of the children and the text, so an element that is null prints
    // neither. An empty element that is not null prints as "c=".
    if (element.IsNull()) return outline + "=null";
    if (element.GetParameterCount() == 0) return outline.append("=").append(element.GetString());
    for (std::size_t i = 0; i < element.GetParameterCount(); ++i)
        outline += (i == 0 ? "(" : " ") + Outline(element.GetParameterAt(i));
    // Text held directly by an element with children is printed after the bracket. The expected
    // outlines have nothing there, so white space between child elements must have been dropped by
    // the reader.
    return outline.append(")").append(element.GetString());
}

std::string Read(const std::string& document, std::string_view elementName = {}) {
    return Outline(ReadResponse(document, elementName).GetMethodElement());
}

std::string Repeated(const std::string& text, int count) {
    std::string result;
    while (count-- > 0) result += text;
    return result;
}

// The attributes <name>0='' to <name><count - 1>=''.
std::string Attributes(const std::string& name, int count) {
    // The count runs down, so Attributes("a", 2) gives " a1='' a0=''". The leading space lets the
    // result follow a tag name directly.
    std::string attributes;
    while (count-- > 0) attributes += ' ' + name + std::to_string(count) + "=''";
    return attributes;
}

// The values v0 to v<levels>, each but the last referring `fanOut` times to the next.
std::string ReferenceLadder(int levels, int fanOut, const std::string& lastContent = "x") {
    // Each level multiplies the copies of the last value by fanOut. ReferenceLadder(12, 10) writes
    // only 120 references between values but would expand to 10^12 copies; with 3 levels, 10
    // references and 100,000 characters at the end, the expansion is 1,000 copies, or 10^8
    // characters.
    std::string body = "<r><a href='#v0'/></r>";
    for (int i = 0; i < levels; ++i) {
        const std::string reference = "<a href='#v" + std::to_string(i + 1) + "'/>";
        body += "<v id='v" + std::to_string(i) + "'>" + Repeated(reference, fanOut) + "</v>";
    }
    return body + "<v id='v" + std::to_string(levels) + "'>" + lastContent + "</v>";
}

// One accessor that gathers 200 new attributes at each of 200 hops.
std::string ChainOfAttributes() {
    // The hop number in each name keeps the attributes distinct, so none replaces another and 200
    // * 200 = 40,000 would gather on the accessor. Each element carries 202 with its id and href,
    // under the limit of 256, so that only the limit on expansion can refuse the document.
    constexpr int kCount = 200;
    std::string body = "<r><a href='#0'/></r>";
    for (int i = 0; i < kCount; ++i) {
        body += "<v id='" + std::to_string(i) + "' href='#" + std::to_string(i + 1) + "'" +
                Attributes("hop" + std::to_string(i) + "_", kCount) + "/>";
    }
    return body + "<v id='" + std::to_string(kCount) + "'/>";
}

TEST(Response, ReadsTheBody) {
    // Some rows turn on small differences. An empty body yields an element without name or text,
    // not an error. A literal "\r\n" becomes "\n" while "&#13;" stays a carriage return, and
    // "&amp;#9;" is decoded once, to "&#9;". Only a nil attribute in the schema instance namespace
    // makes a null, so the plain nil='true' on d leaves an empty string.
    const std::pair<const char*, const char*> cases[] = {
        {"", "="},
        {"\n <r>\n  <a> x\n</a>\n  <b> </b><c/>\n </r>\n", "r(a= x\n b=  c=)"},
        {"<r><a>&lt;&#13;&#x1F600;<![CDATA[<&>]]><!-- no -->\xC3\xA9<?no?>\r\n</a></r>",
         "r(a=<\r\xF0\x9F\x98\x80<&>\xC3\xA9\n)"},
        {"<r>&amp;#9;<![CDATA[&#9;]]>\x7F#9;&#x7F;~&#9;</r>", "r=&#9;&#9;\x7F#9;\x7F~\t"},
        {"<r><a xsi:nil='true'/><b xsi:nil=' 1 '/><c xsi:nil='false'>x</c><d nil='true'/></r>",
         "r(a=null b=null c=x d=)"},
        {"<r xmlns:i='http://www.w3.org/1999/XMLSchema-instance'><a i:null='1'/><b i:null='0'/></r>",
         "r(a=null b=)"},
        // References: forward, backward, chained, to null, and with the values ahead of the method element.
        {"<r><a href='#1'/><b href='#1'/></r><v id='1'><x href='#2'/></v><v id='2'>y</v>",
         "r(a(x=y) b(x=y))"},
        {"<r><a id='1'>x</a><b href='#1'/><c href='#2'/></r><v id='2' href='#3'/><v id='3' xsi:nil='1'/>",
         "r(a=x b=x c=null)"},
        {"<v id='0' enc:root='0'/><v id='1'>x</v><r id='2'><a href='#1'/></r>", "r(a=x)"},
        // In a literal message the same attributes may be plain data.
        {"<r><a id='1' href='http://host/'/><b id='1' href='#top'>x</b></r>", "r(a= b=x)"},
    };
    for (const auto& [body, outline] : cases) EXPECT_EQ(Read(SoapEnvelope(body)), outline) << body;
}

// The Fault and the r in the Header must be taken for neither a fault nor the method element, yet
// href='#h' may still lead into the Header, which is how i gets its "x".
TEST(Response, TakesAnyPrefixesAndSkipsTheHeader) {
    const SOAPResponse response = ReadResponse(
        "\xEF\xBB\xBF<?xml version='1.0' encoding='utf-8'?>\n"
        "<Envelope xmlns='http://schemas.xmlsoap.org/soap/envelope/'><Header><Fault/><r id='h'>x</r></Header>"
        "<Body><r xmlns='urn:shop' xmlns:q='http://schemas.xmlsoap.org/soap/encoding/'>"
        "<list xmlns='' q:arrayType='q:string[4]'><i q:position='[2]' "
        "href='#h'/></list></r></Body></Envelope>\n");
    const SOAPParameter& method = response.GetMethodElement();
    const SOAPParameter& list = method.GetParameter("list");

    EXPECT_EQ(Outline(method), "r(list(i=x))");
    EXPECT_TRUE(method.GetName().Is("r", "urn:shop"));
    // The xmlns declarations on the method element serve to resolve names and are not kept as
    // attributes.
    EXPECT_TRUE(method.GetAttributes().empty());
    EXPECT_TRUE(method.IsStruct());
    EXPECT_TRUE(list.GetName().Is("list", ""));
    EXPECT_FALSE(list.IsStruct());
    // The attribute is found by namespace whatever its prefix, but its value stays as written,
    // with the document's own prefix q.
    EXPECT_EQ(list.FindAttribute("arrayType", kEncodingNamespace)->GetName(), "q:string[4]");
    // The accessor keeps its own attributes although its content comes from the element it refers
    // to.
    EXPECT_EQ(list.GetParameterAt(0).FindAttribute("position", kEncodingNamespace)->GetName(), "[2]");
}

// The lengths vary, so that every kind of markup comes to lie across the end of a parser's buffer.
TEST(Response, ReadsALongDocumentIntact) {
    std::string items;
    std::string outline;
    for (int i = 0; i < 20000; ++i) {
        const std::string text = std::string(i % 13, 'x') + "\xE2\x82\xAC\xF0\x9F\x98\x80";
        items += "<item xsi:nil='0'>" + text + "&amp;&#13;<![CDATA[<]]></item>\r\n<e/>";
        outline += " item=" + text + "&\r< e=";
    }
    const std::string read = Read(SoapEnvelope("<r><e/>" + items + "</r>"));
    outline = "r(e=" + outline + ")";
    // Only 80 characters from the first difference are compared, so a failure prints a short
    // excerpt instead of the whole text. A missing or surplus tail is still caught: the mismatch
    // then lies at the end of the shorter string, and one excerpt is empty.
    const std::size_t same = std::ranges::mismatch(read, outline).in1 - read.begin();
    EXPECT_EQ(read.substr(same, 80), outline.substr(same, 80));
}

// The wrapper is looked up by name and need not come first: "result" is found behind "notice".
// When the name is absent, the message quotes the first element of the body.
TEST(Response, ANamedWrapperMustBeThere) {
    const std::string document = SoapEnvelope("<notice/><result><a>1</a></result>");
    EXPECT_EQ(Read(document, "result"), "result(a=1)");
    EXPECT_TRUE(FailsWith("'notice' in place of 'other'", [&] { Read(document, "other"); }));
}

// The fault wins over the wrapper that was asked for, so the caller gets a SOAPFaultException and
// not a complaint about a missing "result". White space around the code is trimmed. Child elements
// of the detail come back as markup with their references filled in, and one that refers to its
// own ancestor stays empty rather than failing as a cycle, so the fault is still reported.
TEST(Response, AFaultCarriesItsThreeParts) {
    const std::pair<const char*, const char*> details[] = {
        {"", ""},
        {"<detail>plain</detail>", "plain"},
        {"<detail>\n <e href='#1'/>\n</detail><v id='1'><line>7</line></v>", "<e><line>7</line></e>"},
        {"<detail><e id='1'>why<cause href='#1'/></e></detail>", "<e>why<cause></cause></e>"},
    };
    for (const auto& [detail, text] : details) {
        const std::string document = SoapEnvelope(
            "<env:Fault><faultcode> env:Client\n</faultcode><faultstring>a &lt; b</faultstring>" +
            std::string(detail) + "</env:Fault>");
        EXPECT_TRUE(FailsWith<SOAPFaultException>(
            "<vqsp_fcode>env:Client</vqsp_fcode><vqsp_fstring>a < b</vqsp_fstring><vqsp_fdetailmessage>" +
                std::string(text) + "</vqsp_fdetailmessage>",
            [&] { Read(document, "result"); }));
    }
}

TEST(Response, RefusesADocumentThatIsCutAnywhere) {
    const std::string whole =
        "<?xml version='1.0'?>" +
        SoapEnvelope("<r a='1'> <b>x&amp;&#65;<![CDATA[y]]></b><!-- c --><?p i?><d/></r>");
    // Every proper prefix is tried, from the empty string to all but the last byte. The document
    // must not end in white space, because cutting that off would leave it well-formed.
    for (std::size_t length = 0; length < whole.size(); ++length)
        EXPECT_TRUE(FailsWith("not well-formed XML", [&] { Read(whole.substr(0, length)); })) << length;
}

TEST(Response, RefusesBrokenAndHostileDocuments) {
    const std::string whole = SoapEnvelope("<r><a>1</a></r>");
    const std::string huge(100'000, 'n');

    // Several rows are small or shallow as text and grow only when references are followed:
    // ReferenceLadder(1000, 1) has few nested tags, but each href puts its target one level
    // deeper. A row must break just the limit it names, or another message would come first.
    const std::pair<std::string, const char*> cases[] = {
        {"Service unavailable", "not well-formed XML"},
        {SoapEnvelope("<r>&#0;</r>"), "not well-formed XML"},
        {SoapEnvelope("<r>\xC3</r>"), "not well-formed XML"},
        {SoapEnvelope("<r><a></b></r>"), "not well-formed XML"},
        {whole + whole, "not well-formed XML"},
        {"<!DOCTYPE e [<!ENTITY x SYSTEM 'file:///etc/passwd'>]>" + SoapEnvelope("<r>&x;</r>"), "DOCTYPE"},
        {"<html><body/></html>", "no SOAP 1.1 envelope, but 'html'"},
        {"<Envelope xmlns='http://www.w3.org/2003/05/soap-envelope'><Body/></Envelope>",
         "no SOAP 1.1 envelope"},
        {"<Envelope xmlns='http://schemas.xmlsoap.org/soap/envelope/'/>", "has no Body"},
        {SoapEnvelope(Repeated("<a>", 100000) + Repeated("</a>", 100000)), "nested more than 256"},
        {SoapEnvelope("<r" + Attributes("a", 300) + "/>"), "more than 256 attributes"},
        {SoapEnvelope("<r xmlns='" + std::string(3000, 'n') + "'/>"), "namespace of more than"},
        {SoapEnvelope("<r xmlns:p='" + huge + "'" + Attributes("p:a", 2000) + "/>"),
         "namespace of more than"},
        {SoapEnvelope("<r><a href='#1'/></r>"), "'1' leads to no element"},
        {SoapEnvelope("<r><a href='#1'/></r><v id='1'/><v id='1'/>"), "several elements"},
        {SoapEnvelope("<r><a href='#1'/></r><v id='1'><b href='#2'/></v><v id='2' href='#1'/>"), "cycle"},
        {SoapEnvelope("<r id='1'><a href='#1'/></r>"), "cycle"},
        {SoapEnvelope(ReferenceLadder(1000, 1)), "nested more than 256"},
        {SoapEnvelope(ReferenceLadder(12, 10)), "expand to too much data"},
        {SoapEnvelope(ReferenceLadder(3, 10, huge)), "expand to too much data"},
        {SoapEnvelope(ReferenceLadder(3, 10, "<" + huge + "/>")), "expand to too much data"},
        {SoapEnvelope(ReferenceLadder(3, 10, "<a b='" + huge + "'/>")), "expand to too much data"},
        {SoapEnvelope(ChainOfAttributes()), "expand to too much data"},
    };
    // The init capture gives the structured binding an ordinary name, as not every compiler lets a
    // lambda capture a binding itself. The excerpt keeps documents of hundreds of thousands of
    // characters out of the failure output.
    for (const auto& [document, message] : cases)
        EXPECT_TRUE(FailsWith(message, [&text = document] { Read(text); })) << document.substr(0, 400);
}

}  // namespace
}  // namespace soaplib
