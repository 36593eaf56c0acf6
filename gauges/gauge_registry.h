// The gauge registry: the one place that knows every gauge. One row per gauge, in the order the
// linkage lists them to the host; the linkage, the module's reset and the tests walk these rows.
//
// Adding a gauge: its own folder under gauges/ (definition, rules, binding), its declarations below,
// and its row.
#pragma once

#include <span>

#include "module/gauge_registration.h"
#include "module/records.h"

// Each gauge's header, defined with its definition tables.
extern GaugeHeader ap_gauge;
extern GaugeHeader abk_gauge;
extern GaugeHeader eicas_gauge;
extern GaugeHeader gs_gauge;
extern GaugeHeader pfd_gauge;
extern GaugeHeader gear_gauge;
extern GaugeHeader oh_gauge;
extern GaugeHeader mc_gauge;
extern GaugeHeader eicas2_gauge;
extern GaugeHeader moh_gauge;
extern GaugeHeader thr_gauge;
extern GaugeHeader radio_gauge;
extern GaugeHeader balt_gauge;
extern GaugeHeader basi_gauge;
extern GaugeHeader mfdc_gauge;
extern GaugeHeader gndp_gauge;
extern GaugeHeader gndp2_gauge;

// Each gauge's private state and the restoring of its element records, defined in its folder.
std::span<const StateRegion> ApStateRegions();
std::span<const StateRegion> ThrStateRegions();
void RestoreApDefinition();
std::span<const StateRegion> AbkStateRegions();
void RestoreAbkDefinition();
std::span<const StateRegion> EicasStateRegions();
void RestoreEicasDefinition();
std::span<const StateRegion> GsStateRegions();
void RestoreGsDefinition();
std::span<const StateRegion> PfdStateRegions();
void RestorePfdDefinition();
std::span<const StateRegion> GearStateRegions();
void RestoreGearDefinition();
std::span<const StateRegion> OhStateRegions();
void RestoreOhDefinition();
std::span<const StateRegion> McStateRegions();
void RestoreMcDefinition();
std::span<const StateRegion> Eicas2StateRegions();
void RestoreEicas2Definition();
void RestoreMohDefinition();
void RestoreThrDefinition();
void RestoreRadioDefinition();
void RestoreBaltDefinition();
void RestoreBasiDefinition();
void RestoreMfdcDefinition();
void RestoreGndpDefinition();
void RestoreGndp2Definition();

// clang-format off
inline constexpr GaugeRegistration kGaugeRegistry[] = {
    // header        private state      element records            complete
    {&ap_gauge,     ApStateRegions,    RestoreApDefinition,       true},
    {&abk_gauge,    AbkStateRegions,   RestoreAbkDefinition,      true},
    {&eicas_gauge,  EicasStateRegions, RestoreEicasDefinition,    true},
    {&gs_gauge,     GsStateRegions,    RestoreGsDefinition,       true},
    {&pfd_gauge,    PfdStateRegions,   RestorePfdDefinition,      true},
    {&gear_gauge,   GearStateRegions,  RestoreGearDefinition,     true},
    {&oh_gauge,     OhStateRegions,    RestoreOhDefinition,       true},
    {&mc_gauge,     McStateRegions,    RestoreMcDefinition,       true},
    {&eicas2_gauge, Eicas2StateRegions, RestoreEicas2Definition,  true},
    {&moh_gauge,    nullptr,           RestoreMohDefinition,      true},
    {&thr_gauge,    ThrStateRegions,   RestoreThrDefinition,      true},
    {&radio_gauge,  nullptr,           RestoreRadioDefinition,    true},
    {&balt_gauge,   nullptr,           RestoreBaltDefinition,     true},
    {&basi_gauge,   nullptr,           RestoreBasiDefinition,     true},
    {&mfdc_gauge,   nullptr,           RestoreMfdcDefinition,     true},
    {&gndp_gauge,   nullptr,           RestoreGndpDefinition,     true},
    {&gndp2_gauge,  nullptr,           RestoreGndp2Definition,    true},
};
// clang-format on

static_assert(std::size(kGaugeRegistry) == kGaugeCount, "the linkage lists seventeen gauges");

constexpr std::span<const GaugeRegistration> GaugeRegistry() { return kGaugeRegistry; }
