#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "gauges/autopilot/ap_elements.h"
#include "gauges/autopilot/ap_gauge.h"
#include "gauges/autopilot/ap_mouse.h"
#include "gauges/autopilot/lighting_clock.h"
#include "module/gauge_table.h"
#include "module/lighting_callbacks.h"
#include "tests/gauges/autopilot/ap_elements_in_order.h"

namespace {

struct ElementRow {
    uint32_t kind;
    uint32_t bitmap;
    int32_t x, y;
    uint32_t flags;
    bool fails;
    uint32_t source;
    uint32_t pictures;
    uint32_t switch_type;
    ElementCallback callback;
};

constexpr uint32_t S = kElementStatic;
constexpr uint32_t I = kElementIcon;
constexpr uint32_t T = kElementString;
constexpr uint32_t kNone = kNoBitmap;

// clang-format off
const ElementRow kElements[] = {
    // kind bitmap  x    y    flags   fail   source pics type callback
    {S, 5632,  0,   0,   0x2,    false, 0,     0, 0, nullptr},             // 1 panel background
    {I, 5680,  0,   0,   0x3,    true,  0xa,   1, 0, PanelLightOverlay},   // 2
    {I, 5968,  0,   0,   0x4083, true,  0xa,   1, 0, LitWhenBacklight},    // 3
    {T, kNone, 211, 43,  0x7,    true,  0x76,  0, 0, SpeedWindow},         // 4
    {T, kNone, 467, 43,  0x7,    true,  0x6b,  0, 0, HeadingWindow},       // 5
    {T, kNone, 608, 43,  0x7,    true,  0x78,  0, 0, VsWindow},            // 6
    {T, kNone, 748, 43,  0x7,    true,  0x6d,  0, 0, AltitudeWindow},      // 7
    {I, 5696,  785, 183, 0x7,    true,  0,     1, 0, AltHoldLight},        // 8
    {I, 5696,  460, 183, 0x7,    true,  0,     1, 0, HdgHoldLight},        // 9
    {I, 5696,  687, 183, 0x7,    true,  0x78,  1, 0, VsLight},             // 10
    {I, 5696,  883, 183, 0x7,    true,  0x70,  1, 0, AppLight},            // 11
    {I, 5696,  883, 135, 0x7,    true,  0,     1, 0, LocLight},            // 12
    {I, 5696,  111, 187, 0x7,    true,  0x75,  1, 0, AtLight},             // 13
    {I, 5696,  111, 187, 0x7,    true,  0x73,  1, 0, AtLight},             // 14
    {I, 5696,  291, 128, 0x7,    true,  0x69,  1, 0, VnavLight},           // 15
    {I, 5696,  291, 191, 0x7,    true,  0x69,  1, 0, FlchLight},           // 16
    {I, 5696,  291, 80,  0x7,    true,  0x69,  1, 0, LnavLight},           // 17
    {I, 5696,  23,  79,  0x7,    true,  0x67,  1, 0, ApLight},             // 18
    {S, 5888,  580, 47,  0x7,    true,  0,     0, 0, nullptr},             // 19 V/S legend
    {S, 5776,  426, 47,  0x7,    true,  0,     0, 0, nullptr},             // 20 HDG legend
    {I, 5760,  170, 52,  0x7,    true,  0,     2, 3, SpeedModeLabel},      // 21
    {I, 5712,  73,  34,  0x3,    false, 0x7b,  2, 3, AtArmSwitch},         // 22
    {I, 6016,  73,  34,  0x3,    false, 0x7b,  2, 3, NightPicture},        // 23
    {I, 5728,  951, 124, 0x3,    false, 0x318, 2, 3, FdSwitchDay},         // 24
    {I, 5744,  18,  121, 0x3,    false, 0x318, 2, 3, FdSwitchDay},         // 25
    {I, 5984,  951, 124, 0x3,    false, 0x318, 2, 3, FdSwitchNight},       // 26
    {I, 6000,  18,  121, 0x3,    false, 0x318, 2, 3, FdSwitchNight},       // 27
    {I, 5920,  457, 103, 0x3,    false, 0x7b,  6, 3, BankLimitDay},        // 28
    {I, 6032,  457, 103, 0x3,    false, 0x7b,  6, 3, BankLimitNight},      // 29
    {I, 5696,  957, 79,  0x7,    true,  0x67,  1, 0, ApLight},             // 30
};
// clang-format on

struct StringRow {
    int element;  // position in the table, from 1
    uint32_t source_2;
    uint32_t width;
    uint32_t maximum_length;
};
const StringRow kStrings[] = {{4, 0x74, 57, 3}, {5, 0, 57, 3}, {6, 0, 95, 5}, {7, 0, 95, 5}};

TEST(ApDefinition, HeaderNamesTheGaugeAndItsCallback) {
    EXPECT_STREQ(ap_gauge.name, "AP");
    EXPECT_EQ(ap_gauge.version, 0x320u);
    EXPECT_EQ(ap_gauge.default_width, 1024u);
    EXPECT_EQ(ap_gauge.gauge_callback, &ApGaugeCallback);
    EXPECT_EQ(ap_gauge.user_data, 0u);
    ASSERT_NE(ap_gauge.element_list[0], nullptr);
    EXPECT_EQ(ap_gauge.element_list[1], nullptr);
}

TEST(ApDefinition, ElementsMatchTheTableRowByRow) {
    const std::vector<GaugeElement*> elements = ApElementsInOrder();
    ASSERT_EQ(elements.size(), 30u);
    for (size_t i = 0; i < elements.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "element " << i + 1);
        const ElementRow& row = kElements[i];
        const GaugeElement* e = elements[i];
        EXPECT_EQ(e->kind, row.kind);
        EXPECT_EQ(e->bitmap, row.bitmap);
        EXPECT_EQ(e->x, row.x);
        EXPECT_EQ(e->y, row.y);
        EXPECT_EQ(e->image_flags, row.flags);
        EXPECT_EQ(e->gauge, &ap_gauge);
        EXPECT_EQ(e->reference_x, 0);
        EXPECT_EQ(e->reference_y, 0);
        if (row.fails) {
            ASSERT_NE(e->failure_list, nullptr);
            EXPECT_EQ(e->failure_list[0].key, 20u);
            EXPECT_EQ(e->failure_list[0].action, 3u);
            EXPECT_EQ(e->failure_list[1].key, 0u);
        } else {
            EXPECT_EQ(e->failure_list, nullptr);
        }
        if (row.kind == kElementIcon) {
            const IconElement* icon = As<IconElement>(elements[i]);
            EXPECT_EQ(icon->source.id, row.source);
            EXPECT_EQ(icon->picture_count, row.pictures);
            EXPECT_EQ(icon->switch_type, row.switch_type);
            EXPECT_EQ(icon->callback, row.callback);
        }
        if (row.kind == kElementString) {
            const StringElement* text = As<StringElement>(elements[i]);
            EXPECT_EQ(text->sources[0].id, row.source);
            EXPECT_EQ(text->callback, row.callback);
        }
    }
}

