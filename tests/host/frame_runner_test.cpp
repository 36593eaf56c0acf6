// The frame runner against a small gauge built here, so every case of the drawing protocol can be
// arranged: tree order, hidden elements, source refresh, text buffers, clicks.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "host/simulator/frame_runner.h"
#include "host/simulator/simulator.h"

namespace torvik_host {
namespace {

using ::testing::ElementsAre;

// What the callbacks saw, in call order.
struct Calls {
    std::vector<std::string> order;
    // Stays -1 until the icon callback runs, so a test can tell "not called" from a source value
    // of 0.
    double icon_source_seen = -1;
    std::vector<double> string_sources_seen;
    // Summed over every call of the string callback and never reset, so an exact count only holds
    // for a test that runs a single frame.
    size_t buffer_zeroes = 0;
    int icon_result = 0;
    std::string text = "42";
    size_t write_bytes = 0;  // > 0: the string callback writes this many bytes, ignoring its limit
    ClickPoint last_point{};
    uint32_t last_flags = 0;
    int handler_calls = 0;
};
// The callbacks are plain functions with no context argument, so they reach the running test's
// record through this pointer. It must be set before a frame or a click runs, as every callback
// dereferences it unchecked.
Calls* calls = nullptr;

// The runner hands over a pointer to the element's common part. The cast back to the full element
// type works only while that part sits at the very start of the element, which holds for each cast
// in these callbacks. The result is the picture index the test chose.
double TORVIK_CALL IconCallback(GaugeElement* element) {
    calls->order.push_back("icon");
    calls->icon_source_seen = reinterpret_cast<IconElement*>(element)->source.value;
    return calls->icon_result;
}
double TORVIK_CALL HiddenCallback(GaugeElement*) {
    calls->order.push_back("hidden");
    return 0;
}
double TORVIK_CALL SecondBranchCallback(GaugeElement*) {
    calls->order.push_back("branch");
    return 0;
}
// Looks at the buffer before writing to it, so the zeroes counted are the ones the host put there.
// The returned 7 is no part of the text: the tests expect "42" from the buffer alone.
double TORVIK_CALL StringCallback(GaugeElement* element) {
    calls->order.push_back("string");
    auto* text = reinterpret_cast<StringElement*>(element);
    for (const ModuleVar& source : text->sources) calls->string_sources_seen.push_back(source.value);
    // The bound is inclusive because the buffer holds one byte more than the maximum length, for
    // the terminating zero: with a maximum of 3 it reads bytes 0 to 3.
    for (size_t i = 0; i <= text->maximum_length; ++i) calls->buffer_zeroes += text->text_buffer[i] == 0;
    if (calls->write_bytes > 0) {
        // Writes no terminating zero, so whether the text still ends inside the buffer depends on
        // the byte count alone.
        std::memset(text->text_buffer, 'X', calls->write_bytes);
    } else {
        std::strcpy(text->text_buffer, calls->text.c_str());
    }
    return 7;
}
// Doubles the source so that the result differs from the raw value: a source of 1.5 must show as
// 3, not 1.5.
double TORVIK_CALL NeedleCallback(GaugeElement* element) {
    calls->order.push_back("needle");
    return reinterpret_cast<NeedleElement*>(element)->source.value * 2;
}
double TORVIK_CALL SliderVertical(GaugeElement*) {
    calls->order.push_back("slider vertical");
    return -3;
}
// Copies the point, as the test reads it only after the click has returned. The 1 comes back to
// the test as the click's handler result.
int32_t TORVIK_CALL Handler(const ClickPoint* point, uint32_t flags) {
    calls->last_point = *point;
    calls->last_flags = flags;
    ++calls->handler_calls;
    return 1;
}
void TORVIK_CALL GaugeCallbackRecorder(GaugeHeader*, int32_t service, uint32_t) {
    calls->order.push_back("gauge " + std::to_string(service));
}

// root -> icon -> [hidden -> string -> needle -> slider, branch]
struct TestGauge {
    StaticElement root{};
    IconElement icon{};
    IconElement hidden{};
    IconElement branch{};
    StringElement text{};
    NeedleElement needle{};
    SliderElement slider{};
    // These lists hold addresses of members of this same object, each ended by a null pointer. A
    // copied or moved TestGauge would still point into the old one, so it has to stay where it was
    // built.
    GaugeElement* root_list[2] = {&root.common, nullptr};
    GaugeElement* after_root[2] = {&icon.common, nullptr};
    GaugeElement* after_icon[3] = {&hidden.common, &branch.common, nullptr};
    GaugeElement* after_hidden[2] = {&text.common, nullptr};
    GaugeElement* after_text[2] = {&needle.common, nullptr};
    GaugeElement* after_needle[2] = {&slider.common, nullptr};
    MouseArea areas[5] = {};
    GaugeHeader header{};

