// The EFIS control panel's rules: the minimums selector, knob and RST, STD, the stepping selectors and
// buttons, and the state code sent once per change.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "gauges/flight_display/efis_selectors.h"
#include "gauges/flight_display/efis_state_code.h"
#include "gauges/flight_display/gs_state.h"
#include "gauges/flight_display/minimums_selector.h"
#include "state/panel_state.h"
#include "tests/support/recording_sinks.h"

namespace {

// The selectors as the module starts them.
EfisSelectorWords StartSelectors() {
    // The two words are taken from a fresh PanelState rather than written out here, so the codes
    // expected below depend on its start values: mode 2 and range 1.
    const PanelState start;
    return {start.efis_mode_sel, start.efis_range_sel};
}

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using enum StepDirection;

TEST(MinimumsSelector, TheKnobStepsWithinEachReferencesRange) {
    struct Case {
        int32_t baro;
        double from;
        StepDirection direction;
        double to;
    };
    // RADIO moves by 5 up to 995 and BARO by 10 up to 3000, both down to 0. A step that would
    // leave the range is refused, not shortened: 3 - 5 is below 0, so 3 stays, and 991 + 5 = 996
    // is above 995, so 991 stays.
    const Case cases[] = {
        {0, 200, kUp, 205},    {0, 990, kUp, 995},    {0, 995, kUp, 995},    {0, 5, kDown, 0},
        {0, 0, kDown, 0},      {0, 3, kDown, 3},      {0, 991, kUp, 991},    // off-step values stay
        {1, 1000, kUp, 1010},  {1, 2990, kUp, 3000},  {1, 3000, kUp, 3000},  {1, 10, kDown, 0},
        {1, 0, kDown, 0},      {1, 1000, kDown, 990},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.baro ? "BARO " : "RADIO ") << c.from);
        PanelState panel;
        panel.mins_baro = c.baro;
        panel.mins_value = c.from;
        MinimumsKnobStep(panel.mins_baro, panel.mins_value, c.direction);
        EXPECT_EQ(panel.mins_value, c.to);
    }
}

TEST(MinimumsSelector, SwitchingTheReferenceResetsTheSetting) {
    PanelState panel;
    EXPECT_EQ(panel.mins_value, 200);
    panel.mins_value = 350;
    panel.mins_shown = 1;
    // The braces build a temporary, yet the panel's own words change, so it must refer to them and
    // not hold copies. The 350 is not remembered: BARO starts at 1000, and the way back gives 200.
    MinimumsReferenceSelect({panel.mins_baro, panel.mins_value});
    EXPECT_EQ(panel.mins_baro, 1);
    EXPECT_EQ(panel.mins_value, 1000);
    panel.mins_value = 2500;
    MinimumsReferenceSelect({panel.mins_baro, panel.mins_value});
    EXPECT_EQ(panel.mins_baro, 0);
    EXPECT_EQ(panel.mins_value, 200);
    EXPECT_EQ(panel.mins_shown, 1);  // not touched
}

TEST(MinimumsSelector, RstTogglesTheMinimumsShownAndLeavesOtherValues) {
    PanelState panel;
    MinimumsResetPush(panel.mins_shown);
    EXPECT_EQ(panel.mins_shown, 1);
    MinimumsResetPush(panel.mins_shown);
    EXPECT_EQ(panel.mins_shown, 0);
    // Only 0 and 1 are swapped. A plain logical not would turn 7 into 0, and this case would catch
    // it.
    panel.mins_shown = 7;
    MinimumsResetPush(panel.mins_shown);
    EXPECT_EQ(panel.mins_shown, 7);
}

TEST(MinimumsSelector, StdPressedTwiceSendsStandardPressureOnce) {
    PanelState panel;
    RecordedEvents events;
    BaroStdPush(panel.baro_std, events);
    EXPECT_EQ(panel.baro_std, 1);
    BaroStdPush(panel.baro_std, events);
    EXPECT_EQ(panel.baro_std, 0);
    // Two pushes bring the word back to 0 but leave one event in all, so only one direction of the
    // toggle sends.
    EXPECT_THAT(events.sent, ElementsAre(SentEvent{0x101f8, 16213}));
}

