// Window handles on POSIX: the host's hook names a window it has by a non-zero number; the handle
// the module holds leads back to that number, so the host can tell which window a device binds to.
#pragma once

#include <cstdint>

namespace platform::posix {

// The number TorvikHostFindWindow returned for the window behind `window` (1 without that hook).
int32_t WindowNumber(const void* window);

}  // namespace platform::posix