    // Everything not set here keeps the zero or null of its initialiser. The root has no callback,
    // which is why it never appears in the recorded order although it counts as an element.
    TestGauge() {
        root.common.kind = kElementStatic;
        root.common.next_list = after_root;
        icon.common.kind = kElementIcon;
        icon.common.bitmap = 100;
        icon.source.id = 0x20;
        icon.picture_count = 3;
        icon.callback = IconCallback;
        icon.common.next_list = after_icon;
        hidden.common.kind = kElementIcon;
        hidden.common.image_flags = kHiddenFlag | 0x3;
        hidden.picture_count = 1;
        hidden.callback = HiddenCallback;
        hidden.common.next_list = after_hidden;
        branch.common.kind = kElementIcon;
        branch.picture_count = 1;
        branch.callback = SecondBranchCallback;
        text.common.kind = kElementString;
        text.common.bitmap = kNoBitmap;
        text.sources[0].id = 0x30;
        text.sources[1].id = 0;  // no variable: left alone
        text.sources[1].value = 99;
        text.sources[2].id = 0x31;
        // Gives a buffer of four bytes, three characters and the terminating zero; the counts in
        // the string tests follow from this number.
        text.maximum_length = 3;
        text.callback = StringCallback;
        text.common.next_list = after_text;
        needle.common.kind = kElementNeedle;
        needle.source.id = 0x40;
        needle.callback = NeedleCallback;
        needle.common.next_list = after_needle;
        // Has a horizontal source without a callback and a vertical callback without a source, so
        // one element covers both ways a value is obtained.
        slider.common.kind = kElementSlider;
        slider.horizontal_source.id = 0x50;
        slider.vertical_callback = SliderVertical;

        areas[0] = {kMouseParent, 0, 0, 0, 0, kCursorNone, 0, 0, 0, nullptr, 0};
        // Overlaps the next area in x 15 to 39 and y 25 to 59, so that list order can be tested.
        // This one has a handler and no event, the other two children an event and no handler.
        areas[1] = {kMouseChild, 10, 20, 30, 40, kCursorPush, 0, kMouseClick, 0, Handler, 0};
        areas[2] = {kMouseChild, 15, 25, 100, 100, kCursorPush, 0, kMouseClick, 0x10144, nullptr, 0};
        areas[3] = {kMouseChild, 200, 0, 10, 10, kCursorPush, 0, kMouseClick, 0x10081, nullptr, 0};
        areas[4] = {kMouseEnd, 0, 0, 0, 0, kCursorNone, 0, 0, 0, nullptr, 0};

        header.version = kGaugeVersion;
        header.name = "TEST";
        header.element_list = root_list;
        header.mouse_areas = areas;
        header.gauge_callback = GaugeCallbackRecorder;
    }
};

class FrameRunnerTest : public ::testing::Test {
protected:
    // The members are already built when this body runs, so the address is that of a live record.
    // GoogleTest makes a new fixture for each test, but the cases looped over inside one test
    // share the record and the gauge.
    FrameRunnerTest() { calls = &record; }
    ~FrameRunnerTest() override { calls = nullptr; }
    Calls record;
    TestGauge gauge;
    Simulator simulator;
};

TEST_F(FrameRunnerTest, ElementsRunInTreeOrderAfterTheGaugeCallbackHiddenOnesIncluded) {
    FrameRunner runner({&gauge.header}, simulator);
    runner.Install();
    runner.RunFrame();
    EXPECT_THAT(record.order, ElementsAre("gauge 2", "gauge 6", "icon", "hidden", "string", "needle",
                                          "slider vertical", "branch"));
    const GaugeFrameView& view = *runner.View("TEST");
    // Elements are numbered from 1 in tree order: root 1, icon 2, hidden 3, string 4, needle 5,
    // slider 6, branch 7. The other tests look them up by these numbers, so a new element in the
    // tree shifts the ones after it.
    ASSERT_EQ(view.elements.size(), 7u);
    const ElementView& hidden = *runner.Element("TEST", 3);
    EXPECT_TRUE(hidden.hidden_flag);
    EXPECT_FALSE(hidden.drawn);
    // The icon's next list holds two: both entries and the chain after the first are one branch deeper.
    EXPECT_EQ(runner.Element("TEST", 2)->depth, 0);
    EXPECT_EQ(hidden.depth, 1);
    EXPECT_EQ(runner.Element("TEST", 6)->depth, 1);
    EXPECT_EQ(runner.Element("TEST", 7)->depth, 1);
    // The string, needle and slider below the hidden icon still count as drawn: the flag hides its
    // own element, not the chain under it.
    EXPECT_EQ(view.drawn, 6);  // all but the hidden one
}

TEST_F(FrameRunnerTest, SourcesAreRefreshedBeforeTheCallbackAndIdZeroIsLeftAlone) {
    simulator.SetVariable(0x20, 2);
    simulator.SetVariable(0x30, 11);
    simulator.SetVariable(0x31, 12);
    simulator.SetVariable(0x40, 1.5);
    simulator.SetVariable(0x50, 8);
    FrameRunner runner({&gauge.header}, simulator);
    runner.RunFrame();
    EXPECT_EQ(record.icon_source_seen, 2);
    EXPECT_THAT(record.string_sources_seen, ElementsAre(11, 99, 12));
    EXPECT_EQ(runner.Element("TEST", 5)->values[0], 3);  // needle: its callback's result
    EXPECT_EQ(runner.Element("TEST", 6)->values[0], 8);  // slider without a horizontal callback: the source
    EXPECT_EQ(runner.Element("TEST", 6)->values[1], -3);
}

TEST_F(FrameRunnerTest, IconPictures) {
    struct Case {
        int result;
        int picture;
        bool drawn;
    };
    // Three pictures: an index at or beyond the count shows the last one, -1 hides.
    for (const Case c : {Case{0, 0, true}, Case{2, 2, true}, Case{5, 2, true}, Case{-1, -1, false}}) {
        record.icon_result = c.result;
        // A new runner for each case keeps state from the previous result out of this one.
        FrameRunner runner({&gauge.header}, simulator);
        runner.RunFrame();
        const ElementView& icon = *runner.Element("TEST", 2);
        EXPECT_EQ(icon.picture, c.picture) << "result " << c.result;
        EXPECT_EQ(icon.drawn, c.drawn) << "result " << c.result;
    }
}

TEST_F(FrameRunnerTest, AStringGetsAZeroedBufferOfItsMaximumLengthPlusOne) {
    FrameRunner runner({&gauge.header}, simulator);
    runner.RunFrame();
    EXPECT_EQ(record.buffer_zeroes, 4u);
    EXPECT_EQ(runner.Element("TEST", 4)->text, "42");
    EXPECT_TRUE(runner.Faults().empty());
}

TEST_F(FrameRunnerTest, AStringWrittenPastItsBufferIsAFault) {
    struct Case {
        size_t bytes;
        bool fault;
    };
    // Maximum length 3: four bytes fill the buffer without a terminating zero; five run past it.
    for (const Case c : {Case{3, false}, Case{4, true}, Case{5, true}, Case{12, true}}) {
        record.write_bytes = c.bytes;
        FrameRunner runner({&gauge.header}, simulator);
        runner.RunFrame();
        // The second frame repeats the overrun, yet one fault is expected: an element's fault is
        // reported once, not once a frame.
        runner.RunFrame();
        EXPECT_EQ(runner.Faults().size(), c.fault ? 1u : 0u) << c.bytes << " bytes";
        if (c.fault) {
            EXPECT_THAT(runner.Faults()[0], ::testing::HasSubstr("TEST #4")) << c.bytes << " bytes";
        }
    }
}

TEST_F(FrameRunnerTest, ClicksReachTheFirstAreaUnderThePoint) {
    FrameRunner runner({&gauge.header}, simulator);
    // (20, 30) lies in areas 1 and 2: the first in list order wins.
    ClickResult first = runner.Click("TEST", 20, 30);
    EXPECT_EQ(first.area, 1);
    EXPECT_TRUE(first.had_handler);
    EXPECT_EQ(first.handler_result, 1);
    // The handler gets the point relative to its area's corner: 20 - 10 = 10 across and 30 - 20 =
    // 10 down.
    EXPECT_EQ(record.last_point.x, 10);
    EXPECT_EQ(record.last_point.y, 10);
    EXPECT_EQ(record.last_flags, 0x20000000u);
    EXPECT_TRUE(simulator.Events().empty());

    // Only in area 2, which names an event: the host sends it with value 0.
    ClickResult second = runner.Click("TEST", 100, 100);
    EXPECT_EQ(second.area, 2);
    EXPECT_FALSE(second.had_handler);
    ASSERT_EQ(simulator.Events().size(), 1u);
    EXPECT_EQ(simulator.Events()[0].event, 0x10144u);
    EXPECT_EQ(simulator.Events()[0].value, 0u);
    EXPECT_EQ(simulator.Events()[0].origin, EventOrigin::kMouseArea);
}

TEST_F(FrameRunnerTest, AreaEdges) {
    struct Case {
        int32_t x, y;
        int area;
    };
    // Area 1 spans x 10..39 and y 20..59; area 3 spans x 200..209, y 0..9.
    // Area 2 spans x 15..114, y 25..124.
    const Case cases[] = {{10, 20, 1}, {39, 59, 1}, {40, 60, 2}, {9, 20, 0}, {114, 124, 2}, {115, 124, 0},
                          {200, 0, 3}, {210, 5, 0}, {205, 10, 0}, {-5, -5, 0}};
    // The far edges are exclusive: x = 10 with width 30 ends at 39, so (39, 59) is still area 1
    // while (40, 60) falls through to area 2. Area 0, the parent, is the answer when no child
    // holds the point, even at negative coordinates.
    for (const Case& c : cases) {
        FrameRunner runner({&gauge.header}, simulator);
        EXPECT_EQ(runner.Click("TEST", c.x, c.y).area, c.area) << c.x << ", " << c.y;
    }
}

TEST_F(FrameRunnerTest, AClickOnAnUnknownGaugeFindsNothing) {
    FrameRunner runner({&gauge.header}, simulator);
    EXPECT_FALSE(runner.Click("NOPE", 20, 30).gauge_found);
    EXPECT_EQ(record.handler_calls, 0);
}

TEST_F(FrameRunnerTest, AnAreaListWithoutItsEndIsAFaultNotAnEndlessWalk) {
    MouseArea endless[2048] = {};
    endless[0].type = kMouseParent;
    for (size_t i = 1; i < 2048; ++i) endless[i].type = kMouseChild;
    gauge.header.mouse_areas = endless;
    FrameRunner runner({&gauge.header}, simulator);
    // The fault is there before any frame or click, so the list is checked on construction. The
    // check has to give up within the 2048 records, or it would read past the array.
    ASSERT_EQ(runner.Faults().size(), 1u);
    EXPECT_THAT(runner.Faults()[0], ::testing::HasSubstr("no end record"));
}

// These callbacks record into a vector local to their test, apart from the fixture's record, which
// is not set up there.
std::vector<std::string>* seen = nullptr;
double TORVIK_CALL SpriteHorizontal(GaugeElement*) {
    seen->push_back("sprite horizontal");
    return 4;
}
double TORVIK_CALL SpriteRotation(GaugeElement*) {
    seen->push_back("sprite rotation");
    return -90;
}
double TORVIK_CALL ImageHorizontal(GaugeElement*) {
    seen->push_back("image horizontal");
    return 0;
}
double TORVIK_CALL ImageVertical(GaugeElement* element) {
    seen->push_back("image vertical");
    // Adding 1 tells the callback's result from the bare source: 30 must show as 31.
    return reinterpret_cast<MovingImageElement*>(element)->vertical_source.value + 1;
}

TEST(FrameRunnerKinds, SpritesCallEachCallbackTheyHaveAndMovingImagesTheVerticalOne) {
    std::vector<std::string> calls_seen;
    seen = &calls_seen;
    SpriteElement sprite{};
    sprite.common.kind = kElementSprite;
    sprite.sources[1].variable.id = 0x61;
    sprite.callbacks[0] = SpriteHorizontal;
    sprite.callbacks[2] = SpriteRotation;
    MovingImageElement image{};
    image.common.kind = kElementMovingImage;
    image.vertical_source.id = 0x62;
    image.horizontal_callback = ImageHorizontal;  // no gauge uses it: the host leaves it alone
    image.vertical_callback = ImageVertical;
    GaugeElement* after_sprite[2] = {&image.common, nullptr};
    sprite.common.next_list = after_sprite;
    GaugeElement* roots[2] = {&sprite.common, nullptr};
    // Mouse areas and gauge callback stay null here, so this also runs the host on a gauge that
    // has neither.
    GaugeHeader header{};
    header.name = "KINDS";
    header.element_list = roots;

    Simulator simulator;
    simulator.SetVariable(0x61, 12);
    simulator.SetVariable(0x62, 30);
    FrameRunner runner({&header}, simulator);
    runner.RunFrame();
    EXPECT_THAT(calls_seen, ElementsAre("sprite horizontal", "sprite rotation", "image vertical"));
    const ElementView& shown_sprite = *runner.Element("KINDS", 1);
    EXPECT_EQ(shown_sprite.values[0], 4);
    EXPECT_EQ(shown_sprite.values[1], 12);  // no callback: the source value
    EXPECT_EQ(shown_sprite.values[2], -90);
    EXPECT_EQ(runner.Element("KINDS", 2)->values[1], 31);
    EXPECT_EQ(runner.View("KINDS")->drawn, 2);
    // The vector dies with this test, so the pointer must not outlive it.
    seen = nullptr;
}

}  // namespace
}  // namespace torvik_host
