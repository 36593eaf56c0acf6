/*
 * Forwards events and sounds directly to the host calls through one shared, stateless sink of each
 * kind.
 */
#include "module/effects.h"

#include "module/host_services.h"
#include "module/numbers.h"
#include "sound/alert_sound.h"

// Goes through the virtual Send, so a sink overriding only that gets these too.
void EventSink::SendValue(uint32_t event, double value) { Send(event, EventValue(value)); }

void HostEventSink::Send(uint32_t event, uint32_t value) { TriggerHostEvent(event, value); }

void AlertSoundSink::Play(AlertSound* sound, int32_t volume, int32_t loop) { PlayAlert(sound, volume, loop); }

HostEventSink& HostEvents() {
    static HostEventSink sink;
    return sink;
}

AlertSoundSink& AlertSounds() {
    static AlertSoundSink sink;
    return sink;
}
