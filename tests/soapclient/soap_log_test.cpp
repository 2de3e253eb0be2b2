#include "soapclient/soap_log.h"

#include <gtest/gtest.h>

#include "platform/text.h"
#include "soaplib/parameter.h"
#include "tests/support/environment.h"

namespace vq::soap {
namespace {

class SoapLog : public testing::Test {
protected:
    ~SoapLog() override { CloseSoapLog(); }

    void Open(const char* name) { OpenSoapLog(platform::Utf8ToUtf16(folder_.PathOf(name)).c_str()); }
    std::string Contents(const char* name) { return test::ReadFile(folder_.PathOf(name)); }

    test::ScratchFolder folder_;
};

TEST_F(SoapLog, OpeningAlwaysClosesThePreviousFile) {
    Open("first");
    PrintSoapLogLine("100%s", 0);
    Open("second");
    PrintSoapLogLine("%n", 2);
    OpenSoapLog(u"no\xD800name");
    PrintSoapLogLine("lost", 0);

    EXPECT_EQ(Contents("first"), "100%s");
    EXPECT_EQ(Contents("second"), "\n    %n");
}

TEST_F(SoapLog, ADumpShowsTheWholeTree) {
    soaplib::SOAPParameter order;
    order.SetName("order", "urn:shop");
    order.SetIsStruct();
    order.AddAttribute(soaplib::SOAPQName("type", "xsi")).Set("Order");
    order.AddParameter("note").SetNull();

    Open("dump");
    DumpParameter(order, 0);
    EXPECT_EQ(Contents("dump"), R"(Name=order   NS=urn:shop
  Is Null=No
  Is Struct=Yes
  Attributes Number = 1
    Name=type
       NS=xsi
      Name=Order
         NS=
  Value=
    Struct Field Number = 1
    note
      Name=note
         NS=
        Is Null=Yes
        Is Struct=No
        Attributes Number = 0
        Value=
          Array Size = 0)");
}

}  // namespace
}  // namespace vq::soap
