// The overhead's selector halves, push buttons and the APU knob's left half.
#include "gauges/overhead/control_words.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "state/panel_state.h"
#include "tests/support/recording_sinks.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(ControlWords, SelectorHalvesStepWithinTheThreePositions) {
    struct Case {
        uint32_t word, down, up;
    };
    const Case cases[] = {
        {0, 0, 1},
        {1, 0, 2},
        {2, 1, 2},
        // A word beyond the last position (compared unsigned) comes back to it on the right half.
        {3, 2, 2},
        {0xffffffffu, 0xfffffffeu, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SelectorDown(c.word), c.down) << c.word;
        EXPECT_EQ(SelectorUp(c.word), c.up) << c.word;
    }
}

TEST(ControlWords, PushButtonsToggleBetweenOffAndOn) {
    EXPECT_EQ(ToggleWord(0), 1u);
    EXPECT_EQ(ToggleWord(1), 0u);
    EXPECT_EQ(ToggleWord(7), 0u);  // anything but off counts as on
}

TEST(ControlWords, ApuKnobLeftHalfStopsTheApuOnlyFromOn) {
    struct Case {
        int32_t from, to;
        std::vector<SentEvent> sent;
    };
    const Case cases[] = {
        {2, 1, {}},                 // START to ON, quietly
        {1, 0, {{0x10491, 1}}},     // ON to OFF: the APU stop
        {0, 0, {}},                 // OFF stays
    };
    for (const Case& c : cases) {
        PanelState panel;
        RecordedEvents events;
        panel.apu_selector = c.from;
        ApuSelectorDown(panel.apu_selector, events);
        EXPECT_EQ(panel.apu_selector, c.to) << c.from;
        EXPECT_EQ(events.sent, c.sent) << c.from;
    }
}

TEST(ControlWords, StartValuesAndTheSelectorsWords) {
    const OverheadControls controls;
    // Every three-position control starts in the middle, every switch on.
    for (uint32_t word : {controls.l_elec_pump_selector, controls.r_elec_pump_selector, controls.c_air_pumps_selector,
                          controls.no_smoking_selector, controls.seat_belts_selector, controls.l_start_selector,
                          controls.r_start_selector, controls.wing_anti_ice_selector,
                          controls.l_engine_anti_ice_selector, controls.r_engine_anti_ice_selector,
                          controls.c_elec_pumps_on, controls.l_pack_on, controls.r_pack_on, controls.apu_bleed_on}) {
        EXPECT_EQ(word, 1u);
    }
    EXPECT_EQ(PanelState{}.apu_selector, 0);

    // Each selector reaches its own word, the APU knob the shared one.
    PanelState panel;
    OverheadControls set;
    SetSelectorWord(panel.apu_selector, set, OverheadSelector::kApu, 2);
    SetSelectorWord(panel.apu_selector, set, OverheadSelector::kSeatBelts, 0);
    SetSelectorWord(panel.apu_selector, set, OverheadSelector::kRightEngineAntiIce, 2);
    EXPECT_EQ(panel.apu_selector, 2);
    EXPECT_EQ(set.seat_belts_selector, 0u);
    EXPECT_EQ(set.r_engine_anti_ice_selector, 2u);
    EXPECT_EQ(set.no_smoking_selector, 1u);
    EXPECT_EQ(SelectorWord(panel.apu_selector, set, OverheadSelector::kApu), 2u);
    EXPECT_EQ(SelectorWord(panel.apu_selector, set, OverheadSelector::kSeatBelts), 0u);
    SwitchWord(set, OverheadSwitch::kApuBleed) = 0;
    EXPECT_EQ(set.apu_bleed_on, 0u);
    EXPECT_EQ(set.l_pack_on, 1u);
}

}  // namespace
