// Whatever the simulator feeds the overhead panels and however the crew clicks, nothing is undefined
// (the sanitizer build runs these too) and every control word stays within its positions.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "gauges/overhead/moh_definition.h"
#include "gauges/overhead/oh_definition.h"
#include "gauges/overhead/oh_state.h"
#include "module/lighting_callbacks.h"
#include "state/panel_state.h"
#include "tests/support/element_tree.h"
#include "tests/support/fake_panel.h"
#include "tests/support/host_hooks_fake.h"

namespace {

// Runs both overhead gauges through a fake host and panel, which supply the clock, the variables
// and the expression results. The fixture collects the elements of both gauges and the click
// handlers of "OH", then sends service 2 once; after that a frame means setting the clock and
// sending service 6. One test holds each bad number for forty frames, one mixes random answers
// with random clicks, and one clicks with no frame in between. All three end in the same range
// check, so a new control word is covered only once it is listed there.
const double kInf = std::numeric_limits<double>::infinity();
// Converting NaN, an infinity or a double outside the target's range to an integer is undefined in
// C++, so these values expose an unchecked cast. 4294967296.0 is one past the largest uint32_t and
// -2147483649.0 one below the smallest int32_t, while the denormals are nonzero yet truncate to 0.
const double kBadValues[] = {std::numeric_limits<double>::quiet_NaN(), kInf, -kInf, 1e300, -1e300,
                             std::numeric_limits<double>::denorm_min(), -std::numeric_limits<double>::denorm_min(),
                             4294967296.0, -2147483649.0};

const char* const kExpressions[] = {"(A:APU PCT RPM, percent)", "(A:Hydraulic Switch:1, bool)",
                                    "(A:Hydraulic Switch:2, bool)", "(A:Hydraulic Switch:3, bool)",
                                    "(A:FUEL CROSS FEED, bool)"};

// The selectors are unsigned, so the upper bound alone also catches a step below zero: 0 - 1 wraps
// to 4294967295, which is above 2. The text in when is attached to each failure.
void ExpectEveryWordInRange(const std::string& when) {
    SCOPED_TRACE(when);
    const PanelState& panel = Panel();
    const OverheadState& overhead = Overhead();
    const OverheadControls& c = overhead.controls;
    EXPECT_TRUE(panel.apu_selector >= 0 && panel.apu_selector <= 2) << panel.apu_selector;
    for (uint32_t selector : {c.l_elec_pump_selector, c.r_elec_pump_selector, c.c_air_pumps_selector,
                              c.no_smoking_selector, c.seat_belts_selector, c.l_start_selector, c.r_start_selector,
                              c.wing_anti_ice_selector, c.l_engine_anti_ice_selector, c.r_engine_anti_ice_selector}) {
        EXPECT_LE(selector, 2u);
    }
    for (uint32_t word : {c.c_elec_pumps_on, c.l_pack_on, c.r_pack_on, c.apu_bleed_on}) EXPECT_LE(word, 1u);
    for (int32_t word : {panel.apu_running, panel.no_smoking_sign, panel.seat_belt_sign, panel.ext_power_primary_lit,
                         panel.ext_power_secondary_lit, overhead.passenger_signs.no_smoking_chime_due,
                         overhead.passenger_signs.seat_belt_chime_due}) {
        EXPECT_TRUE(word == 0 || word == 1) << word;
    }
    for (PumpSequence sequence : {overhead.hydraulic_pumps.left, overhead.hydraulic_pumps.right, overhead.hydraulic_pumps.centre}) {
        EXPECT_TRUE(static_cast<int32_t>(sequence) >= 0 && static_cast<int32_t>(sequence) <= 4);
    }
    for (EngineStartSequence sequence : {overhead.engine_start.left, overhead.engine_start.right}) {
        EXPECT_TRUE(static_cast<int32_t>(sequence) == 0 || static_cast<int32_t>(sequence) == 1);
    }
}

class OhBadInput : public ::testing::Test {
protected:
    void SetUp() override {
        oh_elements = ElementsInOrder(oh_gauge);
        moh_elements = ElementsInOrder(moh_gauge);
        for (const MouseArea* area : ChildAreas(oh_gauge)) {
            if (area->handler != nullptr) handlers.push_back(area->handler);
        }
        // Of the 44 areas on the gauge, 18 send an event and have no handler, which leaves 26. The
        // tests divide by this count and subtract one from it, so a fatal failure here keeps their
        // bodies from running on an empty list.
        ASSERT_EQ(handlers.size(), 26u);
        oh_gauge.gauge_callback(&oh_gauge, 2, 0);
    }
    void DrawEverything(double source) {
        for (const std::vector<GaugeElement*>* gauge : {&oh_elements, &moh_elements}) {
            for (GaugeElement* element : *gauge) {
                if (element->kind != kElementIcon) continue;
                IconElement* icon = As<IconElement>(element);
                icon->source.value = source;
                // The callback runs for the lever switches too, before they are skipped below, so
                // their handling of a bad source is still exercised. A NaN picture fails the
                // check, because NaN compares unequal to everything.
                const double picture = icon->callback(element);
                // The lever switches show the simulator's own value, whatever it is; every other
                // picture is hidden, lit or a knob position.
                if (icon->callback == DayPicture || icon->callback == NightPicture) continue;
                EXPECT_TRUE(picture == -1 || picture == 0 || picture == 1 || picture == 2)
                    << gauge->front()->gauge->name << " bitmap " << element->bitmap << ": " << picture;
            }
        }
    }

