// The one error type of the reference host: a message a person can act on (which file, which line,
// which field, what was expected). Thrown by the loader, the scenario parser and the runner; the
// command prints it and exits non-zero. Never thrown across a call from the module.
#pragma once

#include <stdexcept>
#include <string>

namespace torvik_host {

class HostError : public std::runtime_error {
public:
    explicit HostError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace torvik_host
