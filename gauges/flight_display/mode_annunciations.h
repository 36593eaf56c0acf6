// Which mode each flight mode annunciation shows: the pitch, roll and autothrottle tables, first
// matching row wins, and the pictures that go with each mode.
#pragma once

#include <cstdint>

#include "gauges/common/autoland_stage.h"
#include "gauges/common/lnav_mode.h"

// The shared words of the autopilot the annunciations read, named as the panel state names them.
struct AnnunciationWords {
    int32_t hdg_sel_engaged = 0;
    int32_t hdg_hold_engaged = 0;
    int32_t loc_engaged = 0;
    int32_t vnav_engaged = 0;
    int32_t flch_engaged = 0;
    int32_t lnav_mode = 0;  // a LnavMode
    int32_t autoland_active = 0;
    int32_t autoland_stage = 0;  // an AutolandStage
    AutolandStage Stage() const { return static_cast<AutolandStage>(autoland_stage); }
    LnavMode Lnav() const { return static_cast<LnavMode>(lnav_mode); }
};

// The host's autopilot variables the annunciations read (a variable counts as set when non-zero).
struct AnnunciationInputs {
    double altitude_hold = 0;            // ALT
    double selected_vertical_speed = 0;  // VS: > 0 climb, 0 level, < 0 descent
    double approach_mode = 0;            // APP
    double takeoff_go_around = 0;        // TOGA
    double on_ground = 0;                // GND
    double flight_director_switch = 0;   // FD
    double heading_mode = 0;             // HDG
    double nav_mode = 0;                 // NAV
    double airspeed_hold = 0;            // SPDH: either hold
    double mach_hold = 0;
    double autothrottle_armed = 0;       // ATA
    double autopilot_engaged = 0;        // AP
    double airspeed_kt = 0;
    double flap_position = 0;            // 0..16383
};

enum class PitchMode : int32_t { kNone, kVs, kAlt, kGs, kToga, kVnavSpd, kVnavAlt, kVnavPth, kFlchSpd, kFlare };
enum class RollMode : int32_t { kNone, kHdgSel, kHdgHold, kLoc, kNav, kToga, kLnav, kRollOut };
enum class AutothrottleMode : int32_t { kNone, kHold, kSpd, kThrRef, kThr, kIdle };

PitchMode PitchModeFor(const AnnunciationWords& words, const AnnunciationInputs& inputs);
RollMode RollModeFor(const AnnunciationWords& words, const AnnunciationInputs& inputs);
AutothrottleMode AutothrottleModeFor(const AnnunciationWords& words, const AnnunciationInputs& inputs);

// Each mode's boxed picture; its plain picture follows it.
int32_t BoxedPicture(PitchMode mode);
int32_t BoxedPicture(RollMode mode);
int32_t BoxedPicture(AutothrottleMode mode);
