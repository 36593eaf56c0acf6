// The "EICAS2" gauge's own words: the exits' open flags of the DOOR page's drawing and the GEAR
// page's door timer. The ENG page's two N2 exceedance holds are the upper EICAS's
// (ModuleN2ExceedanceHolds()); the other pages keep nothing from one drawing to the next.
#pragma once

#include <span>

#include "gauges/lower_eicas/door_pictures.h"
#include "gauges/lower_eicas/gear_door_timer.h"
#include "module/state_region.h"

struct Eicas2State {
    ExitOpenFlags exits;
    GearDoorTimer gear_doors;
};

Eicas2State& Eicas2();

// Everything the gauge keeps: its words and its variable records, for the module's reset.
std::span<const StateRegion> Eicas2StateRegions();
