// The "MC" gauge's own words: the two acknowledgements of the master lights.
#pragma once

#include <span>

#include "gauges/eicas/master_lights.h"
#include "module/state_region.h"

MasterLightState& MasterLights();

std::span<const StateRegion> McStateRegions();
