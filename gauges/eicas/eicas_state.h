// The "EICAS" gauge's own words: its page, the crew-alerting lists and chime latches, and the engine
// display's holds. The two N2 exceedance holds live here too; the lower display reaches them through
// ModuleN2ExceedanceHolds() (secondary_engine_rules.h).
#pragma once

#include <cstdint>
#include <span>

#include "gauges/eicas/eicas_messages.h"
#include "gauges/eicas/eicas_pages.h"
#include "gauges/eicas/exceedance_holds.h"
#include "gauges/eicas/flap_gear_indicator.h"
#include "gauges/eicas/secondary_engine_rules.h"
#include "module/state_region.h"

struct EngineDisplayState {
    ExceedanceHold epr_left;
    ExceedanceHold epr_right;
    ExceedanceHold n1_left;
    ExceedanceHold n1_right;
    N2ExceedanceHolds n2;
    EgtExceedanceHold egt_left;
    EgtExceedanceHold egt_right;
    // 0 normal, 1 caution band, 2 limit: written by the EGT exceedance pictures, read by the next
    // frame update to choose the EGT pointer parts.
    int32_t egt_band_left = 0;
    int32_t egt_band_right = 0;
    FlapGearState flaps_and_gear;
};

struct EicasState {
    int32_t engine_page = kPrimaryPage;
    double le_flaps_pct = 0;  // leading-edge flaps, percent, read each frame
    CrewAlertState alerts;
    EngineDisplayState engine;
};

EicasState& Eicas();

// Everything the gauge keeps: its words and its variable records, for the module's reset.
std::span<const StateRegion> EicasStateRegions();
