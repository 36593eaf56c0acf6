// The "THR" gauge driven through its real records: the callback's look-ups and steps, the levers
// shown and hidden from the previous frame's reverse frames, the trim switch on the real sliders,
// and the thrust lever set through the real mouse area.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "gauges/pedestal/thr_definition.h"
#include "gauges/pedestal/thr_state.h"
#include "state/panel_state.h"
#include "tests/support/element_tree.h"
#include "tests/support/fake_panel.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

class ThrGauge : public ::testing::Test {
protected:
    void SetUp() override {
        elements = ElementsInOrder(thr_gauge);
        ASSERT_EQ(elements.size(), 27u);
        thr_gauge.gauge_callback(&thr_gauge, 2, 0);
    }
    void RunCallback() { thr_gauge.gauge_callback(&thr_gauge, 6, 0); }

    // Element n's callback, as the host calls it; sliders through their vertical callback, and a
    // slider without one shows its vertical source.
    double Draw(int n) {
        GaugeElement* element = elements[n];
        if (element->kind == kElementSlider) {
            SliderElement* slider = As<SliderElement>(element);
            return slider->vertical_callback != nullptr ? slider->vertical_callback(element)
                                                        : slider->vertical_source.value;
        }
        return As<IconElement>(element)->callback(element);
    }
    bool Hidden(int n) const { return (elements[n]->image_flags & kHiddenFlag) != 0; }
    // What the host draws of element n this frame: not hidden, and an icon not hiding itself.
    bool Drawn(int n) {
        const double result = Draw(n);
        return !Hidden(n) && !(elements[n]->kind == kElementIcon && result < 0);
    }
    // A frame as the host runs it: the callback, then every element drawn.
    std::vector<int> DrawnLevers(std::initializer_list<int> indices) {
        RunCallback();
        std::vector<int> drawn;
        for (int n : indices) {
            if (Drawn(n)) drawn.push_back(n);
        }
        return drawn;
    }
    void SetVertical(int n, double value) { As<SliderElement>(elements[n])->vertical_source.value = value; }
    void SetIconSource(int n, double value) { As<IconElement>(elements[n])->source.value = value; }

    FakePanel fake;
    std::vector<GaugeElement*> elements;
};

TEST_F(ThrGauge, InitialisesAndLooksUpItsFiveRecordsInOrder) {
    EXPECT_THAT(fake.initialized, ElementsAre(0x80u, 0xa3u, 0x144u, 0x1u, 0x67u));
    EXPECT_THAT(fake.looked_up, IsEmpty());
    RunCallback();
    EXPECT_THAT(fake.looked_up, ElementsAre(0x80u, 0xa3u, 0x144u, 0x1u, 0x67u));
    fake.looked_up.clear();
    for (int32_t service : {0, 1, 3, 7, 15}) thr_gauge.gauge_callback(&thr_gauge, service, 0);
    EXPECT_THAT(fake.looked_up, IsEmpty());
    EXPECT_THAT(fake.events, IsEmpty());
}

TEST_F(ThrGauge, CopiesTheTickEachFrame) {
    fake.variables[0x1] = 4321;
    RunCallback();
    EXPECT_EQ(ControlStand().thr_tick, 4321);
}

TEST_F(ThrGauge, InTheFirstFrameNeitherLeverShowsThenTheSliderLever) {
    const auto levers = {3, 4, 5, 6, 7, 8, 9, 10};
    // The frames start at 0, so the first frame shows the reverse pictures, which hide themselves.
    EXPECT_THAT(DrawnLevers(levers), IsEmpty());
    EXPECT_THAT(DrawnLevers(levers), ElementsAre(3, 7));
}

TEST_F(ThrGauge, TheReversePictureFollowsOneFrameLate) {
    const auto left = {3, 4, 5, 6};
    DrawnLevers(left);
    EXPECT_THAT(DrawnLevers(left), ElementsAre(3));
    fake.variables[0x80] = -2500;
    // The visibility still follows the last frame (out of reverse): the slider lever stays for one
    // frame while the reverse picture, already at its frame, is hidden.
    EXPECT_THAT(DrawnLevers(left), ElementsAre(3));
    EXPECT_EQ(Draw(4), 3);
    EXPECT_THAT(DrawnLevers(left), ElementsAre(4));
    EXPECT_EQ(Draw(4), 3);
    fake.variables[0x80] = 254;
    // Back out of reverse: for one frame neither shows.
    EXPECT_THAT(DrawnLevers(left), IsEmpty());
    EXPECT_THAT(DrawnLevers(left), ElementsAre(3));
}