TEST(ApDefinition, StringsCarryTheirFontColoursBoxesAndLengths) {
    const std::vector<GaugeElement*> elements = ApElementsInOrder();
    ASSERT_EQ(elements.size(), 30u);
    for (const StringRow& row : kStrings) {
        SCOPED_TRACE(testing::Message() << "element " << row.element);
        const StringElement* text = As<StringElement>(elements[row.element - 1]);
        EXPECT_EQ(text->sources[1].id, row.source_2);
        EXPECT_EQ(text->sources[2].id, 0u);
        EXPECT_EQ(text->width, row.width);
        EXPECT_EQ(text->height, 38u);
        EXPECT_EQ(text->maximum_length, row.maximum_length);
        EXPECT_STREQ(text->font_face, "quartz");
        EXPECT_EQ(text->weight, 700u);
        EXPECT_EQ(text->character_set, 1u);
        EXPECT_EQ(text->text_format, 0x25u);
        EXPECT_EQ(text->text_colour, 0xbebebeu);
        EXPECT_EQ(text->background_colour, 0x503800u);
        EXPECT_EQ(text->highlight_colour, 0x5c5c5cu);
        EXPECT_EQ(text->text_buffer, nullptr);  // the host's
    }
}

TEST(ApDefinition, TreeIsAChainWithOneListOfTwoAtTheLnavLight) {
    const std::vector<GaugeElement*> elements = ApElementsInOrder();
    ASSERT_EQ(elements.size(), 30u);
    auto number = [&](const GaugeElement* e) {
        for (size_t i = 0; i < elements.size(); ++i)
            if (elements[i] == e) return static_cast<int>(i + 1);
        return 0;
    };
    for (int n = 1; n <= 30; ++n) {
        SCOPED_TRACE(testing::Message() << "element " << n);
        GaugeElement** next = elements[n - 1]->next_list;
        if (n == 29 || n == 30) {
            EXPECT_EQ(next, nullptr);
            continue;
        }
        ASSERT_NE(next, nullptr);
        if (n == 17) {
            EXPECT_EQ(number(next[0]), 18);
            EXPECT_EQ(number(next[1]), 30);
            EXPECT_EQ(next[2], nullptr);
        } else {
            EXPECT_EQ(number(next[0]), n + 1);
            EXPECT_EQ(next[1], nullptr);
        }
    }
}

struct AreaRow {
    int32_t x, y, w, h;
    int32_t cursor;
    uint32_t flags;
    uint32_t event;
    MouseHandler handler;
};

constexpr uint32_t kStep = 0x20200000;
constexpr uint32_t kClick = 0x20000000;

