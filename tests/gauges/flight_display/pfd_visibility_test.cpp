// The visibility step: which elements show for each localizer and glideslope deviation, and the
// Mach, flight-director, barometric, radio-altitude and minimums elements.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>

#include "gauges/flight_display/pfd_state.h"
#include "gauges/flight_display/pfd_visibility.h"

namespace {

// Files each result of PfdVisibility under its element index, so that a test can ask for single
// elements by number. A second entry for the same index makes emplace fail, which holds the step
// to one decision per element. The tests feed it plain words, state and inputs, with no gauge or
// panel behind them. Reading an index the step did not list adds a false entry, so an EXPECT_FALSE
// also passes for an element missing from the result.
std::map<uint32_t, bool> Shown(const VisibilityWords& words, const PfdState& state, const VisibilityInputs& inputs) {
    std::map<uint32_t, bool> shown;
    for (const ElementVisibility& element : PfdVisibility(words, state, inputs)) {
        EXPECT_TRUE(shown.emplace(element.index, element.shown).second) << "element " << element.index << " twice";
    }
    return shown;
}

TEST(PfdVisibility, LocalizerElementsByDeviation) {
    struct Case {
        double flags, deviation;
        bool scale_6, pointer_7, pegged_8, expanded_14, expanded_15;
    };
    // NaN fails every ordered comparison, so it falls in none of the deviation bands and its row
    // expects all five elements hidden.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The sign of the deviation does not matter, only its size. The fraction counts: 62.9 is still
    // expanded, and 127.5 shows nothing although cutting it to 127 would peg the pointer.
    const Case cases[] = {
        {0x80, 0, false, false, false, true, true},
        {0x80, 62, false, false, false, true, true},     // expanded scale and pointer
        {0x80, -62.9, false, false, false, true, true},
        {0x80, 63, true, true, false, false, false},     // normal scale and pointer
        {0x80, -63, true, true, false, false, false},
        {0x80, 126.9, true, true, false, false, false},
        {0x80, 127, true, false, true, false, false},    // normal scale, pegged pointer
        {0x80, -127, true, false, true, false, false},
        {0x80, 127.5, false, false, false, false, false},  // beyond: nothing
        {0x80, nan, false, false, false, false, false},
        {0x40, 0, false, false, false, false, false},    // no station
        {0, 63, false, false, false, false, false},
    };
    const VisibilityWords words;
    const PfdState state;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "flags " << c.flags << " deviation " << c.deviation);
        VisibilityInputs inputs;
        inputs.receiver_flags = c.flags;
        inputs.localizer_deviation = c.deviation;
        std::map<uint32_t, bool> shown = Shown(words, state, inputs);
        EXPECT_EQ(shown[6], c.scale_6);
        EXPECT_EQ(shown[7], c.pointer_7);
        EXPECT_EQ(shown[8], c.pegged_8);
        EXPECT_EQ(shown[14], c.expanded_14);
        EXPECT_EQ(shown[15], c.expanded_15);
    }
}

TEST(PfdVisibility, GlideslopePointersByDeviation) {
    struct Case {
        double received, deviation;
        bool pointer_10, pegged_11;
    };
    // The limit is 119 in both directions and belongs to the pegged pointer. Unlike the localizer
    // there is no upper end: 500 still pegs. Without reception both pointers stay hidden, whatever
    // the deviation.
    const Case cases[] = {
        {1, 0, true, false},     {1, 118.9, true, false}, {1, 119, false, true},  {1, -118.9, true, false},
        {1, -119, false, true},  {1, 500, false, true},   {0, 0, false, false},   {0, 119, false, false},
    };
    const VisibilityWords words;
    const PfdState state;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "received " << c.received << " deviation " << c.deviation);
        VisibilityInputs inputs;
        inputs.glideslope_received = c.received;
        inputs.glideslope_deviation = c.deviation;
        std::map<uint32_t, bool> shown = Shown(words, state, inputs);
        EXPECT_EQ(shown[10], c.pointer_10);
        EXPECT_EQ(shown[11], c.pegged_11);
    }
}

TEST(PfdVisibility, MachFlightDirectorBaroRadioAltitudeAndMinimums) {
    VisibilityWords words;
    PfdState state;
    VisibilityInputs inputs;
    inputs.present_altitude_ft = 9999;
    inputs.flight_director_switch = 2;  // only exactly 1 shows the bars
    // Words and state still hold their defaults here, so this first pass also pins what those
    // give: baro setting shown, STD caption, radio altitude and minimums hidden.
    std::map<uint32_t, bool> shown = Shown(words, state, inputs);
    EXPECT_FALSE(shown[39]);
    EXPECT_FALSE(shown[12]);
    EXPECT_FALSE(shown[13]);
    EXPECT_TRUE(shown[40]);
    EXPECT_TRUE(shown[41]);
    EXPECT_TRUE(shown[43]);
    EXPECT_TRUE(shown[44]);
    EXPECT_FALSE(shown[45]);
    EXPECT_FALSE(shown[52]);
    EXPECT_FALSE(shown[54]);

    // 10000 is the first altitude that shows element 39; 9999 above did not.
    inputs.present_altitude_ft = 10000;
    inputs.flight_director_switch = 1;
    words.baro_std = 1;
    words.mins_shown = 1;
    state.display.ra_readout_shown = 1;
    shown = Shown(words, state, inputs);
    EXPECT_TRUE(shown[39]);
    EXPECT_TRUE(shown[12]);
    EXPECT_TRUE(shown[13]);
    EXPECT_FALSE(shown[43]);
    EXPECT_FALSE(shown[44]);
    EXPECT_TRUE(shown[45]);
    EXPECT_TRUE(shown[52]);
    EXPECT_TRUE(shown[54]);

    // While the minimums alert runs, the readout follows its blinking, displayed or not.
    state.minimums.mins_alerting = 1;
    // mins_shown is still 1 here, so only the blink state, off by default, can be hiding the
    // readout.
    EXPECT_FALSE(Shown(words, state, inputs)[54]);
    state.minimums.mins_blink_on = 1;
    // The opposite case: minimums no longer displayed, but a lit blink phase still shows the
    // readout.
    words.mins_shown = 0;
    EXPECT_TRUE(Shown(words, state, inputs)[54]);
}

}  // namespace
