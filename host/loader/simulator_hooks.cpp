// The host hooks the module's platform layer looks up with dlsym: the simulated millisecond clock,
// the window lookup, and the read-only view of the panel state. Between runs they answer as a
// process without a simulator would.
#include <cstdint>

#include "host/simulator/simulator.h"
#include "host/loader/system_services.h"

using torvik_host::CurrentSimulator;

extern "C" {

__attribute__((visibility("default"))) uint32_t TorvikHostMilliseconds(void) {
    const auto* simulator = CurrentSimulator();
    return simulator != nullptr ? simulator->Milliseconds() : 0;
}

__attribute__((visibility("default"))) int32_t TorvikHostFindWindow(const char* title, const char* window_class) {
    auto* simulator = CurrentSimulator();
    if (simulator == nullptr) return 0;
    try {
        return simulator->FindWindow(title, window_class) ? 1 : 0;
    } catch (...) {
        return 0;
    }
}

__attribute__((visibility("default"))) void TorvikHostWatchPanelState(const void* state, uint32_t size) {
    auto* simulator = CurrentSimulator();
    if (simulator == nullptr) return;
    try {
        simulator->WatchPanelState(state, size);
    } catch (...) {
    }
}

}  // extern "C"

namespace torvik_host {

// The hooks above answer from the current simulator: there is nothing to prepare.
void PrepareSystemServices(const Simulator&) {}
void EndSystemServices() {}

}  // namespace torvik_host
