#pragma once
#include <optional>
#include <string>

namespace kg {

// An http(s) address split into the parts the HTTP client needs.
class ConfigUrl {
public:
    // Parses "scheme://host[:port][/path]" for http and https only; nullopt for anything else,
    // including user info ("user@host"), which could hide the real host behind a loopback-looking name.
    static std::optional<ConfigUrl> Parse(const std::string& text);

    // Whether the host is this machine: localhost, 127.0.0.0/8 or [::1].
    bool IsLoopback() const;
    bool IsHttps() const { return scheme_ == "https"; }

    const std::string& Host() const { return host_; }  // without brackets for IPv6
    int Port() const { return port_; }
    const std::string& Target() const { return target_; }  // path and query, at least "/"

private:
    std::string scheme_;
    std::string host_;
    int port_ = 0;
    std::string target_;
};

}  // namespace kg
