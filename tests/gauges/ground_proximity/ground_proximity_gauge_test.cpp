// "GEAR", "GNDP" and "GNDP2" driven through their real records: the GEAR callback's refresh and
// steps in order on the records other gauges publish, the lever pictures and the callouts they
// carry, clicks on the GNDP switches, and every input gone bad. Sounds are played for real, through
// the module's sound layer into the fake host's buffers.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "panel/gauge_registry.h"
#include "panel/module_reset.h"
#include "sound/alert_sound.h"
#include "state/panel_state.h"
#include "tests/support/element_tree.h"
#include "tests/support/fake_panel.h"
#include "tests/support/host_hooks_fake.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Vertical speed as the records count it, 1/256 m/s, for a rate in ft/min (the callouts' factor;
// the envelopes' differs by a hundredth of a percent).
double Raw(double fpm) { return fpm * 256 / 196.8503937; }

constexpr uint32_t kFlapPosition = 0x149;
constexpr uint32_t kVerticalSpeed = 0x41;
constexpr uint32_t kGlideslopeReceived = 0x2c;
constexpr uint32_t kGlideslopeDeviation = 0x29;
constexpr uint32_t kSpeedbrakeArming = 0x144;

struct Played {
    std::string sound;  // the file's name without "gauges\TORVIK\TK_" and ".wav"
    int32_t volume;
    bool operator==(const Played&) const = default;
};
void PrintTo(const Played& played, std::ostream* os) { *os << played.sound << " at " << played.volume; }

class GroundProximityGauges : public ::testing::Test {
protected:
    void SetUp() override {
        host->device_available = true;
        const std::filesystem::path previous = std::filesystem::current_path();
        std::filesystem::current_path(std::string(TORVIK_SOURCE_DIR) + "/resources");
        Panel().sounds = SoundHandles{};
        StartAlertSounds(Panel().sounds);
        std::filesystem::current_path(previous);
        ASSERT_NE(Panel().sounds.snd_100, nullptr);
        gear = ElementsInOrder(gear_gauge);
        gndp = ElementsInOrder(gndp_gauge);
        ASSERT_EQ(gear.size(), 5u);
        ASSERT_EQ(gndp.size(), 6u);
        gear_gauge.gauge_callback(&gear_gauge, 2, 0);
    }
    void TearDown() override {
        StopAlertSounds(Panel().sounds);
        Panel().sounds = SoundHandles{};
    }

    // One frame as the simulator runs the gauge: the callback, then every element drawn, the lever
    // pictures with the lever's position refreshed into their sources.
    void RunFrame() {
        host->buffer_calls.clear();
        gear_gauge.gauge_callback(&gear_gauge, 6, 0);
        for (GaugeElement* element : gear) {
            if (element->kind != kElementIcon) continue;
            IconElement* icon = As<IconElement>(element);
            if (icon->source.id == 0x14b) icon->source.value = lever;
            pictures.push_back(icon->callback(element));
        }
    }
    // What reached the sound buffers in the last frame: each play with the volume set just before.
    std::vector<Played> PlayedThisFrame() const {
        std::vector<Played> played;
        int32_t volume = -1;
        for (const fake_host::BufferCall& call : fake_host::FakeHost().buffer_calls) {
            if (call.kind == fake_host::BufferCall::kVolume) {
                volume = call.value;
                continue;
            }
            EXPECT_EQ(call.value, 0) << "every alert plays once, never looping";
            std::string name = call.label;
            const std::string prefix = "gauges\\TORVIK\\TK_";
            if (name.starts_with(prefix)) name = name.substr(prefix.size());
            if (name.ends_with(".wav")) name.resize(name.size() - 4);
            played.push_back({name, volume});
        }
        return played;
    }
    double Picture(int element) const { return pictures[pictures.size() - 4 + (element - 2)]; }
    int32_t ClickGndp(int area) {
        const std::vector<const MouseArea*> areas = ChildAreas(gndp_gauge);
        const ClickPoint point{2, 2};
        return areas[area - 1]->handler(&point, 0x20000000);
    }
    double DrawGndp(int element) { return As<IconElement>(gndp[element - 1])->callback(gndp[element - 1]); }

