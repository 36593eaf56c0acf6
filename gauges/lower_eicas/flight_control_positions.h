// The FCTL page: where each control-surface pointer stands, the stabilizer and rudder-trim readouts,
// and the amber crosses over every surface when all three hydraulic systems are lost.
#pragma once

#include "gauges/lower_eicas/synoptic_text.h"

// Above this indicated airspeed the outboard ailerons are locked out and read 0.
inline constexpr double kOutboardAileronLockoutKt = 300;

// The spoiler panels' vertical position: -100 retracted, 0 at full deflection (16384).
double SpoilerPosition(double spoiler);
// Percent of full deflection, as the sliders take them.
double LeftOutboardAileron(double left_aileron_pct, double indicated_airspeed_kt);
double RightOutboardAileron(double right_aileron_pct, double indicated_airspeed_kt);
double LeftFlaperon(double left_aileron_pct);
double RightFlaperon(double right_aileron_pct);
double ElevatorPosition(double elevator_pct);
double RudderPosition(double rudder_pct);

// Stabilizer units from the trim variable (-16384 gives 0, 0 gives 7, 16384 gives 14), "%.2f" with a
// leading blank below 10; returns the units.
SynopticText StabilizerText(double stabilizer_trim);
// Rudder-trim units (15 at full trim) from the trim percent: "L12.0", "L 3.0", " 0.00", "R 0.0",
// "R15.0"; returns the units' magnitude. A trim that reads NaN shows and returns 0.
SynopticText RudderTrimText(double rudder_trim_pct);

// Raw system pressures (16384 per unit): the crosses show (frame 0) while all three are below one
// unit, else -1.
double HydraulicLossOverlayFrame(double left_pressure, double right_pressure, double centre_pressure);
