// The flying aircraft through the real module: the crew's clicks on the panel engage the modes, the
// module sends its events, the simulator's autopilot flies them, and the displays show what it does.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "host/aircraft/aircraft_variables.h"
#include "host/aircraft/flight_math.h"
#include "host/scenario/scenario_parser.h"
#include "host/scenario/scenario_runner.h"
#include "state/panel_state.h"

namespace torvik_host {
namespace {

namespace av = aircraft_variables;

// The clicks that engage the autopilot on the "AP" panel: the flight director, A/T ARM, the left
// A/P button, ALT HOLD and the autothrottle's speed hold.
constexpr const char* kEngage = R"toml(
[[click]]
at = 1
gauge = "AP"
x = 40
y = 160
[[click]]
at = 2
gauge = "AP"
x = 116
y = 40
[[click]]
at = 3
gauge = "AP"
x = 42
y = 80
[[click]]
at = 5
gauge = "AP"
x = 802
y = 190
[[click]]
at = 6
gauge = "AP"
x = 124
y = 185
)toml";

std::string Click(double at, const char* gauge, int x, int y) {
    return "[[click]]\nat = " + std::to_string(at) + "\ngauge = \"" + gauge + "\"\nx = " + std::to_string(x) +
           "\ny = " + std::to_string(y) + "\n";
}

TEST(FlyingClosedLoop, HeadingSelectTurnsTheAircraftToTheWindowsHeading) {
    std::string text = R"toml(
duration = 150
[aircraft]
on_ground = false
distance = 40
altitude = 8000
heading = 90
airspeed = 250
gear_down = false
engines_running = true
[variables]
0x74 = 250
)toml";
    text += kEngage;
    // The heading knob turned up six tens (090 to 150), then HDG SEL pushed.
    for (int i = 0; i < 6; ++i) text += Click(8 + i * 0.5, "AP", 509, 97);
    text += Click(12, "AP", 478, 128);
    double heading_at_push = -1;
    double window = -1;
    double largest_bank = 0;
    RunOptions options;
    options.after_frame = [&](Session& session) {
        const double now = session.Sim().TimeSeconds();
        if (heading_at_push < 0 && now >= 12) heading_at_push = session.Sim().Variable(av::kHeadingDeg);
        largest_bank = std::fmax(largest_bank, std::fabs(session.Sim().Variable(av::kBankDeg)));
        window = std::stod(session.Runner().Element("AP", 5)->text);  // the HDG window
    };
    const RunReport report = RunScenario(ParseScenarioText(text, "hdg.toml"), options);
    ASSERT_TRUE(report.faults.empty());
    EXPECT_NEAR(heading_at_push, 90, 0.5);  // nothing turned it before the push
    EXPECT_EQ(window, 150);
    EXPECT_NEAR(report.final_variables.at(av::kSelectedHeading), 150, 0.01);
    EXPECT_NEAR(report.final_variables.at(av::kHeadingDeg), 150, 1);
    // At the bank limit the panel's AUTO position holds, 25 degrees.
    EXPECT_NEAR(largest_bank, 25, 0.1);
    EXPECT_NEAR(report.final_variables.at(av::kBankDeg), 0, 0.5);
}