    // An approach at `ra_ft` with gear and landing flaps down, descending at `vs_fpm`, 140 kt.
    void Approach(double ra_ft, double vs_fpm) {
        Panel().radio_altitude = ra_ft;
        Panel().records.pfd_airspeed_kt = 140;
        Panel().records.pfd_gear_extension = 16383;
        Panel().records.ap_airspeed_kt = 140;
        Panel().records.ap_present_altitude_ft = ra_ft;
        fake.variables[kFlapPosition] = 16383;
        fake.variables[kVerticalSpeed] = Raw(vs_fpm);
        lever = 1;
    }

    FakePanel fake;
    fake_host::ScopedFakeHost host;
    std::vector<GaugeElement*> gear;
    std::vector<GaugeElement*> gndp;
    std::vector<double> pictures;
    double lever = 0;
};

TEST_F(GroundProximityGauges, GearRefreshesItsFiveRecordsInOrder) {
    const std::vector<uint32_t> order = {kFlapPosition, kVerticalSpeed, kGlideslopeReceived, kGlideslopeDeviation,
                                         kSpeedbrakeArming};
    EXPECT_EQ(fake.initialized, order);
    EXPECT_THAT(fake.looked_up, IsEmpty());
    gear_gauge.gauge_callback(&gear_gauge, 6, 0);
    EXPECT_EQ(fake.looked_up, order);
    EXPECT_EQ(fake.initialized, order);
    gear_gauge.gauge_callback(&gear_gauge, 7, 0);
    EXPECT_EQ(fake.looked_up, order);
}

TEST_F(GroundProximityGauges, TheStepsRunInOrderOnTheRecordsTheirOwnersPublished) {
    // The envelopes judge the flight display's airspeed and gear; the speedbrake callout the
    // autopilot's airspeed; the barometric minimums the autopilot's altitude.
    struct Case {
        const char* what;
        double pfd_airspeed_kt;
        double ap_airspeed_kt;
        double ap_present_altitude_ft;
        std::vector<Played> expected;
    };
    const Case cases[] = {
        {"slow on both", 150, 150, 999, {{"too_low_gear", 100}, {"minimum", 100}, {"spd_brake", 100}}},
        {"fast on the flight display", 300, 150, 999, {{"too_low_terrain", 100}, {"minimum", 100}, {"spd_brake", 100}}},
        {"slow on the autopilot", 150, 90, 999, {{"too_low_gear", 100}, {"minimum", 100}}},
        {"above the barometric minimums", 150, 150, 1001, {{"too_low_gear", 100}, {"spd_brake", 100}}},
    };
    for (const Case& c : cases) {
        ResetModuleState();  // every word and record back at its start; the sounds stay loaded
        fake.variables.clear();
        host->buffer_calls.clear();
        gear_gauge.gauge_callback(&gear_gauge, 2, 0);
        PanelState& panel = Panel();
        panel.radio_altitude = 300;
        panel.records.pfd_airspeed_kt = c.pfd_airspeed_kt;
        panel.records.pfd_gear_extension = 0;
        panel.records.ap_airspeed_kt = c.ap_airspeed_kt;
        panel.records.ap_on_ground = 0;
        panel.records.ap_present_altitude_ft = c.ap_present_altitude_ft;
        panel.records.eicas_speedbrake_lever = 12000;
        panel.mins_baro = 1;
        panel.mins_value = 1000;
        panel.mins_shown = 1;
        fake.variables[kVerticalSpeed] = Raw(-1500);
        fake.variables[kSpeedbrakeArming] = 1;
        gear_gauge.gauge_callback(&gear_gauge, 6, 0);
        EXPECT_EQ(PlayedThisFrame(), c.expected) << c.what;
        EXPECT_EQ(panel.gpws_warning, 1) << c.what;
    }
}

TEST_F(GroundProximityGauges, TheLeverPicturesFollowTheLeverByDayAndByNight) {
    struct Case {
        int32_t night;
        double lever;
        double day_picture;
        double night_picture;
    };
    const Case cases[] = {{0, 1, 1, -1}, {0, 0, 0, -1}, {1, 1, -1, 1}, {1, 0, -1, 0}, {0, 16383, 1, -1}};
    for (const Case& c : cases) {
        Panel().night_artwork = c.night;
        lever = c.lever;
        RunFrame();
        EXPECT_EQ(Picture(4), c.day_picture) << "night " << c.night << ", lever " << c.lever;
        EXPECT_EQ(Picture(5), c.night_picture) << "night " << c.night << ", lever " << c.lever;
    }
}

