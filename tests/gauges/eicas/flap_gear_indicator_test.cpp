/*
 * Checks how flap lever, flap position and gear readings become whole degrees, then label frames,
 * and how those labels blank some time after the flaps or gear are up. The free functions are
 * tested by tables, while the fixture plays sequences of ticks against a single FlapGearState.
 * Within a drawing the lever label comes first, because it stores the lever setting in a shared
 * word from which the position label learns where the lever is. A frame of -1 means that no label
 * is shown.
 */
#include "gauges/eicas/flap_gear_indicator.h"

#include <gtest/gtest.h>

namespace {

// Sources a little above whole degrees (the readings truncate): the lever counts 30 degrees in 16384,
// the position and gear in 16383.
double Lever(double degrees) { return (degrees + 0.01) * 16384 / 30; }
// The added 0.01 degree is about 5 counts, enough to keep truncation from losing a degree:
// Position(28) is about 15296.3, which reads back as 28.01 and so 28.
double Position(double degrees) { return (degrees + 0.01) * 16383 / 30; }

// The boundaries come from the two scales: 10923 * 30 / 16384 is 20.0006 but 10922 gives 19.9988,
// and 547 * 30 / 16383 is 1.0017 where 546 stays just under 1.
TEST(FlapGearIndicator, LeverAndPositionInWholeDegrees) {
    EXPECT_EQ(FlapLeverDegrees(0), 0);
    EXPECT_EQ(FlapLeverDegrees(16384), 30);
    EXPECT_EQ(FlapLeverDegrees(10923), 20);
    EXPECT_EQ(FlapLeverDegrees(10922), 19) << "truncated";
    EXPECT_EQ(IndicatorDegrees(16383), 30);
    EXPECT_EQ(IndicatorDegrees(8192), 15);
    EXPECT_EQ(IndicatorDegrees(546), 0);
    EXPECT_EQ(IndicatorDegrees(547), 1);
}

// Settings 1 and 5 share frame 1, and 8 and 11 share frame 2. Values between the listed settings,
// or outside them, have no label.
TEST(FlapGearIndicator, LeverLabelFrames) {
    const struct {
        int32_t lever_deg, frame;
    } cases[] = {{0, 0},  {1, 1},  {5, 1},  {6, -1}, {7, -1}, {8, 2},  {11, 2}, {12, -1},
                 {15, 3}, {20, 4}, {25, 5}, {30, 6}, {31, -1}, {-1, -1}};
    for (const auto& c : cases) EXPECT_EQ(FlapLeverFrame(c.lever_deg), c.frame) << c.lever_deg;
}

// With the flaps at 0, the leading edge decides: lever 1 or 5 needs it partly out, so 50 percent
// shows frame 1 while 0 and 100 show nothing. A lever at 8 or 11 is matched by a position of 5.
// Position 12 with lever 12 agrees, yet has no label to show.
TEST(FlapGearIndicator, PositionLabelOnlyWhereTheFlapsAgreeWithTheLever) {
    const struct {
        int32_t position_deg;
        double le_pct;
        int32_t lever_deg, frame;
    } cases[] = {
        {0, 0, 0, 0},    {0, 50, 0, -1},  {0, 50, 1, 1},   {0, 50, 5, 1},   {0, 0, 1, -1}, {0, 100, 1, -1},
        {5, 100, 8, 2},  {5, 100, 11, 2}, {5, 100, 5, -1}, {4, 100, 8, -1}, {15, 100, 15, 3},
        {15, 100, 20, -1}, {20, 100, 20, 4}, {25, 100, 25, 5}, {30, 100, 30, 6}, {12, 100, 12, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FlapPositionFrame(c.position_deg, c.le_pct, c.lever_deg), c.frame)
            << "p " << c.position_deg << " le " << c.le_pct << " r " << c.lever_deg;
    }
}

class FlapGearDrawing : public ::testing::Test {
protected:
    // Draws the two labels in their order and returns {lever label, position label}.
    std::pair<double, double> DrawFlaps(double tick, double lever_deg, double position_deg, double le_pct) {
        engine_display_tick = tick;
        const double lever =
            FlapLeverLabelPicture(flap_setting_deg, engine_display_tick, state, Lever(lever_deg), le_pct);
        // Must follow the lever label: this call gets no lever reading of its own, just
        // flap_setting_deg.
        const double position =
            FlapPositionLabelPicture(flap_setting_deg, engine_display_tick, state, Position(position_deg), le_pct);
        return {lever, position};
    }
    // The two shared words the indicator uses.
    double flap_setting_deg = 0;
    double engine_display_tick = 0;
    FlapGearState state;
};

TEST_F(FlapGearDrawing, FlapsTwentySelectedWhileStillAtFifteen) {
    EXPECT_EQ(DrawFlaps(1000, 15, 15, 100), std::make_pair(3.0, 3.0));
    EXPECT_EQ(DrawFlaps(1001, 20, 15, 100), std::make_pair(4.0, -1.0)) << "magenta 20, no green label";
    EXPECT_EQ(flap_setting_deg, 20) << "the lever setting is kept for the overhead";
    EXPECT_EQ(DrawFlaps(1050, 20, 20, 100), std::make_pair(4.0, 4.0)) << "the flaps reached 20";
}

// The labels go once more than 100 ticks have passed since the start tick: 400 - 300 is 100 and
// still shows, 401 blanks. Any extension brings them back at once and a later retraction starts a
// new hold.
TEST_F(FlapGearDrawing, FlapsUpBlankAfter100TicksAndFromLoadOnceTheCounterPasses100) {
    EXPECT_EQ(DrawFlaps(100, 0, 0, 0), std::make_pair(0.0, 0.0)) << "a start tick of 0 counts as long ago";
    EXPECT_EQ(DrawFlaps(101, 0, 0, 0), std::make_pair(-1.0, -1.0));
    EXPECT_EQ(DrawFlaps(200, 5, 0, 50), std::make_pair(1.0, 1.0)) << "flaps out: shown again";
    EXPECT_EQ(DrawFlaps(300, 0, 0, 0), std::make_pair(0.0, 0.0))
        << "retracted: the hold starts, the labels show for 100 ticks more";
    EXPECT_EQ(DrawFlaps(400, 0, 0, 0), std::make_pair(0.0, 0.0));
    EXPECT_EQ(DrawFlaps(401, 0, 0, 0), std::make_pair(-1.0, -1.0));
}

TEST_F(FlapGearDrawing, AnUnlistedLeverSettingHidesAtOnceWithoutTheBlanking) {
    DrawFlaps(50, 0, 0, 0);
    // The tick is set by hand and the lever label drawn alone, so that nothing else can step the
    // hold before its state is checked.
    engine_display_tick = 60;
    EXPECT_EQ(FlapLeverLabelPicture(flap_setting_deg, engine_display_tick, state, Lever(12), 100), -1);
    EXPECT_EQ(state.flap_display_hold.state, IndicatorBlanking::kTiming) << "not stepped";
}

// Picture 2 is down, 1 in transit and 0 up. The hold starts when the gear reaches 0 at tick 1060,
// so 1160 still shows it and 1161 does not; movement at 1301 ends the blanking immediately.
TEST_F(FlapGearDrawing, GearUpShowsDownInTransitThenUpFor100TicksThenBlanks) {
    struct Step {
        double tick, gear_deg, picture;
    };
    const Step steps[] = {
        {1000, 30, 2}, {1010, 27, 1}, {1050, 1, 1}, {1060, 0, 0},
        {1160, 0, 0},  {1161, 0, -1}, {1300, 0, -1}, {1301, 15, 1},
    };
    for (const Step& s : steps) {
        EXPECT_EQ(GearIndicatorPicture(s.tick, state, Position(s.gear_deg)), s.picture) << "tick " << s.tick;
    }
    EXPECT_EQ(GearIndicatorPicture(1301, state, Position(28)), 2) << "28 and more is down";
}

// The bar runs downwards from 16382. At source 0 the leading edge takes off 15 per percent, 20
// giving 300; a negative source ignores it. Source 751 takes off just itself, while 100 and 750
// take off a further 750: 16382 - 100 - 750 = 15532.
TEST(FlapGearIndicator, PositionBar) {
    const struct {
        double bar_source, le_pct, position;
    } cases[] = {
        {0, 20, 16082}, {0, 0, 16382}, {-5, 0, 16382}, {-5, 20, 16382}, {751, 0, 15631},
        {750, 0, 14882}, {100, 0, 15532}, {16000, 50, 382},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FlapPositionBarPosition(c.bar_source, c.le_pct), c.position) << c.bar_source << ", le " << c.le_pct;
    }
}

}  // namespace