TEST(FlyingClosedLoop, TheAltitudeKnobPushedClimbsOrDescendsAtTheSimulatorsDefaultRate) {
    // Holding 8000 ft, the crew turns the altitude knob two thousands up or down and pushes it: the
    // panel re-engages the simulator's altitude hold toward the new altitude with no vertical speed
    // selected, and the simulator's own default rate (1800 ft/min) flies it and shows in the V/S window.
    struct Case {
        int clicks;  // +1000 ft each, or -1000
        double target_ft;
        const char* window;
        double fpm;
    };
    const Case cases[] = {{2, 10000, "+1800", 1800}, {-2, 6000, "-1800", -1800}};
    for (const Case& c : cases) {
        std::string text = R"toml(
duration = 160
[aircraft]
on_ground = false
distance = 40
altitude = 8000
heading = 90
airspeed = 250
gear_down = false
engines_running = true
[variables]
0x74 = 250
)toml";
        text += kEngage;
        for (int i = 0; i < std::abs(c.clicks); ++i) text += Click(8 + i * 0.5, "AP", c.clicks > 0 ? 852 : 754, 123);
        text += Click(10, "AP", 801, 123);  // the knob pushed
        std::string window_after_push;
        double altitude_before_push = -1, lowest_fpm = 1e9, highest_fpm = -1e9;
        RunOptions options;
        options.after_frame = [&](Session& session) {
            const double now = session.Sim().TimeSeconds();
            const double altitude = session.Sim().Variable(av::kIndicatedAltitudeFt);
            if (now < 10) altitude_before_push = altitude;
            if (now >= 11 && now < 12) window_after_push = session.Runner().Element("AP", 6)->text;
            // Under way, well short of the capture: the rate flown.
            if (now > 25 && std::fabs(altitude - c.target_ft) > 600) {
                const double fpm = session.Sim().Variable(av::kVerticalSpeed) / 256 / 0.3048 * 60;
                lowest_fpm = std::fmin(lowest_fpm, fpm);
                highest_fpm = std::fmax(highest_fpm, fpm);
            }
        };
        const RunReport report = RunScenario(ParseScenarioText(text, "alt.toml"), options);
        ASSERT_TRUE(report.faults.empty());
        EXPECT_NEAR(altitude_before_push, 8000, 30) << c.target_ft;  // nothing moved it before the push
        EXPECT_EQ(window_after_push, c.window) << c.target_ft;
        EXPECT_NEAR(lowest_fpm, c.fpm, 60) << c.target_ft;
        EXPECT_NEAR(highest_fpm, c.fpm, 60) << c.target_ft;
        // Captured and held: the simulator's vertical speed back to 0.
        EXPECT_NEAR(report.final_variables.at(av::kIndicatedAltitudeFt), c.target_ft, 20) << c.target_ft;
        EXPECT_EQ(report.final_variables.at(av::kVerticalSpeedTarget), 0) << c.target_ft;
    }
}

TEST(FlyingClosedLoop, GroundPowerAtTheGateLightsExtPwrAndChargesTheBatteryUntilAnEngineRuns) {
    // Parked at the gate with the engines stopped, the battery switched on at 2 s: the panel lights
    // PRIMARY EXT PWR ON and the lower display's ELEC page shows the battery charging from the stand's
    // ground power (0 A), or discharging (5 A) at a stand without one. The APU started and the left
    // engine run up (its generator control off, the APU generator off): once the engine runs the EXT PWR
    // light goes out and the ground power with it, and the battery discharges.
    struct Case {
        const char* ground_power;  // the [aircraft] line
        const char* amps_parked;
    };
    const Case cases[] = {{"", "00"}, {"ground_power = true", "00"}, {"ground_power = false", "05"}};
    for (const Case& c : cases) {
        std::string text = std::string(R"toml(
duration = 60
[aircraft]
on_ground = true
)toml") + c.ground_power + R"toml(
[variables]
0xa = 1
0x143 = 16383
)toml";
        text += Click(2, "OH", 37, 102);      // BATTERY
        text += Click(3, "MFDC", 24, 103);    // the ELEC page
        text += Click(4, "OH", 168, 106);     // APU selector ON ...
        text += Click(5, "OH", 168, 106);     // ... START
        text += Click(17, "OH", 400, 33);     // L START
        text += Click(26, "THR", 285, 421);   // L FUEL CONTROL RUN
        bool light_parked = false, light_running = true;
        std::string amps_parked, amps_running;
        bool powered_parked = false;
        RunOptions options;
        options.after_frame = [&](Session& session) {
            const double now = session.Sim().TimeSeconds();
            const ElementView* light = session.Runner().Element("OH", 21);  // PRIMARY EXT PWR ON
            const ElementView* amps = session.Runner().Element("EICAS2", 47);  // main battery amps
            if (now >= 10 && now < 10.05) {
                light_parked = light->drawn;
                amps_parked = amps->text;
                powered_parked = session.Sim().Variable(av::kElectricalPower) > 0;
            }
            if (now >= 58 && now < 58.05) {
                light_running = light->drawn;
                amps_running = amps->text;
            }
        };
        const RunReport report = RunScenario(ParseScenarioText(text, "gpu.toml"), options);
        ASSERT_TRUE(report.faults.empty());
        EXPECT_TRUE(light_parked) << c.ground_power;
        EXPECT_TRUE(powered_parked) << c.ground_power;
        EXPECT_EQ(amps_parked, c.amps_parked) << c.ground_power;
        EXPECT_EQ(report.final_variables.at(av::kEngineRunning[0]), 1) << c.ground_power;
        EXPECT_FALSE(light_running) << c.ground_power;
        EXPECT_EQ(amps_running, "05") << c.ground_power;
    }
}

