/*
 * Splits an http or https address into scheme, host, port and target, and refuses text outside a
 * strict form. Parse fills the parts from left to right and returns nothing at the first one that
 * fails, so no half-filled result gets out. A user part before "@" fits neither host form and is
 * refused. The host is stored without brackets, which lets IsLoopback pass it straight to
 * inet_pton.
 */
#include "platform/net/ConfigUrl.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cctype>

namespace kg {
namespace {

std::string Lower(std::string text) {
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF, which a plain char above 0x7f can become.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::optional<int> ParsePort(const std::string& text) {
    // Five digits at most keep std::stoi from overflowing: the largest input is 99999, which the
    // range check then refuses.
    if (text.empty() || text.size() > 5) return std::nullopt;
    if (!std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); })) {
        return std::nullopt;
    }
    const int port = std::stoi(text);
    if (port < 1 || port > 65535) return std::nullopt;
    return port;
}

// inet_pton on the whole string: it reads a C string, which would stop at an embedded NUL and
// judge only the part before it ("::1" of "::1\0@evil.example").
bool ParseAddress(int family, const std::string& text, void* out) {
    return text.find('\0') == std::string::npos && inet_pton(family, text.c_str(), out) == 1;
}

bool IsIpv6Literal(const std::string& host) {
    in6_addr address{};
    return ParseAddress(AF_INET6, host, &address);
}

// Control characters and spaces have no place in an address; in the path they would also end
// the request line early.
bool HasControlOrSpace(const std::string& text) {
    // With a signed char, bytes of 0x80 and above would be negative and pass for control
    // characters; as unsigned they are let through.
    return std::any_of(text.begin(), text.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7f; });
}

// A hostname or IPv4 address: letters, digits, dots and dashes only.
bool IsPlainHost(const std::string& host) {
    return !host.empty() && std::all_of(host.begin(), host.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '.' || c == '-';
    });
}

}  // namespace

std::optional<ConfigUrl> ConfigUrl::Parse(const std::string& text) {
    if (HasControlOrSpace(text)) return std::nullopt;
    const auto schemeEnd = text.find("://");
    if (schemeEnd == std::string::npos) return std::nullopt;
    ConfigUrl url;
    url.scheme_ = Lower(text.substr(0, schemeEnd));
    if (url.scheme_ != "http" && url.scheme_ != "https") return std::nullopt;

    const auto authorityBegin = schemeEnd + 3;
    const auto authorityEnd = text.find_first_of("/?#", authorityBegin);
    // Without a delimiter authorityEnd is npos; the subtraction still gives a huge length, which
    // substr cuts at the end of the text.
    const std::string authority = text.substr(authorityBegin, authorityEnd - authorityBegin);
    if (authorityEnd != std::string::npos) {
        url.target_ = text.substr(authorityEnd);
        // The fragment is dropped, as it is not part of what a request sends.
        url.target_ = url.target_.substr(0, url.target_.find('#'));
    }
    if (url.target_.empty() || url.target_.front() != '/') url.target_ = "/" + url.target_;

    std::string portText;
    // An IPv6 address contains colons itself, so the brackets must be taken off before looking for
    // the port: "[::1]:8080" gives host "::1" and port text "8080".
    if (!authority.empty() && authority.front() == '[') {
        const auto close = authority.find(']');
        if (close == std::string::npos) return std::nullopt;
        url.host_ = authority.substr(1, close - 1);
        if (!IsIpv6Literal(url.host_)) return std::nullopt;
        const std::string rest = authority.substr(close + 1);
        if (!rest.empty()) {
            if (rest.front() != ':') return std::nullopt;
            portText = rest.substr(1);
            if (portText.empty()) return std::nullopt;
        }
    } else {
        // The first colon ends the host. A second one lands in the port text, where the digit
        // check refuses it: "a:1:2" leaves "1:2".
        const auto colon = authority.find(':');
        url.host_ = Lower(authority.substr(0, colon));
        if (!IsPlainHost(url.host_)) return std::nullopt;
        if (colon != std::string::npos) {
            portText = authority.substr(colon + 1);
            // A colon with nothing after it is an error here, so empty port text further down can
            // only mean that no port was given.
            if (portText.empty()) return std::nullopt;
        }
    }
    if (portText.empty()) {
        url.port_ = url.IsHttps() ? 443 : 80;
    } else {
        const auto port = ParsePort(portText);
        if (!port) return std::nullopt;
        url.port_ = *port;
    }
    return url;
}

bool ConfigUrl::IsLoopback() const {
    if (host_ == "localhost") return true;
    in_addr v4{};
    if (ParseAddress(AF_INET, host_, &v4)) return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    if (ParseAddress(AF_INET6, host_, &v6)) return IN6_IS_ADDR_LOOPBACK(&v6);
    return false;
}

}  // namespace kg
