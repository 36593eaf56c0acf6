// Sinks that remember what a rule sent and played, in order.
#pragma once

#include <cstdint>
#include <vector>

#include "module/effects.h"
#include "tests/support/fake_panel.h"

class RecordedEvents final : public EventSink {
public:
    void Send(uint32_t event, uint32_t value) override { sent.push_back({event, value}); }
    std::vector<SentEvent> sent;
};

struct PlayedSound {
    AlertSound* sound;
    int32_t volume;
    int32_t loop;
    bool operator==(const PlayedSound&) const = default;
};

class RecordedSounds final : public SoundSink {
public:
    void Play(AlertSound* sound, int32_t volume, int32_t loop) override { played.push_back({sound, volume, loop}); }
    std::vector<PlayedSound> played;
};

// A negative value as the 32-bit pattern an event carries.
constexpr uint32_t Signed(int32_t value) { return static_cast<uint32_t>(value); }
