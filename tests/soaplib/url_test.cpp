/*
 * Checks how Url::Parse splits an endpoint into a normalised address and optional credentials, and
 * which texts it refuses. The address gains a default port and a path, and loses the fragment and
 * outer white space.
 */
#include "soaplib/url.h"

#include "tests/soaplib/helpers.h"

namespace soaplib {
namespace {

// An "@" ends the credentials only ahead of the path, and there the last one counts. The first
// colon parts user from password, so "ann:1:00%@%zz%4@host" gives "ann" and "1:00%@%zz%4", with
// broken escapes left as they are.
TEST(Url, SetsTheCredentialsApart) {
    const struct {
        const char *text, *address, *credentials;
    } cases[] = {
        {"http://host", "http://host:80/", "none"},
        {" HTTPS://host?wsdl#part\n", "https://host:443/?wsdl", "none"},
        {"http://host:8080/a@b?c=d@e", "http://host:8080/a@b?c=d@e", "none"},
        {"http://host:/a b/\xC3\xA9%41", "http://host:80/a%20b/%C3%A9%41", "none"},
        {"http://ann@[::1]:81/", "http://[::1]:81/", "ann|"},
        {"http://a%40b:p%2f%3A%23@[::1]", "http://[::1]:80/", "a@b|p/:#"},
        {"http://ann:1:00%@%zz%4@host/", "http://host:80/", "ann|1:00%@%zz%4"},
    };
    for (const auto& [text, address, credentials] : cases) {
        const Url url = Url::Parse(text, "endpoint");
        EXPECT_EQ(url.WithoutCredentials(), address);
        EXPECT_EQ(url.credentials ? url.credentials->user + '|' + url.credentials->password : "none",
                  credentials);
    }
}

TEST(Url, RefusesWhatCannotBePostedTo) {
    // A raw slash in a password ends the host part early, so in "ann:sec/ret@host" the text "sec"
    // is read as a port.
    const std::pair<const char*, const char*> cases[] = {
        {"", "The endpoint URL is empty"},
        {"file:///etc/passwd", "neither http:// nor https://"},
        {"host/service", "neither http:// nor https://"},
        {"http:///service", "no valid host"},
        {"http://host:-1", "no valid port"},
        {"http://host:65536", "no valid port"},
        {"http://ann:sec/ret@host/", "no valid port"},
        {"http://host/a\r\nX-Injected: 1", "control character"},
    };
    for (const auto& [text, message] : cases)
        EXPECT_TRUE(FailsWith(message, [url = text] { Url::Parse(url, "endpoint"); })) << text;
}

}  // namespace
}  // namespace soaplib
