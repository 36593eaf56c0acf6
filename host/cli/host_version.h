// The reference host's own version, printed by `torvik-host --version` beside the module's.
#pragma once

namespace torvik_host {

inline constexpr const char* kHostVersion = "0.2.0";

}  // namespace torvik_host
