// The system services the module calls, seen and steered from outside it: the Windows test host
// points the module's imports of the clock, the window lookup, the wave file opening and
// DirectSound at its own functions, which answer from the simulator or forward to the real service
// and tell the simulator and the AudioDevice what the module asked.
#pragma once

#include <string>

#include "host/win32/windows_headers.h"

namespace torvik_host::win32 {

// Points the loaded module's imports at the watching functions. Throws HostError naming `path`
// when the module does not import a service the host must watch.
void WatchSystemServices(const std::string& path, HMODULE module);

}  // namespace torvik_host::win32
