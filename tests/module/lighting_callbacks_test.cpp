#include "module/lighting_callbacks.h"

#include <gtest/gtest.h>

#include "module/module_state.h"
#include "state/panel_state.h"

namespace {

class LightingCallbacks : public ::testing::Test {
protected:
    void SetUp() override { ResetModuleState(); }
    void TearDown() override { ResetModuleState(); }
    GaugeElement* IconWithValue(double value) {
        icon_.source.value = value;
        return &icon_.common;
    }
    IconElement icon_{};
};

TEST_F(LightingCallbacks, LitWhenBacklightFollowsBacklightOnly) {
    Panel().night_artwork = 1;
    EXPECT_EQ(LitWhenBacklight(IconWithValue(1)), -1.0);
    Panel().backlight_on = 1;
    EXPECT_EQ(LitWhenBacklight(IconWithValue(0)), 1.0);
}

TEST_F(LightingCallbacks, LitWhenNightFollowsNightArtworkOnly) {
    Panel().backlight_on = 1;
    EXPECT_EQ(LitWhenNight(IconWithValue(1)), -1.0);
    Panel().night_artwork = 1;
    EXPECT_EQ(LitWhenNight(IconWithValue(0)), 1.0);
}

TEST_F(LightingCallbacks, DayAndNightPicturesAreNeverShownTogether) {
    for (int night : {0, 1}) {
        for (double value : {0.0, 1.0, 5.0}) {
            Panel().night_artwork = night;
            const double day = DayPicture(IconWithValue(value));
            const double lit = NightPicture(IconWithValue(value));
            EXPECT_TRUE((day == -1.0) != (lit == -1.0)) << "night " << night << " value " << value;
            EXPECT_EQ(night ? lit : day, value) << "the shown picture is the element's value";
        }
    }
}

TEST_F(LightingCallbacks, OverheadNightArtworkIgnoresLightingPower) {
    struct Case {
        double switch_value;
        double time_of_day;
        double expected;
    };
    const Case cases[] = {
        {1, 2, 1}, {1, 3, 1}, {0.5, 2, 1}, {0, 2, -1}, {1, 1, -1}, {0, 1, -1},
    };
    Panel().backlight_on = 0;
    Panel().night_artwork = 0;
    for (const Case& c : cases) {
        Panel().time_of_day = c.time_of_day;
        EXPECT_EQ(OverheadNightArtwork(IconWithValue(c.switch_value)), c.expected)
            << "switch " << c.switch_value << " time " << c.time_of_day;
    }
}

}  // namespace
