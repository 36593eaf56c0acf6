// torvik-host run ... --plot FILE.png: the watched values drawn against time, with the marks, as a
// person looks at the picture: a rising ramp's line climbs from left to right, and each kind of mark
// stands where its moment is.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "host/report/panel_picture.h"
#include "host/report/run_plot.h"
#include "host_command.h"

namespace torvik_host {
namespace {

using ::testing::HasSubstr;
using testing::HostCommand;

class RunPlot : public HostCommand {};

// Near enough to the colour for an anti-aliased line's core.
bool Near(uint32_t pixel, uint32_t colour) {
    const auto channel = [](uint32_t value, int shift) { return static_cast<int>((value >> shift) & 0xff); };
    int distance = 0;
    for (const int shift : {0, 8, 16}) distance += std::abs(channel(pixel, shift) - channel(colour, shift));
    return distance < 40;
}

uint32_t Colour(const char* hex) { return static_cast<uint32_t>(std::strtoul(hex + 1, nullptr, 16)); }

// Columns and topmost rows of the picture's pixels near the colour.
struct Found {
    std::vector<int> columns;
    std::map<int, int> top_row;  // by column
};
Found Pixels(const Picture& picture, uint32_t colour, int from_y = 0, int to_y = -1) {
    Found found;
    if (to_y < 0) to_y = picture.height;
    // Left of the legends, which stand at the right.
    for (int x = 0; x < picture.width * 84 / 100; ++x) {
        for (int y = from_y; y < to_y; ++y) {
            if (!Near(picture.At(x, y), colour)) continue;
            if (found.top_row.count(x) == 0) {
                found.columns.push_back(x);
                found.top_row[x] = y;
            }
        }
    }
    return found;
}

TEST_F(RunPlot, DrawsEachWatchedValueAgainstTimeWithTheMarks) {
    if (!PicturesAvailable()) GTEST_SKIP() << "this build reads no pictures";
    Write("ramp.toml", R"(
name = "ramp"
duration = 20
watch = [0x4a, { variable = 0x6b, name = "selected heading" }]
[[ramp]]
start = 0
end = 20
variable = 0x4a
from = 0
to = 1000
[variables]
"0x6b" = 135
[[click]]
at = 5
gauge = "AP"
x = 1
y = 1
[[click]]
at = 10
gauge = "AP"
x = 478
y = 128
[[click]]
at = 15
gauge = "AP"
x = 1
y = 1
)");
    const auto outcome = Run("run ramp.toml --no-sound --plot plot.png");
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    const Picture picture = ReadPng(Path("plot.png"));
    ASSERT_EQ(picture.width, 1200);
    // Two graphs, one above the other: the first line in the upper half.
    const Found ramp = Pixels(picture, Colour(PlotSeriesColour(0)), 0, picture.height / 2);
    ASSERT_GT(ramp.columns.size(), 500u) << "the ramp's line crosses the graph";
    const int left = ramp.columns[ramp.columns.size() / 10], right = ramp.columns[ramp.columns.size() * 9 / 10];
    EXPECT_GT(ramp.top_row.at(left), ramp.top_row.at(right) + 100) << "the line climbs from left to right";
    const Found heading = Pixels(picture, Colour(PlotSeriesColour(1)), picture.height / 2, picture.height);
    ASSERT_GT(heading.columns.size(), 500u);
    EXPECT_NEAR(heading.top_row.at(heading.columns[50]), heading.top_row.at(heading.columns[heading.columns.size() - 50]), 2)
        << "a steady value is a level line";
    // The clicks at 5, 10 and 15 s: three marks, evenly spaced, within the graph.
    const PlotMarkKind* click = nullptr;
    for (const PlotMarkKind& kind : PlotMarkKinds()) {
        if (std::string(kind.category) == "click") click = &kind;
    }
    ASSERT_NE(click, nullptr);
    const Found marks = Pixels(picture, Colour(click->colour), 0, picture.height / 2);
    std::vector<int> strokes;  // the first column of each stroke
    for (const int x : marks.columns) {
        if (strokes.empty() || x > strokes.back() + 3) strokes.push_back(x);
    }
    ASSERT_EQ(strokes.size(), 3u) << "one mark a click";
    EXPECT_NEAR(strokes[1] - strokes[0], strokes[2] - strokes[1], 2);
    EXPECT_GT(strokes[0], ramp.columns.front());
    EXPECT_LT(strokes[2], ramp.columns.back());
    // The events the click sent and the mode it changed are marked too.
    for (const char* category : {"event", "panel"}) {
        for (const PlotMarkKind& kind : PlotMarkKinds()) {
            if (std::string(kind.category) == category) {
                EXPECT_FALSE(Pixels(picture, Colour(kind.colour), 0, picture.height / 2).columns.empty()) << category;
            }
        }
    }
}

TEST_F(RunPlot, NothingWatchedIsRefusedBeforeTheRun) {
    Write("plain.toml", "duration = 2\n");
    const auto outcome = Run("run plain.toml --no-sound --plot plot.png");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.err, HasSubstr("watches nothing"));
}

}  // namespace
}  // namespace torvik_host