TEST(FlyingClosedLoop, TheFlightDirectorsPitchBarStandsAboveTheSymbolForAClimbAndBelowForADescent) {
    // Level at 8000 ft, flown by hand (the autopilot off), the flight director on with the simulator's
    // altitude hold toward a higher or a lower altitude: the director commands the default climb or
    // descent, and its pitch bar (offset on the display by its value x its scale, down positive) stands
    // above the aircraft symbol for the climb and below it for the descent. The aircraft, not following,
    // stays level, its attitude a little nose up (0x4e counts nose down).
    struct Case {
        double target_ft;
        bool bar_above;
    };
    for (const Case& c : {Case{12000, true}, Case{4000, false}}) {
        std::string text = R"toml(
duration = 8
[aircraft]
on_ground = false
distance = 40
altitude = 8000
heading = 90
airspeed = 250
gear_down = false
engines_running = true
[variables]
0x6c = 1
)toml";
        text += "0x6d = " + std::to_string(static_cast<int>(c.target_ft)) + "\n";
        text += Click(1, "AP", 40, 160);  // F/D on
        double bar_offset = 0;
        double pitch = 0;
        RunOptions options;
        options.after_frame = [&](Session& session) {
            const ElementView* bar = session.Runner().Element("PFD", 13);  // the flight-director pitch bar
            const auto& slider = *reinterpret_cast<const SliderElement*>(bar->element);
            bar_offset = bar->values[1] * slider.vertical_scale;
            pitch = session.Sim().Variable(av::kPitchDeg);
        };
        const RunReport report = RunScenario(ParseScenarioText(text, "fd.toml"), options);
        ASSERT_TRUE(report.faults.empty());
        EXPECT_LT(pitch, 0) << c.target_ft;  // nose up
        EXPECT_NEAR(report.final_variables.at(av::kIndicatedAltitudeFt), 8000, 30) << c.target_ft;
        if (c.bar_above) {
            EXPECT_LT(bar_offset, -2) << c.target_ft;
        } else {
            EXPECT_GT(bar_offset, 2) << c.target_ft;
        }
    }
}

// An ILS approach to runway 09 (threshold at the origin, 10,000 ft long) from 12 nm out and 2 nm left
// of the centreline, on a heading 30 degrees off the localizer's course, at 2500 ft below the
// glideslope, with landing flaps and the gear down, autobrake 3.
struct Landing {
    uint64_t localizer_frame = 0, glideslope_frame = 0, touchdown_frame = 0;
    double touchdown_along = 0, touchdown_across = 0, touchdown_fpm = 0;
    double stop_along = 0, stop_across = 0;
    int lowest_autoland_stage = 99, highest_autoland_stage = -1;
    uint64_t loc_annunciated_frame = 0, gs_annunciated_frame = 0;  // the PFD's roll LOC, pitch G/S
    uint64_t armed_frames = 0;  // frames with LOC and G/S armed under the active modes
    RunReport report;
};