TEST(EfisSelectors, StepDownToZeroAndUpToTheHighest) {
    struct Case {
        int32_t from;
        int32_t highest;
        StepDirection direction;
        int32_t to;
    };
    // Each row gives the start, the highest position, the direction and the result. Upward the
    // result is held at the highest, so 9 of 7 comes back to 7. Downward only 0 is a limit, so the
    // same 9 goes to 8, still above the highest.
    const Case cases[] = {
        {2, 2, kUp, 2}, {1, 2, kUp, 2}, {0, 2, kDown, 0}, {2, 2, kDown, 1}, {9, 7, kUp, 7}, {9, 7, kDown, 8},
        {6, 7, kUp, 7}, {7, 7, kUp, 7}, {1, 7, kDown, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << (c.direction == kUp ? " up" : " down"));
        int32_t value = c.from;
        StepSelector(value, c.highest, c.direction);
        EXPECT_EQ(value, c.to);
    }
    PanelState panel;
    EfisPanelState efis;
    ModeSelectorStep(panel.efis_mode_sel, kUp);
    EXPECT_EQ(panel.efis_mode_sel, 2);
    ModeSelectorStep(panel.efis_mode_sel, kDown);
    EXPECT_EQ(panel.efis_mode_sel, 1);
    // From the start value 1, six steps reach 7 and the other three must change nothing.
    for (int i = 0; i < 9; ++i) RangeSelectorStep(panel.efis_range_sel, kUp);
    EXPECT_EQ(panel.efis_range_sel, 7);
    RightSourceStep(efis, kUp);
    RightSourceStep(efis, kUp);
    RightSourceStep(efis, kUp);
    EXPECT_EQ(efis.efis_right_source, 2);
    LeftSourceStep(efis, kDown);
    EXPECT_EQ(efis.efis_left_source, 0);
    CtrPush(efis);
    EXPECT_EQ(efis.efis_ctr, 1);
    CtrPush(efis);
    EXPECT_EQ(efis.efis_ctr, 0);
}

TEST(EfisStateCode, SixDigitsMostSignificantFirst) {
    EfisSelectorWords selectors = StartSelectors();
    EfisPanelState efis;
    // The digits are CTR, map option, mode, range, left source and right source. The start state
    // is 0 1 2 1 0 0, which as a number loses its leading zero: 12100.
    EXPECT_EQ(EfisStateCode(selectors, efis), 12100);
    efis.efis_ctr = 1;
    efis.efis_map_option = kMapVor;
    selectors.efis_mode_sel = 0;
    selectors.efis_range_sel = 7;
    efis.efis_left_source = 2;
    efis.efis_right_source = 1;
    // CTR 1, VOR 3, mode 0, range 7, left 2 and right 1 give 130721. Each digit has a different
    // source, so swapping two selectors with unequal values would show.
    EXPECT_EQ(EfisStateCode(selectors, efis), 130721);
}

TEST(EfisStateCode, SentOncePerChangeNeverTwiceForOneState) {
    EfisSelectorWords selectors = StartSelectors();
    EfisPanelState efis;
    RecordedEvents events;
    EfisStateCodeStep(selectors, efis, events);  // the first frame sends the start code
    EfisStateCodeStep(selectors, efis, events);
    // NDB raises the map digit from 1 to 2, which makes 22100. Nothing is sent by the push itself;
    // the step compares and sends.
    MapOptionPush(efis, kMapNdb);
    EfisStateCodeStep(selectors, efis, events);
    EfisStateCodeStep(selectors, efis, events);
    MapOptionPush(efis, kMapWpt);  // a leading zero digit is simply absent
    EfisStateCodeStep(selectors, efis, events);
    MapOptionPush(efis, kMapWpt);  // the same button again: no change
    EfisStateCodeStep(selectors, efis, events);
    // Two changes between frames send only the code the frame finds.
    RangeSelectorStep(selectors.efis_range_sel, kUp);
    // The range goes from 1 through 2 to 3 before the next step, so 2300 is sent and 2200 is never
    // seen.
    RangeSelectorStep(selectors.efis_range_sel, kUp);
    EfisStateCodeStep(selectors, efis, events);
    // A change and its undoing between two frames send nothing.
    CtrPush(efis);
    CtrPush(efis);
    // The step compares whole codes, not pushes, so CTR on and off again leaves 2300 equal to the
    // last code sent.
    EfisStateCodeStep(selectors, efis, events);
    EXPECT_THAT(events.sent, ElementsAre(SentEvent{0x1032e, 12100}, SentEvent{0x1032e, 22100},
                                         SentEvent{0x1032e, 2100}, SentEvent{0x1032e, 2300}));
    EXPECT_EQ(efis.efis_code_sent, 2300);
    EXPECT_EQ(efis.efis_code_pending, 0);
}

TEST(EfisStateCode, APendingCodeIsSentEvenWhenItEqualsTheLastOne) {
    const EfisSelectorWords selectors = StartSelectors();
    EfisPanelState efis;
    // The last code sent already equals the present one, which leaves the pending flag as the only
    // reason to send. Sending clears it, so the second step below is silent.
    efis.efis_code_sent = 12100;
    efis.efis_code_pending = 1;
    RecordedEvents events;
    EfisStateCodeStep(selectors, efis, events);
    EXPECT_THAT(events.sent, ElementsAre(SentEvent{0x1032e, 12100}));
    events.sent.clear();
    EfisStateCodeStep(selectors, efis, events);
    EXPECT_THAT(events.sent, IsEmpty());
}

}  // namespace
