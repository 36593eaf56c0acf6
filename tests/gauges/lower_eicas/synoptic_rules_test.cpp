// The lower EICAS's rules as tables of cases, the expected values worked out by hand from the
// pages' tables and formulas.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>

#include "gauges/lower_eicas/door_pictures.h"
#include "gauges/lower_eicas/electrical_pictures.h"
#include "gauges/lower_eicas/flight_control_positions.h"
#include "gauges/lower_eicas/fuel_synoptic.h"
#include "gauges/lower_eicas/gear_door_timer.h"
#include "gauges/lower_eicas/hydraulic_readouts.h"
#include "gauges/lower_eicas/lower_pages.h"
#include "gauges/lower_eicas/status_readouts.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr uint32_t kAmber = 0x00beffu;   // 255, 190, 0
constexpr uint32_t kNormal = 0xd2d2d2u;  // 210, 210, 210

struct TextCase {
    double input;
    const char* text;
    double result;
};

void ExpectText(const SynopticText& printed, const TextCase& row) {
    EXPECT_EQ(std::string(printed.text), row.text) << "input " << row.input;
    // The comparison allows for a few units of rounding in the last place and accepts equal
    // infinities. NaN never equals itself, so a rule that returns NaN cannot be checked through
    // this helper.
    EXPECT_DOUBLE_EQ(printed.result, row.result) << "input " << row.input;
}

TEST(LowerPages, EachPageShowsItsOwnRunAndNothingElse) {
    struct Case {
        int32_t page;
        uint32_t first, last;
    };
    // The runs join without a gap or overlap from 1 to 100, so each element but the frame belongs
    // to exactly one page. An element added to a page shifts every later run.
    const Case cases[] = {{0, 1, 31},  {1, 32, 37}, {2, 38, 48}, {3, 49, 61},
                          {4, 62, 73}, {5, 74, 77}, {6, 78, 87}, {7, 88, 100}};
    for (const Case& row : cases) {
        const LowerPageFlags flags = LowerPageVisibility(row.page);
        ASSERT_TRUE(flags.applies) << "page " << row.page;
        EXPECT_FALSE(flags.hidden[0]) << "the frame is never hidden";
        for (uint32_t index = 1; index < 101; ++index) {
            EXPECT_EQ(flags.hidden[index], index < row.first || index > row.last)
                << "page " << row.page << " element " << index;
        }
    }
}

TEST(LowerPages, AValueNamingNoPageChangesNothing) {
    for (int32_t page : {-1, 8, 9, INT_MIN, INT_MAX}) EXPECT_FALSE(LowerPageVisibility(page).applies) << page;
}

TEST(DoorPictures, AnExitShowsWhileItsExpressionIsNonZeroAndTheMarksGiveWay) {
    struct Case {
        double exit_open;
        double frame;
        int32_t flag;
    };
    // The test is "not equal to zero", not "greater than zero". NaN and negative values therefore
    // count as open, while -0.0 equals zero and counts as closed.
    const Case cases[] = {{0, -1, 0}, {1, 0, 1}, {-1, 0, 1}, {0.001, 0, 1}, {kNaN, 0, 1}, {-0.0, -1, 0}};
    for (const Case& row : cases) {
        ExitOpenFlags flags;
        // The flag starts at the opposite of what is expected, so the row fails unless the call
        // really writes it, whether to set or to clear.
        flags.open[2] = 1 - row.flag;
        EXPECT_EQ(ExitPictureFrame(flags, 2, row.exit_open), row.frame) << row.exit_open;
        EXPECT_EQ(flags.open[2], row.flag);
        EXPECT_EQ(flags.open[0] + flags.open[1] + flags.open[3], 0) << "only its own exit's flag";
    }
}

TEST(DoorPictures, TheMarksReadMOrAWhileEveryExitIsClosed) {
    ExitOpenFlags closed;
    EXPECT_EQ(DoorModeMarksFrame(closed, 0), 0) << "M";
    EXPECT_EQ(DoorModeMarksFrame(closed, 1), 1) << "A";
    EXPECT_EQ(DoorModeMarksFrame(closed, -2), 1);
    // Each exit is opened alone, so a rule that skipped one of the four flags would fail for that
    // exit.
    for (int exit = 0; exit < kExitCount; ++exit) {
        ExitOpenFlags one_open;
        one_open.open[static_cast<size_t>(exit)] = 1;
        EXPECT_EQ(DoorModeMarksFrame(one_open, 0), -1) << "exit " << exit;
        EXPECT_EQ(DoorModeMarksFrame(one_open, 1), -1) << "exit " << exit;
    }
}

