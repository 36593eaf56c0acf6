// The radio-altitude callouts of the landing flare, 100, 50, 40, 30, 20 and 10 ft, each given once
// per approach through a chain of arm flags: a callout that is given disarms itself and arms the
// next, the 10 re-arms the 100, and a climb re-arms them all. They run while the day lever picture
// is drawn.
#pragma once

#include <cstddef>
#include <cstdint>

#include "sound/sound_handles.h"

class SoundSink;

inline constexpr size_t kCalloutCount = 6;

struct CalloutState {
    // One flag per callout, in the order 100, 50, 40, 30, 20, 10. A callout is armed while its
    // flag is exactly 1 and disarmed at 0; all start armed.
    double callout_armed[kCalloutCount] = {1, 1, 1, 1, 1, 1};
};

struct CalloutInputs {
    double gear_lever = 0;      // 1 = down
    double vertical_speed = 0;  // 1/256 m/s, positive up
    double flap_position = 0;   // 0 to 16383
};

inline constexpr int32_t kCalloutVolume = 90;

// The callouts' vertical speed in feet per minute, and the flap scale (landing flaps at 175 and up).
double CalloutVerticalSpeedFpm(double vertical_speed);
double CalloutFlapScale(double flap_position);

// The shared words the callouts read, named as the panel state names them: the height, the gate of
// the aural alerts and the sound handles, of which the six callouts' are played.
struct CalloutWords {
    double radio_altitude = 0;  // ft
    int32_t alerts_enabled = 1;
    SoundHandles sounds;
};

// Gives the callouts due and returns the day lever picture's value: 1 with the lever down, else 0.
double RadioAltitudeCallouts(const CalloutWords& words, CalloutState& state, const CalloutInputs& inputs,
                             SoundSink& sounds);
