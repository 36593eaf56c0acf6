// The mode buttons of the mode control panel: LNAV, VNAV, FLCH, the heading knob (SEL) and HOLD,
// the altitude knob and HOLD, V/S, LOC, APP and the speed knob's push.
#pragma once

#include <cstdint>

#include "gauges/autopilot/mode_state.h"
#include "gauges/autopilot/mode_words.h"

class EventSink;

struct ModeButtonInputs {
    double nav_source_flag = 0;
    double present_heading_deg = 0;
    double present_altitude_ft = 0;
};

// The shared words the LNAV button reads.
struct LnavPushWords {
    double radio_altitude = 0;        // ft: below 400 LNAV only arms
    double nav_hold_light_value = 0;  // the navigation hold as the LNAV light last saw it
    int32_t efis_mode_sel = 2;        // at MAP LNAV, elsewhere NAV
};

inline constexpr int32_t kEfisModeMap = 2;
inline constexpr double kFlchMinimumHeightFt = 1000;

// Switches lnav_mode, and modes.lnav_pending below 400 ft.
void LnavPush(int32_t& lnav_mode, ModeState& modes, const LnavPushWords& words, const ModeButtonInputs& inputs,
              EventSink& events);
// The vertical pushes; VNAV and FLCH decide by the radio altitude (ft).
void VnavPush(VerticalModeWords vertical, ModeState& modes, double radio_altitude);
void FlchPush(VerticalModeWords vertical, double radio_altitude);
void VsPush(VerticalModeWords vertical);
// mcp_altitude: the ALTITUDE window, sent as the target.
void AltKnobPush(VerticalModeWords vertical, double mcp_altitude, EventSink& events);
void AltHoldPush(VerticalModeWords vertical, double mcp_altitude, const ModeButtonInputs& inputs, EventSink& events);
void SpeedKnobPush(int32_t& vnav_speed, int32_t vnav_engaged);
// mcp_heading: the HDG window, sent as the target.
void HdgSelPush(HeadingModeWords heading, double mcp_heading, EventSink& events);
void HdgHoldPush(HeadingModeWords heading, double mcp_heading, const ModeButtonInputs& inputs, EventSink& events);
// LOC and APP (APP's word is the autopilot's own, in modes) exclude each other; either ends LNAV.
void LocPush(int32_t& loc_engaged, int32_t& lnav_mode, ModeState& modes, EventSink& events);
void AppPush(int32_t& loc_engaged, int32_t& lnav_mode, ModeState& modes, EventSink& events);