// The three door boxes (left main, right main, nose) at each clock reading, as index 75, then 76
// and 77, draw them.
struct DoorBoxes {
    double left, right, nose;
};
DoorBoxes Draw(GearDoorTimer& timer, double gear, uint32_t now_ms) {
    // This call takes the handle and the clock, so it is the one that notices a change and steps
    // the timer. The other two only turn the flags it leaves into frames, and would be one drawing
    // behind if they ran first.
    const double left = LeftMainDoorFrame(timer, gear, now_ms);
    return {left, DoorInTransitFrame(timer.right_main_door), DoorInTransitFrame(timer.nose_door)};
}

TEST(GearDoorTimer, AChangeOfTheHandleShowsTheDoorsInTransitFor3100_4800And5100Ms) {
    struct Step {
        uint32_t now_ms;
        double gear;
        DoorBoxes shown;
    };
    // The start lies far from zero so that only elapsed time can pass. A limit compared with the
    // clock reading itself would find 100000 beyond 5100 and show every door closed at once.
    const uint32_t start = 100000;
    const Step steps[] = {
        {start - 500, 0, {-1, -1, -1}},     // the handle up as at load: no change
        {start, 16383, {0, 0, 0}},          // down: every door in transit
        {start + 3100, 16383, {0, 0, 0}},   // not yet beyond 3100
        {start + 3101, 16383, {0, 0, -1}},  // the nose door closed
        {start + 4800, 16383, {0, 0, -1}},
        {start + 4801, 16383, {-1, 0, -1}},  // the left main door
        {start + 5100, 16383, {-1, 0, -1}},
        {start + 5101, 16383, {-1, -1, -1}},  // the right main door: the transit is over
        {start + 90000, 16383, {-1, -1, -1}},
    };
    GearDoorTimer timer;
    for (const Step& step : steps) {
        const DoorBoxes shown = Draw(timer, step.gear, step.now_ms);
        EXPECT_EQ(shown.left, step.shown.left) << "at " << step.now_ms;
        EXPECT_EQ(shown.right, step.shown.right) << "at " << step.now_ms;
        EXPECT_EQ(shown.nose, step.shown.nose) << "at " << step.now_ms;
    }
    // The timer stops itself once the longest of the three times, the right main door's 5100 ms,
    // has been exceeded.
    EXPECT_FALSE(timer.transit.Running());
}

TEST(GearDoorTimer, AChangeDuringTheTransitStartsItOver) {
    GearDoorTimer timer;
    Draw(timer, 16383, 0);
    // Any difference in the handle's value counts as a change, not only full up or full down, so
    // 16383 to 8000 restarts the transit for all three doors.
    Draw(timer, 8000, 2000);  // the handle moved again two seconds later
    // Counted from the first change at 0, the nose and left main doors would already be closed at
    // 5100. Counted from 2000, only 3100 ms have passed, which does not yet exceed even the nose
    // door's limit.
    const DoorBoxes at_5100 = Draw(timer, 8000, 5100);
    EXPECT_EQ(at_5100.nose, 0) << "3100 ms count from the second change";
    EXPECT_EQ(at_5100.right, 0);
    const DoorBoxes at_5101 = Draw(timer, 8000, 5101);
    EXPECT_EQ(at_5101.nose, -1);
    EXPECT_EQ(at_5101.left, 0);
    EXPECT_EQ(Draw(timer, 8000, 6800).left, 0);
    EXPECT_EQ(Draw(timer, 8000, 6801).left, -1);
    EXPECT_EQ(Draw(timer, 8000, 7100).right, 0);
    EXPECT_EQ(Draw(timer, 8000, 7101).right, -1);
}

