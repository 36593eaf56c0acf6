// The gear lever and the ground proximity panels through the real module: the built-in callouts,
// go-around and terrain scenarios heard at their radio altitudes, the lever's click and the gear's
// transit, and the "GNDP" switches changing which alert sounds.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fmt/format.h>
#include <string>
#include <vector>

#include "host/aircraft/aircraft_model.h"
#include "host/scenario/builtin_scenarios.h"
#include "host/scenario/scenario_runner.h"
#include "host/simulator/session.h"
#include "state/panel_state.h"
#include "tests/support/timeline_entries.h"

namespace torvik_host {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// A sound as a person hears it: its alert's name ("100", "too_low_gear"), volume and the radio
// altitude of the frame that requested it.
struct Heard {
    std::string alert;
    int32_t volume;
    double ra_ft;
    uint64_t frame;
};
void PrintTo(const Heard& heard, std::ostream* os) {
    *os << heard.alert << " at " << heard.volume << ", " << heard.ra_ft << " ft, frame " << heard.frame;
}

std::string AlertName(const std::string& file) {
    std::string name = file;
    const std::string prefix = "gauges\\TORVIK\\TK_";
    if (name.starts_with(prefix)) name = name.substr(prefix.size());
    if (name.ends_with(".wav")) name.resize(name.size() - 4);
    return name;
}

const std::vector<std::string> kCallouts = {"100", "50", "40", "30", "20", "10"};
const std::vector<std::string> kGpwsAlerts = {"pullup",       "too_low_terrain", "too_low_gear",
                                              "too_low_flap", "sink_rate",       "gs"};

bool IsOneOf(const std::string& alert, const std::vector<std::string>& of) {
    return std::find(of.begin(), of.end(), alert) != of.end();
}

std::vector<Heard> Only(const std::vector<Heard>& heard, const std::vector<std::string>& of) {
    std::vector<Heard> only;
    for (const Heard& h : heard) {
        if (IsOneOf(h.alert, of)) only.push_back(h);
    }
    return only;
}

std::vector<std::string> Names(const std::vector<Heard>& heard) {
    std::vector<std::string> names;
    for (const Heard& h : heard) names.push_back(h.alert);
    return names;
}

// One built-in scenario run to its end: every sound with the radio altitude of its frame, and the
// panel's words as they stood at the end.
struct ScenarioRun {
    std::vector<Heard> heard;
    PanelState final_panel;
    RunReport report;
};

ScenarioRun RunBuiltin(const char* name) {
    const BuiltinScenario* builtin = FindBuiltinScenario(name);
    EXPECT_NE(builtin, nullptr) << name;
    ScenarioRun run;
    size_t seen = 0;
    RunOptions options;
    options.after_frame = [&](Session& session) {
        const auto& plays = session.Audio().Plays();
        for (; seen < plays.size(); ++seen) {
            run.heard.push_back({AlertName(plays[seen].file), plays[seen].volume, session.Panel()->radio_altitude,
                                 session.Sim().Frame()});
        }
        run.final_panel = *session.Panel();
    };
    run.report = RunScenario(LoadBuiltinScenario(*builtin), options);
    EXPECT_TRUE(run.report.faults.empty()) << name;
    return run;
}

// The windows of the callouts, both ends included.
struct Window {
    double lowest_ft, highest_ft;
};
const Window kWindows[] = {{98, 101}, {48, 51}, {38, 41}, {28, 31}, {18, 21}, {8, 11}};

void ExpectFullSequence(const std::vector<Heard>& callouts) {
    ASSERT_EQ(Names(callouts), kCallouts);
    for (size_t i = 0; i < callouts.size(); ++i) {
        EXPECT_EQ(callouts[i].volume, 90) << callouts[i].alert;
        EXPECT_GE(callouts[i].ra_ft, kWindows[i].lowest_ft) << callouts[i].alert;
        EXPECT_LE(callouts[i].ra_ft, kWindows[i].highest_ft) << callouts[i].alert;
        // The first frame inside the window: the one before was still above it.
        EXPECT_GT(callouts[i].ra_ft, kWindows[i].highest_ft - 1.0) << callouts[i].alert;
    }
}

// The minimums callout, RADIO 200 ft: once per descent through 200 ft, and only while the EFIS
// control panel shows the minimums (its RST button, clicked by the scenario, shows them).
void ExpectMinimums(const ScenarioRun& run, size_t descents) {
    const std::vector<Heard> minimums = Only(run.heard, {"minimum"});
    if (run.final_panel.mins_shown == 0) {
        EXPECT_THAT(minimums, IsEmpty());
        return;
    }
    ASSERT_EQ(minimums.size(), descents);
    for (const Heard& m : minimums) {
        EXPECT_EQ(m.volume, 100);
        EXPECT_LT(m.ra_ft, 200);
        EXPECT_GT(m.ra_ft, 199);
    }
}

TEST(GroundProximityScenarios, CalloutsGivesEachCalloutOnceAtItsHeightAndTheMinimums) {
    const ScenarioRun run = RunBuiltin("callouts");
    ExpectFullSequence(Only(run.heard, kCallouts));
    ExpectMinimums(run, 1);
    // With the gear down and landing flaps at 140 kt no envelope is entered: the flight display
    // publishes the gear as down, and the GEAR gauge reads it from there.
    EXPECT_GE(run.final_panel.records.pfd_gear_extension, 16380);
    EXPECT_THAT(Only(run.heard, kGpwsAlerts), IsEmpty());
}

TEST(GroundProximityScenarios, TheTimelineShowsEachSoundWithItsRadioAltitude) {
    const ScenarioRun run = RunBuiltin("callouts");
    const std::vector<TimelineEntry> sounds = EntriesOf(run.report.timeline, "sound");
    std::vector<Heard> callouts = Only(run.heard, kCallouts);
    ASSERT_EQ(callouts.size(), 6u);
    for (const Heard& c : callouts) {
        const std::string line =
            fmt::format("gauges\\TORVIK\\TK_{}.wav at volume 90, radio altitude {:.1f} ft", c.alert, c.ra_ft);
        const bool shown = std::any_of(sounds.begin(), sounds.end(),
                                       [&](const TimelineEntry& e) { return e.frame == c.frame && e.text == line; });
        EXPECT_TRUE(shown) << line;
    }
    EXPECT_THAT(run.report.timeline.Render(), HasSubstr("GEAR (21, 80): area 1 \"GEAR lever\": the host sends its event 0x10022"));
}

TEST(GroundProximityScenarios, AGoAroundReArmsTheCallouts) {
    const ScenarioRun run = RunBuiltin("goaround");
    const std::vector<Heard> callouts = Only(run.heard, kCallouts);
    // The first approach turns at 45 ft, after 100 and 50. Had the climb not re-armed them, the
    // second would begin at 40.
    ASSERT_GE(callouts.size(), 2u);
    EXPECT_EQ(callouts[0].alert, "100");
    EXPECT_EQ(callouts[1].alert, "50");
    ExpectFullSequence(std::vector<Heard>(callouts.begin() + 2, callouts.end()));
    ExpectMinimums(run, 2);
}

TEST(GroundProximityScenarios, TerrainGivesTheAlertsByPriorityWithTheGearAlertOverridden) {
    const ScenarioRun run = RunBuiltin("terrain");
    const std::vector<Heard> alerts = Only(run.heard, kGpwsAlerts);
    // One request per frame at most, in every frame an alert qualifies.
    for (size_t i = 1; i < alerts.size(); ++i) EXPECT_GT(alerts[i].frame, alerts[i - 1].frame);
    std::vector<Heard> changes;
    std::vector<uint64_t> first_frames;
    for (const Heard& h : alerts) {
        if (changes.empty() || changes.back().alert != h.alert || h.frame != changes.back().frame + 1) {
            changes.push_back(h);
            first_frames.push_back(h.frame);
        }
        changes.back().frame = h.frame;  // the run's last frame so far
    }
    // Too low terrain reads the airspeed the flight display publishes.
    EXPECT_NE(run.final_panel.records.pfd_airspeed_kt, 0);
    const std::vector<std::string> expected{"sink_rate",    "pullup",    "too_low_terrain", "sink_rate",
                                            "too_low_gear", "sink_rate"};
    EXPECT_EQ(Names(changes), expected);
    for (const Heard& h : alerts) EXPECT_EQ(h.volume, 100);
    // At about 4020 ft/min the envelopes give sink rate below 1821 ft and pull up below 1374 ft
    // (the frame's radio altitude falls some 5 ft a frame there).
    ASSERT_GE(changes.size(), 2u);
    EXPECT_LT(changes[0].ra_ft, 1822);
    EXPECT_GT(changes[0].ra_ft, 1810);
    EXPECT_LT(changes[1].ra_ft, 1375);
    EXPECT_GT(changes[1].ra_ft, 1365);
    // The ground rising under the aircraft brings pull up early: over ground that stayed at the
    // start's 980 ft the 4000 ft/min descent from 2400 ft above it would reach 1374 ft only after
    // about 15 s.
    EXPECT_LT(first_frames[1], FrameAt(12));
    // The gear alert from 500 ft until the GEAR override at 67 s turns it into sink rate.
    const auto gear =
        std::find_if(alerts.begin(), alerts.end(), [](const Heard& h) { return h.alert == "too_low_gear"; });
    ASSERT_NE(gear, alerts.end());
    EXPECT_LT(gear->ra_ft, 500);
    EXPECT_GT(gear->ra_ft, 495);
    const auto after_gear = std::find_if(gear, alerts.end(), [](const Heard& h) { return h.alert != "too_low_gear"; });
    ASSERT_NE(after_gear, alerts.end());
    EXPECT_EQ(after_gear->alert, "sink_rate");
    EXPECT_EQ(after_gear->frame, FrameAt(67));
    EXPECT_EQ(run.final_panel.gpws_gear_inhibit, 0);  // put back while climbing away
}

// Points inside the areas.
constexpr int32_t kLeverX = 21, kLeverY = 80;
constexpr int32_t kGsSwitchX = 12, kGsSwitchY = 30;
constexpr int32_t kGearSwitchX = 64, kGearSwitchY = 30;

constexpr uint32_t kGearLever = 0x14b;
constexpr uint32_t kGearExtension = 0x14e;

class GroundProximityPanel : public ::testing::Test {
protected:
    void SetUp() override {
        session.Sim().SetVariable(0x2ee, 1);
        session.Sim().SetVariable(0x2f2, 1);
        session.Start();
    }
    // Flies the aircraft at a height over ground at sea level, with a vertical speed in ft/min.
    void Fly(double ra_ft, double vs_fpm, double ias_kt) {
        session.Sim().SetVariable(0x49, (ra_ft + 19) / 3.2804);
        session.Sim().SetVariable(0x41, vs_fpm * 256 / 196.8503937);
        session.Sim().SetVariable(0x3d, ias_kt);
    }
    // One frame, with a click on a gauge before it when one is given; returns what it played.
    std::vector<std::string> Frame(const char* gauge = nullptr, int32_t x = 0, int32_t y = 0) {
        session.BeginFrame();
        if (gauge != nullptr) session.Click(gauge, x, y);
        session.RunFrame();
        std::vector<std::string> played;
        for (const SoundPlay& play : session.Audio().TakeNewPlays()) {
            // The overhead's cabin chimes (its NO SMOKING sign comes on below 3150 ft) are not this panel's.
            const std::string name = AlertName(play.file);
            if (name != "no_smoke" && name != "belt_sign") played.push_back(name);
        }
        return played;
    }

