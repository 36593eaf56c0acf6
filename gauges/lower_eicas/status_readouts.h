// The STAT page's APU figures, all derived from the APU's speed, and the crew oxygen pressure.
#pragma once

#include "gauges/lower_eicas/synoptic_text.h"

SynopticText ApuRpmText(double apu_rpm_pct);             // "%3d.0"
SynopticText ApuEgtText(double apu_rpm_pct);             // "%3d", 3.15 degrees per percent
SynopticText ApuOilPressureText(double apu_rpm_pct);     // "%2d", 0.63 per percent
SynopticText ApuOilTemperatureText(double apu_rpm_pct);  // "%2d", 0.82 per percent
// From the right system's hydraulic quantity, percent: "%.1f" of 0.09 per percent.
SynopticText ApuOilQuantityText(double hydraulic_quantity_2_pct);

// The crew oxygen bottle reads 1850 psi when full: 18.5 psi per percent of the right system's
// hydraulic quantity, taken within 0 to 100 percent so the readout keeps to four digits; "%4d".
inline constexpr double kCrewOxygenPsiPerPct = 18.5;
SynopticText CrewOxygenText(double hydraulic_quantity_2_pct);
