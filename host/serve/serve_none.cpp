// The live view needs cpp-httplib, which this build lacks (the Windows test host never serves).
#include "host/serve/serve_command.h"
#include "host/support/host_error.h"

namespace torvik_host {

bool ServeAvailable() { return false; }

int Serve(Scenario, const ServeArguments&) {
    throw HostError("this host was built without the live view: on Debian install libcpp-httplib-dev and rebuild");
}

}  // namespace torvik_host
