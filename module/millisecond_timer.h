// A timer on the system millisecond clock: started at one reading, asked how long it has run at a
// later one. The elapsed time is the unsigned 32-bit difference of the readings, so the clock's wrap
// after 49.7 days never stops a timer. Rules take the clock reading as an input; only their binding
// reads the clock (platform::Milliseconds).
#pragma once

#include <cstdint>

#include "module/numbers.h"

struct MillisecondTimer {
    int32_t running = 0;
    uint32_t started_ms = 0;

    void Start(uint32_t now_ms) {
        running = 1;
        started_ms = now_ms;
    }
    void Stop() { running = 0; }
    bool Running() const { return running != 0; }
    // Milliseconds since the start; 0 while stopped.
    uint32_t Elapsed(uint32_t now_ms) const { return running != 0 ? ElapsedMilliseconds(now_ms, started_ms) : 0; }
};
