// The ELEC page: the drive, generator-network and battery pictures and the battery readouts.
#pragma once

#include "gauges/lower_eicas/synoptic_text.h"

// A drive, network or battery picture: shown (frame 0) while its source is non-zero, else -1.
double ShownWhileSet(double source);
// The APU generator network: only while the APU runs, whatever its generator's variable says.
double ApuNetworkFrame(double apu_generator, int32_t apu_running);
// Volts or amps, "%02d" of the value truncated; returns the number shown.
SynopticText BatteryReadoutText(double value);
