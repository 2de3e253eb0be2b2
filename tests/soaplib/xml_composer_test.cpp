/*
 * Composes requests from a SOAPMethod and compares the XML as text. The fixture holds one method,
 * to which the tests add elements, types and flags before composing it in a binding style. Most
 * tests look only at the content of the SOAP body, while the RPC test compares a whole envelope.
 */
#include "soaplib/xml_composer.h"

#include "soaplib/namespaces.h"
#include "tests/soaplib/helpers.h"

namespace soaplib {
namespace {

using namespace std::string_view_literals;

class Composer : public testing::Test {
protected:
    // The white space setting is static and so outlives a test; without this reset, indentation
    // would leak into the exact comparisons of later tests.
    ~Composer() override { XMLComposer::SetAddWhiteSpace(false); }

    // Returns the child, so calls can be nested to build deeper levels. The value is set even when
    // the text is empty, which makes the element an empty string.
    static SOAPParameter& Add(SOAPParameter& parent, std::string_view name, std::string_view text = {}) {
        SOAPParameter& child = parent.AddParameter(SOAPQName(name, "urn:shop"));
        child.SetValue(text);
        return child;
    }

    // The namespace of the type is passed apart from its name, and the composer turns it into a
    // prefix: "int" is written as "xsd:int", and a type from a further namespace gets a generated
    // prefix such as ns2.
    static void SetType(SOAPParameter& element, std::string_view type,
                        std::string_view nameSpace = kSchemaNamespace) {
        element.AddAttribute(SOAPQName("type", kSchemaInstanceNamespace)).Set(type, nameSpace);
    }

    std::string Body(BindingStyle style, bool omitTypes = false) const {
        const std::string xml = XMLComposer::ComposeRequest(method_, style, omitTypes);
        // The first "Body>" belongs to the opening tag, so the slice starts right behind it.
        const std::size_t start = xml.find("Body>") + "Body>"sv.size();
        return xml.substr(start, xml.find("</SOAP-ENV:Body>") - start);
    }

    SOAPMethod method_{"buy", "urn:shop"};
};

TEST_F(Composer, AnRpcRequestIsEncodedWithUnqualifiedAccessors) {
    // This name must have no effect here: the expected wrapper is still the method's own name,
    // "buy".
    method_.SetSoapElementName("notForRpc", "");
    SOAPParameter& item = Add(method_, "item");
    SetType(item, "Item", "urn:types?a&b");
    SetType(Add(item, "count", "2"), "int");
    Add(method_, "note").SetNull();
    Add(method_, "empty");
    XMLComposer::SetAddWhiteSpace(true);

    // An unspecified style composes exactly as RPC does. Direct children of the method lose their
    // namespace although Add gave them one, while those a level deeper keep it.
    for (const BindingStyle style : {BindingStyle::Rpc, BindingStyle::Unspecified}) {
        EXPECT_EQ(XMLComposer::ComposeRequest(method_, style, false),
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                  R"(<SOAP-ENV:Envelope xmlns:SOAP-ENV="http://schemas.xmlsoap.org/soap/envelope/")"
                  R"( xmlns:SOAP-ENC="http://schemas.xmlsoap.org/soap/encoding/")"
                  R"( xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance")"
                  R"( xmlns:xsd="http://www.w3.org/2001/XMLSchema")"
                  R"( xmlns:ns1="urn:shop" xmlns:ns2="urn:types?a&amp;b")"
                  R"( SOAP-ENV:encodingStyle="http://schemas.xmlsoap.org/soap/encoding/">
  <SOAP-ENV:Body>
    <ns1:buy>
      <item xsi:type="ns2:Item">
        <ns1:count xsi:type="xsd:int">2</ns1:count>
      </item>
      <note xsi:nil="true"/>
      <empty></empty>
    </ns1:buy>
  </SOAP-ENV:Body>
</SOAP-ENV:Envelope>)");
    }
}

TEST_F(Composer, ADocumentRequestIsLiteralAndHonoursTheQualification) {
    Add(Add(method_, "qualified"), "a", "1");
    SOAPParameter& local = Add(method_, "local");
    // The flag concerns the children of the element and not the element itself: "local" keeps its
    // prefix and "b" has none.
    local.SetIsStructElementQualified(false);
    Add(local, "b", "2");
    method_.SetSoapElementName("Purchase", "");

    EXPECT_EQ(Body(BindingStyle::Document),
              "<ns1:Purchase><ns1:qualified><ns1:a>1</ns1:a></ns1:qualified>"
              "<ns1:local><b>2</b></ns1:local></ns1:Purchase>");
    EXPECT_EQ(XMLComposer::ComposeRequest(method_, BindingStyle::Document, false).find("encodingStyle"),
              std::string::npos);
}

TEST_F(Composer, OmittingTypesReachesEverythingBelow) {
    SOAPParameter& list = Add(method_, "list");
    // The flag on an element drops the types below it and leaves its siblings alone; the argument
    // to ComposeRequest drops them throughout.
    list.SetOmitParameterType(true);
    SetType(Add(list, "a", "1"), "int");
    SetType(Add(method_, "b", "2"), "int");

    EXPECT_EQ(Body(BindingStyle::Rpc),
              R"(<ns1:buy><list><ns1:a>1</ns1:a></list><b xsi:type="xsd:int">2</b></ns1:buy>)");
    EXPECT_EQ(Body(BindingStyle::Rpc, true), "<ns1:buy><list><ns1:a>1</ns1:a></list><b>2</b></ns1:buy>");
}

TEST_F(Composer, EscapesWhatAParserWouldChange) {
    // A parser turns a raw carriage return into a newline, and in attributes also tabs and
    // newlines into spaces, so those are written as character references. In text, tabs, newlines
    // and quotes survive and stay as they are.
    Add(method_, "a", " <&]]>\"\t\r\n\xF0\x9F\x98\x80 ").AddAttribute(SOAPQName("b")).Set("<\"\t\r\n");
    EXPECT_EQ(Body(BindingStyle::Rpc),
              "<ns1:buy><a b=\"&lt;&quot;&#9;&#13;&#10;\"> &lt;&amp;]]&gt;\"\t&#13;\n\xF0\x9F\x98\x80 "
              "</a></ns1:buy>");
}

TEST_F(Composer, RefusesWhatXmlCannotCarry) {
    // The sv suffix matters for "\0": it gives a view of one character, where a plain C string
    // would be empty.
    SOAPParameter& element = Add(method_, "a");
    // Controls, a lone surrogate, U+FFFF, and UTF-8 that is overlong, cut, stray or beyond Unicode.
    for (const std::string_view text : {"\0"sv, "x\x1B"sv, "\xED\xA0\x80"sv, "\xEF\xBF\xBF"sv, "\xC0\xBC"sv,
                                        "\xE2\x82"sv, "\xC3<"sv, "\x80"sv, "\xF4\x90\x80\x80"sv}) {
        element.SetValue(text);
        EXPECT_TRUE(
            FailsWith("'a' holds a character that XML cannot carry", [&] { Body(BindingStyle::Rpc); }));
    }
    // The last bad text must go first, or it could cause the failure that the names are meant to
    // cause.
    element.ClearValue();
    for (const char* name : {"", "1st", "a b", "a><b", "p:a"}) {
        element.SetName(name);
        EXPECT_TRUE(FailsWith("is not an XML name", [&] { Body(BindingStyle::Rpc); })) << name;
    }
}

}  // namespace
}  // namespace soaplib
