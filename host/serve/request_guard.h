// What the live view's server refuses before it looks at a request: a Host header that is not the
// address it serves (a page on another site whose name was pointed at this machine — DNS rebinding —
// must not drive it), a request that changes the session coming from another site's page, and bodies
// larger than any request of the page's.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace torvik_host {

// The longest body a request of the page's may carry (a click, a watch, an override).
inline constexpr size_t kLargestRequestBody = 4096;

class RequestGuard {
public:
    // `listen_address` is what the server binds ("127.0.0.1", or the --listen address); `port` the
    // port it listens on.
    RequestGuard(std::string listen_address, int port);

    // The Host header values that name this server: the address and port as bound, and for the
    // loopback address also "localhost" and "[::1]" with the port.
    const std::vector<std::string>& Hosts() const { return hosts_; }
    bool HostAllowed(const std::string& host_header) const;
    // A request that changes the session: it must come from the page itself. Browsers send an
    // Origin with every such request; a page of another site has another origin. The body must be
    // JSON, which a page of another site cannot send without asking first (a question this server
    // never answers).
    bool ChangeAllowed(const std::string& origin_header, const std::string& content_type) const;

private:
    std::vector<std::string> hosts_;
};

}  // namespace torvik_host
