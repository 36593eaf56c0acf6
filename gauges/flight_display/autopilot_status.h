// The autopilot status annunciation in the middle of the display: A/P, FLT DIR or LAND 3, each boxed
// for its first 5 s.
#pragma once

#include <cstdint>

#include "gauges/flight_display/annunciation_boxes.h"
#include "gauges/flight_display/mode_annunciations.h"

// Each update of the picture: the three boxes in their order, then the picture (0/1 A/P boxed and
// plain, 2/3 FLT DIR, 4/5 LAND 3, -1 hidden).
// Of the shared words it reads the autoland's: autoland_active and autoland_stage.
double AutopilotStatusPicture(int32_t autoland_active, AutolandStage autoland_stage, AnnunciationState& state,
                              const AnnunciationInputs& inputs, uint32_t now_ms);