const Landing& Approach() {
    static const Landing* landing = [] {
        auto* result = new Landing;
        std::string text = R"toml(
duration = 420
[aircraft]
on_ground = false
distance = 12
offset = -2
altitude = 2500
heading = 120
airspeed = 170
flaps = 30
gear_down = true
engines_running = true
weight = 210000
fuel = 12000
wind_direction = 60
wind_speed = 10
[variables]
0x74 = 150
0x2e7 = 4
)toml";
        text += kEngage;
        text += Click(4, "AP", 478, 128);  // HDG SEL 120
        text += Click(10, "AP", 900, 188);  // APP
        // Once the autobrake has let go at 30 kt, the crew brakes to a stop.
        text += "[[set]]\nat = 360\nexpression = \"(L:CREW BRAKES, percent)\"\nvalue = 30\n";
        RunOptions options;
        bool was_on_ground = false;
        options.after_frame = [&](Session& session) {
            const FlyingAircraft& aircraft = *session.Aircraft();
            const uint64_t frame = session.Sim().Frame();
            if (result->localizer_frame == 0 && aircraft.Autoflight().localizer_captured) result->localizer_frame = frame;
            if (result->glideslope_frame == 0 && aircraft.Autoflight().glideslope_captured) result->glideslope_frame = frame;
            const FlightState& state = aircraft.State();
            if (state.on_ground && !was_on_ground) {
                result->touchdown_frame = frame;
                result->touchdown_along = aircraft.Field().Along(state.east_m, state.north_m);
                result->touchdown_across = aircraft.Field().Across(state.east_m, state.north_m);
                result->touchdown_fpm = state.touchdown_vertical_speed / 0.3048 * 60;
            }
            was_on_ground = state.on_ground;
            // Roll mode pictures 4 and 5 are LOC, pitch mode pictures 4 and 5 G/S; armed roll 0 is
            // LOC, armed pitch 0 G/S.
            const ElementView& roll = *session.Runner().Element("PFD", 49);
            const ElementView& pitch = *session.Runner().Element("PFD", 51);
            const ElementView& armed_roll = *session.Runner().Element("PFD", 56);
            const ElementView& armed_pitch = *session.Runner().Element("PFD", 57);
            if (result->loc_annunciated_frame == 0 && roll.drawn && roll.picture / 2 == 2) result->loc_annunciated_frame = frame;
            if (result->gs_annunciated_frame == 0 && pitch.drawn && pitch.picture / 2 == 2) result->gs_annunciated_frame = frame;
            if (armed_roll.drawn && armed_roll.picture == 0 && armed_pitch.drawn && armed_pitch.picture == 0) ++result->armed_frames;
            result->stop_along = aircraft.Field().Along(state.east_m, state.north_m);
            result->stop_across = aircraft.Field().Across(state.east_m, state.north_m);
            if (const PanelState* panel = session.Panel(); panel != nullptr && panel->autoland_active) {
                result->lowest_autoland_stage = std::min(result->lowest_autoland_stage, panel->autoland_stage);
                result->highest_autoland_stage = std::max(result->highest_autoland_stage, panel->autoland_stage);
            }
        };
        result->report = RunScenario(ParseScenarioText(text, "app.toml"), options);
        return result;
    }();
    return *landing;
}

