// Fakes of every POSIX host hook, defined in the unit-test executable so the module's platform layer
// finds them. Their defaults leave other tests undisturbed: the clock stands at 0, every window
// exists, and there is no sound device. A test changes what it needs through FakeHost() and puts
// the defaults back with ResetFakeHost() (ScopedFakeHost does both ends).
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace fake_host {

// The window numbers the fake hands out, one per name it is asked about.
inline constexpr int32_t kTitleWindow = 1;      // "Microsoft Flight Simulator 2000"
inline constexpr int32_t kFs98Window = 2;       // class "FS98MAIN"
inline constexpr int32_t kMscfsWindow = 3;      // class "MSCFSMAIN"
inline constexpr int32_t kOtherWindow = 99;

struct WindowLookup {
    std::string title;         // empty when looked up by class
    std::string window_class;  // empty when looked up by title
    bool operator==(const WindowLookup&) const = default;
};

struct Cooperation {
    int32_t window = 0;
    uint32_t level = 0;
    bool operator==(const Cooperation&) const = default;
};

struct Buffer {
    std::string label;
    uint16_t channels = 0;
    uint32_t samples_per_second = 0;
    std::vector<uint8_t> pcm;  // a copy of what the module handed over
    bool released = false;
};

// What reached a buffer, in order: a volume setting or a play request.
struct BufferCall {
    enum Kind { kVolume, kPlay };
    Kind kind = kVolume;
    std::string label;
    int32_t value = 0;  // the volume, or the looping flag
    bool operator==(const BufferCall&) const = default;
};

struct State {
    // Controls.
    uint32_t milliseconds = 0;
    std::optional<std::set<std::string>> windows;  // names that exist; nothing set: every window exists
    bool device_available = false;
    bool refuse_cooperation = false;
    bool refuse_buffers = false;

    // What happened.
    std::vector<WindowLookup> window_lookups;
    int devices_created = 0;
    int devices_released = 0;
    std::vector<Cooperation> cooperations;
    std::deque<Buffer> buffers;  // every buffer offered, accepted or not (a refused one is not kept)
    std::vector<BufferCall> buffer_calls;
    std::vector<std::string> released_labels;  // in release order
};

State& FakeHost();
void ResetFakeHost();

// The labels of the buffers created so far, in order.
std::vector<std::string> BufferLabels();

class ScopedFakeHost {
public:
    ScopedFakeHost() { ResetFakeHost(); }
    ~ScopedFakeHost() { ResetFakeHost(); }
    ScopedFakeHost(const ScopedFakeHost&) = delete;
    ScopedFakeHost& operator=(const ScopedFakeHost&) = delete;
    State* operator->() { return &FakeHost(); }
};

}  // namespace fake_host