TEST(GearDoorTimer, TheFirstDrawingWithTheHandleDownCountsAsAChangeAndTheClockMayWrap) {
    GearDoorTimer timer;
    // Elapsed time is an unsigned difference, which stays right across the wrap: 1000 ms up to
    // 0xffffffff, 1 to reach zero and 3000 more make 4001. That is past the nose door's 3100 but
    // short of the left main door's 4800.
    const uint32_t before_wrap = 0xffffffffu - 1000;
    EXPECT_EQ(Draw(timer, 16383, before_wrap).left, 0);
    const DoorBoxes after_wrap = Draw(timer, 16383, 3000);  // 4001 ms later, across the wrap
    EXPECT_EQ(after_wrap.nose, -1);
    EXPECT_EQ(after_wrap.left, 0);
    EXPECT_EQ(after_wrap.right, 0);
}

TEST(GearDoorTimer, AHandleThatKeepsReadingNaNHasNotMoved) {
    GearDoorTimer timer;
    EXPECT_EQ(Draw(timer, kNaN, 0).left, 0) << "from 0 to NaN is a change";
    // NaN compares unequal even to itself, so a plain comparison would see a change at every
    // drawing and restart the transit for ever. The boxes going out at 6000, past 5100, shows that
    // this does not happen.
    EXPECT_EQ(Draw(timer, kNaN, 6000).left, -1);
    EXPECT_EQ(Draw(timer, kNaN, 6000).right, -1);
}

TEST(ElectricalPictures, TheApuNetworkFollowsTheApuAsWellAsItsGenerator) {
    EXPECT_EQ(ApuNetworkFrame(1, 0), -1) << "the APU generator without the APU running";
    EXPECT_EQ(ApuNetworkFrame(0, 1), -1);
    EXPECT_EQ(ApuNetworkFrame(1, 1), 0);
}

TEST(ElectricalPictures, BatteryReadoutsAreTheTruncatedValueWithTwoDigits) {
    // The value is cut toward zero, so -3.9 becomes -3, and the cut value is also what is
    // returned. Two digits are a minimum, not a limit. Converting NaN or 1e300 straight to an int
    // is undefined in C++, so the rule has to give 0 and INT_MAX for them.
    const TextCase cases[] = {{28.7, "28", 28},
                              {5, "05", 5},
                              {0, "00", 0},
                              {-3.9, "-3", -3},
                              {123, "123", 123},
                              {kNaN, "00", 0},
                              {1e300, "2147483647", INT_MAX}};
    for (const TextCase& row : cases) ExpectText(BatteryReadoutText(row.input), row);
}

TEST(FlightControls, SpoilersRiseFromMinus100ToZero) {
    EXPECT_EQ(SpoilerPosition(0), -100);
    // Half of 16384 is 50 percent of the travel, and 50 - 100 = -50.
    EXPECT_EQ(SpoilerPosition(8192), -50);
    EXPECT_EQ(SpoilerPosition(16384), 0);
}

TEST(FlightControls, TheOutboardAileronsReadZeroAbove300Knots) {
    struct Case {
        double aileron_pct, airspeed_kt, left, right;
    };
    // 300 kt itself still lets the ailerons move; anything above it, even 300.0001, locks them at
    // 0. An airspeed of NaN locks them too, so the surfaces follow only when the speed is known to
    // be within the limit.
    const Case cases[] = {
        {20, 300, 20, -20}, {20, 301, 0, 0}, {20, 300.0001, 0, 0}, {-35, 0, -35, 35}, {20, kNaN, 0, 0},
    };
    for (const Case& row : cases) {
        EXPECT_EQ(LeftOutboardAileron(row.aileron_pct, row.airspeed_kt), row.left) << row.airspeed_kt;
        EXPECT_EQ(RightOutboardAileron(row.aileron_pct, row.airspeed_kt), row.right) << row.airspeed_kt;
        EXPECT_EQ(LeftFlaperon(row.aileron_pct), row.aileron_pct) << "the flaperons follow at any speed";
        EXPECT_EQ(RightFlaperon(row.aileron_pct), -row.aileron_pct);
    }
    EXPECT_EQ(ElevatorPosition(30), -30);
    EXPECT_EQ(RudderPosition(-40), -40);
}

