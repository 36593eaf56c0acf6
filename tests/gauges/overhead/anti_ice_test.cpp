// Wing and engine anti-ice: the events each selector position sends, again in every frame while
// the simulator disagrees.
#include "gauges/overhead/anti_ice.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

#include "gauges/overhead/control_words.h"
#include "tests/support/recording_sinks.h"

namespace {

using ::testing::ElementsAre;

// Calls AntiIceLogic with chosen selector words and simulator readings and compares the exact list
// of events sent. The two table tests build new controls and a new recorder for each row, so rows
// cannot affect one another, while the last test keeps one recorder over four frames. The logic is
// handed no state object, so each call is judged by the selectors and inputs of that frame.
constexpr uint32_t kOff = 0, kAuto = 1, kOn = 2;
constexpr SentEvent kWingOff{0x10219, 1}, kWingAuto{0x10218, 1}, kWingFlip{0x10321, 1};
constexpr SentEvent kLeftFlip{0x103b4, 1}, kRightFlip{0x103b5, 1};

TEST(AntiIce, TheWingSelectorBringsInputsXAndYIntoLine) {
    struct Case {
        uint32_t selector;
        double x, y;
        std::vector<SentEvent> sent;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // AUTO settles X first: with X at 0 it sends kWingAuto whatever Y is, and only with X at 1
    // does a Y of 1 bring kWingFlip. ON flips while Y is 0, for either X.
    const Case cases[] = {
        {kOff, 0, 0, {}},           {kOff, 1, 1, {kWingOff}},  {kOff, 0, 1, {}},
        {kAuto, 0, 0, {kWingAuto}}, {kAuto, 0, 1, {kWingAuto}}, {kAuto, 1, 1, {kWingFlip}}, {kAuto, 1, 0, {}},
        {kOn, 0, 0, {kWingFlip}},   {kOn, 1, 0, {kWingFlip}},  {kOn, 0, 1, {}},
        {kOff, nan, 0, {kWingOff}},  // a value that is not a number is not 0
    };
    for (const Case& c : cases) {
        OverheadControls controls;
        controls.wing_anti_ice_selector = c.selector;
        // An engine selector at OFF sends nothing, so the recorded list holds wing events only.
        controls.l_engine_anti_ice_selector = kOff;
        controls.r_engine_anti_ice_selector = kOff;
        RecordedEvents events;
        AntiIceLogic(controls, AntiIceInputs{c.x, c.y, 0, 0}, events);
        EXPECT_EQ(events.sent, c.sent) << c.selector << " X " << c.x << " Y " << c.y;
    }
}

TEST(AntiIce, EngineSelectorsWantAutoOffAndOnOnAndOffNeverSends) {
    struct Case {
        uint32_t selector;
        double anti_ice;
        bool flips;
    };
    const Case cases[] = {{kOff, 0, false}, {kOff, 1, false}, {kAuto, 0, false}, {kAuto, 1, true}, {kOn, 0, true}, {kOn, 1, false}};
    for (const Case& c : cases) {
        OverheadControls controls;
        // AUTO with X 1 and Y 0 is the wing's quiet combination, so events here come from the
        // engines alone.
        controls.wing_anti_ice_selector = kAuto;
        controls.l_engine_anti_ice_selector = c.selector;
        controls.r_engine_anti_ice_selector = c.selector;
        RecordedEvents events;
        AntiIceLogic(controls, AntiIceInputs{1, 0, c.anti_ice, c.anti_ice}, events);
        const std::vector<SentEvent> expected = c.flips ? std::vector<SentEvent>{kLeftFlip, kRightFlip} : std::vector<SentEvent>{};
        EXPECT_EQ(events.sent, expected) << c.selector << " with anti-ice " << c.anti_ice;
    }
}

TEST(AntiIce, EventsRepeatEveryFrameUntilTheSimulatorAgrees) {
    OverheadControls controls;
    controls.l_engine_anti_ice_selector = kOn;
    RecordedEvents events;
    for (int frame = 0; frame < 3; ++frame) AntiIceLogic(controls, AntiIceInputs{1, 0, 0, 0}, events);
    EXPECT_THAT(events.sent, ElementsAre(kLeftFlip, kLeftFlip, kLeftFlip));
    // The left reading is now 1, which agrees with ON, so the count stays at 3.
    AntiIceLogic(controls, AntiIceInputs{1, 0, 1, 0}, events);
    EXPECT_EQ(events.sent.size(), 3u);
}

}  // namespace
