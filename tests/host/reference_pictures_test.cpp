// Each built-in scenario's gauge, drawn at two moments, against the committed reference pictures:
// a light, a text or a switch that moves, vanishes or changes its picture fails; the few pixels at the
// edges of letters that another font rasteriser may shade differently do not.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fmt/format.h>
#include <fstream>
#include <map>
#include <sstream>

#include "host/scenario/builtin_scenarios.h"
#include "host/report/panel_picture.h"
#include "host/scenario/scenario_runner.h"
#include "host/simulator/session.h"

#if defined(TORVIK_HAVE_PICTURES)

namespace torvik_host {
namespace {

const std::string kPictures = std::string(TORVIK_SOURCE_DIR) + "/tests/host/pictures";
// A pixel counts as different when a channel differs by more than this, and a picture fails when more
// than kDifferentPixels do: a light of the panel covers some 300 pixels, a one-pixel shift of it 18.
constexpr int kChannelTolerance = 40;
constexpr int kDifferentPixels = 10;

struct Reference {
    std::string scenario, gauge, file;
    double time_s = 0;
};

std::vector<Reference> References() {
    std::ifstream table(kPictures + "/references.tsv");
    std::vector<Reference> rows;
    std::string line;
    bool header = true;
    while (std::getline(table, line)) {
        if (line.empty() || line[0] == '#') continue;
        if (header) {
            header = false;
            continue;
        }
        std::stringstream cells(line);
        Reference row;
        std::string time;
        std::getline(cells, row.scenario, '\t');
        std::getline(cells, row.gauge, '\t');
        std::getline(cells, time, '\t');
        std::getline(cells, row.file, '\t');
        row.time_s = std::stod(time);
        rows.push_back(row);
    }
    return rows;
}

// How many pixels differ beyond the tolerance; -1 when the sizes differ.
int DifferentPixels(const Picture& a, const Picture& b) {
    if (a.width != b.width || a.height != b.height) return -1;
    int different = 0;
    for (size_t i = 0; i < a.argb.size(); ++i) {
        for (int shift = 0; shift < 32; shift += 8) {
            const int delta = static_cast<int>((a.argb[i] >> shift) & 0xFF) - static_cast<int>((b.argb[i] >> shift) & 0xFF);
            if (std::abs(delta) > kChannelTolerance) {
                ++different;
                break;
            }
        }
    }
    return different;
}

// Runs a built-in scenario and calls `look` after the frame of each given time.
void RunAndLook(const std::string& scenario, const std::vector<double>& times,
                const std::function<void(double, Session&)>& look) {
    const BuiltinScenario* builtin = FindBuiltinScenario(scenario);
    ASSERT_NE(builtin, nullptr) << scenario;
    RunOptions options;
    options.session.sound_device = false;
    std::vector<double> pending = times;
    std::sort(pending.begin(), pending.end());
    options.after_frame = [&](Session& session) {
        while (!pending.empty() && FrameAt(pending.front()) <= session.Sim().Frame()) {
            look(pending.front(), session);
            pending.erase(pending.begin());
        }
    };
    const RunReport report = RunScenario(LoadBuiltinScenario(*builtin), options);
    EXPECT_TRUE(report.faults.empty());
    EXPECT_TRUE(pending.empty());
}

TEST(ReferencePictures, EveryScenarioHasTwoMomentsOfItsGauge) {
    std::map<std::string, int> moments;
    for (const Reference& row : References()) ++moments[row.scenario];
    for (const BuiltinScenario& builtin : BuiltinScenarios()) EXPECT_GE(moments[builtin.name], 2) << builtin.name;
}

TEST(ReferencePictures, EachMomentLooksAsItsReference) {
    std::map<std::string, std::vector<Reference>> by_scenario;
    for (const Reference& row : References()) by_scenario[row.scenario].push_back(row);
    ASSERT_FALSE(by_scenario.empty());
    PanelPainter painter(TORVIK_DEFAULT_BITMAPS_DIR);
    for (const auto& [scenario, rows] : by_scenario) {
        std::vector<double> times;
        for (const Reference& row : rows) times.push_back(row.time_s);
        RunAndLook(scenario, times, [&](double time_s, Session& session) {
            for (const Reference& row : rows) {
                if (row.time_s != time_s) continue;
                SCOPED_TRACE(fmt::format("{} {} at {} s ({})", scenario, row.gauge, time_s, row.file));
                const GaugeFrameView* view = session.Runner().View(row.gauge);
                ASSERT_NE(view, nullptr);
                const Picture drawn = painter.PaintGauge(*view);
                const Picture reference = ReadPng(kPictures + "/" + row.file);
                const int different = DifferentPixels(drawn, reference);
                if (different != 0) WritePng(drawn, fmt::format("{}/{}", ::testing::TempDir(), row.file));
                EXPECT_GE(different, 0) << "drawn " << drawn.width << " x " << drawn.height << ", reference "
                                        << reference.width << " x " << reference.height;
                EXPECT_LE(different, kDifferentPixels)
                    << "the picture as drawn now is in " << ::testing::TempDir() << row.file
                    << "; scripts/make_reference_pictures.sh " << scenario << " makes new references";
            }
        });
    }
    EXPECT_TRUE(painter.Problems().empty()) << painter.Problems().front();
}

TEST(ReferencePictures, ALightThatMovesOrVanishesDoesNotMatch) {
    // During the approach at 12 s the APP light (element 11) is lit.
    PanelPainter painter(TORVIK_DEFAULT_BITMAPS_DIR);
    const Picture reference = ReadPng(kPictures + "/approach-AP-12s.png");
    RunAndLook("approach", {12}, [&](double, Session& session) {
        GaugeFrameView view = *session.Runner().View("AP");
        ElementView& app = view.elements[10];
        ASSERT_EQ(app.element->bitmap, 5696u);
        ASSERT_TRUE(app.drawn);
        EXPECT_LE(DifferentPixels(painter.PaintGauge(view), reference), kDifferentPixels);

        auto* light = const_cast<GaugeElement*>(app.element);
        light->x += 1;
        EXPECT_GT(DifferentPixels(painter.PaintGauge(view), reference), kDifferentPixels) << "moved by one pixel";
        light->x -= 1;
        app.drawn = false;
        EXPECT_GT(DifferentPixels(painter.PaintGauge(view), reference), kDifferentPixels) << "gone";
    });
}

}  // namespace
}  // namespace torvik_host

#endif
