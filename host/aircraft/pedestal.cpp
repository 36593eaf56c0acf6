// What the simulated aircraft does with the events of the pedestal ("RADIO", "THR", "MFDC"), and what those systems
// do by themselves.
//
// The radios tune as the simulator tunes them: a communication radio's standby frequency in whole
// megahertz (118 to 136) and 25 kHz channels, a navigation radio's in whole megahertz (108 to 117)
// and 50 kHz channels, each part wrapping round on its own without carrying into the other; an ADF in
// whole kilohertz and tenths, carrying, within 190.0 to 1799.9; the transponder one octal digit at a
// time. The arithmetic runs on whole channels held in doubles, so no step drifts and no value the
// scenario puts there, however odd, breaks it.
#include <cmath>

#include "host/aircraft/aircraft_groups.h"

namespace torvik_host {

namespace {

constexpr const char* kCom1Active = "(A:Com active frequency:1,kilohertz)";
constexpr const char* kCom1Standby = "(A:Com standby frequency:1,kilohertz)";
constexpr const char* kCom2Active = "(A:Com active frequency:2,kilohertz)";
constexpr const char* kCom2Standby = "(A:Com standby frequency:2,kilohertz)";
constexpr const char* kNav1 = "(A:Nav active frequency:1,Megahertz)";
constexpr const char* kNav2 = "(A:Nav active frequency:2,Megahertz)";
constexpr const char* kAdf1 = "(A:Adf active frequency:1,Kilohertz)";
constexpr const char* kAdf2 = "(A:Adf active frequency:2,Kilohertz)";
constexpr const char* kTransponder = "(A:TRANSPONDER1 CODE, number)";

constexpr uint32_t kCourseVariable = 0x2d;
constexpr uint32_t kFlapLeverVariable = 0x148;

// A value brought into [low, high]: one outside (or no number at all) comes in at the nearer end.
double IntoBand(double value, double low, double high) {
    if (!(value >= low)) return low;
    if (value > high) return high;
    return value;
}

// A count stepped past one end of its range comes round at the other.
double WrapRound(double value, double low, double high) {
    if (value > high) return low;
    if (value < low) return high;
    return value;
}

// A frequency of whole megahertz and channels within them, in kilohertz. Each part steps on its own.
struct Band {
    double lowest_mhz;
    double highest_mhz;
    double channel_khz;
    double highest_channel_khz;
};
constexpr Band kComBand{118, 136, 25, 975};
constexpr Band kNavBand{108, 117, 50, 950};

double StepBand(double khz, const Band& band, double whole_steps, double channel_steps) {
    const double tuned =
        IntoBand(std::round(khz), band.lowest_mhz * 1000, band.highest_mhz * 1000 + band.highest_channel_khz);
    double whole = std::floor(tuned / 1000);
    double channel =
        std::fmin(std::round((tuned - whole * 1000) / band.channel_khz) * band.channel_khz, band.highest_channel_khz);
    whole = WrapRound(whole + whole_steps, band.lowest_mhz, band.highest_mhz);
    channel = WrapRound(channel + channel_steps * band.channel_khz, 0, band.highest_channel_khz);
    return whole * 1000 + channel;
}

double StepCom(Simulator& simulator, const char* standby, double whole_steps, double channel_steps) {
    const double khz = StepBand(simulator.Expression(standby), kComBand, whole_steps, channel_steps);
    simulator.SetExpression(standby, khz);
    return khz;
}

double StepNav(Simulator& simulator, const char* active, double whole_steps, double channel_steps) {
    const double mhz = StepBand(simulator.Expression(active) * 1000, kNavBand, whole_steps, channel_steps) / 1000;
    simulator.SetExpression(active, mhz);
    return mhz;
}

// ADF frequencies in tenths of a kilohertz, carrying from tenths into kilohertz.
double StepAdf(Simulator& simulator, const char* active, double tenths) {
    const double now = IntoBand(std::round(simulator.Expression(active) * 10), 1900, 17999);
    const double khz = WrapRound(now + tenths, 1900, 17999) / 10;
    simulator.SetExpression(active, khz);
    return khz;
}

double SwapCom(Simulator& simulator, const char* active, const char* standby) {
    const double was_active = simulator.Expression(active);
    simulator.SetExpression(active, simulator.Expression(standby));
    simulator.SetExpression(standby, was_active);
    return simulator.Expression(active);
}

// The code's four digits are octal, 0 to 7; `place` is 1000 for the first, 1 for the last. A digit
// the scenario set above 7 counts as 7.
double StepTransponder(Simulator& simulator, double place, double step) {
    const double code = IntoBand(std::round(simulator.Expression(kTransponder)), 0, 9999);
    double result = 0;
    for (double digit_place : {1000.0, 100.0, 10.0, 1.0}) {
        double digit = std::fmin(std::fmod(std::floor(code / digit_place), 10), 7);
        if (digit_place == place) digit = std::fmod(digit + step + 8, 8);
        result += digit * digit_place;
    }
    simulator.SetExpression(kTransponder, result);
    return result;
}

// The course turns a degree at a time round the circle; 0 is north, which the window shows as 360.
double StepCourse(Simulator& simulator, double step) {
    double course = IntoBand(simulator.Variable(kCourseVariable), 0, 360) + step;
    if (course >= 360) course -= 360;
    if (course < 0) course += 360;
    simulator.SetVariable(kCourseVariable, course);
    return course;
}

// The flap lever stops at seven detents (UP, 1, 5, 15, 20, 25, 30), spaced evenly over its travel
// of 0 to 16384: detent n is at 16384 x n / 6, in whole units.
double StepFlapLever(Simulator& simulator, double detents) {
    const double detent = IntoBand(std::round(simulator.Variable(kFlapLeverVariable) * 6 / 16384), 0, 6);
    const double value = std::floor(16384 * IntoBand(detent + detents, 0, 6) / 6);
    simulator.SetVariable(kFlapLeverVariable, value);
    return value;
}

// The pitch trim moves in hundredths of its range of -0.5 to 0.5, counted in whole hundredths so that
// a trim stepped up and down comes back exactly.
constexpr uint32_t kPitchTrimVariable = 0x30f;

double StepPitchTrim(Simulator& simulator, double hundredths) {
    const double now = IntoBand(std::round(simulator.Variable(kPitchTrimVariable) * 100), -50, 50);
    const double trim = IntoBand(now + hundredths, -50, 50) / 100;
    simulator.SetVariable(kPitchTrimVariable, trim);
    return trim;
}

// The parking brake handle: released (0) or set, fully applied (16383).
constexpr uint32_t kParkingBrakeVariable = 0x143;
constexpr double kParkingBrakeSet = 16383;

double ToggleParkingBrake(Simulator& simulator, uint32_t) {
    const double brake = simulator.Variable(kParkingBrakeVariable) != 0 ? 0 : kParkingBrakeSet;
    simulator.SetVariable(kParkingBrakeVariable, brake);
    return brake;
}

using enum EventEffect;
// clang-format off
constexpr EventRule kPedestalEventRules[] = {
    // The radio tuning panel ("RADIO"): communication radios, standby knobs and transfer buttons.
    {0x10065, "radio 1 standby whole MHz up",      kCustom,     0,     kCom1Standby, 0, 0, 0, [](Simulator& s, uint32_t) { return StepCom(s, kCom1Standby, 1, 0); }},
    {0x10064, "radio 1 standby whole MHz down",    kCustom,     0,     kCom1Standby, 0, 0, 0, [](Simulator& s, uint32_t) { return StepCom(s, kCom1Standby, -1, 0); }},
    {0x10067, "radio 1 standby channel up",        kCustom,     0,     kCom1Standby, 0, 0, 0, [](Simulator& s, uint32_t) { return StepCom(s, kCom1Standby, 0, 1); }},
    {0x10066, "radio 1 standby channel down",      kCustom,     0,     kCom1Standby, 0, 0, 0, [](Simulator& s, uint32_t) { return StepCom(s, kCom1Standby, 0, -1); }},
    {0x10344, "radio 1 active and standby swap",   kCustom,     0,     kCom1Active,  0, 0, 0, [](Simulator& s, uint32_t) { return SwapCom(s, kCom1Active, kCom1Standby); }},
    {0x10385, "radio 2 standby whole MHz up",      kCustom,     0,     kCom2Standby, 0, 0, 0, [](Simulator& s, uint32_t) { return StepCom(s, kCom2Standby, 1, 0); }},
    {0x10384, "radio 2 standby whole MHz down",    kCustom,     0,     kCom2Standby, 0, 0, 0, [](Simulator& s, uint32_t) { return StepCom(s, kCom2Standby, -1, 0); }},
    {0x10388, "radio 2 standby channel up",        kCustom,     0,     kCom2Standby, 0, 0, 0, [](Simulator& s, uint32_t) { return StepCom(s, kCom2Standby, 0, 1); }},
    {0x10386, "radio 2 standby channel down",      kCustom,     0,     kCom2Standby, 0, 0, 0, [](Simulator& s, uint32_t) { return StepCom(s, kCom2Standby, 0, -1); }},
    {0x1038c, "radio 2 active and standby swap",   kCustom,     0,     kCom2Active,  0, 0, 0, [](Simulator& s, uint32_t) { return SwapCom(s, kCom2Active, kCom2Standby); }},
    // Navigation radios, tuned on the screen's figures.
    {0x10069, "NAV 1 whole MHz up",                kCustom,     0,     kNav1,        0, 0, 0, [](Simulator& s, uint32_t) { return StepNav(s, kNav1, 1, 0); }},
    {0x10068, "NAV 1 whole MHz down",              kCustom,     0,     kNav1,        0, 0, 0, [](Simulator& s, uint32_t) { return StepNav(s, kNav1, -1, 0); }},
    {0x1006b, "NAV 1 channel up",                  kCustom,     0,     kNav1,        0, 0, 0, [](Simulator& s, uint32_t) { return StepNav(s, kNav1, 0, 1); }},
    {0x1006a, "NAV 1 channel down",                kCustom,     0,     kNav1,        0, 0, 0, [](Simulator& s, uint32_t) { return StepNav(s, kNav1, 0, -1); }},
    {0x1006d, "NAV 2 whole MHz up",                kCustom,     0,     kNav2,        0, 0, 0, [](Simulator& s, uint32_t) { return StepNav(s, kNav2, 1, 0); }},
    {0x1006c, "NAV 2 whole MHz down",              kCustom,     0,     kNav2,        0, 0, 0, [](Simulator& s, uint32_t) { return StepNav(s, kNav2, -1, 0); }},
    {0x1006f, "NAV 2 channel up",                  kCustom,     0,     kNav2,        0, 0, 0, [](Simulator& s, uint32_t) { return StepNav(s, kNav2, 0, 1); }},
    {0x1006e, "NAV 2 channel down",                kCustom,     0,     kNav2,        0, 0, 0, [](Simulator& s, uint32_t) { return StepNav(s, kNav2, 0, -1); }},
    {0x1007f, "NAV 1 course up",                   kCustom,     0x2d,  nullptr,      0, 0, 0, [](Simulator& s, uint32_t) { return StepCourse(s, 1); }},
    {0x1007e, "NAV 1 course down",                 kCustom,     0x2d,  nullptr,      0, 0, 0, [](Simulator& s, uint32_t) { return StepCourse(s, -1); }},
    // ADFs: kilohertz on the left part of the figures, tenths on the right.
    {0x103ee, "ADF 1 kHz up",                      kCustom,     0,     kAdf1,        0, 0, 0, [](Simulator& s, uint32_t) { return StepAdf(s, kAdf1, 10); }},
    {0x103ef, "ADF 1 kHz down",                    kCustom,     0,     kAdf1,        0, 0, 0, [](Simulator& s, uint32_t) { return StepAdf(s, kAdf1, -10); }},
    {0x1039e, "ADF 1 tenth up",                    kCustom,     0,     kAdf1,        0, 0, 0, [](Simulator& s, uint32_t) { return StepAdf(s, kAdf1, 1); }},
    {0x1039d, "ADF 1 tenth down",                  kCustom,     0,     kAdf1,        0, 0, 0, [](Simulator& s, uint32_t) { return StepAdf(s, kAdf1, -1); }},
    {0x103f8, "ADF 2 kHz up",                      kCustom,     0,     kAdf2,        0, 0, 0, [](Simulator& s, uint32_t) { return StepAdf(s, kAdf2, 10); }},
    {0x103f9, "ADF 2 kHz down",                    kCustom,     0,     kAdf2,        0, 0, 0, [](Simulator& s, uint32_t) { return StepAdf(s, kAdf2, -10); }},
    {0x103fa, "ADF 2 tenth up",                    kCustom,     0,     kAdf2,        0, 0, 0, [](Simulator& s, uint32_t) { return StepAdf(s, kAdf2, 1); }},
    {0x103fb, "ADF 2 tenth down",                  kCustom,     0,     kAdf2,        0, 0, 0, [](Simulator& s, uint32_t) { return StepAdf(s, kAdf2, -1); }},
    // The transponder, one digit per code column.
    {0x10073, "transponder first digit up",        kCustom,     0,     kTransponder, 0, 0, 0, [](Simulator& s, uint32_t) { return StepTransponder(s, 1000, 1); }},
    {0x10397, "transponder first digit down",      kCustom,     0,     kTransponder, 0, 0, 0, [](Simulator& s, uint32_t) { return StepTransponder(s, 1000, -1); }},
    {0x10074, "transponder second digit up",       kCustom,     0,     kTransponder, 0, 0, 0, [](Simulator& s, uint32_t) { return StepTransponder(s, 100, 1); }},
    {0x10398, "transponder second digit down",     kCustom,     0,     kTransponder, 0, 0, 0, [](Simulator& s, uint32_t) { return StepTransponder(s, 100, -1); }},
    {0x10075, "transponder third digit up",        kCustom,     0,     kTransponder, 0, 0, 0, [](Simulator& s, uint32_t) { return StepTransponder(s, 10, 1); }},
    {0x10399, "transponder third digit down",      kCustom,     0,     kTransponder, 0, 0, 0, [](Simulator& s, uint32_t) { return StepTransponder(s, 10, -1); }},
    {0x10076, "transponder fourth digit up",       kCustom,     0,     kTransponder, 0, 0, 0, [](Simulator& s, uint32_t) { return StepTransponder(s, 1, 1); }},
    {0x1039a, "transponder fourth digit down",     kCustom,     0,     kTransponder, 0, 0, 0, [](Simulator& s, uint32_t) { return StepTransponder(s, 1, -1); }},
    // The audio selector: each button switches its receiver's audio, and with it the light above it.
    {0x1039f, "L VHF audio",                       kToggle,     0x36a, nullptr,      0, 0, 0},
    {0x103a0, "R VHF audio",                       kToggle,     0x36b, nullptr,      0, 0, 0},
    {0x10132, "NAV 1 audio",                       kToggle,     0x36d, nullptr,      0, 0, 0},
    {0x10133, "NAV 2 audio",                       kToggle,     0x36e, nullptr,      0, 0, 0},
    {0x103ad, "marker audio",                      kToggle,     0x371, nullptr,      0, 0, 0},
    {0x10136, "ADF audio",                         kToggle,     0x370, nullptr,      0, 0, 0},
    // The control stand ("THR"). The thrust levers take the value as a signed number: the panel sends
    // 0 to 16383, and a negative value stands in the reverse range, as a reverse lever puts it.
    {0x1011c, "left thrust lever set",             kSetToValue, 0x80,  nullptr,      1, 0, 0},
    {0x1011d, "right thrust lever set",            kSetToValue, 0xa3,  nullptr,      1, 0, 0},
    {0x100de, "flaps down one detent",             kCustom,     0x148, nullptr,      0, 0, 0, [](Simulator& s, uint32_t) { return StepFlapLever(s, 1); }},
    {0x100df, "flaps up one detent",               kCustom,     0x148, nullptr,      0, 0, 0, [](Simulator& s, uint32_t) { return StepFlapLever(s, -1); }},
    // The speedbrake lever's ARMED position, 5000 of 16384: within the 0 to 35 percent the lever picture
    // shows as ARMED and within the 4534 to 5534 the EICAS shows SPEEDBRAKE ARM for.
    {0x10211, "speedbrake DOWN",                   kSetTo,      0x145, nullptr,      0,     0, 0},
    {0x10212, "speedbrake ARMED",                  kSetTo,      0x145, nullptr,      5000,  0, 0},
    {0x10210, "speedbrake UP",                     kSetTo,      0x145, nullptr,      16384, 0, 0},
    {0x101bf, "left fuel control RUN",             kSetTo,      0x82,  nullptr,      16384, 0, 0},
    {0x101c3, "left fuel control CUTOFF",          kSetTo,      0x82,  nullptr,      0,     0, 0},
    {0x101c4, "right fuel control RUN",            kSetTo,      0xa5,  nullptr,      16384, 0, 0},
    {0x101c8, "right fuel control CUTOFF",         kSetTo,      0xa5,  nullptr,      0,     0, 0},
    {0x10047, "pitch trim down",                   kCustom,     0x30f, nullptr,      0,     0, 0, [](Simulator& s, uint32_t) { return StepPitchTrim(s, -1); }},
    {0x1004f, "pitch trim up",                     kCustom,     0x30f, nullptr,      0,     0, 0, [](Simulator& s, uint32_t) { return StepPitchTrim(s, 1); }},
    // The parking brake is a lever position like the others: set is fully applied (16383), which the
    // EICAS's PARKING BRAKE memo asks for.
    {0x100d8, "parking brake",                     kCustom,     0x143, nullptr,      0,     0, 0, ToggleParkingBrake},
};
// clang-format on

}  // namespace

std::span<const EventRule> PedestalEventRules() { return kPedestalEventRules; }

void StepPedestalSystems(Simulator&) {}

}  // namespace torvik_host
