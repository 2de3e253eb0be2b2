#include "soaplib/binary_text.h"

#include "tests/soaplib/helpers.h"

namespace soaplib {
namespace {

using namespace std::string_view_literals;

template <class Codec>
SOAPString Encoded(std::string_view bytes) {
    SOAPString text = "stale";
    Codec::Encode(bytes.data(), bytes.size(), text);
    return text;
}

template <class Codec>
std::string Decoded(std::string_view text) {
    std::size_t length = SOAPBase64Base::EstimateSize(text);
    std::string bytes(length, '?');
    Codec::Decode(text, bytes.data(), length);
    return bytes.substr(0, length);
}

TEST(BinaryText, WritesAndReadsTheStandardForms) {
    const struct {
        std::string_view bytes, base64, hex;
    } cases[] = {
        {"", "", ""},
        {"f", "Zg==", "66"},
        {"fo", "Zm8=", "666F"},
        {"foobar", "Zm9vYmFy", "666F6F626172"},
        {"\0\xFF\x10\xFB\xEF"sv, "AP8Q++8=", "00FF10FBEF"},
    };
    for (const auto& [bytes, base64, hex] : cases) {
        EXPECT_EQ(Encoded<SOAPBase64Base>(bytes), base64);
        EXPECT_EQ(Encoded<SOAPHexBase>(bytes), hex);
        EXPECT_EQ(Decoded<SOAPBase64Base>(base64), bytes);
        EXPECT_EQ(Decoded<SOAPHexBase>(hex), bytes);
    }
}

TEST(BinaryText, ReadsWhatOtherWritersProduce) {
    EXPECT_EQ(Decoded<SOAPBase64Base>(" Zm9v\r\nYg= =\n"), "foob");
    EXPECT_EQ(Decoded<SOAPBase64Base>("Zm9vYg"), "foob");
    EXPECT_EQ(Decoded<SOAPHexBase>("\n6f 6F\n"), "oo");
}

TEST(BinaryText, RefusesDamagedTextsAndShortBuffers) {
    for (const char* text : {"Zm9*", "Zg==Zg==", "Zm9v\xC3\xA9"})
        EXPECT_TRUE(FailsWith("no digit", [&] { Decoded<SOAPBase64Base>(text); })) << text;
    EXPECT_TRUE(FailsWith("no digit", [] { Decoded<SOAPHexBase>("6G"); }));
    EXPECT_TRUE(FailsWith("middle of a byte", [] { Decoded<SOAPBase64Base>("Zm9vY"); }));
    EXPECT_TRUE(FailsWith("middle of a byte", [] { Decoded<SOAPHexBase>("666"); }));

    char bytes[2];
    std::size_t room = sizeof bytes;
    EXPECT_TRUE(FailsWith("too long", [&] { SOAPBase64Base::Decode("Zm9v", bytes, room); }));
}

}  // namespace
}  // namespace soaplib
