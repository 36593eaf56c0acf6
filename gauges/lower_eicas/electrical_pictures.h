// The ELEC page: the APU generator network and the battery readouts. The drive, generator and
// battery pictures light straight from their variables (LitWhenNonZero, module/lighting_callbacks.h).
#pragma once

#include "gauges/lower_eicas/synoptic_text.h"

// The APU generator network: only while the APU runs, whatever its generator's variable says.
double ApuNetworkFrame(double apu_generator, int32_t apu_running);
// Volts or amps, "%02d" of the value truncated; returns the number shown.
SynopticText BatteryReadoutText(double value);
