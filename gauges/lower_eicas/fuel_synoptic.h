// The FUEL page: the tank pumps, the engine and APU feed lines, the crossfeed, the tank and total
// quantities and the fuel temperature.
#pragma once

#include "gauges/lower_eicas/synoptic_text.h"

// A side's pumps: hidden while their switch variable is 0; frame 1 (with the feed lines) while that
// side's engine drive runs, else frame 0.
double TankPumpsFrame(double pumps, double engine_drive);
// Hidden while the crossfeed valve is closed; frame 1 (fuel flowing across) while both engine drives
// run, else frame 0 (valves open).
double CrossfeedFrame(double crossfeed_open, double left_engine_drive, double right_engine_drive);
// Thousands of pounds from the quantity variable; "%2d.%01d" for a tank, "%3d.%01d" for the total.
SynopticText TankQuantityText(double fuel_quantity);
SynopticText TotalFuelText(double fuel_quantity);
// Degrees Celsius from the temperature variable, limited to -99 and 99.9; "%2d".
SynopticText FuelPageTemperatureText(double fuel_temperature);