    fake_host::ScopedFakeHost host;
    FakePanel fake;
    std::vector<GaugeElement*> oh_elements;
    std::vector<GaugeElement*> moh_elements;
    std::vector<MouseHandler> handlers;
};

TEST_F(OhBadInput, EveryVariableTheGaugesReadAtEveryBadValue) {
    // The distinct ids among the twelve records the "OH" gauge looks up; 0xd is looked up twice
    // there.
    const uint32_t ids[] = {0x83, 0xa6, 0xd, 0xa, 0x2dc, 0x2de, 0x2e0, 0x2f2, 0x373, 0x374, 0x389};
    uint32_t now = 0;
    for (double bad : kBadValues) {
        for (uint32_t id : ids) fake.variables[id] = bad;
        for (const char* expression : kExpressions) fake.expressions[expression] = bad;
        PanelState& panel = Panel();
        panel.records.ap_lighting_power = bad;
        panel.records.ap_speed_ms = bad;
        panel.records.ap_on_ground = bad;
        panel.radio_altitude = bad;
        panel.flap_setting_deg = bad;
        panel.time_of_day = bad;
        for (int frame = 0; frame < 40; ++frame) {
            now += 997;  // across every timer's limit within the run
            host->milliseconds = now;
            oh_gauge.gauge_callback(&oh_gauge, 6, 0);
            DrawEverything(bad);
            const ClickPoint point{static_cast<int32_t>(frame), -5};
            // With 26 handlers and 40 frames, every handler runs at least once for each bad value,
            // and the first 14 run twice.
            handlers[static_cast<size_t>(frame) % handlers.size()](&point, 0xffffffffu);
        }
        ExpectEveryWordInRange("value " + std::to_string(bad));
    }
}

TEST_F(OhBadInput, ClicksInAnyOrderAtAnyRateKeepEveryWordInItsPositions) {
    // A fixed seed makes a failure repeatable with the same standard library. The draws form one
    // sequence, so adding or moving one changes every later frame.
    std::mt19937 random(20261218);
    std::uniform_int_distribution<size_t> pick(0, handlers.size() - 1);
    std::uniform_int_distribution<int> clicks_per_frame(0, 6);
    std::uniform_int_distribution<uint32_t> step_ms(0, 7000);
    std::uniform_int_distribution<int> coin(0, 1);
    // Only 65536 ms remain before the wrap, and a step is at most 7000 ms, so the clock passes
    // zero early in the 5000 frames.
    uint32_t now = 0xffff0000u;  // the clock wraps during the run
    for (int frame = 0; frame < 5000; ++frame) {
        // The simulator answers at random too: engines, pressures, the APU, the anti-ice inputs.
        fake.variables[0x83] = coin(random);
        fake.variables[0xa6] = coin(random);
        fake.variables[0x2dc] = coin(random) * 400000.0;
        fake.variables[0x2e0] = coin(random) * 400000.0;
        fake.variables[0x2f2] = coin(random);
        fake.variables[0xd] = coin(random);
        fake.expressions["(A:APU PCT RPM, percent)"] = coin(random) * 100.0;
        fake.expressions["(A:Hydraulic Switch:3, bool)"] = coin(random);
        Panel().records.ap_on_ground = coin(random);
        Panel().radio_altitude = coin(random) * 5000.0;
        now += step_ms(random);
        host->milliseconds = now;
        oh_gauge.gauge_callback(&oh_gauge, 6, 0);
        for (int i = clicks_per_frame(random); i > 0; --i) {
            const ClickPoint point{0, 0};
            EXPECT_EQ(handlers[pick(random)](&point, 0x20000000), 1);
            // Stops at the first failure, so that one fault does not repeat through thousands of
            // frames.
            if (testing::Test::HasFailure()) return;
        }
        if (frame % 97 == 0) ExpectEveryWordInRange("frame " + std::to_string(frame));
    }
    ExpectEveryWordInRange("at the end");
}

TEST_F(OhBadInput, HundredsOfClicksOnOneAreaWithoutAFrameStayInRange) {
    const ClickPoint point{0, 0};
    for (MouseHandler handler : handlers) {
        // From any position, 301 steps one way would leave 0 to 2 if a handler did not stop at the
        // end. The count is odd, so a toggled word ends on the opposite of its starting value.
        for (int i = 0; i < 301; ++i) handler(&point, 0x20200000);
    }
    ExpectEveryWordInRange("after holding every area down");
}

}  // namespace
