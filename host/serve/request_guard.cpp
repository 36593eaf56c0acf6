/*
 * Builds the list of accepted host:port texts once, in lower case, then compares each request's
 * headers with it. The Host and Origin checks share that list, so a name added there is accepted
 * by both.
 */
#include "host/serve/request_guard.h"

#include <algorithm>
#include <cctype>
#include <fmt/format.h>

namespace torvik_host {

namespace {
std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}
}  // namespace

RequestGuard::RequestGuard(std::string listen_address, int port) {
    const bool ipv6 = listen_address.find(':') != std::string::npos;
    // A Host header brackets an IPv6 address: "::1" with port 8080 becomes "[::1]:8080".
    hosts_.push_back(ipv6 ? fmt::format("[{}]:{}", Lower(listen_address), port)
                          : fmt::format("{}:{}", Lower(listen_address), port));
    if (listen_address == "127.0.0.1" || listen_address == "::1") {
        for (const char* name : {"127.0.0.1", "localhost", "[::1]"}) {
            std::string host = fmt::format("{}:{}", name, port);
            // The address as bound is already in the list, so it is skipped here.
            if (std::find(hosts_.begin(), hosts_.end(), host) == hosts_.end()) hosts_.push_back(std::move(host));
        }
    }
}

bool RequestGuard::HostAllowed(const std::string& host_header) const {
    const std::string host = Lower(host_header);
    return std::find(hosts_.begin(), hosts_.end(), host) != hosts_.end();
}

bool RequestGuard::ChangeAllowed(const std::string& origin_header, const std::string& content_type) const {
    const std::string type = Lower(content_type);
    // Parameters may follow only after a semicolon: "application/json; charset=utf-8" passes,
    // "application/jsonx" does not.
    if (type != "application/json" && type.rfind("application/json;", 0) != 0) return false;
    if (origin_header.empty()) return true;  // not a browser's page (a script, curl): the Host check holds
    const std::string origin = Lower(origin_header);
    for (const std::string& host : hosts_) {
        // The whole origin must match, scheme and port included.
        if (origin == "http://" + host) return true;
    }
    return false;
}

}  // namespace torvik_host
