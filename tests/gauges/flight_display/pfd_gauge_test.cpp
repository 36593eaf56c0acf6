// The "PFD" gauge driven through its real records: the look-up order with the autopilot's three
// records, the published records, the visibility step on the real chain, the elements' callbacks on
// the real elements, the minimums and annunciation timers on the millisecond clock, and bad input.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "gauges/autopilot/ap_variables.h"
#include "gauges/flight_display/pfd_state.h"
#include "panel/gauge_registry.h"
#include "state/panel_state.h"
#include "tests/support/element_tree.h"
#include "tests/support/fake_panel.h"
#include "tests/support/gauge_driver.h"
#include "tests/support/host_hooks_fake.h"

namespace {

using ::testing::ElementsAreArray;

// The twenty-two records in the order of the gauge's table.
const std::vector<uint32_t> kLookupOrder = {0x50, 0x4e, 0x318, 0x6a, 0x70,  0x69,  0x6c, 0x78, 0x2c, 0x2e, 0x28,
                                            0x29, 0x54, 0x14e, 0x149, 0x3d, 0x75, 0x40, 0x76, 0x73, 0x7c, 0x3c};

class PfdGauge : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(elements.size(), 62u);
        pfd_gauge.gauge_callback(&pfd_gauge, 2, 0);
    }
    void RunFrame(uint32_t now_ms) {
        host->milliseconds = now_ms;
        pfd_gauge.gauge_callback(&pfd_gauge, 6, 0);
    }
    bool Hidden(int n) const { return (elements[n]->image_flags & kHiddenFlag) != 0; }

    // Element n's first source (as the host refreshes it before the callback).
    void SetSource(int n, double value) { SourceRecord(elements[n])->value = value; }
    void SetAllSources(GaugeElement* element, double value) {
        switch (element->kind) {
            case kElementString:
                for (ModuleVar& source : As<StringElement>(element)->sources) source.value = value;
                break;
            case kElementSlider:
                As<SliderElement>(element)->horizontal_source.value = value;
                As<SliderElement>(element)->vertical_source.value = value;
                break;
            case kElementSprite:
                for (SpriteSource& source : As<SpriteElement>(element)->sources) source.variable.value = value;
                break;
            case kElementStatic: break;
            default: SourceRecord(element)->value = value; break;
        }
    }

    // Calls every callback of element n as the host draws it (through the driver) and returns the last
    // one's value.
    double Draw(int n) { return driver.Draw(n); }
    void DrawAll() { driver.DrawAll(); }
    // As a simulator hands a text over: a pointer to it in the value field, the rest of the field zero.
    void SetIdentifierText(const char* text) {
        double& field = As<StringElement>(elements[59])->sources[0].value;
        std::memset(&field, 0, sizeof field);
        std::memcpy(&field, &text, sizeof text);
    }

    fake_host::ScopedFakeHost host;
    FakePanel fake;
    GaugeDriver driver{pfd_gauge};
    std::vector<GaugeElement*>& elements = driver.elements;
    const std::string& shown = driver.shown;
};

TEST_F(PfdGauge, InitialisesAndLooksUpItsRecordsWithTheAutopilotsThreeInItsOrder) {
    EXPECT_THAT(fake.initialized, ElementsAreArray(kLookupOrder));
    fake.variables[0x6a] = 1;
    fake.variables[0x70] = 1;
    fake.variables[0x54] = 123;
    RunFrame(0);
    EXPECT_THAT(fake.looked_up, ElementsAreArray(kLookupOrder));
    // The borrowed records are the autopilot's own: its gauge sees what this look-up left.
    EXPECT_EQ(ap_records_shared_with_pfd::HeadingHold().value, 1);
    EXPECT_EQ(ap_records_shared_with_pfd::ApproachHold().value, 1);
    EXPECT_EQ(ap_records_shared_with_pfd::PresentHeading().value, 123);
    fake.looked_up.clear();
    pfd_gauge.gauge_callback(&pfd_gauge, 7, 0);
    EXPECT_TRUE(fake.looked_up.empty());
}

