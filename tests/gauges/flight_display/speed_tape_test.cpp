// The speed tape, the markers beside it and the speed texts.
#include <gtest/gtest.h>

#include <string>

#include "gauges/flight_display/speed_tape.h"
#include "tests/gauges/flight_display/number_text.h"

namespace {

// The cases fit 960 minus the speed, once the speed is held to 30..600 knots: 250 gives 710, while
// 25, 0 and -50 all give the 930 of 30 knots. A value as large as 1e300 has to end at the 360 of
// 600 knots.
TEST(SpeedTape, ReadsThirtyToSixHundredKnots) {
    struct Case {
        double ias, tape;
    };
    for (const Case& c : {Case{25, 930}, Case{30, 930}, Case{0, 930}, Case{-50, 930}, Case{250, 710}, Case{600, 360},
                          Case{600.5, 360}, Case{1e300, 360}}) {
        EXPECT_EQ(SpeedTape(c.ias), c.tape) << c.ias;
    }
}

// The marker is present speed minus selected speed, held to 60 either way. 250 against 230 gives
// 20; 250 against 100 would be 150 and stops at 60.
TEST(SpeedTape, SelectedSpeedMarkerInKnotsOrMach) {
    SelectedSpeedMarkerInputs knots;
    knots.airspeed_kt = 250;
    knots.selected_airspeed_kt = 230;
    EXPECT_EQ(SelectedSpeedMarker(knots), 20);
    knots.selected_airspeed_kt = 100;
    EXPECT_EQ(SelectedSpeedMarker(knots), 60);
    knots.selected_airspeed_kt = 400;
    EXPECT_EQ(SelectedSpeedMarker(knots), -60);

    // Mach hold: the difference in thousandths of Mach; raw 16384 is Mach 0.8.
    SelectedSpeedMarkerInputs mach;
    mach.mach_hold = 1;
    mach.mach_raw = 16384;
    mach.selected_mach = 0.78;
    mach.airspeed_kt = 500;  // not read
    // 0.8 - 0.78 is not exact in binary, so the 20 needs a tolerance. The held value -60 below is
    // a plain limit and can be compared exactly.
    EXPECT_NEAR(SelectedSpeedMarker(mach), 20, 1e-9);
    mach.selected_mach = 0.9;
    EXPECT_EQ(SelectedSpeedMarker(mach), -60);
}

// A flap position above zero decides the limit ahead of the gear: with the gear out, flap 0 gives
// 210 but flap 1 gives 280. Past 2053 each band starts from its own speed and falls linearly with
// the flap position. At 6147 that is 260 - (6147 - 2046) x 0.004877, about 240. The paired rows
// sit on both sides of each band edge, so an edge moved by one count fails.
TEST(SpeedTape, LimitSpeedByGearAndFlapBands) {
    struct Case {
        double gear, flap;
        double limit;
    };
    const Case cases[] = {
        {0, 0, 350},                                        // clean: the maximum speed, 44800 / 128
        {16383, 0, 210},                                    // gear out
        {16383, 1, 280},                                    // any flap
        {0, 2053, 280},                                     // the first detent keeps 280
        {0, 2054, 260 - 8 * 0.00487685930260912},
        {0, 6147, 260 - 4101 * 0.00487685930260912},
        {0, 6148, 240 - 8 * 0.00487685930260912},
        {0, 10241, 240 - 4101 * 0.00487685930260912},
        {0, 10242, 230 - 8 * 0.004868549172346641},
        {0, 12288, 230 - 2054 * 0.004868549172346641},
        {0, 12289, 205 - 8 * 0.004868549172346641},
        {0, 14335, 205 - 2054 * 0.004868549172346641},
        {0, 14336, 190 - 1 * 0.004885197850512946},
        {0, 16383, 190 - 2048 * 0.004885197850512946},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "gear " << c.gear << " flap " << c.flap);
        SpeedLimitInputs inputs;
        inputs.maximum_speed_128ths_kt = 350 * 128;
        inputs.gear_extension = c.gear;
        inputs.flap_position = c.flap;
        EXPECT_DOUBLE_EQ(LimitSpeed(inputs), c.limit);
    }
}

// The gear and flaps stay unset, so the limit is the clean 350. At 300 knots the margin is 50; at
// 250 and 450 it is 100 and -100, cut to 77 and -77.
TEST(SpeedTape, LimitMarkerIsTheMarginAboveThePresentSpeedWithinSeventySeven) {
    SpeedLimitInputs inputs;
    inputs.maximum_speed_128ths_kt = 350 * 128;
    inputs.airspeed_kt = 300;
    EXPECT_EQ(SpeedLimitMarker(inputs), 50);
    inputs.airspeed_kt = 250;
    EXPECT_EQ(SpeedLimitMarker(inputs), 77);
    inputs.airspeed_kt = 450;
    EXPECT_EQ(SpeedLimitMarker(inputs), -77);
}

// Digits are cut off, not rounded: 1000 / 20480 is Mach 0.0488 and reads .04, and 250.9 reads 250.
// Speeds below 100 are padded with a zero to keep three characters.
TEST(SpeedTape, MachAndSelectedSpeedTexts) {
    EXPECT_EQ(Rendered(MachReadoutText(16384), kMachReadoutLength), ".80");
    EXPECT_EQ(Rendered(MachReadoutText(1000), kMachReadoutLength), ".04");  // Mach 0.0488
    EXPECT_EQ(Rendered(MachReadoutText(0), kMachReadoutLength), ".00");
    EXPECT_EQ(Rendered(SelectedSpeedText(0, 0.78, 250.9), kSelectedSpeedLength), "250");
    EXPECT_EQ(Rendered(SelectedSpeedText(0, 0.78, 85), kSelectedSpeedLength), "085");
    EXPECT_EQ(Rendered(SelectedSpeedText(1, 0.786, 250), kSelectedSpeedLength), ".78");
    // Whatever the value, the text keeps to its three characters.
    EXPECT_EQ(Rendered(SelectedSpeedText(0, 0, 1e300), kSelectedSpeedLength), "214");
    // Both 214 above and .21 here are the leading digits of 2147483647, the largest signed 32-bit
    // number, where the huge value is held.
    EXPECT_EQ(Rendered(MachReadoutText(1e300), kMachReadoutLength), ".21");
}

}  // namespace