TEST(FlyingClosedLoop, ApproachCapturesTheLocalizerThenTheGlideslope) {
    const Landing& landing = Approach();
    ASSERT_TRUE(landing.report.faults.empty());
    ASSERT_GT(landing.localizer_frame, 0u);
    ASSERT_GT(landing.glideslope_frame, 0u);
    EXPECT_LT(landing.localizer_frame, landing.glideslope_frame);
    // The simulator's heading hold and altitude hold let go at the captures, so the flight display
    // shows LOC and G/S from then on, armed before.
    ASSERT_GT(landing.loc_annunciated_frame, 0u);
    ASSERT_GT(landing.gs_annunciated_frame, 0u);
    EXPECT_LE(landing.loc_annunciated_frame - landing.localizer_frame, 2u);
    EXPECT_LE(landing.gs_annunciated_frame - landing.glideslope_frame, 2u);
    EXPECT_GT(landing.armed_frames, 0u);
    // The autoland armed and walked its stages to the rollout and the autopilot's disconnect.
    EXPECT_LE(landing.lowest_autoland_stage, 1);
    EXPECT_EQ(landing.highest_autoland_stage, 9);
}

TEST(FlyingClosedLoop, ApproachLandsOnTheCentrelineInTheTouchdownZone) {
    const Landing& landing = Approach();
    ASSERT_GT(landing.touchdown_frame, landing.glideslope_frame);
    // Within 5 m of the centreline, 150 to 600 m past the threshold (the aim point is 305 m), at
    // less than 400 ft/min.
    EXPECT_NEAR(landing.touchdown_across, 0, 5);
    EXPECT_GT(landing.touchdown_along, 150);
    EXPECT_LT(landing.touchdown_along, 600);
    EXPECT_GT(landing.touchdown_fpm, -400);
    EXPECT_LT(landing.touchdown_fpm, 0);
    // Stopped by the autobrake on the runway, on its centreline.
    EXPECT_EQ(landing.report.final_variables.at(av::kGroundSpeedMs), 0);
    EXPECT_LT(landing.stop_along, 3048);
    EXPECT_NEAR(landing.stop_across, 0, 5);
}

TEST(FlyingClosedLoop, AnEngineShutDownByItsFuelControlGivesItsMessagesAndLights) {
    std::string text = R"toml(
duration = 20
[aircraft]
on_ground = false
distance = 40
altitude = 8000
airspeed = 250
gear_down = false
engines_running = true
)toml";
    text += Click(10, "THR", 285, 459);  // L FUEL CONTROL CUTOFF
    struct Seen {
        std::string caution;
        bool left_generator_off = false, right_generator_off = false;
        bool left_pump_fault = false, right_pump_fault = false;
    };
    Seen before, after;
    RunOptions options;
    options.after_frame = [&](Session& session) {
        const double now = session.Sim().TimeSeconds();
        Seen* seen = now > 9 && now < 10 ? &before : now > 19 ? &after : nullptr;
        if (seen == nullptr) return;
        const FrameRunner& runner = session.Runner();
        seen->caution = runner.Element("EICAS", 12)->text;
        seen->left_generator_off = runner.Element("OH", 8)->drawn;
        seen->right_generator_off = runner.Element("OH", 13)->drawn;
        seen->left_pump_fault = runner.Element("OH", 27)->drawn;
        seen->right_pump_fault = runner.Element("OH", 32)->drawn;
    };
    const RunReport report = RunScenario(ParseScenarioText(text, "shutdown.toml"), options);
    ASSERT_TRUE(report.faults.empty());
    EXPECT_EQ(before.caution, "              ");
    EXPECT_FALSE(before.left_generator_off);
    EXPECT_FALSE(before.left_pump_fault);
    EXPECT_EQ(after.caution, "ENG SHUTDOWN L");
    EXPECT_TRUE(after.left_generator_off);
    EXPECT_TRUE(after.left_pump_fault);
    EXPECT_FALSE(after.right_generator_off);
    EXPECT_FALSE(after.right_pump_fault);
    EXPECT_EQ(report.final_variables.at(av::kFuelFlowPph[0]), 0);
    EXPECT_LT(report.final_variables.at(av::kN2[0]), 62);
    EXPECT_GT(report.final_variables.at(av::kFuelFlowPph[1]), 1000);
}

}  // namespace
}  // namespace torvik_host
