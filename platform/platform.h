// What the module needs of its operating system. The module's own code (sound/, gauges/) reaches
// the system only through these declarations; platform/posix/ and platform/win32/ implement them.
#pragma once

#include <cstdint>

namespace platform {

// Milliseconds on a 32-bit counter that wraps after 49.7 days; take differences with
// ElapsedMilliseconds (module/numbers.h).
uint32_t Milliseconds();

// Whether a file exists at `path`, a relative name with backslashes as the simulator writes it
// ("gauges\TORVIK\TK_100.wav"); on POSIX the backslashes become slashes.
bool FileExists(const char* path);

// Finds a top-level window by title or by class (one of the two is null). Returns an opaque
// non-null handle when found.
void* FindTopLevelWindow(const char* title, const char* window_class);

}  // namespace platform

namespace platform {

// Hands the reference host a read-only view of the shared panel state, so its timeline can show
// what the panel decided. A simulator has no such hook and nothing happens.
void ShareStateWithHost(const void* state, uint32_t size);

}  // namespace platform