TEST_F(GroundProximityGauges, TheDayLeverGivesTheCalloutsAtNightToo) {
    Panel().night_artwork = 1;
    Approach(100, -600);
    RunFrame();
    EXPECT_EQ(Picture(4), -1);
    EXPECT_THAT(PlayedThisFrame(), ElementsAre(Played{"100", 90}));
    RunFrame();
    EXPECT_THAT(PlayedThisFrame(), IsEmpty());
}

TEST_F(GroundProximityGauges, TheGndpSwitchesChangeWhichAlertSounds) {
    // 300 ft, 150 kt, gear up, -1500 ft/min: too low gear, and sink rate once it is inhibited.
    Panel().radio_altitude = 300;
    Panel().records.pfd_airspeed_kt = 150;
    fake.variables[kVerticalSpeed] = Raw(-1500);
    RunFrame();
    EXPECT_THAT(PlayedThisFrame(), ElementsAre(Played{"too_low_gear", 100}));
    EXPECT_EQ(ClickGndp(3), 1);
    RunFrame();
    EXPECT_THAT(PlayedThisFrame(), ElementsAre(Played{"sink_rate", 100}));
    EXPECT_EQ(ClickGndp(3), 1);
    RunFrame();
    EXPECT_THAT(PlayedThisFrame(), ElementsAre(Played{"too_low_gear", 100}));

    // The glideslope alone, then inhibited: a quiet frame that takes the caution word down.
    fake.variables[kVerticalSpeed] = 0;
    fake.variables[kGlideslopeReceived] = 1;
    fake.variables[kGlideslopeDeviation] = -150;
    RunFrame();
    EXPECT_THAT(PlayedThisFrame(), ElementsAre(Played{"gs", 100}));
    EXPECT_EQ(Panel().gpws_gs_alert, 1);
    EXPECT_EQ(ClickGndp(1), 1);
    RunFrame();
    EXPECT_THAT(PlayedThisFrame(), IsEmpty());
    EXPECT_EQ(Panel().gpws_gs_alert, 0);

    // Too low flaps (gear down, flaps short, slow, below 245 ft), and nothing once it is inhibited.
    fake.variables[kGlideslopeDeviation] = 0;
    fake.variables[kVerticalSpeed] = Raw(-300);
    fake.variables[kFlapPosition] = 8000;
    Panel().records.pfd_gear_extension = 16383;
    Panel().radio_altitude = 200;
    RunFrame();
    EXPECT_THAT(PlayedThisFrame(), ElementsAre(Played{"too_low_flap", 100}));
    EXPECT_EQ(ClickGndp(2), 1);
    RunFrame();
    EXPECT_THAT(PlayedThisFrame(), IsEmpty());
    EXPECT_EQ(Panel().gpws_warning, 0);
}

TEST_F(GroundProximityGauges, GndpLegendsLightWithTheirSwitchesWhateverTheLighting) {
    struct Case {
        int area;
        int legend;
        int32_t PanelState::*word;
    };
    const Case cases[] = {{1, 4, &PanelState::gpws_gs_inhibit},
                          {2, 5, &PanelState::gpws_flap_inhibit},
                          {3, 6, &PanelState::gpws_gear_inhibit}};
    // Daylight on an unpowered panel: no backlight, no night artwork.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.area);
        EXPECT_EQ(DrawGndp(c.legend), -1);
        ClickGndp(c.area);
        EXPECT_EQ(Panel().*c.word, 1);
        EXPECT_EQ(DrawGndp(c.legend), 0);
        for (const Case& other : cases) {
            if (other.area != c.area) {
                EXPECT_EQ(Panel().*other.word, 0);
            }
        }
        ClickGndp(c.area);
        EXPECT_EQ(Panel().*c.word, 0);
        EXPECT_EQ(DrawGndp(c.legend), -1);
    }
    // A word found at another value goes to 0 on a push.
    Panel().gpws_gear_inhibit = 7;
    ClickGndp(3);
    EXPECT_EQ(Panel().gpws_gear_inhibit, 0);
}

