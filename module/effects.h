// Where rules record what they do: host events and alert sounds, in order. Gauge bindings hand the
// rules sinks that reach the host; tests hand them sinks that remember.
#pragma once

#include <cstdint>

class AlertSound;

class EventSink {
public:
    virtual void Send(uint32_t event, uint32_t value) = 0;
    // Events whose value comes from a double: truncated toward zero.
    void SendValue(uint32_t event, double value);

protected:
    ~EventSink() = default;
};

class SoundSink {
public:
    virtual void Play(AlertSound* sound, int32_t volume, int32_t loop) = 0;

protected:
    ~SoundSink() = default;
};

// Sends through the host's TriggerHostEvent.
class HostEventSink final : public EventSink {
public:
    void Send(uint32_t event, uint32_t value) override;
};

// Plays through PlayAlert.
class AlertSoundSink final : public SoundSink {
public:
    void Play(AlertSound* sound, int32_t volume, int32_t loop) override;
};

// An aural alert as a rule receives it: its sound, and the gate every aural alert obeys (the shared
// word alerts_enabled). A rule plays the sound only while the gate is open.
struct GatedAlert {
    int32_t alerts_enabled = 1;
    AlertSound* sound = nullptr;
    bool Open() const { return alerts_enabled != 0; }
};

HostEventSink& HostEvents();
AlertSoundSink& AlertSounds();
