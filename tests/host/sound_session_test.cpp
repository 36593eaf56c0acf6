// The real module started by the reference host: every alert sound loads from the resources.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/session.h"

namespace torvik_host {
namespace {

const std::vector<std::string> kCatalogue = {
    "gauges\\TORVIK\\TK_100.wav",         "gauges\\TORVIK\\TK_50.wav",          "gauges\\TORVIK\\TK_40.wav",
    "gauges\\TORVIK\\TK_30.wav",          "gauges\\TORVIK\\TK_20.wav",          "gauges\\TORVIK\\TK_10.wav",
    "gauges\\TORVIK\\TK_ALT.wav",         "gauges\\TORVIK\\TK_CAT.wav",         "gauges\\TORVIK\\TK_ATWARN.wav",
    "gauges\\TORVIK\\TK_WARN.wav",        "gauges\\TORVIK\\TK_pullup.wav",      "gauges\\TORVIK\\TK_terrain.wav",
    "gauges\\TORVIK\\TK_too_low_terrain.wav", "gauges\\TORVIK\\TK_too_low_gear.wav", "gauges\\TORVIK\\TK_too_low_flap.wav",
    "gauges\\TORVIK\\TK_sink_rate.wav",   "gauges\\TORVIK\\TK_gs.wav",          "gauges\\TORVIK\\TK_minimum.wav",
    "gauges\\TORVIK\\TK_no_smoke.wav",    "gauges\\TORVIK\\TK_belt_sign.wav",   "gauges\\TORVIK\\TK_spd_brake.wav",
};

TEST(SoundSession, TheModuleLoadsAllTwentyOneAlertSoundsAtStart) {
    Session session(SessionOptions{});
    session.Start();
    EXPECT_EQ(session.Audio().LoadedBuffers(), kCatalogue);
}

TEST(SoundSession, WithoutASoundDeviceNothingLoads) {
    SessionOptions options;
    options.sound_device = false;
    Session session(options);
    session.Start();
    EXPECT_TRUE(session.Audio().LoadedBuffers().empty());
}

}  // namespace
}  // namespace torvik_host