TEST_F(ThrGauge, NightArtworkShowsTheNightPictures) {
    Panel().night_artwork = 1;
    fake.variables[0xa3] = -3000;
    DrawnLevers({});
    EXPECT_THAT(DrawnLevers({3, 4, 5, 6, 7, 8, 9, 10, 23, 24}), ElementsAre(5, 10, 24));
    EXPECT_EQ(Draw(10), 4);
    Panel().night_artwork = 0;
    EXPECT_THAT(DrawnLevers({3, 4, 5, 6, 7, 8, 9, 10, 23, 24}), ElementsAre(3, 8, 23));
}

TEST_F(ThrGauge, TheTrimSwitchHoldsThroughTheRealSliders) {
    // Both pictures are drawn every frame, as the host does; the words they share step once per change.
    auto frame = [&](double tick, double trim, double autopilot) {
        fake.variables[0x1] = tick;
        fake.variables[0x67] = autopilot;
        RunCallback();
        SetVertical(23, trim);
        SetVertical(24, trim);
        const double day = Draw(23);
        EXPECT_EQ(Draw(24), day) << "tick " << tick;
        return day;
    };
    EXPECT_EQ(frame(1, 0, 0), 0);
    EXPECT_EQ(frame(2, 0.01, 0), 40);
    EXPECT_EQ(frame(3, 0.02, 0), 40);
    EXPECT_EQ(frame(18, 0.02, 0), 40);
    EXPECT_EQ(frame(19, 0.02, 0), 0);
    EXPECT_EQ(frame(20, 0.01, 1), 0);  // the autopilot trims: centred
    EXPECT_EQ(frame(21, 0.01, 0), -40);
}

TEST_F(ThrGauge, LeverAndSwitchPicturesFromTheirSources) {
    RunCallback();
    SetIconSource(15, 8192);
    EXPECT_EQ(Draw(15), 3);
    EXPECT_EQ(Draw(16), -1);
    SetIconSource(21, 5735);
    EXPECT_EQ(Draw(21), 2);
    SetIconSource(17, 16384);
    EXPECT_EQ(Draw(17), 1);
    SetIconSource(25, 0);
    EXPECT_EQ(Draw(25), 0);
    SetVertical(12, 0.5);
    EXPECT_EQ(Draw(12), 40);
    SetVertical(14, -0.5);
    EXPECT_EQ(Draw(14), -62.5);
}

TEST_F(ThrGauge, ThrustLeverSetThroughTheRealAreaAtTheClickHeight) {
    const MouseArea& area = thr_gauge.mouse_areas[1];
    struct Case {
        int32_t y;
        uint32_t value;
    };
    for (const Case& c : {Case{0, 16383}, Case{200, 8128}, Case{386, 254}}) {
        fake.events.clear();
        const ClickPoint point{96, c.y};  // the area's top is the gauge's top
        EXPECT_EQ(area.handler(&point, area.mouse_flags), 1);
        EXPECT_THAT(fake.events, ElementsAre(SentEvent{0x1011c, c.value}, SentEvent{0x1011d, c.value})) << "y " << c.y;
    }
    // Only the height counts.
    fake.events.clear();
    const ClickPoint far_left{0, 200};
    area.handler(&far_left, area.mouse_flags);
    EXPECT_THAT(fake.events, ElementsAre(SentEvent{0x1011c, 8128}, SentEvent{0x1011d, 8128}));
}

TEST_F(ThrGauge, AnyNumberInEveryVariableGivesPicturesAndNoFault) {
    const double values[] = {kNaN, -kNaN, kInf, -kInf, 1e300, -1e300, 4.9e-324, -0.0, 2147483648.0, -2147483649.0};
    for (double v : values) {
        SCOPED_TRACE(testing::Message() << "value " << v);
        for (uint32_t id : {0x80u, 0xa3u, 0x144u, 0x1u, 0x67u}) fake.variables[id] = v;
        for (int night = 0; night <= 1; ++night) {
            Panel().night_artwork = night;
            RunCallback();
            for (int n = 1; n < 27; ++n) {
                GaugeElement* element = elements[n];
                if (element->kind == kElementStatic) continue;
                if (element->kind == kElementSlider) {
                    SetVertical(n, v);
                    Draw(n);
                    continue;
                }
                SetIconSource(n, v);
                const double picture = Draw(n);
                const uint32_t count = As<IconElement>(element)->picture_count;
                // A picture of the icon, or hidden (the two-position rule hands a negative value on);
                // the shared lighting callbacks light their one picture with 1.
                EXPECT_FALSE(std::isnan(picture)) << "element " << n;
                if (n >= 3) {
                    EXPECT_LT(picture, count) << "element " << n;
                }
            }
            // Exactly one picture of each lever group is left unhidden.
            int left = 0;
            for (int n : {3, 4, 5, 6}) left += Hidden(n) ? 0 : 1;
            EXPECT_EQ(left, 1);
        }
    }
}

}  // namespace
