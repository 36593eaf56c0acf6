// The timeline's account of the elements against a small gauge built here: what changed, and only
// that, frame by frame, through hidden spells, pictures and texts; the host's observer, which looks
// closely only at the elements it finds changed, writes the very entries of one that holds every
// element against the frame before.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "host/simulator/frame_runner.h"
#include "host/simulator/simulator.h"
#include "host/report/timeline.h"
#include "tests/support/every_element_observer.h"

namespace torvik_host {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// What the callbacks show next.
struct Shown {
    double picture = 0;
    std::string text = "A";
};
Shown* shown = nullptr;

double TORVIK_CALL PictureCallback(GaugeElement*) { return shown->picture; }
double TORVIK_CALL TextCallback(GaugeElement* element) {
    auto* text = reinterpret_cast<StringElement*>(element);
    std::strncpy(text->text_buffer, shown->text.c_str(), text->maximum_length);
    return 0;
}

// root -> icon -> text
struct ObservedGauge {
    StaticElement root{};
    IconElement icon{};
    StringElement text{};
    GaugeElement* root_list[2] = {&root.common, nullptr};
    GaugeElement* after_root[2] = {&icon.common, nullptr};
    GaugeElement* after_icon[2] = {&text.common, nullptr};
    GaugeHeader header{};

    ObservedGauge() {
        root.common.kind = kElementStatic;
        root.common.next_list = after_root;
        icon.common.kind = kElementIcon;
        icon.common.bitmap = 100;
        icon.picture_count = 4;
        icon.callback = PictureCallback;
        icon.common.next_list = after_icon;
        text.common.kind = kElementString;
        text.common.bitmap = kNoBitmap;
        text.maximum_length = 8;
        text.callback = TextCallback;
        header.version = kGaugeVersion;
        header.name = "OBS";
        header.element_list = root_list;
    }
};

class PanelObserverTest : public ::testing::Test {
protected:
    PanelObserverTest() : runner_({&gauge_.header}, simulator_) { shown = &shown_; }
    ~PanelObserverTest() override { shown = nullptr; }

    // Runs one frame and lets both observers see it; the host's observer's new entries, as texts.
    std::vector<std::string> Frame() {
        simulator_.BeginFrame(frame_);
        runner_.RunFrame();
        const size_t before = quick_timeline_.Entries().size();
        quick_.Observe(frame_, simulator_, runner_, quick_timeline_);
        every_element_.Observe(frame_, runner_, every_element_timeline_);
        ++frame_;
        std::vector<std::string> texts;
        for (size_t i = before; i < quick_timeline_.Entries().size(); ++i) texts.push_back(quick_timeline_.Entries()[i].text);
        return texts;
    }
    void Hide(GaugeElement& element, bool hidden) {
        element.image_flags = hidden ? element.image_flags | kHiddenFlag : element.image_flags & ~kHiddenFlag;
    }

    Shown shown_;
    ObservedGauge gauge_;
    Simulator simulator_;
    FrameRunner runner_;
    PanelObserver quick_;
    EveryElementObserver every_element_;
    Timeline quick_timeline_, every_element_timeline_;
    uint64_t frame_ = 0;
};

TEST_F(PanelObserverTest, OnlyWhatChangedIsWrittenAndAHiddenElementAppearsShowingWhatItShowsThen) {
    EXPECT_THAT(Frame(), ElementsAre("OBS: 3 of 3 elements drawn"));
    EXPECT_THAT(Frame(), IsEmpty());

    shown_.text = "B";
    shown_.picture = 2;
    EXPECT_THAT(Frame(), ElementsAre("OBS #2 (icon 100) shows picture 2", "OBS #3 (string) \"A\" -> \"B\""));

    // Hidden, the text and the picture move on unseen; shown again, they show where they are.
    Hide(gauge_.text.common, true);
    EXPECT_THAT(Frame(), ElementsAre("OBS #3 (string) disappears"));
    shown_.text = "C";
    EXPECT_THAT(Frame(), IsEmpty());
    Hide(gauge_.text.common, false);
    EXPECT_THAT(Frame(), ElementsAre("OBS #3 (string) appears, showing \"C\""));
    EXPECT_THAT(Frame(), IsEmpty());

    shown_.picture = -1;
    EXPECT_THAT(Frame(), ElementsAre("OBS #2 (icon 100) disappears"));
    shown_.picture = 1;
    EXPECT_THAT(Frame(), ElementsAre("OBS #2 (icon 100) appears, showing picture 1"));
    // Hidden by its flag, a picture that changes says nothing until the icon shows again, and then
    // says that it appears, not that its picture changed.
    Hide(gauge_.icon.common, true);
    EXPECT_THAT(Frame(), ElementsAre("OBS #2 (icon 100) disappears"));
    shown_.picture = 3;
    EXPECT_THAT(Frame(), IsEmpty());
    Hide(gauge_.icon.common, false);
    EXPECT_THAT(Frame(), ElementsAre("OBS #2 (icon 100) appears, showing picture 3"));
    // The text an element appears with is the one its next change starts from.
    Hide(gauge_.text.common, true);
    shown_.text = "B";
    Frame();
    shown_.text = "C";
    Hide(gauge_.text.common, false);
    EXPECT_THAT(Frame(), ElementsAre("OBS #3 (string) appears, showing \"C\""));
    shown_.text = "D";
    EXPECT_THAT(Frame(), ElementsAre("OBS #3 (string) \"C\" -> \"D\""));

    const Timeline quick_elements = ElementEntries(quick_timeline_);
    ASSERT_FALSE(quick_elements.Entries().empty());
    EXPECT_EQ(quick_elements.Render(), every_element_timeline_.Render());
    ExpectSameEntries(quick_elements, every_element_timeline_);
}

}  // namespace
}  // namespace torvik_host
