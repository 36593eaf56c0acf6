// What the simulated aircraft does with each event of the pedestal: the radios tune in their steps and
// wrap at their ends, the transfer buttons swap, the transponder steps octal digits, and the control
// stand's levers and switches take their positions.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "host/aircraft/aircraft_model.h"

namespace torvik_host {
namespace {

// Two starting values that are no usable number; NaN fails ordered comparisons, so range checks
// alone may not catch it.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// These strings are the keys the tests write and read back by. The units differ: com values are
// whole kilohertz (121500 is 121.5 MHz), nav values are megahertz with a fraction, ADF values are
// kilohertz with tenths.
constexpr const char* kCom1Active = "(A:Com active frequency:1,kilohertz)";
constexpr const char* kCom1Standby = "(A:Com standby frequency:1,kilohertz)";
constexpr const char* kCom2Active = "(A:Com active frequency:2,kilohertz)";
constexpr const char* kCom2Standby = "(A:Com standby frequency:2,kilohertz)";
constexpr const char* kNav1 = "(A:Nav active frequency:1,Megahertz)";
constexpr const char* kNav2 = "(A:Nav active frequency:2,Megahertz)";
constexpr const char* kAdf1 = "(A:Adf active frequency:1,Kilohertz)";
constexpr const char* kAdf2 = "(A:Adf active frequency:2,Kilohertz)";
constexpr const char* kTransponder = "(A:TRANSPONDER1 CODE, number)";

// Sends a single event, as a mouse click would, and changes the simulator in place. The value
// stays 0 for events that need no parameter; of the tables below, only the thrust levers pass one.
void Apply(Simulator& simulator, uint32_t event, uint32_t value = 0) {
    ApplyEvents({SentEvent{0, 0, event, value, EventOrigin::kMouseArea}}, simulator);
}

// One event against one stored value. The tables fill the fields by position, so swapping before
// and after would still compile and would test the opposite step.
struct ExpressionCase {
    const char* what;
    uint32_t event;
    const char* expression;
    double before;
    double after;
};

TEST(PedestalAircraft, TheRadiosTuneInTheirStepsAndWrapWithoutCarrying) {
    // Com and nav channels wrap inside their megahertz: 121975 plus 25 gives 121000, not 122000.
    // The ADF carries instead, 350.9 to 351, and past its end lands on the other end itself, so
    // 1799.5 gives 190 and loses its half. An off-channel 121510 is first taken as 121500 and then
    // stepped to 121525. Transponder codes are decimal numbers read as four digits: 200 stands for
    // 0200, and 9899 becomes 7777 before its last digit wraps to give 7770.
    const ExpressionCase cases[] = {
        {"radio 1 standby whole MHz up", 0x10065, kCom1Standby, 121500, 122500},
        {"radio 1 whole MHz up from 136 comes round to 118", 0x10065, kCom1Standby, 136975, 118975},
        {"radio 1 whole MHz down from 118 to 136", 0x10064, kCom1Standby, 118250, 136250},
        {"radio 1 channel up", 0x10067, kCom1Standby, 121500, 121525},
        {"radio 1 channel up from .975 stays in its megahertz", 0x10067, kCom1Standby, 121975, 121000},
        {"radio 1 channel down from .000", 0x10066, kCom1Standby, 121000, 121975},
        {"radio 2 standby whole MHz up", 0x10385, kCom2Standby, 119100, 120100},
        {"radio 2 whole MHz down", 0x10384, kCom2Standby, 119100, 118100},
        {"radio 2 channel up", 0x10388, kCom2Standby, 119100, 119125},
        {"radio 2 channel down", 0x10386, kCom2Standby, 119100, 119075},
        {"radio 1 off-channel standby comes to the nearest channel", 0x10067, kCom1Standby, 121510, 121525},
        {"NAV 1 whole MHz up", 0x10069, kNav1, 110.5, 111.5},
        {"NAV 1 whole MHz up from 117 to 108", 0x10069, kNav1, 117.95, 108.95},
        {"NAV 1 whole MHz down", 0x10068, kNav1, 110.5, 109.5},
        {"NAV 1 channel up", 0x1006b, kNav1, 110.5, 110.55},
        {"NAV 1 channel down from .00 stays in its megahertz", 0x1006a, kNav1, 110, 110.95},
        {"NAV 2 whole MHz up", 0x1006d, kNav2, 113, 114},
        {"NAV 2 whole MHz down from 108 to 117", 0x1006c, kNav2, 108.1, 117.1},
        {"NAV 2 channel up from .95 to .00", 0x1006f, kNav2, 113.95, 113},
        {"NAV 2 channel down", 0x1006e, kNav2, 113, 113.95},
        {"ADF 1 kHz up", 0x103ee, kAdf1, 350, 351},
        {"ADF 1 kHz down", 0x103ef, kAdf1, 350, 349},
        {"ADF 1 tenth up carries", 0x1039e, kAdf1, 350.9, 351},
        {"ADF 1 tenth down", 0x1039d, kAdf1, 350, 349.9},
        {"ADF 2 kHz up past 1799.9 comes round to 190", 0x103f8, kAdf2, 1799.5, 190},
        {"ADF 2 kHz down below 190 comes round to 1799.9", 0x103f9, kAdf2, 190.5, 1799.9},
        {"ADF 2 tenth up", 0x103fa, kAdf2, 415.5, 415.6},
        {"ADF 2 tenth down", 0x103fb, kAdf2, 415.5, 415.4},
        {"transponder first digit up", 0x10073, kTransponder, 1200, 2200},
        {"transponder first digit down from 0 to 7", 0x10397, kTransponder, 200, 7200},
        {"transponder second digit up", 0x10074, kTransponder, 1200, 1300},
        {"transponder second digit down", 0x10398, kTransponder, 1200, 1100},
        {"transponder third digit up from 7 to 0", 0x10075, kTransponder, 1270, 1200},
        {"transponder third digit down", 0x10399, kTransponder, 1270, 1260},
        {"transponder fourth digit up", 0x10076, kTransponder, 7776, 7777},
        {"transponder fourth digit down from 0 to 7", 0x1039a, kTransponder, 2100, 2107},
        {"transponder digits above 7 count as 7", 0x10076, kTransponder, 9899, 7770},
    };
    for (const ExpressionCase& c : cases) {
        // A new simulator for each case keeps one case's result from becoming the next one's
        // start.
        Simulator simulator;
        simulator.SetExpression(c.expression, c.before);
        Apply(simulator, c.event);
        // Values such as 110.55 and 349.9 have no exact binary form, so the comparison allows a
        // tiny difference.
        EXPECT_NEAR(simulator.Expression(c.expression), c.after, 1e-9) << c.what;
    }
}

TEST(PedestalAircraft, TheTransferButtonsSwapActiveAndStandby) {
    Simulator simulator;
    simulator.SetExpression(kCom1Active, 118000);
    simulator.SetExpression(kCom1Standby, 121500);
    simulator.SetExpression(kCom2Active, 124850);
    simulator.SetExpression(kCom2Standby, 119100);
    // One simulator serves both halves: radio 2 must still hold its starting pair after this swap,
    // or the second swap would be checked against the wrong values. Swapped values are only moved,
    // never computed, so exact equality holds.
    Apply(simulator, 0x10344);
    EXPECT_EQ(simulator.Expression(kCom1Active), 121500);
    EXPECT_EQ(simulator.Expression(kCom1Standby), 118000);
    EXPECT_EQ(simulator.Expression(kCom2Active), 124850);  // radio 2 untouched
    Apply(simulator, 0x1038c);
    EXPECT_EQ(simulator.Expression(kCom2Active), 119100);
    EXPECT_EQ(simulator.Expression(kCom2Standby), 124850);
}

TEST(PedestalAircraft, AFrequencyOutsideItsBandOrNoNumberComesInAtTheNearerEnd) {
    struct Case {
        uint32_t event;
        const char* expression;
        double before;
        double after;
    };
    // The value is first brought to an end of its band, and the event's step is then applied from
    // there. NaN counts as the lower end: 118000, one channel up, gives 118025. The value 1e300
    // becomes 136975, and a whole megahertz up wraps to 118975 with the .975 kept.
    const Case cases[] = {
        {0x10067, kCom1Standby, kNaN, 118025},  {0x10065, kCom1Standby, 1e300, 118975},
        {0x10065, kCom1Standby, -kInf, 119000}, {0x1006b, kNav1, kNaN, 108.05},
        {0x10069, kNav1, kInf, 108.95},         {0x1039e, kAdf1, kNaN, 190.1},
        {0x10076, kTransponder, kNaN, 1},       {0x10076, kTransponder, -5, 1},
        {0x10073, kTransponder, 1e300, 777},  // 9999 counts as 7777; the first digit wraps to 0
    };
    for (const Case& c : cases) {
        Simulator simulator;
        simulator.SetExpression(c.expression, c.before);
        Apply(simulator, c.event);
        // A result left at NaN fails here too, because its difference from the expected value is
        // never within the tolerance.
        EXPECT_NEAR(simulator.Expression(c.expression), c.after, 1e-9) << c.expression << " from " << c.before;
    }
}

// As above, but for variables addressed by number, with the parameter the event carries.
struct VariableCase {
    const char* what;
    uint32_t event;
    uint32_t value;
    uint32_t variable;
    double before;
    double after;
};

TEST(PedestalAircraft, TheCourseAudioAndControlStandTakeTheirPositions) {
    // The flap detents are sixths of 16384 cut to whole numbers: 0, 2730, 5461, 8192, 10922,
    // 13653, 16384. A lever at 3000 counts as being at 2730, so one step up gives 0. The reverse
    // thrust case passes -2500 through an unsigned field and expects it back negative, so the
    // value must be read as signed. The parking brake has one event for both directions, and even
    // a position of 1 counts as set and is released.
    const VariableCase cases[] = {
        {"course up", 0x1007f, 0, 0x2d, 90, 91},
        {"course up from 359 to north", 0x1007f, 0, 0x2d, 359, 0},
        {"course down from north to 359", 0x1007e, 0, 0x2d, 0, 359},
        {"course down from 360", 0x1007e, 0, 0x2d, 360, 359},
        {"L VHF audio on", 0x1039f, 0, 0x36a, 0, 1},
        {"R VHF audio off", 0x103a0, 0, 0x36b, 1, 0},
        {"NAV 1 audio", 0x10132, 0, 0x36d, 0, 1},
        {"NAV 2 audio", 0x10133, 0, 0x36e, 0, 1},
        {"marker audio", 0x103ad, 0, 0x371, 0, 1},
        {"ADF audio", 0x10136, 0, 0x370, 0, 1},
        {"left thrust lever", 0x1011c, 8128, 0x80, 0, 8128},
        {"right thrust lever", 0x1011d, 16383, 0xa3, 0, 16383},
        {"a thrust lever set into reverse", 0x1011c, static_cast<uint32_t>(-2500), 0x80, 0, -2500},
        {"flaps down from UP to 1", 0x100de, 0, 0x148, 0, 2730},
        {"flaps down from 5 to 15", 0x100de, 0, 0x148, 5461, 8192},
        {"flaps down from 25 to 30", 0x100de, 0, 0x148, 13653, 16384},
        {"flaps down at 30 stay", 0x100de, 0, 0x148, 16384, 16384},
        {"flaps up from 20 to 15", 0x100df, 0, 0x148, 10922, 8192},
        {"flaps up at UP stay", 0x100df, 0, 0x148, 0, 0},
        {"flaps up from between detents", 0x100df, 0, 0x148, 3000, 0},
        {"speedbrake ARMED: where the EICAS shows SPEEDBRAKE ARM", 0x10212, 0, 0x145, 0, 5000},
        {"speedbrake UP", 0x10210, 0, 0x145, 5000, 16384},
        {"speedbrake DOWN", 0x10211, 0, 0x145, 16384, 0},
        {"left fuel control RUN", 0x101bf, 0, 0x82, 0, 16384},
        {"left fuel control CUTOFF", 0x101c3, 0, 0x82, 16384, 0},
        {"right fuel control RUN", 0x101c4, 0, 0xa5, 0, 16384},
        {"right fuel control CUTOFF", 0x101c8, 0, 0xa5, 16384, 0},
        {"pitch trim up", 0x1004f, 0, 0x30f, 0, 0.01},
        {"pitch trim down", 0x10047, 0, 0x30f, 0.03, 0.02},
        {"pitch trim up at its stop", 0x1004f, 0, 0x30f, 0.5, 0.5},
        {"pitch trim down at its stop", 0x10047, 0, 0x30f, -0.5, -0.5},
        {"parking brake set: fully applied, as the EICAS's PARKING BRAKE memo asks", 0x100d8, 0, 0x143, 0, 16383},
        {"parking brake released", 0x100d8, 0, 0x143, 16383, 0},
        {"parking brake released from part of its travel", 0x100d8, 0, 0x143, 1, 0},
    };
    for (const VariableCase& c : cases) {
        Simulator simulator;
        simulator.SetVariable(c.variable, c.before);
        Apply(simulator, c.event, c.value);
        // Trim moves in hundredths, hence a tolerance far below one step.
        EXPECT_NEAR(simulator.Variable(c.variable), c.after, 1e-12) << c.what;
    }
}

TEST(PedestalAircraft, TrimSteppedUpAndDownComesBackExactly) {
    Simulator simulator;
    // Seven steps reach 0.07, well short of the stop at 0.5; a stop would swallow steps and spoil
    // the return.
    for (int i = 0; i < 7; ++i) Apply(simulator, 0x1004f);
    for (int i = 0; i < 7; ++i) Apply(simulator, 0x10047);
    // Exact equality is the point: adding and subtracting 0.01 repeatedly in binary can leave a
    // small remainder, which a tolerance would hide.
    EXPECT_EQ(simulator.Variable(0x30f), 0);
}

}  // namespace
}  // namespace torvik_host
