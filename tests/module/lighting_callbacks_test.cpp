/*
 * Checks the functions that choose what a gauge element shows, where -1 hides the element and any
 * other result is a picture number or value. Some read the shared panel words (backlight, night
 * artwork, time of day), some the element's own value, and some both. The fixture holds one icon
 * and resets the module around each of its cases, and a case sets the panel words before it calls
 * a function. Inputs that should not matter are set to misleading values, so a function that reads
 * the wrong one fails.
 */
#include "module/lighting_callbacks.h"

#include <gtest/gtest.h>

#include <limits>

#include "panel/module_reset.h"
#include "state/panel_state.h"

namespace {

class LightingCallbacks : public ::testing::Test {
protected:
    // Panel() is shared by the whole test program, so the reset runs on both sides: before, to
    // drop what an earlier test left, and after, so that nothing set here leaks out.
    void SetUp() override { ResetModuleState(); }
    void TearDown() override { ResetModuleState(); }
    // Every call reuses the fixture's single icon, so a second call changes the value behind a
    // pointer returned earlier. The pointer lasts as long as the fixture.
    GaugeElement* IconWithValue(double value) {
        icon_.common.kind = kElementIcon;
        icon_.source.value = value;
        return &icon_.common;
    }
    IconElement icon_{};
};

TEST_F(LightingCallbacks, LitWhenBacklightFollowsBacklightOnly) {
    Panel().night_artwork = 1;
    // The element's own value is set against the expected answer: 1 while hidden, then 0 while
    // lit. Returning that value would fail both checks.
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
            // With bools, != is an exclusive or: exactly one of the two may be hidden. At night 0
            // and value 5, day gives 5 and lit gives -1.
            EXPECT_TRUE((day == -1.0) != (lit == -1.0)) << "night " << night << " value " << value;
            EXPECT_EQ(night ? lit : day, value) << "the shown picture is the element's value";
        }
    }
}

TEST_F(LightingCallbacks, ElementValueIsTheFirstSourceOfEveryKind) {
    NeedleElement needle{};
    needle.common.kind = kElementNeedle;
    needle.source.value = 1.5;
    StringElement text{};
    text.common.kind = kElementString;
    text.sources[0].value = 2.5;
    // The 99s sit in sources that must not be read, so picking the wrong one gives 99 instead of
    // the expected number.
    text.sources[1].value = 99;
    SliderElement slider{};
    slider.common.kind = kElementSlider;
    slider.horizontal_source.value = 3.5;
    slider.vertical_source.value = 99;
    MovingImageElement moving{};
    moving.common.kind = kElementMovingImage;
    moving.horizontal_source.value = 4.5;
    SpriteElement sprite{};
    sprite.common.kind = kElementSprite;
    sprite.sources[0].variable.value = 5.5;
    sprite.sources[2].variable.value = 99;
    StaticElement still{};
    EXPECT_EQ(ElementValue(&needle.common), 1.5);
    EXPECT_EQ(ElementValue(&text.common), 2.5);
    EXPECT_EQ(ElementValue(&slider.common), 3.5);
    EXPECT_EQ(ElementValue(&moving.common), 4.5);
    EXPECT_EQ(ElementValue(&sprite.common), 5.5);
    EXPECT_EQ(ElementValue(&still.common), 0.0) << "a static image has no source";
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
    // Both lighting words stay 0 for every case, so a result of 1 can come only from the switch
    // and the time of day. A switch of 0.5 at time 2 gives 1: any cut to a whole number would lose
    // it.
    Panel().backlight_on = 0;
    Panel().night_artwork = 0;
    for (const Case& c : cases) {
        Panel().time_of_day = c.time_of_day;
        EXPECT_EQ(OverheadNightArtwork(IconWithValue(c.switch_value)), c.expected)
            << "switch " << c.switch_value << " time " << c.time_of_day;
    }
}

// The function takes both inputs as arguments, so this test needs neither the fixture nor the
// panel state. Shown is picture 0 here, not 1 as in the overhead test above.
TEST(PanelLightOverlay, FollowsTheSwitchAndTimeOfDayButNotPower) {
    struct Case {
        double switch_value;
        double time_of_day;
        double expected;
    };
    const Case cases[] = {{1, 2, 0}, {1, 3, 0}, {0, 3, -1}, {1, 1, -1}};
    for (const Case& c : cases) {
        EXPECT_EQ(PanelLightOverlayPicture(c.switch_value, c.time_of_day), c.expected);
    }
}

TEST_F(LightingCallbacks, LitWhenNonZeroFollowsTheElementsOwnValueAlone) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInf = std::numeric_limits<double>::infinity();
    struct Case {
        double value;
        double expected;  // 0 is the one picture, -1 hidden
    };
    // The test is for inequality with zero, not for greater than zero or a whole-number part: -0.0
    // equals 0 and hides, while -1, 1e-300 and NaN differ from 0 and show the picture.
    const Case cases[] = {{0, -1}, {-0.0, -1}, {1, 0}, {-1, 0}, {1e-300, 0}, {kNaN, 0}, {kInf, 0}, {-kInf, 0}};
    for (int lit = 0; lit <= 1; ++lit) {
        // Neither the backlight nor the night artwork changes it.
        Panel().backlight_on = lit;
        Panel().night_artwork = lit;
        for (const Case& c : cases) {
            EXPECT_EQ(LitWhenNonZero(IconWithValue(c.value)), c.expected) << "value " << c.value;
        }
    }
}

}  // namespace