TEST_F(PfdGauge, PublishesAirspeedAndGearExtensionRightAfterItsRefresh) {
    fake.variables[0x3d] = 142;
    fake.variables[0x14e] = 16383;
    RunFrame(0);
    EXPECT_EQ(Panel().records.pfd_airspeed_kt, 142);
    EXPECT_EQ(Panel().records.pfd_gear_extension, 16383);
}

TEST_F(PfdGauge, TheVisibilityStepHidesAndShowsOnTheRealChain) {
    fake.variables[0x2e] = 0xc0;
    fake.variables[0x28] = 62;
    fake.variables[0x2c] = 1;
    fake.variables[0x29] = 119;
    RunFrame(0);
    EXPECT_FALSE(Hidden(14));
    EXPECT_FALSE(Hidden(15));
    EXPECT_TRUE(Hidden(6));
    EXPECT_TRUE(Hidden(7));
    EXPECT_TRUE(Hidden(8));
    EXPECT_TRUE(Hidden(10));
    EXPECT_FALSE(Hidden(11));
    fake.variables[0x28] = -127;
    fake.variables[0x29] = 118.9;
    RunFrame(100);
    EXPECT_TRUE(Hidden(14));
    EXPECT_FALSE(Hidden(6));
    EXPECT_TRUE(Hidden(7));
    EXPECT_FALSE(Hidden(8));
    EXPECT_FALSE(Hidden(10));
    EXPECT_TRUE(Hidden(11));
    // Elements the step does not decide keep their flags.
    EXPECT_EQ(elements[1]->image_flags, 0x87u);
    EXPECT_EQ(elements[53]->image_flags, 0x7u);
}

TEST_F(PfdGauge, MachShowsAboveTenThousandFeetAsTheAutopilotLookedItUp) {
    Panel().records.ap_present_altitude_ft = 10000;
    RunFrame(0);
    EXPECT_FALSE(Hidden(39));
    Panel().records.ap_present_altitude_ft = 9999;
    RunFrame(0);
    EXPECT_TRUE(Hidden(39));
}

TEST_F(PfdGauge, TheRadioAltitudeReadoutFollowsItsWordOneFrameLater) {
    Panel().radio_altitude = 1500;
    RunFrame(0);
    EXPECT_TRUE(Hidden(52));  // nothing drawn yet
    Draw(52);
    EXPECT_EQ(shown, "1500");
    RunFrame(56);
    EXPECT_FALSE(Hidden(52));
    Panel().radio_altitude = 2600;
    Draw(52);
    RunFrame(111);
    EXPECT_TRUE(Hidden(52));
}

TEST_F(PfdGauge, BankAndSideslipPointersThroughTheirElements) {
    SetSource(4, 350);
    EXPECT_EQ(Draw(4), -10);
    SetSource(5, 0);
    EXPECT_EQ(Draw(5), -10);
    SetSource(4, 70);
    EXPECT_EQ(Draw(4), 60);
    EXPECT_EQ(Draw(5), -10);  // the sideslip pointer stays where the last bank in range put it
}

TEST_F(PfdGauge, StandardPressureSwapsTheBaroSettingForTheStdCaption) {
    SetSource(43, 29.92);
    Draw(43);
    EXPECT_EQ(shown, "29.92");
    EXPECT_EQ(Draw(45), -1);
    Panel().baro_std = 1;
    RunFrame(0);
    EXPECT_TRUE(Hidden(43));
    EXPECT_TRUE(Hidden(44));
    EXPECT_FALSE(Hidden(45));
    EXPECT_EQ(Draw(45), 1);
}

