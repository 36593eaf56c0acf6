// The "PFD" gauge's own words: kept here, read and written only by the flight display's rules.
#pragma once

#include <cstdint>
#include <span>

#include "gauges/flight_display/altitude_alert.h"
#include "gauges/flight_display/annunciation_boxes.h"
#include "gauges/flight_display/minimums_alert.h"
#include "module/state_region.h"

// What the display carries from one element to the next and from frame to frame.
struct PfdDisplayState {
    double pfd_vs_fpm = 0;         // vertical speed as the descent-rate digits last saw it
    double pfd_bank_deg = 0;       // the last bank angle within the pointer's range
    int32_t ra_readout_shown = 0;  // radio altitude below 2500 ft, for the next frame's visibility
};

struct PfdState {
    PfdDisplayState display;
    MinimumsAlertState minimums;
    AltitudeAlertState altitude_alert;
    AnnunciationState annunciations;
};

PfdState& Pfd();

// Everything the gauge keeps: its words and its variable records, for the module's reset.
std::span<const StateRegion> PfdStateRegions();
