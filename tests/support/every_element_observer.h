// The host tests' reference for the timeline's account of the elements: every element of every gauge
// held against its copy from the frame before, every frame, the slow way the first host took. The
// host's observer looks closely only at what it finds changed; its entries about elements must be
// these, field for field and in the same order. Header only: the host tests include it, the unit tests
// (which have no host) do not.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "host/report/timeline.h"
#include "host/simulator/frame_runner.h"

namespace torvik_host {

class EveryElementObserver {
public:
    // From the second call on, writes each element whose drawing, picture or text is not the last
    // call's. A panel of another shape than the last call's is only copied.
    void Observe(uint64_t frame, const FrameRunner& runner, Timeline& timeline) {
        const std::vector<GaugeFrameView>& views = runner.Views();
        if (SameShape(views)) {
            for (size_t g = 0; g < views.size(); ++g) {
                for (size_t e = 0; e < views[g].elements.size(); ++e) {
                    ReportElementChange(frame, views[g].name, last_[g][e], views[g].elements[e], timeline);
                }
            }
        }
        last_.assign(views.size(), {});
        for (size_t g = 0; g < views.size(); ++g) {
            for (const ElementView& element : views[g].elements) {
                last_[g].push_back({element.drawn, element.picture, element.text});
            }
        }
    }

private:
    bool SameShape(const std::vector<GaugeFrameView>& views) const {
        if (last_.size() != views.size()) return false;
        for (size_t g = 0; g < views.size(); ++g) {
            if (last_[g].size() != views[g].elements.size()) return false;
        }
        return true;
    }

    std::vector<std::vector<ElementShown>> last_;
};

// The entries of a timeline that tell what an element shows (not a fault in one's callback), in order,
// watched values left out (the reference timeline has none), as a timeline of their own.
inline Timeline ElementEntries(const Timeline& timeline) {
    Timeline only;
    for (const TimelineEntry& entry : timeline.Entries()) {
        if (entry.element == 0 || (entry.category != "picture" && entry.category != "text")) continue;
        TimelineEntry& copy = only.Add(entry.frame, entry.category, entry.text);
        copy = entry;
        copy.watched.clear();
    }
    return only;
}

// Every field of every entry the same, in the same order.
inline void ExpectSameEntries(const Timeline& observed, const Timeline& reference) {
    const std::vector<TimelineEntry>&a = observed.Entries(), &b = reference.Entries();
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        const TimelineEntry &quick = a[i], &slow = b[i];
        EXPECT_EQ(quick.frame, slow.frame) << quick.text;
        EXPECT_EQ(quick.time_s, slow.time_s) << quick.text;
        EXPECT_EQ(quick.category, slow.category) << quick.text;
        EXPECT_EQ(quick.text, slow.text);
        EXPECT_EQ(quick.gauge, slow.gauge) << quick.text;
        EXPECT_EQ(quick.element, slow.element) << quick.text;
        EXPECT_EQ(quick.area, slow.area) << quick.text;
        EXPECT_EQ(quick.name, slow.name) << quick.text;
        EXPECT_EQ(quick.repeat, slow.repeat) << quick.text;
        EXPECT_EQ(quick.repeat_end, slow.repeat_end) << quick.text;
        EXPECT_EQ(quick.still_playing, slow.still_playing) << quick.text;
        ASSERT_EQ(quick.values.size(), slow.values.size()) << quick.text;
        for (size_t v = 0; v < quick.values.size(); ++v) {
            EXPECT_EQ(quick.values[v].key, slow.values[v].key) << quick.text;
            EXPECT_EQ(quick.values[v].value, slow.values[v].value) << quick.text;
        }
        if (::testing::Test::HasFailure()) return;  // the first entry that parts says enough
    }
}

}  // namespace torvik_host
