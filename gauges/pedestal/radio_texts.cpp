#include "gauges/pedestal/radio_texts.h"

#include "module/numbers.h"
#include "module/simulator_units.h"

namespace {}  // namespace

WholeNumberText ComFrequencyText(double frequency_khz) {
    return {"%6d", TruncateToInt32(frequency_khz), frequency_khz};
}

// The decimal figures are printed from the double itself: whatever it holds (NaN, an infinity, a value
// of three hundred digits), the bounded text keeps only as many characters as the window has.
DecimalText NavFrequencyText(double frequency_mhz) { return {"%.3f", frequency_mhz, frequency_mhz}; }

DecimalText AdfFrequencyText(double frequency_khz) { return {"%.1f", frequency_khz, frequency_khz}; }

WholeNumberText TransponderCodeText(double code) { return {"%04d", TruncateToInt32(code), code}; }

WholeNumberText CourseText(double course_deg) {
    const double course = course_deg == 0 ? 360 : course_deg;
    return {"%03d", TruncateToInt32(course), course};
}

WholeNumberText RadialText(double radial_units) {
    double radial_deg = radial_units * kDegreesPerRadialUnit;
    if (radial_deg < 0) radial_deg += 360;
    return {"%03d", TruncateToInt32(radial_deg), radial_deg};
}