TEST(FlightControls, TheStabilizerReadsWithALeadingBlankBelowTen) {
    // The reading is 7 + 7 x input / 16384. 7000 gives 9.9907 and keeps its blank; 7022 gives
    // 10.0001 and loses it. The blank depends on the value being below ten, not on the width, so
    // -7 gets one as well.
    const TextCase cases[] = {
        {-16384, " 0.00", 0},
        {0, " 7.00", 7},
        {16384, "14.00", 14},
        {7000, " 9.99", 9.99072265625},
        {7022, "10.00", 10.0001220703125},
        {-32768, " -7.00", -7},
    };
    for (const TextCase& row : cases) ExpectText(StabilizerText(row.input), row);
}

TEST(FlightControls, TheRudderTrimReadsItsSideAndUnits) {
    // Percent of full trim; 100 percent is 15 units.
    const TextCase cases[] = {
        {0, " 0.00", 0},
        {4, "R 0.0", 0.6},
        {-1, "L 0.0", 0.15},
        {50, "R 7.0", 7.5},
        {-50, "L 7.0", 7.5},
        {100, "R15.0", 15},
        {-84.66666666666667, "L12.0", 12.7},
        {-100, "L15.0", 15},
        {kNaN, " 0.00", 0},
        {kInfinity, "R2147483647.0", kInfinity},
        {-kInfinity, "L2147483647.0", kInfinity},
    };
    for (const TextCase& row : cases) ExpectText(RudderTrimText(row.input), row);
    // Ten units exactly: two digits on either side.
    EXPECT_EQ(std::string(RudderTrimText(10 / 0.15).text).substr(0, 3), "R10");
    EXPECT_EQ(std::string(RudderTrimText(-10 / 0.15).text).substr(0, 3), "L10");
}

TEST(FlightControls, TheCrossesShowOnlyWhileAllThreeSystemsAreBelowOneUnit) {
    struct Case {
        double left, right, centre, frame;
    };
    // Each system is raised to 16384 in turn, so a rule that ignored one of them would fail. NaN
    // is not below the limit, so it counts as not lost and keeps the crosses away.
    const Case cases[] = {
        {16383, 16383, 16383, 0}, {0, 0, 0, 0},      {16384, 0, 0, -1},
        {0, 16384, 0, -1},        {0, 0, 16384, -1}, {kNaN, 0, 0, -1},
    };
    for (const Case& row : cases) {
        EXPECT_EQ(HydraulicLossOverlayFrame(row.left, row.right, row.centre), row.frame)
            << row.left << " " << row.right << " " << row.centre;
    }
}

TEST(FuelSynoptic, PumpsAndCrossfeedFollowTheEngineDrives) {
    EXPECT_EQ(TankPumpsFrame(0, 1), -1);
    EXPECT_EQ(TankPumpsFrame(1, 0), 0) << "pumps on";
    EXPECT_EQ(TankPumpsFrame(1, 1), 1) << "pumps on with the feed lines";
    // A closed valve hides the picture whatever the engines do. With the valve open, one engine
    // draws frame 0 and only both together draw the flow in frame 1.
    EXPECT_EQ(CrossfeedFrame(0, 1, 1), -1);
    EXPECT_EQ(CrossfeedFrame(1, 1, 0), 0) << "only the left engine running: the valves open, no flow";
    EXPECT_EQ(CrossfeedFrame(1, 0, 1), 0);
    EXPECT_EQ(CrossfeedFrame(1, 1, 1), 1) << "fuel flowing across";
}

TEST(FuelSynoptic, QuantitiesInThousandsOfPoundsAndTheTemperatureWithinItsLimits) {
    // The digits are cut, so 6.69922 prints as 6.6 where rounding would give 6.7. A tank is padded
    // to four characters and the total to five, which is why the same 1000 has one blank here and
    // two below.
    const TextCase tanks[] = {{1000, " 6.6", 6.69922}, {10000, "66.9", 66.9922}, {0, " 0.0", 0}};
    for (const TextCase& row : tanks) ExpectText(TankQuantityText(row.input), row);
    const TextCase totals[] = {{20000, "133.9", 133.9844}, {1000, "  6.6", 6.69922}};
    for (const TextCase& row : totals) ExpectText(TotalFuelText(row.input), row);
    // One unit of input is 102.4 degrees, so 0.5 gives 51.2. The result is held between -99 and
    // 99.9: -2 would be -204.8 and 1 would be 102.4. Both limits still fit the short field.
    const TextCase temperatures[] = {{0.5, "51", 51.2}, {-2, "-99", -99}, {1, "99", 99.9}, {0, " 0", 0}};
    for (const TextCase& row : temperatures) ExpectText(FuelPageTemperatureText(row.input), row);
}