// Every input these gauges read, one at a time and all at once, at values no simulator should send:
// the sanitizer build stays quiet, and no step requests more than one sound per frame.
TEST_F(GroundProximityGauges, BadInputGivesAtMostOneRequestPerStepPerFrame) {
    const double kBad[] = {std::numeric_limits<double>::quiet_NaN(),
                           std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity(),
                           1e300,
                           -1e300,
                           4.9e-324,
                           -4.9e-324};
    struct Input {
        const char* name;
        std::function<void(double)> set;
    };
    const std::vector<Input> inputs = {
        {"flap position", [&](double v) { fake.variables[kFlapPosition] = v; }},
        {"vertical speed", [&](double v) { fake.variables[kVerticalSpeed] = v; }},
        {"glideslope received", [&](double v) { fake.variables[kGlideslopeReceived] = v; }},
        {"glideslope deviation", [&](double v) { fake.variables[kGlideslopeDeviation] = v; }},
        {"speedbrake arming", [&](double v) { fake.variables[kSpeedbrakeArming] = v; }},
        {"gear lever", [&](double v) { lever = v; }},
        {"radio altitude", [&](double v) { Panel().radio_altitude = v; }},
        {"minimums", [&](double v) { Panel().mins_value = v; }},
        {"PFD airspeed", [&](double v) { Panel().records.pfd_airspeed_kt = v; }},
        {"PFD gear extension", [&](double v) { Panel().records.pfd_gear_extension = v; }},
        {"AP airspeed", [&](double v) { Panel().records.ap_airspeed_kt = v; }},
        {"AP on ground", [&](double v) { Panel().records.ap_on_ground = v; }},
        {"AP present altitude", [&](double v) { Panel().records.ap_present_altitude_ft = v; }},
        {"EICAS speedbrake lever", [&](double v) { Panel().records.eicas_speedbrake_lever = v; }},
    };
    const std::vector<std::string> gpws = {"pullup",       "too_low_terrain", "too_low_gear",
                                           "too_low_flap", "sink_rate",       "gs"};
    const std::vector<std::string> callouts = {"100", "50", "40", "30", "20", "10"};
    auto count = [](const std::vector<Played>& played, const std::vector<std::string>& of) {
        size_t n = 0;
        for (const Played& p : played) n += std::find(of.begin(), of.end(), p.sound) != of.end() ? 1 : 0;
        return n;
    };
    auto run_frames = [&](const std::string& what) {
        for (int frame = 0; frame < 4; ++frame) {
            RunFrame();
            const std::vector<Played> played = PlayedThisFrame();
            EXPECT_LE(count(played, gpws), 1u) << what;
            EXPECT_LE(count(played, callouts), 1u) << what;
            EXPECT_LE(count(played, {"minimum"}), 1u) << what;
            EXPECT_LE(count(played, {"spd_brake"}), 1u) << what;
            EXPECT_EQ(played.size(), count(played, gpws) + count(played, callouts) + count(played, {"minimum"}) +
                                         count(played, {"spd_brake"}))
                << what;
            for (double picture : pictures) EXPECT_TRUE(picture == -1 || picture == 0 || picture == 1) << what;
            pictures.clear();
        }
    };
    // A descent through 100 ft that makes every step busy: callouts, minimums, speedbrake armed in
    // flight, a glideslope far below.
    auto busy_approach = [&] {
        Approach(100, -2500);
        Panel().mins_shown = 1;
        Panel().records.eicas_speedbrake_lever = 12000;
        fake.variables[kSpeedbrakeArming] = 1;
        fake.variables[kGlideslopeReceived] = 1;
        fake.variables[kGlideslopeDeviation] = -300;
    };
    for (const double bad : kBad) {
        for (const Input& input : inputs) {
            busy_approach();
            input.set(bad);
            run_frames(std::string(input.name) + " at " + std::to_string(bad));
        }
        busy_approach();
        for (const Input& input : inputs) input.set(bad);
        run_frames("everything at " + std::to_string(bad));
    }
}

}  // namespace
