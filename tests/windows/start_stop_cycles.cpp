// TORVIK.gau started and stopped again and again, as a simulator that reloads its panels does: the
// simulator's main window exists, so every ModuleInit opens DirectSound and loads the twenty-one
// sounds, and every ModuleDeinit releases them. After the first cycles the process's handles, its
// window-system objects and its memory must stay where they are.
//
//   torvik_start_stop_cycles.exe TORVIK.gau [CYCLES]     (run in the folder that holds the gauges folder)
#include <windows.h>
#include <psapi.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "module/records.h"

namespace {

struct Count {
    DWORD handles = 0;
    DWORD gdi = 0;
    DWORD user = 0;
    SIZE_T private_bytes = 0;
};

// The open handles, counted by asking after every handle value in turn: Wine answers neither
// GetProcessHandleCount nor GetGuiResources.
DWORD OpenHandles() {
    DWORD open = 0;
    for (uintptr_t value = 4; value < (1u << 20); value += 4) {
        DWORD flags = 0;
        if (GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags)) ++open;
    }
    return open;
}

Count Now() {
    Count count;
    count.handles = OpenHandles();
    count.gdi = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
    count.user = GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS);
    PROCESS_MEMORY_COUNTERS memory{};
    memory.cb = sizeof memory;
    if (GetProcessMemoryInfo(GetCurrentProcess(), &memory, sizeof memory)) count.private_bytes = memory.PagefileUsage;
    return count;
}

void Print(const char* when, const Count& count) {
    std::printf("%s: %lu handles, %lu GDI and %lu USER objects, %.1f MB private\n", when, count.handles, count.gdi,
                count.user, static_cast<double>(count.private_bytes) / (1024.0 * 1024.0));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s TORVIK.gau [CYCLES]\n", argv[0]);
        return 2;
    }
    const int cycles = argc > 2 ? std::atoi(argv[2]) : 1000;

    // The simulator's main window, which the sound device binds to.
    WNDCLASSA window_class{};
    window_class.lpfnWndProc = DefWindowProcA;
    window_class.hInstance = GetModuleHandleA(nullptr);
    window_class.lpszClassName = "FS98MAIN";
    RegisterClassA(&window_class);
    HWND window = CreateWindowA("FS98MAIN", "Microsoft Flight Simulator 2000", WS_OVERLAPPEDWINDOW, 0, 0, 64, 64,
                                nullptr, nullptr, window_class.hInstance, nullptr);
    if (window == nullptr) {
        std::fprintf(stderr, "no main window\n");
        return 1;
    }

    HMODULE module = LoadLibraryA(argv[1]);
    if (module == nullptr) {
        std::fprintf(stderr, "%s: not loaded (error %lu)\n", argv[1], GetLastError());
        return 1;
    }
    auto* linkage = reinterpret_cast<LinkageRecord*>(GetProcAddress(module, "Linkage"));
    if (linkage == nullptr || linkage->module_init == nullptr || linkage->module_deinit == nullptr) {
        std::fprintf(stderr, "%s: no Linkage\n", argv[1]);
        return 1;
    }

    const Count before = Now();
    Print("before the first start", before);
    // What a start holds while it runs: its device and its sounds.
    linkage->module_init();
    const Count started = Now();
    linkage->module_deinit();
    Print("started once", started);
    Count settled{};
    for (int cycle = 2; cycle <= cycles; ++cycle) {
        linkage->module_init();
        linkage->module_deinit();
        // The system's own caches (the sound driver's threads, the first file lookups) fill in the
        // first cycles: count from the tenth.
        if (cycle == 10 || (cycles < 10 && cycle == cycles)) settled = Now();
    }
    const Count after = Now();
    Print("after the tenth cycle", settled);
    Print("after the last cycle", after);
    FreeLibrary(module);
    DestroyWindow(window);

    int status = 0;
    // Twenty-one sounds of a few dozen kilobytes each: a start that holds less loaded nothing.
    if (started.private_bytes < before.private_bytes + 256 * 1024) {
        std::fprintf(stderr, "a start held %.0f kB: the sounds did not load\n",
                     (static_cast<double>(started.private_bytes) - static_cast<double>(before.private_bytes)) / 1024.0);
        status = 1;
    }
    if (after.handles > settled.handles || after.gdi > settled.gdi || after.user > settled.user) {
        std::fprintf(stderr, "handles or window-system objects grew over %d cycles\n", cycles);
        status = 1;
    }
    if (after.private_bytes > settled.private_bytes + 4 * 1024 * 1024) {
        std::fprintf(stderr, "memory grew by %.1f MB over %d cycles\n",
                     static_cast<double>(after.private_bytes - settled.private_bytes) / (1024.0 * 1024.0), cycles);
        status = 1;
    }
    std::printf("%d cycles: %s\n", cycles, status == 0 ? "nothing grew" : "FAILED");
    return status;
}
