#include "host/win32/watched_services.h"

#include <fmt/format.h>
#include <string>
#include <vector>

#include "host/simulator/audio_device.h"
#include "host/support/host_error.h"
#include "host/simulator/simulator.h"
#include "host/loader/system_services.h"
#include "host/win32/module_image.h"
#include "host/win32/watched_direct_sound.h"

namespace torvik_host {

namespace {

// The wave file the module opened last: what the next sound buffer it creates will hold.
std::string g_opened_file;
const char* OpenedFile() { return g_opened_file.c_str(); }

// The simulated clock, in place of the system's: the module's timers run in simulated time.
DWORD WINAPI WatchedTimeGetTime() {
    const Simulator* simulator = CurrentSimulator();
    return simulator != nullptr ? simulator->Milliseconds() : 0;
}

HWND WINAPI WatchedFindWindowA(LPCSTR window_class, LPCSTR title) {
    const HWND found = FindWindowA(window_class, title);
    if (Simulator* simulator = CurrentSimulator()) {
        try {
            simulator->NoteWindowLookup(title, window_class, found != nullptr);
        } catch (...) {
        }
    }
    return found;
}

HMMIO WINAPI WatchedMmioOpenA(LPSTR name, LPMMIOINFO info, DWORD flags) {
    try {
        g_opened_file = name != nullptr ? name : "";
    } catch (...) {
        g_opened_file.clear();
    }
    return mmioOpenA(name, info, flags);
}

HRESULT WINAPI WatchedDirectSoundCreate(LPCGUID device, LPDIRECTSOUND* created, LPUNKNOWN outer) {
    return win32::CreateWatchedDirectSound(device, created, outer, CurrentAudioDevice(), OpenedFile);
}

struct WatchedImport {
    const char* dll;
    const char* function;
    const void* replacement;
};

const WatchedImport kWatchedImports[] = {
    {"winmm.dll", "timeGetTime", reinterpret_cast<const void*>(&WatchedTimeGetTime)},
    {"user32.dll", "FindWindowA", reinterpret_cast<const void*>(&WatchedFindWindowA)},
    {"winmm.dll", "mmioOpenA", reinterpret_cast<const void*>(&WatchedMmioOpenA)},
    {"dsound.dll", "DirectSoundCreate", reinterpret_cast<const void*>(&WatchedDirectSoundCreate)},
};

// The simulator's main windows, made real for the module's lookup.
std::vector<HWND> g_windows;

LRESULT CALLBACK SimulatorWindowProcedure(HWND window, UINT message, WPARAM w, LPARAM l) {
    return DefWindowProcA(window, message, w, l);
}

}  // namespace

namespace win32 {

void WatchSystemServices(const std::string& path, HMODULE module) {
    for (const WatchedImport& watched : kWatchedImports) {
        if (!ReplaceImport(module, watched.dll, watched.function, watched.replacement)) {
            throw HostError(fmt::format("{}: the module does not import {} from {}: the host cannot watch it", path,
                                        watched.function, watched.dll));
        }
    }
}

}  // namespace win32

// Each window the scenario names exists with that name as its class and its title, so a lookup by
// either finds it, as the simulator's answers do on POSIX.
void PrepareSystemServices(const Simulator& simulator) {
    EndSystemServices();
    const HINSTANCE instance = GetModuleHandleA(nullptr);
    for (const std::string& name : simulator.Windows()) {
        WNDCLASSA window_class{};
        window_class.lpfnWndProc = SimulatorWindowProcedure;
        window_class.hInstance = instance;
        window_class.lpszClassName = name.c_str();
        WNDCLASSA existing{};
        if (!GetClassInfoA(instance, name.c_str(), &existing) && RegisterClassA(&window_class) == 0) {
            throw HostError(fmt::format("cannot register the window class \"{}\" (error {})", name, GetLastError()));
        }
        const HWND window = CreateWindowExA(0, name.c_str(), name.c_str(), WS_OVERLAPPEDWINDOW, 0, 0, 320, 200, nullptr,
                                            nullptr, instance, nullptr);
        if (window == nullptr) {
            throw HostError(fmt::format("cannot create the simulator window \"{}\" (error {}): is there a display?", name,
                                        GetLastError()));
        }
        g_windows.push_back(window);
    }
}

void EndSystemServices() {
    for (HWND window : g_windows) DestroyWindow(window);
    g_windows.clear();
    g_opened_file.clear();
}

}  // namespace torvik_host
