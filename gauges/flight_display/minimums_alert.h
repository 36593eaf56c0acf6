// The minimums readout and its alert: the readout turns to the alert colour and flashes four times
// when the aircraft descends through the last 20 ft above the minimums, stays lit in that colour,
// and goes back to normal at touchdown or in a climb faster than 1000 ft/min.
#pragma once

#include <cstdint>

#include "gauges/flight_display/display_numbers.h"
#include "module/millisecond_timer.h"

enum class MinimumsPhase : int32_t {
    kBlinking = 0,       // the first 3.5 s: four flashes
    kEndOfBlinking = 1,  // 3.5 s to 4 s
    kSteady = 2,         // lit in the alert colour until touchdown or a climb
};

struct MinimumsAlertState {
    int32_t mins_alerting = 0;
    MillisecondTimer mins_alert_start;
    int32_t mins_blink_on = 0;
    MinimumsPhase mins_alert_phase = MinimumsPhase::kBlinking;
};

inline constexpr uint32_t kMinimumsAlertColour = 0x5affff;
inline constexpr uint32_t kMinimumsColour = 0x32fa32;
inline constexpr uint32_t kMinimumsReadoutLength = 9;

// The shared words the readout reads (the EFIS control panel's minimums and the radio altitude),
// named as the panel state names them.
struct MinimumsWords {
    int32_t mins_baro = 0;      // 0 RADIO, else BARO
    double mins_value = 200;    // ft
    int32_t mins_shown = 0;     // the crew displays the minimums
    double radio_altitude = 0;  // ft, the reference while the minimums are RADIO
};

struct MinimumsReadoutInputs {
    double present_altitude_ft = 0;  // the reference while the minimums are BARO
    double vertical_speed_fpm = 0;
};

struct MinimumsReadout {
    uint32_t text_colour;
    NumberText text;
};

// Each update of the readout: its colour (as the alert stood before this update), the start of the
// alert, and its text.
MinimumsReadout MinimumsReadoutUpdate(const MinimumsWords& words, MinimumsAlertState& state,
                                      const MinimumsReadoutInputs& inputs, uint32_t now_ms);

// Each frame, in the gauge callback: the flashes, then the end of the alert.
void MinimumsBlinkStep(MinimumsAlertState& state, double on_ground, double pfd_vs_fpm, uint32_t now_ms);

// Whether the readout shows this frame: while it flashes on, or while the minimums are displayed and
// no alert runs.
bool MinimumsReadoutShown(int32_t mins_shown, const MinimumsAlertState& state);
