// The "THR" gauge's own words: kept here, read and written only by the control stand's rules.
#pragma once

#include <span>

#include "gauges/pedestal/reverser.h"
#include "gauges/pedestal/trim.h"
#include "module/state_region.h"

struct ControlStandState {
    double thr_tick = 0;  // the host tick counter, copied at the start of each frame
    ReverserFrameState reverser_frames;
    TrimSwitchState trim_switch;
};

ControlStandState& ControlStand();

// Everything the gauge keeps: its words and its variable records, for the module's reset.
std::span<const StateRegion> ThrStateRegions();
