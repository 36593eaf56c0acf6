// The POSIX platform: clock, files and window lookup, each deferring to the host's hook when the
// hosting process provides one.
#include <sys/stat.h>

#include <ctime>
#include <map>
#include <string>

#include "platform/platform.h"
#include "platform/posix/host_hooks.h"
#include "platform/posix/window_handle.h"

namespace platform {

namespace {
std::string PosixPath(const char* path) {
    std::string converted = path != nullptr ? path : "";
    for (char& c : converted) {
        if (c == '\\') c = '/';
    }
    return converted;
}

// A window's handle points at the number the host gave it; the numbers live as long as the process,
// so a handle stays valid wherever the module keeps it.
const int32_t* WindowHandle(int32_t number) {
    static std::map<int32_t, int32_t> windows;
    return &windows.emplace(number, number).first->second;
}
}  // namespace

uint32_t Milliseconds() {
    // Asked for by every gauge every frame: the hook (or its absence) is looked up once, as the cache
    // would answer the same for the rest of the process.
    static const auto hook = posix::HostHook<TorvikHostMillisecondsHook>("TorvikHostMilliseconds");
    if (hook != nullptr) return hook();
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const uint64_t ms = static_cast<uint64_t>(now.tv_sec) * 1000u + static_cast<uint64_t>(now.tv_nsec) / 1000000u;
    return static_cast<uint32_t>(ms);
}

bool FileExists(const char* path) {
    if (path == nullptr) return false;
    struct stat info {};
    return stat(PosixPath(path).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

void* FindTopLevelWindow(const char* title, const char* window_class) {
    if (auto hook = posix::HostHook<TorvikHostFindWindowHook>("TorvikHostFindWindow")) {
        const int32_t number = hook(title, window_class);
        return number != 0 ? const_cast<int32_t*>(WindowHandle(number)) : nullptr;
    }
    // Without the simulator there is no window to look for: every lookup succeeds and the sound
    // device goes to the default output.
    return const_cast<int32_t*>(WindowHandle(1));
}

namespace posix {
int32_t WindowNumber(const void* window) { return window != nullptr ? *static_cast<const int32_t*>(window) : 0; }
}  // namespace posix

}  // namespace platform

namespace platform {

void ShareStateWithHost(const void* state, uint32_t size) {
    if (auto hook = posix::HostHook<TorvikHostWatchPanelStateHook>("TorvikHostWatchPanelState")) hook(state, size);
}

}  // namespace platform