TEST_F(PfdGauge, TheStationIdentifierIsTheTextItsValueFieldPointsTo) {
    fake.variables[0x2e] = 0x80;
    RunFrame(0);
    struct Case {
        const char* what;
        const char* text;
        const char* shown;
    };
    const Case cases[] = {
        {"an airport", "KLAX", "KLAX"},
        {"two letters", "AB", "AB  "},
        {"empty", "", "    "},
        {"longer than the readout", "TOOLONG", "TOOL"},
        {"a null pointer", nullptr, "    "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetIdentifierText(c.text);
        Draw(59);
        EXPECT_EQ(shown, c.shown);
    }
    SetIdentifierText("KLAX");
    fake.variables[0x2e] = 0x40;
    RunFrame(56);
    Draw(59);
    EXPECT_EQ(shown, "    ");
}

TEST_F(PfdGauge, TheMinimumsAlertRunsOnTheMillisecondClock) {
    Panel().mins_shown = 1;
    Panel().radio_altitude = 185;
    SetSource(54, -1000);  // descending
    RunFrame(50000);
    EXPECT_FALSE(Hidden(54));
    Draw(54);
    EXPECT_EQ(shown, "RADIO 200");
    EXPECT_EQ(As<StringElement>(elements[54])->text_colour, 0x32fa32u);
    struct Step {
        uint32_t at;
        bool hidden;
    };
    // Four flashes, then steady. The visibility step runs before the frame's blink step, so the
    // readout shows a frame's blink state from the next frame on: each time is run twice.
    for (const Step& step : {Step{50100, false}, Step{50600, true}, Step{51100, false}, Step{51600, true},
                             Step{52100, false}, Step{52600, true}, Step{53100, false}, Step{53600, true},
                             Step{54100, false}, Step{59000, false}}) {
        SCOPED_TRACE(step.at);
        RunFrame(step.at);
        RunFrame(step.at);
        EXPECT_EQ(Hidden(54), step.hidden);
        Draw(54);
        EXPECT_EQ(As<StringElement>(elements[54])->text_colour, 0x5affffu);
    }
    // Touchdown ends it: the readout returns to its colour and follows the minimums shown.
    Panel().radio_altitude = 0;
    Panel().records.ap_on_ground = 1;
    RunFrame(60000);
    Draw(54);
    EXPECT_EQ(As<StringElement>(elements[54])->text_colour, 0x32fa32u);
    RunFrame(60056);
    EXPECT_FALSE(Hidden(54));
}

TEST_F(PfdGauge, AnnunciationsAreBoxedForFiveSecondsOnTheMillisecondClock) {
    // On the ground with the flight director on: TO/GA in pitch and roll, FLT DIR.
    fake.variables[0x318] = 1;
    fake.variables[0x3c] = 1;
    RunFrame(1000);
    EXPECT_EQ(Draw(50), 6);  // TO/GA boxed
    EXPECT_EQ(Draw(48), 8);
    EXPECT_EQ(Draw(46), 2);  // FLT DIR boxed
    EXPECT_EQ(Draw(49), -1);  // A/T not armed
    RunFrame(6000);
    EXPECT_EQ(Draw(50), 6);
    RunFrame(6001);
    EXPECT_EQ(Draw(50), 7);
    EXPECT_EQ(Draw(48), 9);
    EXPECT_EQ(Draw(46), 3);
    // Take-off thrust with A/T ARM (the autothrottle picture's own source) below 80 kt: THR REF.
    fake.variables[0x7c] = 1;
    RunFrame(7000);
    SetSource(49, 1);
    EXPECT_EQ(Draw(49), 4);
}

TEST_F(PfdGauge, BadInputGivesTextsWithinTheirLengthsAndNoUndefinedBehaviour) {
    const double values[] = {std::numeric_limits<double>::quiet_NaN(),
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(),
                             1e300,
                             -1e300,
                             std::numeric_limits<double>::denorm_min(),
                             -0.0,
                             4294967296.5,
                             -2147483649.0};
    uint32_t now = 0;
    for (double value : values) {
        SCOPED_TRACE(value);
        for (uint32_t id : kLookupOrder) fake.variables[id] = value;
        for (GaugeElement* element : elements) SetAllSources(element, value);
        // The identifier's field holds a pointer to its text, never a number: a simulator hands over
        // a text or none.
        SetIdentifierText(std::isnan(value) ? nullptr : "KLAX");
        Panel().radio_altitude = value;
        Panel().mcp_heading = value;
        Panel().mcp_altitude = value;
        Panel().mins_value = value;
        Panel().mins_shown = 1;
        Panel().hdg_hold_engaged = 1;
        Panel().alt_hold_engaged = 1;
        Panel().records.ap_present_altitude_ft = value;
        Panel().records.ap_target_altitude_ft = value;
        Panel().records.ap_on_ground = value;
        for (int frame = 0; frame < 3; ++frame) {
            RunFrame(now += 2600);
            DrawAll();
            Panel().mins_baro ^= 1;
        }
    }
}

}  // namespace