// clang-format off
const AreaRow kAreas[] = {
    {418, 87,  60, 20, 2, kStep,  0,       HeadingStepDown10},
    {479, 87,  60, 20, 1, kStep,  0,       HeadingStepUp10},
    {415, 38,  63, 46, 2, kStep,  0,       HeadingStepDown1},
    {479, 38,  63, 46, 1, kStep,  0,       HeadingStepUp1},
    {458, 108, 41, 40, 5, kClick, 0,       HdgSelPushClick},
    {449, 164, 65, 55, 5, kClick, 0,       HdgHoldPushClick},
    {732, 91,  44, 65, 2, kStep,  0,       AltitudeStepDown1000},
    {830, 91,  44, 65, 1, kStep,  0,       AltitudeStepUp1000},
    {735, 37,  64, 47, 2, kStep,  0,       AltitudeStepDown100},
    {800, 37,  64, 47, 1, kStep,  0,       AltitudeStepUp100},
    {779, 89,  45, 69, 5, kClick, 0,       AltKnobPushClick},
    {776, 162, 53, 57, 5, kClick, 0,       AltHoldPushClick},
    {871, 112, 58, 50, 5, kClick, 0,       LocPushClick},
    {871, 163, 58, 50, 5, kClick, 0,       AppPushClick},
    {9,   121, 67, 76, 5, kClick, 0x102f0, nullptr},
    {946, 125, 67, 76, 5, kClick, 0x102f0, nullptr},
    {76,  12,  80, 86, 5, kClick, 0x10144, nullptr},
    {14,  52,  57, 57, 5, kClick, 0,       ApPushClick},
    {946, 52,  57, 57, 5, kClick, 0,       ApPushClick},
    {342, 195, 95, 34, 5, kClick, 0,       ApDisengagePushClick},
    {285, 59,  45, 43, 5, kClick, 0,       LnavPushClick},
    {566, 31,  76, 46, 2, kStep,  0x10167, nullptr},
    {643, 31,  76, 46, 1, kStep,  0x10166, nullptr},
    {576, 94,  99, 60, 2, kStep,  0x10167, nullptr},
    {576, 155, 99, 60, 1, kStep,  0x10166, nullptr},
    {94,  157, 60, 56, 5, kClick, 0,       AtPushClick},
    {173, 1,  102, 34, 5, kClick, 0,       IasMachSwitchClick},
    {164, 43,  56, 51, 2, kStep,  0,       SpeedWindowStepDown},
    {221, 43,  56, 51, 1, kStep,  0,       SpeedWindowStepUp},
    {165, 115, 35, 70, 2, kStep,  0,       SpeedKnobStepDown10},
    {237, 115, 35, 70, 1, kStep,  0,       SpeedKnobStepUp10},
    {285, 107, 45, 43, 5, kClick, 0,       VnavPushClick},
    {285, 170, 45, 43, 5, kClick, 0,       FlchPushClick},
    {201, 115, 35, 70, 5, kClick, 0,       SpeedKnobPushClick},
    {681, 161, 49, 49, 5, kClick, 0,       VsPushClick},
    {416, 108, 41, 40, 2, kClick, 0,       BankLimitStepLeft},
    {500, 108, 41, 40, 1, kClick, 0,       BankLimitStepRight},
};
// clang-format on

TEST(ApDefinition, MouseAreasMatchTheTableInOrder) {
    const MouseArea* areas = ap_gauge.mouse_areas;
    EXPECT_EQ(areas[0].type, 1u);
    EXPECT_EQ(areas[0].x, 0);
    EXPECT_EQ(areas[0].width, 0);
    EXPECT_EQ(areas[0].height, 0);
    EXPECT_EQ(areas[0].cursor, -1);
    EXPECT_EQ(areas[0].handler, nullptr);
    for (size_t i = 0; i < std::size(kAreas); ++i) {
        SCOPED_TRACE(testing::Message() << "area " << i + 1);
        const MouseArea& area = areas[i + 1];
        const AreaRow& row = kAreas[i];
        EXPECT_EQ(area.type, 2u);
        EXPECT_EQ(area.x, row.x);
        EXPECT_EQ(area.y, row.y);
        EXPECT_EQ(area.width, row.w);
        EXPECT_EQ(area.height, row.h);
        EXPECT_EQ(area.cursor, row.cursor);
        EXPECT_EQ(area.help_id, 0u);
        EXPECT_EQ(area.mouse_flags, row.flags);
        EXPECT_EQ(area.event, row.event);
        EXPECT_EQ(area.handler, row.handler);
        EXPECT_EQ(area.extra, 0u);
        EXPECT_NE(area.event != 0, area.handler != nullptr);  // one or the other, never both
    }
    const MouseArea& end = areas[std::size(kAreas) + 1];
    EXPECT_EQ(end.type, 3u);
    EXPECT_EQ(end.x, 0);
    EXPECT_EQ(end.y, 0);
    EXPECT_EQ(end.width, 0);
    EXPECT_EQ(end.height, 0);
    EXPECT_EQ(end.cursor, -1);
    EXPECT_EQ(end.help_id, 0u);
    EXPECT_EQ(end.mouse_flags, 0u);
    EXPECT_EQ(end.event, 0u);
    EXPECT_EQ(end.handler, nullptr);
    EXPECT_EQ(end.extra, 0u);
}

}  // namespace
