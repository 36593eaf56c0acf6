// The simulator's raw units, and what one of them is in the units the gauges work in. Each factor is
// written once, here, as the gauges have always multiplied by it.
#pragma once

// Vertical speed comes in 1/256 metre per second. The readouts and the ground proximity envelopes
// use the rounded factor; the needle and the radio-altitude callouts the exact one, 60 / (256 x 0.3048).
inline constexpr double kFeetPerMinutePerVerticalSpeedUnit = 0.76884375;
inline constexpr double kExactFeetPerMinutePerVerticalSpeedUnit = 0.7689468503937007;

// Positions, pressures and trims as 16384ths: one unit is this fraction of the whole.
inline constexpr double kFractionPerRawUnit = 0.00006103515625;  // 1 / 16384

// Fuel quantity units, in pounds.
inline constexpr double kFuelPoundsPerUnit = 6.69922;

// Engine temperatures come in degrees Rankine: x 5/9 gives kelvin, less the offset gives Celsius.
inline constexpr double kCelsiusPerRankine = 0.5555555555555556;
inline constexpr double kKelvinOffset = 273.15;

// The ground altitude comes in 1/256 metre.
inline constexpr double kMetresPerGroundUnit = 0.00390625;

// Ground speed in metres per second, in knots.
inline constexpr double kKnotsPerMetrePerSecond = 1.94;

// A radial or course as a 65536th of the circle, in degrees.
inline constexpr double kDegreesPerRadialUnit = 0.0054931640625;  // 360 / 65536
