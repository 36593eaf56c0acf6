// The real libtorvik.so run by the host: installation, the per-frame look-ups, the clock, the
// lighting words and pictures as the time of day changes, and a fresh module on every load.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdlib>

#include <filesystem>
#include <vector>

#include "host/support/host_error.h"
#include "host/scenario/scenario_parser.h"
#include "host/scenario/scenario_runner.h"
#include "host/simulator/session.h"
#include "state/panel_state.h"
#include "tests/support/timeline_entries.h"

namespace torvik_host {
namespace {

using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

// Drives the module inside the test process, either step by step through a Session or with a whole
// scenario through RunScenario. With a Session, a test sets variables and expressions on Sim(),
// calls Start() to install the module and Step() for each frame, then reads the module's state
// from Panel() and the drawn elements from Runner(). With a scenario, the report's timeline,
// events and faults are checked instead. Only one Session may be alive at a time, so tests that
// need two put the first in a block of its own.
constexpr const char* kTimeOfDay = "(P:TIME OF DAY, number)";

// The "AP" gauge's thirty-one variable records, in the order it initialises and looks them up.
const std::vector<uint32_t> kApVariables = {0x75, 0x73, 0x70, 0x67, 0x1,   0x6a,  0x6c,  0x4a,  0x6d, 0x74, 0x6b,
                                            0x54, 0x2,  0x49, 0x3d, 0x340, 0x7c,  0x317, 0x78,  0x3c, 0x149, 0x342,
                                            0x157, 0x29, 0x28, 0x13e, 0x350, 0x2ee, 0xa, 0x2f2, 0x36};

// Copies at most count ids. A shorter list is copied whole, so that a missing record shows up as a
// failed comparison and not as a read past the end; ids recorded after the first count do not
// matter to the tests.
std::vector<uint32_t> First(const std::vector<uint32_t>& ids, size_t count) {
    return {ids.begin(), ids.begin() + static_cast<std::ptrdiff_t>(std::min(count, ids.size()))};
}

TEST(ModuleSession, InstallationInitialisesEveryApRecordAndEachFrameLooksThemUp) {
    Session session(SessionOptions{});
    session.Start();
    EXPECT_THAT(First(session.Sim().InitializedVariables(), kApVariables.size()), ElementsAreArray(kApVariables));
    for (int frame = 0; frame < 3; ++frame) {
        session.Step();
        EXPECT_THAT(First(session.Sim().LookupsThisFrame(), kApVariables.size()), ElementsAreArray(kApVariables))
            << "frame " << frame;
    }
}

TEST(ModuleSession, TheTickCounterFollowsTheFrames) {
    Session session(SessionOptions{});
    session.Start();
    ASSERT_NE(session.Panel(), nullptr);
    // Start runs no frame: the first Step is frame 0, so 40 steps end with frame 39.
    for (int frame = 0; frame < 40; ++frame) session.Step();
    // The "AP" gauge copies module variable 0x1 into ap_tick each frame: frame 39 ran last.
    EXPECT_EQ(session.Panel()->ap_tick, 39);
}

TEST(ModuleSession, TheHostHooksAreWhereTheModuleLooksForThem) {
    // The module finds the hooks with dlsym(RTLD_DEFAULT, ...), so they must be in the dynamic table.
    using Milliseconds = uint32_t (*)();
    using FindWindow = int32_t (*)(const char*, const char*);
    auto milliseconds = reinterpret_cast<Milliseconds>(dlsym(RTLD_DEFAULT, "TorvikHostMilliseconds"));
    auto find_window = reinterpret_cast<FindWindow>(dlsym(RTLD_DEFAULT, "TorvikHostFindWindow"));
    ASSERT_NE(milliseconds, nullptr);
    ASSERT_NE(find_window, nullptr);
    ASSERT_NE(dlsym(RTLD_DEFAULT, "TorvikHostWatchPanelState"), nullptr);

    Session session(SessionOptions{});
    session.Start();
    // Runs frames 0 to 27. 27 x 1000 / 18 is exactly 1500, so the check below does not depend on
    // rounding.
    for (int frame = 0; frame < 28; ++frame) session.Step();
    EXPECT_EQ(milliseconds(), 1500u);  // frame 27 at 18 frames per second
    EXPECT_EQ(find_window(nullptr, "FS98MAIN"), 1);
    EXPECT_EQ(find_window("Untitled", nullptr), 0);
}

TEST(ModuleSession, LightingWordsAndPicturesFollowTheTimeOfDay) {
    struct Case {
        double time_of_day;
        double panel_light_switch;
        double power;
        int backlight_on;
        int night_artwork;
        bool glowing_labels;  // "AP" #3, lit while the backlighting is on
        bool flood_light;     // "AP" #2, lit at night with the switch on, whatever the power
    };
    // The second row shows that the backlighting does not wait for the switch. The third and
    // fourth differ only in the power, whose loss puts out the backlighting and the night artwork
    // but not the flood light.
    const Case cases[] = {
        {1, 1, 1, 0, 0, false, false},  // day: nothing lit whatever the switch
        {2, 0, 1, 1, 0, true, false},   // dusk, switch off
        {3, 1, 1, 1, 1, true, true},    // night, switch on
        {3, 1, 0, 0, 0, false, true},   // no lighting power
    };
    Session session(SessionOptions{});
    session.Sim().SetVariable(0x2f2, 1);
    session.Start();
    for (const Case& c : cases) {
        // One session serves all the rows, so all three inputs are set again before the Step; the
        // results must follow within that single frame, with nothing left over from the row
        // before.
        session.Sim().SetExpression(kTimeOfDay, c.time_of_day);
        session.Sim().SetVariable(0xa, c.panel_light_switch);
        session.Sim().SetVariable(0x2ee, c.power);
        session.Step();
        const PanelState& panel = *session.Panel();
        EXPECT_EQ(panel.time_of_day, c.time_of_day);
        EXPECT_EQ(panel.backlight_on, c.backlight_on) << "time of day " << c.time_of_day;
        EXPECT_EQ(panel.night_artwork, c.night_artwork) << "time of day " << c.time_of_day;
        EXPECT_EQ(session.Runner().Element("AP", 3)->drawn, c.glowing_labels) << "time of day " << c.time_of_day;
        EXPECT_EQ(session.Runner().Element("AP", 2)->drawn, c.flood_light) << "time of day " << c.time_of_day;
    }
    EXPECT_TRUE(session.Runner().Faults().empty());
}

TEST(ModuleSession, AScenarioThatBringsTheNightShowsItInTheTimeline) {
    const Scenario scenario = ParseScenarioText(R"toml(
duration = 3
[variables]
0x2ee = 1
0x2f2 = 1
[[set]]
at = 1
expression = "(P:TIME OF DAY, number)"
value = 3
[[set]]
at = 2
variable = 0xa
value = 1
)toml",
                                                "dusk.toml");
    std::vector<int> backlight;
    RunOptions options;
    options.after_frame = [&](Session& session) { backlight.push_back(session.Panel()->backlight_on); };
    const RunReport report = RunScenario(scenario, options);
    ASSERT_EQ(backlight.size(), 55u);  // frames 0 to 54: three seconds and the last moment
    EXPECT_EQ(backlight[17], 0);
    EXPECT_EQ(backlight[18], 1);