    Session session{SessionOptions{}};
};

TEST_F(GroundProximityPanel, AClickOnTheLeverSendsTheGearLeverEventAndTheGearFollows) {
    Frame();
    const ClickResult click = session.Click("GEAR", kLeverX, kLeverY);
    EXPECT_EQ(click.area, 1);
    EXPECT_FALSE(click.had_handler);
    EXPECT_EQ(click.event, 0x10022u);
    ASSERT_FALSE(session.Sim().Events().empty());
    EXPECT_EQ(session.Sim().Events().back().event, 0x10022u);
    EXPECT_EQ(session.Sim().Events().back().origin, EventOrigin::kMouseArea);

    Frame();
    EXPECT_EQ(session.Sim().Variable(kGearLever), 1);
    EXPECT_EQ(session.Runner().Element("GEAR", 4)->picture, 1);  // the lever shows down at once
    EXPECT_LT(session.Sim().Variable(kGearExtension), 16383);    // the gear takes its time
    for (int i = 0; i < 6 * kFramesPerSecond; ++i) Frame();
    EXPECT_EQ(session.Sim().Variable(kGearExtension), 16383);
    Frame("GEAR", kLeverX, kLeverY);
    Frame();
    EXPECT_EQ(session.Sim().Variable(kGearLever), 0);
    EXPECT_EQ(session.Runner().Element("GEAR", 4)->picture, 0);
    EXPECT_GT(session.Sim().Variable(kGearExtension), 0);
}

TEST_F(GroundProximityPanel, TheGndpSwitchesChangeWhichAlertSounds) {
    // 300 ft, 150 kt, gear up, 1500 ft/min down: too low gear, sink rate once the GEAR override is in.
    Fly(300, -1500, 150);
    EXPECT_THAT(Frame(), ElementsAre("too_low_gear"));
    EXPECT_THAT(Frame("GNDP", kGearSwitchX, kGearSwitchY), ElementsAre("sink_rate"));
    EXPECT_EQ(session.Runner().Element("GNDP", 6)->picture, 0);
    EXPECT_TRUE(session.Runner().Element("GNDP", 6)->drawn);
    EXPECT_THAT(Frame("GNDP", kGearSwitchX, kGearSwitchY), ElementsAre("too_low_gear"));
    EXPECT_FALSE(session.Runner().Element("GNDP", 6)->drawn);

    // Level at 600 ft well below the glideslope: the glideslope alert, silenced by the G/S override.
    Fly(600, 0, 150);
    session.Sim().SetVariable(0x2c, 1);
    session.Sim().SetVariable(0x29, -150);
    EXPECT_THAT(Frame(), ElementsAre("gs"));
    EXPECT_EQ(session.Panel()->gpws_gs_alert, 1);
    EXPECT_THAT(Frame("GNDP", kGsSwitchX, kGsSwitchY), IsEmpty());
    EXPECT_EQ(session.Panel()->gpws_gs_alert, 0);
    EXPECT_TRUE(session.Runner().Element("GNDP", 4)->drawn);
    EXPECT_TRUE(session.Runner().Faults().empty());
}

TEST(GroundProximityAircraft, TheGearLeverEventTogglesTheLeverAndTheGearTravelsInSixSeconds) {
    const EventRule* rule = FindEventRule(0x10022);
    ASSERT_NE(rule, nullptr);
    Simulator simulator;
    ApplyEvents({SentEvent{0, 0, 0x10022, 0, EventOrigin::kMouseArea}}, simulator);
    EXPECT_EQ(simulator.Variable(kGearLever), 1);
    // 16383 over 6 s at 18 frames per second: 151.69 a frame, down and locked on the 108th frame.
    StepAircraftSystems(simulator);
    EXPECT_DOUBLE_EQ(simulator.Variable(kGearExtension), 16383.0 / 108);
    for (int i = 1; i < 107; ++i) StepAircraftSystems(simulator);
    EXPECT_LT(simulator.Variable(kGearExtension), 16383);
    StepAircraftSystems(simulator);
    EXPECT_EQ(simulator.Variable(kGearExtension), 16383);
    StepAircraftSystems(simulator);
    EXPECT_EQ(simulator.Variable(kGearExtension), 16383);
    ApplyEvents({SentEvent{0, 0, 0x10022, 0, EventOrigin::kMouseArea}}, simulator);
    EXPECT_EQ(simulator.Variable(kGearLever), 0);
    StepAircraftSystems(simulator);
    EXPECT_DOUBLE_EQ(simulator.Variable(kGearExtension), 16383 - 16383.0 / 108);

    // A scenario that never touches the gear leaves it unset.
    Simulator untouched;
    StepAircraftSystems(untouched);
    EXPECT_EQ(untouched.Variables().count(kGearExtension), 0u);
}

TEST(GroundProximityAircraft, TheNoseAndLeftGearTravelWithTheExtensionAndRestAsTheScenarioLeftThem) {
    constexpr uint32_t kNose = 0x14c, kLeft = 0x14d;
    // At rest (lever up, gear up) a left position the scenario set stays, whatever it says.
    Simulator simulator;
    simulator.SetVariable(kLeft, 16383);
    StepAircraftSystems(simulator);
    EXPECT_EQ(simulator.Variable(kLeft), 16383);
    EXPECT_EQ(simulator.Variables().count(kNose), 0u);
    // Lever down: every frame of the transit the three legs read the same, down and locked together.
    ApplyEvents({SentEvent{0, 0, 0x10022, 0, EventOrigin::kMouseArea}}, simulator);
    for (int frame = 1; frame <= 108; ++frame) {
        StepAircraftSystems(simulator);
        ASSERT_EQ(simulator.Variable(kLeft), simulator.Variable(kGearExtension)) << frame;
        ASSERT_EQ(simulator.Variable(kNose), simulator.Variable(kGearExtension)) << frame;
    }
    EXPECT_EQ(simulator.Variable(kLeft), 16383);
    // Down and locked, the gear moves no more: a scenario's own value of the left leg stays.
    simulator.SetVariable(kLeft, 8000);
    StepAircraftSystems(simulator);
    EXPECT_EQ(simulator.Variable(kLeft), 8000);
}

}  // namespace
}  // namespace torvik_host
