// The gauge registry: the one place that knows every gauge. One row per gauge, in the order the
// linkage lists them to the host; the linkage, the module's reset and the tests walk these rows.
//
// Adding a gauge: its own folder under gauges/ (definition header, rules, binding), the include of
// its definition header below, and its row.
#pragma once

#include <span>

#include "gauges/autopilot/ap_definition.h"
#include "gauges/eicas/abk_definition.h"
#include "gauges/eicas/eicas_definition.h"
#include "gauges/eicas/mc_definition.h"
#include "gauges/flight_display/balt_definition.h"
#include "gauges/flight_display/basi_definition.h"
#include "gauges/flight_display/gs_definition.h"
#include "gauges/flight_display/pfd_definition.h"
#include "gauges/ground_proximity/gear_definition.h"
#include "gauges/ground_proximity/gndp_definition.h"
#include "gauges/ground_proximity/gndp2_definition.h"
#include "gauges/lower_eicas/eicas2_definition.h"
#include "gauges/overhead/moh_definition.h"
#include "gauges/overhead/oh_definition.h"
#include "gauges/pedestal/mfdc_definition.h"
#include "gauges/pedestal/radio_definition.h"
#include "gauges/pedestal/thr_definition.h"
#include "module/records.h"
#include "module/state_region.h"

struct GaugeRegistration {
    GaugeHeader* header;
    // Every private word and variable record of the gauge, with its start value; null for a gauge
    // that keeps nothing of its own.
    std::span<const StateRegion> (*state)();
    // Returns the element records to the definition: the image flags the gauge hides and shows, the
    // text colours it changes.
    void (*restore_definition)();
};

// clang-format off
inline constexpr GaugeRegistration kGaugeRegistry[] = {
    // header        private state       element records
    {&ap_gauge,     ApStateRegions,    RestoreApDefinition},
    {&abk_gauge,    AbkStateRegions,   RestoreAbkDefinition},
    {&eicas_gauge,  EicasStateRegions, RestoreEicasDefinition},
    {&gs_gauge,     GsStateRegions,    RestoreGsDefinition},
    {&pfd_gauge,    PfdStateRegions,   RestorePfdDefinition},
    {&gear_gauge,   GearStateRegions,  RestoreGearDefinition},
    {&oh_gauge,     OhStateRegions,    RestoreOhDefinition},
    {&mc_gauge,     McStateRegions,    RestoreMcDefinition},
    {&eicas2_gauge, Eicas2StateRegions, RestoreEicas2Definition},
    {&moh_gauge,    nullptr,           RestoreMohDefinition},
    {&thr_gauge,    ThrStateRegions,   RestoreThrDefinition},
    {&radio_gauge,  nullptr,           RestoreRadioDefinition},
    {&balt_gauge,   nullptr,           RestoreBaltDefinition},
    {&basi_gauge,   nullptr,           RestoreBasiDefinition},
    {&mfdc_gauge,   nullptr,           RestoreMfdcDefinition},
    {&gndp_gauge,   nullptr,           RestoreGndpDefinition},
    {&gndp2_gauge,  nullptr,           RestoreGndp2Definition},
};
// clang-format on

static_assert(std::size(kGaugeRegistry) == kGaugeCount, "the linkage lists seventeen gauges");

constexpr std::span<const GaugeRegistration> GaugeRegistry() { return kGaugeRegistry; }
