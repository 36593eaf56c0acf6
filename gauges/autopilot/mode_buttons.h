// The mode buttons of the mode control panel: LNAV, VNAV, FLCH, the heading knob (SEL) and HOLD,
// the altitude knob and HOLD, V/S, LOC, APP and the speed knob's push.
#pragma once

#include "gauges/autopilot/mode_state.h"

class EventSink;
struct PanelState;

struct ModeButtonInputs {
    double nav_source_flag = 0;
    double present_heading_deg = 0;
    double present_altitude_ft = 0;
};

inline constexpr int32_t kEfisModeMap = 2;
inline constexpr double kFlchMinimumHeightFt = 1000;

void LnavPush(PanelState& panel, ModeState& modes, const ModeButtonInputs& inputs, EventSink& events);
void VnavPush(PanelState& panel, ModeState& modes);
void FlchPush(PanelState& panel);
void SpeedKnobPush(PanelState& panel);
void VsPush(PanelState& panel);
void HdgSelPush(PanelState& panel, EventSink& events);
void HdgHoldPush(PanelState& panel, const ModeButtonInputs& inputs, EventSink& events);
void AltKnobPush(PanelState& panel, EventSink& events);
void AltHoldPush(PanelState& panel, const ModeButtonInputs& inputs, EventSink& events);
void LocPush(PanelState& panel, ModeState& modes, EventSink& events);
void AppPush(PanelState& panel, ModeState& modes, EventSink& events);