TEST(HydraulicReadouts, PressureIsAmberBelow1000Psi) {
    struct Case {
        double psi;
        const char* text;
        uint32_t colour;
    };
    const Case cases[] = {{999.9, " 999", kAmber},
                          {1000, "1000", kNormal},
                          {3000, "3000", kNormal},
                          {0, "   0", kAmber},
                          {kNaN, "   0", kAmber}};
    for (const Case& row : cases) {
        // The rows are in psi, so this undoes the rule's own factor of 144 / 16384 to get the raw
        // input.
        const SynopticText readout = HydraulicPressureText(row.psi * 16384 / 144);
        EXPECT_EQ(std::string(readout.text), row.text) << row.psi;
        // A colour is asked for in the normal rows too. If only amber were set, a reading that
        // recovered would keep the colour of the drawing before.
        EXPECT_TRUE(readout.recolour);
        EXPECT_EQ(readout.colour, row.colour) << row.psi;
    }
    // This limit is strict, and so is the one for the loss crosses, which needs less than 16384. A
    // system at exactly one unit is therefore neither pressurised here nor lost there.
    EXPECT_EQ(SystemPressurisedFrame(16384), -1) << "one unit exactly is not pressurised";
    EXPECT_EQ(SystemPressurisedFrame(16385), 0);
    EXPECT_EQ(SystemPressurisedFrame(0), -1);
}

TEST(HydraulicReadouts, QuantityIsTheFractionOfAFullReservoirAndReturnsWhatItPrinted) {
    // The fraction is cut to two places before it is returned, so 85.5 gives 0.85 and not 0.855.
    // The number therefore agrees with the text.
    const TextCase cases[] = {
        {100, "1.00", 1}, {0, "0.00", 0}, {85.5, "0.85", 0.85}, {42.196, "0.42", 0.42}, {-3, "-0.03", -0.03},
    };
    for (const TextCase& row : cases) ExpectText(HydraulicQuantityText(row.input), row);
    EXPECT_TRUE(std::isnan(HydraulicQuantityText(kNaN).result));
}

TEST(StatusReadouts, ApuFiguresFollowItsSpeed) {
    struct Case {
        double rpm_pct;
        const char* rpm;
        const char* egt;
        const char* oil_pressure;
        const char* oil_temperature;
    };
    // The speed is cut to a whole percent for its own text only. The other figures use the full
    // 50.9: 315 x 0.509 = 160.3 and 63 x 0.509 = 32.07, where a speed of 50 would give 157 and 31.
    const Case cases[] = {
        {100, "100.0", "315", "63", "82"},
        {50.9, " 50.0", "160", "32", "41"},
        {0, "  0.0", "  0", " 0", " 0"},
    };
    for (const Case& row : cases) {
        EXPECT_EQ(std::string(ApuRpmText(row.rpm_pct).text), row.rpm) << row.rpm_pct;
        EXPECT_EQ(std::string(ApuEgtText(row.rpm_pct).text), row.egt) << row.rpm_pct;
        EXPECT_EQ(std::string(ApuOilPressureText(row.rpm_pct).text), row.oil_pressure) << row.rpm_pct;
        EXPECT_EQ(std::string(ApuOilTemperatureText(row.rpm_pct).text), row.oil_temperature) << row.rpm_pct;
    }
    EXPECT_EQ(std::string(ApuOilQuantityText(100).text), "9.0");
    EXPECT_EQ(std::string(ApuOilQuantityText(50).text), "4.5");
}

TEST(StatusReadouts, CrewOxygenIsProportionalToTheQuantityWithinFourDigits) {
    // Each percent is worth 18.5, so 50 gives 925. The result is held between 0 and 1850: 150
    // percent would be 2775. Infinity ends at the top limit and NaN at zero, so the text never
    // needs more than four digits.
    const TextCase cases[] = {{100, "1850", 1850}, {50, " 925", 925}, {150, "1850", 1850},
                              {-5, "   0", 0},     {kNaN, "   0", 0}, {kInfinity, "1850", 1850}};
    for (const TextCase& row : cases) ExpectText(CrewOxygenText(row.input), row);
}

}  // namespace
