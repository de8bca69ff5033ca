/*
 * Feeds address strings to ConfigUrl::Parse and checks whether they are accepted and, if so, how
 * they split into host, port and target and whether the host counts as loopback. The rows of the
 * table at the end become separate test runs of one test body. When a row fails, gtest prints it
 * through PrintTo, which makes control characters visible.
 */
#include <gtest/gtest.h>

#include "platform/net/ConfigUrl.h"

namespace kg {
namespace {

using namespace std::string_literals;

// Rows for refused addresses give just the text and false. Their other fields are then zero, with
// host and target null, which is harmless because the test returns before reading them.
struct UrlCase {
    // A std::string, not a C string, so that the rows written with the s suffix keep an embedded
    // NUL and what follows it.
    std::string text;
    bool parses;
    bool loopback;
    const char* host;
    int port;
    const char* target;
};
void PrintTo(const UrlCase& c, std::ostream* os) {
    *os << '"';
    // Read as unsigned, or bytes from 0x80 up could be negative and pass for control characters.
    for (unsigned char ch : c.text) {
        // Two hex digits: a carriage return, 0x0d, gives 0 from the high half and d from the low
        // half, so \x0d.
        if (ch < 0x20 || ch == 0x7f) *os << "\\x" << "0123456789abcdef"[ch >> 4] << "0123456789abcdef"[ch & 15];
        else *os << ch;
    }
    *os << '"';
}

class ConfigUrlTest : public ::testing::TestWithParam<UrlCase> {};

TEST_P(ConfigUrlTest, SplitsAndClassifiesTheHost) {
    const auto& c = GetParam();
    const auto url = ConfigUrl::Parse(c.text);
    ASSERT_EQ(url.has_value(), c.parses) << c.text;
    if (!url) return;
    EXPECT_EQ(url->IsLoopback(), c.loopback) << c.text;
    EXPECT_EQ(url->Host(), c.host);
    EXPECT_EQ(url->Port(), c.port);
    EXPECT_EQ(url->Target(), c.target);
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, ConfigUrlTest,
    ::testing::Values(
        // Loopback hosts, where plain http is allowed.
        UrlCase{"http://127.0.0.1:8080/config.json", true, true, "127.0.0.1", 8080, "/config.json"},
        UrlCase{"http://127.45.6.7/", true, true, "127.45.6.7", 80, "/"},
        UrlCase{"HTTP://LocalHost:9/c?v=2#top", true, true, "localhost", 9, "/c?v=2"},
        UrlCase{"http://[::1]:8443/c", true, true, "::1", 8443, "/c"},
        // Hosts that only look like this machine.
        UrlCase{"http://128.0.0.1/", true, false, "128.0.0.1", 80, "/"},
        UrlCase{"http://127.0.0.1.example.com/", true, false, "127.0.0.1.example.com", 80, "/"},
        UrlCase{"http://localhost.example.com/", true, false, "localhost.example.com", 80, "/"},
        UrlCase{"http://2130706433/", true, false, "2130706433", 80, "/"},
        UrlCase{"http://[::ffff:127.0.0.1]/", true, false, "::ffff:127.0.0.1", 80, "/"},
        UrlCase{"https://config.example.com?x=1", true, false, "config.example.com", 443, "/?x=1"},
        // Not usable at all.
        UrlCase{"http://127.0.0.1@example.com/", false},
        UrlCase{"http://user:pw@localhost/", false},
        UrlCase{"http://[::1/", false},
        UrlCase{"http://[example.com]/", false},
        UrlCase{"http://localhost:99999/", false},
        UrlCase{"http://localhost:/", false},
        UrlCase{"http:///config", false},
        UrlCase{"file:///etc/passwd", false},
        UrlCase{"127.0.0.1/config", false},
        // The whole host is checked, not the C string up to an embedded NUL; control characters
        // and spaces, which would also end the request line early, are refused anywhere.
        UrlCase{"http://[::1\0@evil.example]:9/x"s, false},
        UrlCase{"http://127.0.0.1\0.evil.example/"s, false},
        UrlCase{"http://localhost/a\r\nHost: evil.example", false},
        UrlCase{"http://localhost/a b", false},
        UrlCase{"http://localhost/\x7f", false}));

}  // namespace
}  // namespace kg
