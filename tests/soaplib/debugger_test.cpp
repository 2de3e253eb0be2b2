#include "soaplib/debugger.h"

#include <set>
#include <sstream>
#include <thread>

#include "tests/soaplib/helpers.h"
#include "tests/support/environment.h"

namespace soaplib {
namespace {

using namespace vq::test;

class Debugger : public testing::Test {
protected:
    Debugger() {
        EXPECT_TRUE(SOAPDebugger::SetFile(path_.c_str()));
        SOAPDebugger::SetMessageLevel(2);
    }
    ~Debugger() override { SOAPDebugger::Close(); }

    const ScratchFolder folder_;
    const std::string path_ = folder_.PathOf("soap.log");
};

TEST_F(Debugger, AppendsWhatIsWithinTheLevelWhileItIsOpen) {
    SOAPDebugger::Print(2, "%*s%s", 2, "", "%s");
    SOAPDebugger::Write(3, "too detailed");
    EXPECT_FALSE(SOAPDebugger::SetFile(folder_.PathOf("no/such/folder").c_str()));
    SOAPDebugger::Write(1, "closed");
    ASSERT_TRUE(SOAPDebugger::SetFile(path_.c_str()));
    SOAPDebugger::Write(1, "again\n");
    EXPECT_EQ(ReadFile(path_), "  %sagain\n");
}

TEST_F(Debugger, EntriesOfSeveralThreadsStayWhole) {
    constexpr int kEntries = 100;
    constexpr std::size_t kLength = 5000;
    const auto write = [this](char letter) {
        for (int i = 0; i < kEntries; ++i) {
            SOAPDebugger::Print(1, "%s\n", std::string(kLength, letter).c_str());
            if (i % 10 == 0) SOAPDebugger::SetFile(path_.c_str());
        }
    };
    {
        const std::jthread threads[] = {std::jthread(write, 'a'), std::jthread(write, 'b'),
                                        std::jthread(write, 'c')};
    }

    std::multiset<std::string> lines;
    std::istringstream log(ReadFile(path_));
    for (std::string line; std::getline(log, line);) lines.insert(line);
    for (const char letter : {'a', 'b', 'c'})
        EXPECT_EQ(lines.count(std::string(kLength, letter)), std::size_t{kEntries});
}

TEST_F(Debugger, HoldsTheTrafficAndNoCredentials) {
    const ScriptedServer tattler(
        [](const RecordedRequest& request) { return Reply::Http("500 Oops", "I got " + request.head); });
    const SOAPProxyPtr proxy =
        InitSOAPProxyEx("http://ann:sesame@service.invalid/",
                        "http://bob:shibboleth@127.0.0.1:" + std::to_string(tattler.Port()), kPatientTimeout,
                        BindingStyle::Rpc, false);
    EXPECT_TRUE(FailsWith("500", [&] { Echo(*proxy, "the question"); }));

    const std::string log = ReadFile(path_);
    for (const char* wanted : {"http://service.invalid:80/", ">the question<", "I got POST"})
        EXPECT_NE(log.find(wanted), std::string::npos) << wanted;
    for (const char* secret : {"sesame", "shibboleth", "YW5uOnNlc2FtZQ", "Ym9iOnNoaWJib2xldGg"})
        EXPECT_EQ(log.find(secret), std::string::npos) << secret;
}

}  // namespace
}  // namespace soaplib
