// The "MC" and "ABK" definition records against their tables, written out here row by row.
#include <gtest/gtest.h>

#include <vector>

#include "gauges/eicas/abk_definition.h"
#include "gauges/eicas/abk_elements.h"
#include "gauges/eicas/abk_gauge.h"
#include "gauges/eicas/mc_definition.h"
#include "gauges/eicas/mc_elements.h"
#include "module/lighting_callbacks.h"
#include "tests/support/definition_check.h"
#include "tests/support/element_tree.h"

namespace {

// Short names keep the rows below narrow enough to line up as tables.
constexpr uint32_t S = kElementStatic;
constexpr uint32_t I = kElementIcon;
constexpr int kNo = kNoFailureList;
constexpr uint32_t kClick = 0x20000000;

// The two pictures of each light share one position, 1,19 for the caution and 1,0 for the warning,
// so their callbacks must not both show. The click areas are 20 high and start at 0 and 21, which
// leaves row 20 to neither light.
TEST(McDefinition, LightsAndAcknowledgeAreasAsTabled) {
    EXPECT_STREQ(mc_gauge.name, "MC");
    EXPECT_EQ(mc_gauge.default_width, 42u);
    EXPECT_EQ(mc_gauge.gauge_callback, nullptr) << "the lights' logic runs in their pictures and clicks";
    // clang-format off
    const ExpectedElement elements[] = {
        {0, S, 6400, 0, 0,  0x3, kNo, 0},
        {1, I, 6448, 0, 0,  0x3, kNo, 0xa},
        {2, I, 6416, 1, 19, 0x7, 3,   0},
        {3, I, 6464, 1, 19, 0x7, 3,   0},
        {4, I, 6432, 1, 0,  0x7, 3,   0},
        {5, I, 6480, 1, 0,  0x7, 3,   0},
    };
    const ExpectedIcon icons[] = {
        {1, 1, LitWhenNight, 0},
        {2, 1, CautionLightUnlitPanel, 0}, {3, 1, CautionLightBacklitPanel, 0},
        {4, 1, WarningLightUnlitPanel, 0}, {5, 1, WarningLightBacklitPanel, 0},
    };
    const ExpectedArea areas[] = {
        {1, 0, 21, 42, 20, 5, kClick, 0, CautionAcknowledgeClick},
        {2, 0, 0,  42, 20, 5, kClick, 0, WarningAcknowledgeClick},
    };
    // clang-format on
    ExpectElementTable(mc_gauge, elements);
    // Icon rows repeat the ids of the element rows: icon 2 belongs to element 2. A renumbered
    // element has to be changed in both tables.
    ExpectIconTable(mc_gauge, icons);
    ExpectMouseAreaTable(mc_gauge, areas);
}

// The knob has day, night and backlight versions, all at 37,34. The two areas split the width of
// 119 into a left part from 1 to 58 and a right part from 60 to 117, with column 59 free between
// them. They carry an event number and no handler, the reverse of the MC areas, which have a
// handler and 0 for the event.
TEST(AbkDefinition, KnobPicturesAndTheTwoEventAreasAsTabled) {
    EXPECT_STREQ(abk_gauge.name, "ABK");
    EXPECT_EQ(abk_gauge.default_width, 119u);
    EXPECT_EQ(abk_gauge.gauge_callback, &AbkGaugeCallback);
    // clang-format off
    const ExpectedElement elements[] = {
        {0, S, 4096, 0,  0,  0x1,    kNo, 0},
        {1, I, 4176, 0,  0,  0x3,    2,   0xa},
        {2, I, 4112, 0,  0,  0x4083, 2,   0xa},
        {3, I, 4144, 37, 34, 0x3,    kNo, 0x2e7},
        {4, I, 4208, 37, 34, 0x4003, kNo, 0x2e7},
        {5, I, 4240, 37, 34, 0x7,    kNo, 0x2e7},
    };
    const ExpectedIcon icons[] = {
        {1, 1, LitWhenNight, 0}, {2, 1, LitWhenBacklight, 0},
        {3, 8, DayKnob, 3},      {4, 8, NightKnob, 3},        {5, 8, BacklightKnob, 3},
    };
    const ExpectedArea areas[] = {
        {1, 1,  1, 58, 93, 2, kClick, 0x102fb, nullptr},
        {2, 60, 1, 58, 93, 1, kClick, 0x102fa, nullptr},
    };
    // clang-format on
    ExpectElementTable(abk_gauge, elements);
    // The three knob rows differ in their callback but share the numbers 8 and 3, so a change to
    // one version of the knob normally concerns all three.
    ExpectIconTable(abk_gauge, icons);
    ExpectMouseAreaTable(abk_gauge, areas);
}

}  // namespace
