// The live view's pieces that decide without a browser: the pacer's frames against the wall clock,
// which requests the server refuses, the panel layout against the README's panel configuration, and
// a session written down as a scenario file that reads back as the same scenario.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "host/scenario/builtin_scenarios.h"
#include "host/scenario/scenario_parser.h"
#include "host/serve/pacing.h"
#include "host/serve/panel_layout.h"
#include "host/serve/request_guard.h"
#include "host/serve/session_file.h"

namespace torvik_host {
namespace {

// ---- pacing ----

// Runs the pacer's answers the way the live view does: every `tick_s` of wall time, run what is due.
uint64_t FramesAfter(Pacer& pacer, double start_s, double seconds, double tick_s, uint64_t& next_frame) {
    // The caller owns next_frame and it is advanced in here, so a later call on the same pacer
    // carries on where this one stopped; the return value counts this call's frames alone.
    uint64_t ran = 0;
    // Rounded because a quotient such as 10 / (1.0 / 18) may land a hair under 180, and truncation
    // would then lose a tick.
    const auto ticks = static_cast<int>(std::lround(seconds / tick_s));
    // Both ends are asked: 10 s in ticks of 0.01 s makes 1001 questions, the first at start_s
    // itself, where the first frame is already due.
    for (int tick = 0; tick <= ticks; ++tick) {
        // Worked out from the tick's index instead of adding tick_s up, so rounding errors do not
        // pile up and the last question falls at the end of the span.
        const double wall = start_s + seconds * tick / ticks;
        const uint64_t due = pacer.FramesDue(wall, next_frame);
        // The pacer is told which frame comes next, so the count has to move on before the next
        // question, or the same frames would be due again.
        next_frame += due;
        ran += due;
    }
    return ran;
}

// Frame 0 is due at the start itself, hence the odd one in each count: x0.25 is 4.5 frames a
// second, 45 + 1 = 46, and x16 is 288 a second, 2880 + 1. In the x16 case a tick is as long as a
// frame at x1, so one answer has to hold 16 frames. In the last case each frame falls due right on
// a tick, where a rounding error in the wall time could push frame 180 out of the count.
TEST(Pacer, RunsEighteenFramesASecondTimesTheSpeed) {
    struct Case {
        double speed;
        double tick_s;
        uint64_t frames_in_ten_seconds;
    };
    // Frames 0..n are due within n / (18 x speed) s of the start: 10 s at x1 holds frames 0..180.
    for (const Case& c : {Case{1, 0.01, 181}, Case{0.25, 0.05, 46}, Case{4, 0.02, 721}, Case{16, 1.0 / 18, 2881},
                          Case{1, 1.0 / 18, 181}}) {
        Pacer pacer;
        uint64_t next = 0;
        ASSERT_TRUE(pacer.SetSpeed(c.speed, 100, next));
        // The clock starts at 100 s, not 0, so a pacer that counted from wall time zero instead of
        // from Resume would give other totals.
        pacer.Resume(100, next);
        EXPECT_EQ(FramesAfter(pacer, 100, 10, c.tick_s, next), c.frames_in_ten_seconds) << "speed " << c.speed;
    }
}

TEST(Pacer, RefusesSpeedsOutsideAQuarterToSixteen) {
    Pacer pacer;
    // NaN compares false with both limits, so a check written as "below the least or above the
    // most" would let it through; it has to be refused as well.
    for (const double speed : {0.0, 0.2, 16.5, -1.0, std::nan("")}) EXPECT_FALSE(pacer.SetSpeed(speed, 0, 0)) << speed;
    for (const double speed : {0.25, 1.0, 16.0}) EXPECT_TRUE(pacer.SetSpeed(speed, 0, 0)) << speed;
    // The speed that stays is the last one accepted, 16 from the loop above.
    EXPECT_EQ(pacer.Speed(), 16);
}

TEST(Pacer, PausedRunsNothingButTheStepsAsked) {
    Pacer pacer;
    uint64_t next = 0;
    pacer.Resume(0, next);
    FramesAfter(pacer, 0, 1, 0.01, next);
    // One second at x1 has run frames 0 to 18, so 19 frames are behind us here.
    const uint64_t at_pause = next;
    pacer.Pause();
    EXPECT_EQ(FramesAfter(pacer, 1, 5, 0.01, next), 0u);
    pacer.StepOne();
    EXPECT_EQ(pacer.FramesDue(7, next), 1u);
    // The stepped frame has not been added to next yet, so next + 1 tells the pacer that it ran.
    EXPECT_EQ(pacer.FramesDue(7.5, next + 1), 0u) << "one step is one frame";
    // FramesDue was asked directly, not through FramesAfter, so the test advances the count
    // itself.
    next += 1;
    // Resumed, the clock goes on from the frame it stopped at, not from the wall time lost.
    pacer.Resume(10, next);
    // The frame after the step is due at once at 10 s and 18 more follow by 11 s. Had the pause
    // counted as running time, a backlog would show up here.
    EXPECT_EQ(FramesAfter(pacer, 10, 1, 0.01, next), 19u);
    EXPECT_EQ(next, at_pause + 1 + 19);
}

// RunTo includes its target: from frame 10 to frame 400 is 391 frames, and the next one is 401.
// Resume is not called, so RunTo alone has to set the frames going.
TEST(Pacer, RunsToAFrameUnpacedThenPauses) {
    Pacer pacer;
    uint64_t next = 10;
    EXPECT_FALSE(pacer.RunTo(9, next)) << "that frame has run";
    ASSERT_TRUE(pacer.RunTo(400, next));
    uint64_t total = 0;
    // Within one wall-clock instant: unpaced.
    for (int i = 0; i < 20 && pacer.RunningTo(); ++i) {
        const uint64_t due = pacer.FramesDue(0, next);
        next += due;
        total += due;
    }
    EXPECT_EQ(total, 391u);
    EXPECT_EQ(next, 401u);
    EXPECT_TRUE(pacer.Paused());
    // Arriving leaves the pacer paused, so even 100 s of wall time later nothing is due.
    EXPECT_EQ(pacer.FramesDue(100, next), 0u);
}

// A minute at 18 frames a second would be over a thousand frames. One is run, and the clock is set
// anew at that moment: half a frame later nothing is due, a full frame time later the next one is.
TEST(Pacer, AMachineFarBehindDropsTheBacklogInsteadOfRacing) {
    Pacer pacer;
    uint64_t next = 0;
    pacer.Resume(0, next);
    const uint64_t due = pacer.FramesDue(60, next);  // a minute without a frame
    EXPECT_EQ(due, 1u);
    next += due;
    EXPECT_EQ(pacer.FramesDue(60 + 0.5 / 18, next), 0u);
    EXPECT_EQ(pacer.FramesDue(60 + 1.0 / 18, next), 1u);
}

// ---- what the server refuses ----

TEST(RequestGuard, AnswersOnlyRequestsAddressedToItsOwnAddress) {
    // The port is part of the address: with 8018 here, the same host with 8019 or with no port is
    // refused below.
    const RequestGuard loopback("127.0.0.1", 8018);
    struct Case {
        const char* host;
        bool allowed;
    };
    // The whole text has to match, apart from the case of letters: a longer name that begins with
    // the right address is refused, and so is localhost with a trailing dot. A browser sends the
    // name from the page's URL even if that name resolves to this machine, so the name has to
    // decide.
    for (const Case& c : {Case{"127.0.0.1:8018", true}, Case{"localhost:8018", true}, Case{"LOCALHOST:8018", true},
                          Case{"[::1]:8018", true}, Case{"127.0.0.1:8019", false}, Case{"127.0.0.1", false},
                          Case{"attacker.example:8018", false}, Case{"attacker.example", false}, Case{"", false},
                          Case{"127.0.0.1:8018.attacker.example", false}, Case{"localhost.:8018", false}}) {
        EXPECT_EQ(loopback.HostAllowed(c.host), c.allowed) << c.host;
    }
    const RequestGuard listening("192.0.2.7", 9000);
    EXPECT_TRUE(listening.HostAllowed("192.0.2.7:9000"));
    EXPECT_FALSE(listening.HostAllowed("localhost:9000")) << "localhost is another machine's view of it";
}

// Origin and content type both have to pass. An empty origin is accepted, as programs other than
// browsers commonly send none, but the word "null", which browsers send for a page without a
// usable origin, is refused.
TEST(RequestGuard, TakesChangesOnlyAsJsonFromThePageItself) {
    const RequestGuard guard("127.0.0.1", 8018);
    struct Case {
        const char* origin;
        const char* type;
        bool allowed;
    };
    // Plain text and form encoding are types an HTML form can post across sites without the
    // browser asking first, so they are refused even from the right origin. A parameter after the
    // type, such as the charset, does no harm.
    for (const Case& c : {Case{"http://127.0.0.1:8018", "application/json", true},
                          Case{"http://localhost:8018", "application/json; charset=utf-8", true},
                          Case{"", "application/json", true},
                          Case{"http://attacker.example", "application/json", false},
                          Case{"null", "application/json", false},
                          Case{"http://127.0.0.1:8018", "text/plain", false},
                          Case{"http://127.0.0.1:8018", "application/x-www-form-urlencoded", false},
                          Case{"", "", false}}) {
        EXPECT_EQ(guard.ChangeAllowed(c.origin, c.type), c.allowed) << c.origin << " " << c.type;
    }
}

// ---- the layout is the README's panel configuration ----

TEST(PanelLayout, IsTheReadmesPanelConfiguration) {
    std::ifstream readme(std::string(TORVIK_SOURCE_DIR) + "/README.md");
    std::stringstream text;
    text << readme.rdbuf();
    const std::string contents = text.str();
    const size_t start = contents.find("```ini\n[Window Titles]");
    // A README that could not be opened leaves contents empty, so that case stops here too.
    ASSERT_NE(start, std::string::npos);
    // The block begins at its opening fence, so its first line also has a newline in front, which
    // the patterns below need. The search for the closing fence starts past the six characters of
    // the opening one.
    const std::string block = contents.substr(start, contents.find("```\n", start + 6) - start);
    // Each [WindowNN] section: its title, size, position, visibility, ident and gauges.
    std::map<std::string, std::string> titles;
    const std::regex title_line(R"(\nWindow(\d\d)=([^\n]+))");
    for (auto m = std::sregex_iterator(block.begin(), block.end(), title_line); m != std::sregex_iterator(); ++m)
        titles[(*m)[1]] = (*m)[2];
    // A body runs to the first empty line or line starting with a bracket and takes its last
    // newline with it. A header needs a newline of its own in front, so sections have to be
    // separated by an empty line; one that follows directly is passed over.
    const std::regex section(R"(\n\[Window(\d\d)\]\n((?:[^\[\n][^\n]*\n)*))");
    size_t windows = 0;
    for (auto m = std::sregex_iterator(block.begin(), block.end(), section); m != std::sregex_iterator(); ++m, ++windows) {
        // Windows are matched by their order in the README, not by their two digits; those serve
        // to find the title. The check stops a surplus section from indexing past the layout.
        ASSERT_LT(windows, PanelWindows().size());
        const PanelWindow& window = PanelWindows()[windows];
        // Kept in a named string because field and the gauge iterator point into it.
        const std::string body = (*m)[2];
        std::smatch field;
        EXPECT_EQ(titles[(*m)[1]], std::string(window.title));
        // Each search overwrites field, so its groups are read before the next one. The ASSERT
        // keeps a missing line from being read as an empty number, on which stoi would throw.
        ASSERT_TRUE(std::regex_search(body, field, std::regex(R"(size_mm=(\d+),(\d+))")));
        EXPECT_EQ(std::stoi(field[1]), window.width);
        EXPECT_EQ(std::stoi(field[2]), window.height);
        ASSERT_TRUE(std::regex_search(body, field, std::regex(R"(position=(\d+))")));
        EXPECT_EQ(std::stoi(field[1]), window.position);
        ASSERT_TRUE(std::regex_search(body, field, std::regex(R"(visible=(\d))")));
        EXPECT_EQ(field[1] == "1", window.visible);
        ASSERT_TRUE(std::regex_search(body, field, std::regex(R"(ident=(\w+))")));
        EXPECT_EQ(field[1].str(), std::string(window.ident));
        std::vector<std::string> gauges, expected;
        // All three numbers are required: a gauge line without its width does not match, and the
        // lists then differ in length.
        const std::regex gauge_line(R"(gauge\d\d=TORVIK!(\w+),\s*(\d+),\s*(\d+),\s*(\d+))");
        for (auto g = std::sregex_iterator(body.begin(), body.end(), gauge_line); g != std::sregex_iterator(); ++g)
            gauges.push_back(fmt::format("{} {} {} {}", (*g)[1].str(), (*g)[2].str(), (*g)[3].str(), (*g)[4].str()));
        for (const GaugePlace& place : window.gauges)
            expected.push_back(fmt::format("{} {} {} {}", place.gauge, place.x, place.y, place.width));
        // Compared as lists, so the order of the gauges counts as well as their places.
        EXPECT_EQ(gauges, expected) << window.title;
    }
    // Catches the other direction: a window in the layout that has no section in the README.
    EXPECT_EQ(windows, PanelWindows().size());
}

// ---- a session written down ----

void ExpectSameScenario(const Scenario& read, const Scenario& written) {
    EXPECT_EQ(read.name, written.name);
    EXPECT_EQ(read.description, written.description);
    // Numbers are compared for equality, here and below, so the file has to hold enough digits to
    // give back the same double.
    EXPECT_EQ(read.duration_s, written.duration_s);
    EXPECT_EQ(read.variables, written.variables);
    EXPECT_EQ(read.expressions, written.expressions);
    EXPECT_EQ(read.windows, written.windows);
    // The ASSERTs come before the dereference and the indexing they protect. A failed one leaves
    // this helper only; the calling test goes on.
    ASSERT_EQ(read.aircraft.has_value(), written.aircraft.has_value());
    if (read.aircraft) {
        const AircraftSetup& a = *read.aircraft;
        const AircraftSetup& b = *written.aircraft;
        // The setup's numbers and flags go into one list, so a field added to AircraftSetup has to
        // be added here too or its loss in the file goes unnoticed.
        const auto numbers = [](const AircraftSetup& s) {
            return std::vector<double>{s.runway_heading_deg, s.runway_length_ft, s.field_elevation_ft, s.ils_frequency_mhz,
                                       s.glideslope_deg, s.wind_from_deg, s.wind_speed_kt, s.sea_level_pressure_inhg,
                                       s.temperature_deviation_c, s.distance_nm, s.offset_nm, s.altitude_ft, s.heading_deg,
                                       s.airspeed_kt, s.vertical_speed_fpm, s.flaps_deg, s.weight_lb, s.fuel_lb,
                                       s.on_ground ? 1.0 : 0.0, s.gear_down ? 1.0 : 0.0, s.engines_running ? 1.0 : 0.0};
        };
        EXPECT_EQ(numbers(a), numbers(b));
        EXPECT_EQ(a.ils_identifier, b.ils_identifier);
        ASSERT_EQ(a.terrain.size(), b.terrain.size());
        for (size_t i = 0; i < a.terrain.size(); ++i) {
            EXPECT_EQ(a.terrain[i].distance_nm, b.terrain[i].distance_nm);
            EXPECT_EQ(a.terrain[i].elevation_ft, b.terrain[i].elevation_ft);
        }
    }
    ASSERT_EQ(read.watch.size(), written.watch.size());
    for (size_t i = 0; i < read.watch.size(); ++i) {
        EXPECT_EQ(read.watch[i].kind, written.watch[i].kind);
        EXPECT_EQ(read.watch[i].variable, written.watch[i].variable);
        EXPECT_EQ(read.watch[i].text, written.watch[i].text);
        EXPECT_EQ(read.watch[i].label, written.watch[i].label);
        EXPECT_EQ(read.watch[i].scale, written.watch[i].scale);
    }
    ASSERT_EQ(read.actions.size(), written.actions.size());
    for (size_t i = 0; i < read.actions.size(); ++i) {
        const Action& a = read.actions[i];
        const Action& b = written.actions[i];
        EXPECT_EQ(a.kind, b.kind) << i;
        EXPECT_EQ(a.at_s, b.at_s) << i;
        EXPECT_EQ(a.end_s, b.end_s) << i;
        // Fields are compared whatever the action's kind, so those a kind does not use, such as a
        // click's from and to, have to read back with the values they had before.
        EXPECT_EQ(a.target.is_expression, b.target.is_expression) << i;
        EXPECT_EQ(a.target.variable, b.target.variable) << i;
        EXPECT_EQ(a.target.expression, b.target.expression) << i;
        EXPECT_EQ(a.value, b.value) << i;
        EXPECT_EQ(a.from, b.from) << i;
        EXPECT_EQ(a.to, b.to) << i;
        EXPECT_EQ(a.gauge, b.gauge) << i;
        EXPECT_EQ(a.x, b.x) << i;
        EXPECT_EQ(a.y, b.y) << i;
    }
}

TEST(SessionFile, EveryBuiltInScenarioReadsBackAsItself) {
    for (const BuiltinScenario& builtin : BuiltinScenarios()) {
        // The helper's failures point at its own lines; the trace adds which scenario was being
        // read.
        SCOPED_TRACE(builtin.name);
        const Scenario scenario = LoadBuiltinScenario(builtin);
        ExpectSameScenario(ParseScenarioText(ScenarioToml(scenario), "written.toml"), scenario);
    }
}

TEST(SessionFile, ActionsAddedLiveKeepTheirOrderAndTheirExactTimes) {
    Scenario scenario;
    scenario.name = "with \"quotes\", a back\\slash and a\nnew line";
    scenario.duration_s = 100;
    // 0.1 + 0.2 is not the double 0.3 but 0.30000000000000004, so a writer that shortens to fewer
    // digits fails here. The 1e-7 below tries a number usually written with an exponent.
    scenario.variables = {{0x2ee, 0.1 + 0.2}, {0x6b, -135}};
    scenario.expressions = {{"(A:INDICATED ALTITUDE, feet)", 1e-7}};
    scenario.windows = std::vector<std::string>{"FS98MAIN"};
    AircraftSetup flying;
    flying.on_ground = false;
    flying.distance_nm = 12.5;
    flying.altitude_ft = 4000;
    flying.airspeed_kt = 180;
    flying.heading_deg = 271.5;
    flying.flaps_deg = 5;
    flying.gear_down = false;
    flying.engines_running = true;
    flying.ils_identifier = "IABC";
    flying.terrain = {{10, 300}, {5.5, 120}};
    scenario.aircraft = flying;
    WatchTarget word;
    word.kind = WatchTarget::Kind::kPanelWord;
    word.text = "radio_altitude";
    word.label = "RA";
    word.scale = 0.5;
    scenario.watch.push_back(word);
    // Times a live session writes are frame times, which 1/18 s does not divide exactly.
    const auto action = [](ActionKind kind, uint64_t frame) {
        Action a;
        a.kind = kind;
        // Frame 1001 is 55.6111... s. Read back, it has to be the same double, and FrameAt has to
        // put it on the same frame.
        a.at_s = static_cast<double>(frame) / 18;
        return a;
    };
    Action release = action(ActionKind::kRelease, 1001);
    release.target.variable = 0x4a;
    Action click = action(ActionKind::kClick, 1001);
    click.gauge = "AP";
    click.x = 478;
    click.y = 128;
    Action set = action(ActionKind::kSet, 1001);
    set.target.is_expression = true;
    set.target.expression = "(L:SOMETHING, \"quoted\")";
    set.value = 3.25;
    Action ramp = action(ActionKind::kRamp, 7);
    ramp.end_s = 50;
    ramp.target.variable = 0x4a;
    ramp.from = 0;
    ramp.to = 1000;
    // Listed out of order on purpose: at frame 1001 the click stands before the pause, and sorting
    // turns them round, giving set, release, pause, click.
    scenario.actions = {ramp, action(ActionKind::kFreeze, 19), action(ActionKind::kPause, 19), action(ActionKind::kResume, 37),
                        set, release, click, action(ActionKind::kPause, 1001)};
    // Sorted as the parser sorts: by frame, then sets and ramps, freezes, resumes and pauses, clicks.
    std::stable_sort(scenario.actions.begin(), scenario.actions.end(), [](const Action& a, const Action& b) {
        const auto rank = [](ActionKind k) {
            return k == ActionKind::kClick ? 2 : (k == ActionKind::kSet || k == ActionKind::kRamp || k == ActionKind::kRelease) ? 0 : 1;
        };
        // Frames are compared, not seconds, so two times that fall on one frame are ordered by
        // rank.
        return FrameAt(a.at_s) != FrameAt(b.at_s) ? FrameAt(a.at_s) < FrameAt(b.at_s) : rank(a.kind) < rank(b.kind);
    });
    const Scenario read = ParseScenarioText(ScenarioToml(scenario), "written.toml");
    ExpectSameScenario(read, scenario);
}

TEST(SessionFile, TomlStringsEscapeWhatTomlMustNotSeeBare) {
    EXPECT_EQ(TomlString("plain"), "\"plain\"");
    EXPECT_EQ(TomlString("a\"b"), "\"a\\\"b\"");
    EXPECT_EQ(TomlString("a\\b"), "\"a\\\\b\"");
    EXPECT_EQ(TomlString("a\nb\tc"), "\"a\\u000Ab\\u0009c\"");
    EXPECT_EQ(TomlString("\x7f"), "\"\\u007F\"");
}

}  // namespace
}  // namespace torvik_host