    std::vector<std::string> changes;
    for (const TimelineEntry& entry : report.timeline.Entries()) {
        if (entry.frame > 0 && (entry.category == "panel" || entry.category == "picture")) {
            changes.push_back(std::to_string(entry.frame) + " " + entry.text);
        }
    }
    EXPECT_THAT(changes, ::testing::IsSupersetOf({
                             "18 time_of_day 1 -> 3",
                             "18 backlight_on 0 -> 1",
                             "18 AP #3 \"AP glowing labels\" (icon 5968) appears, showing picture 0",
                             "36 night_artwork 0 -> 1",
                             "36 AP #2 \"AP flood light\" (icon 5680) appears, showing picture 0",
                         }));
    EXPECT_TRUE(report.faults.empty());
}

TEST(ModuleSession, EveryLoadStartsTheModuleAfresh) {
    {
        // The enclosing block destroys this session before the second is made, since two cannot
        // exist together.
        Session first(SessionOptions{});
        first.Sim().SetVariable(0x2ee, 1);
        first.Sim().SetExpression(kTimeOfDay, 3);
        first.Start();
        first.Step();
        first.Click("AP", 850, 120);  // ALTITUDE +1000
        first.Step();
        // Makes sure the first module's state really had changed; otherwise the zeros expected of
        // the second would prove nothing.
        ASSERT_EQ(first.Panel()->backlight_on, 1);
        ASSERT_EQ(first.Panel()->mcp_altitude, 1000);
    }
    Session second(SessionOptions{});
    second.Start();
    ASSERT_NE(second.Panel(), nullptr);
    EXPECT_EQ(second.Panel()->backlight_on, 0);
    EXPECT_EQ(second.Panel()->mcp_altitude, 0);
    // A fresh module is not all zeros: this word is already 1 before any frame has run.
    EXPECT_EQ(second.Panel()->alerts_enabled, 1);
}

TEST(ModuleSession, TheModulesPrivateCopyNeverLandsOnDisk) {
    // Nothing is written where a temporary copy would go, neither while the module is loaded (a host
    // killed then would leave it behind) nor afterwards.
    char pattern[] = "/tmp/torvik-no-copy-XXXXXX";
    const std::string directory = mkdtemp(pattern);
    const char* previous = std::getenv("TMPDIR");
    const std::string saved = previous != nullptr ? previous : "";
    setenv("TMPDIR", directory.c_str(), 1);
    {
        Session session(SessionOptions{});
        session.Start();
        session.Step();
        EXPECT_TRUE(std::filesystem::is_empty(directory));
    }
    EXPECT_TRUE(std::filesystem::is_empty(directory));
    if (previous != nullptr) {
        setenv("TMPDIR", saved.c_str(), 1);
    } else {
        unsetenv("TMPDIR");
    }
    std::filesystem::remove_all(directory);
}

TEST(ModuleSession, OnlyOneSessionAtATime) {
    Session first(SessionOptions{});
    // The constructor itself refuses: a session takes the single place when it is made, not when
    // Start is called.
    EXPECT_THROW(Session second(SessionOptions{}), HostError);
}

TEST(ModuleSession, AMissingModuleOrResourcesDirectoryIsNamed) {
    SessionOptions no_module;
    no_module.module_path = "/nonexistent/libtorvik.so";
    try {
        Session session(no_module);
        ADD_FAILURE() << "loaded";
    } catch (const HostError& error) {
        EXPECT_THAT(error.what(), HasSubstr("/nonexistent/libtorvik.so: no module file there"));
    }
    SessionOptions no_resources;
    no_resources.resources_dir = "/nonexistent/resources";
    EXPECT_THROW(Session session(no_resources), HostError);
    // A file that is no shared object.
    SessionOptions not_a_module;
    not_a_module.module_path = TORVIK_SOURCE_DIR "/CMakeLists.txt";
    try {
        Session session(not_a_module);
        ADD_FAILURE() << "loaded";
    } catch (const HostError& error) {
        EXPECT_THAT(error.what(), HasSubstr("not a loadable module: not an ELF shared object"));
    }
}

TEST(ModuleSession, AClickOnAGaugeTheModuleLacksIsAnErrorAtItsLine) {
    const Scenario scenario = ParseScenarioText("duration = 1\n\n[[click]]\nat = 0\ngauge = \"APX\"\nx = 1\ny = 1\n", "c.toml");
    try {
        RunScenario(scenario, RunOptions{});
        ADD_FAILURE() << "ran";
    } catch (const HostError& error) {
        EXPECT_THAT(error.what(), HasSubstr("c.toml:3: field 'gauge': the module has no gauge \"APX\""));
    }
}

TEST(ModuleSession, AClickOutsideEveryAreaDoesNothingAndSaysSo) {
    const Scenario scenario = ParseScenarioText("duration = 1\n[[click]]\nat = 0.5\ngauge = \"AP\"\nx = 600\ny = 5\n", "c.toml");
    const RunReport report = RunScenario(scenario, RunOptions{});
    const auto clicks = EntriesOf(report.timeline, "click");
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_THAT(clicks[0].text, HasSubstr("outside every mouse area of AP: nothing happens"));
    // The panel's own logic may send events (the EFIS panel's first state code, the overhead bringing
    // the anti-ice into line in the first frame), but nothing comes of the click.
    for (const SentEvent& event : report.events) {
        EXPECT_NE(event.origin, EventOrigin::kMouseArea);
        EXPECT_LT(event.time_s, 0.5) << std::hex << event.event;
    }
}

}  // namespace
}  // namespace torvik_host
