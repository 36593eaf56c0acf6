// The HYD and STAT pages' hydraulic figures: which systems are pressurised, their pressures (amber
// below 1000 psi) and their reservoir quantities.
#pragma once

#include <cstdint>

#include "gauges/eicas/secondary_engine_rules.h"
#include "gauges/lower_eicas/synoptic_text.h"

inline constexpr uint32_t kSynopticTextColour = eicas::Rgb(210, 210, 210);
inline constexpr uint32_t kSynopticAmber = eicas::Rgb(255, 190, 0);
// At and above this pressure the readout is in the normal colour.
inline constexpr double kHydraulicPressureNormalPsi = 1000;

// Raw system pressure (16384 per unit): the system's lines show (frame 0) above one unit, else -1.
double SystemPressurisedFrame(double pressure);
// Psi, "%4d" of the pressure truncated, recoloured amber below 1000 psi; returns the psi.
SynopticText HydraulicPressureText(double pressure);
// The reservoir as a fraction of full, "%.2f" (a full reservoir reads 1.00); returns the value as
// printed.
SynopticText HydraulicQuantityText(double quantity_pct);
