// What the simulated aircraft makes of the overhead's events, and what its systems do by themselves
// frame by frame: the APU's spool-up and run-down, pump pressure, engine starts, power.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "host/aircraft/aircraft_model.h"
#include "host/simulator/session.h"
#include "host/simulator/simulator.h"
#include "state/panel_state.h"

namespace torvik_host {
namespace {

using ::testing::ElementsAre;

constexpr const char* kApuRpm = "(A:APU PCT RPM, percent)";
constexpr const char* kApuSwitch = "(A:APU SWITCH, bool)";
constexpr const char* kStarter1 = "(A:GENERAL ENG STARTER:1, bool)";

void Send(Simulator& simulator, uint32_t event, uint32_t value = 1) {
    ApplyEvents({SentEvent{0, 0, event, value, EventOrigin::kModule}}, simulator);
}
// Runs the aircraft's systems for a number of frames (18 a second).
void RunSystems(Simulator& simulator, int frames) {
    for (int i = 0; i < frames; ++i) StepAircraftSystems(simulator);
}
double Psi(const Simulator& simulator, uint32_t id) { return simulator.Variable(id) * 144 / 16384; }

TEST(OverheadAircraft, TheApuSpoolsUpAfterItsStartAndRunsDownAfterItsStop) {
    Simulator simulator;
    RunSystems(simulator, 18);
    EXPECT_FALSE(simulator.HasExpression(kApuRpm)) << "no APU modelled before anything asks for it";
    Send(simulator, 0x10490);
    EXPECT_EQ(simulator.Expression(kApuSwitch), 1);
    RunSystems(simulator, 18 * 4 - 1);
    EXPECT_LT(simulator.Expression(kApuRpm), 50);  // 12.5 % a second: running speed after 4 s
    RunSystems(simulator, 2);
    EXPECT_GE(simulator.Expression(kApuRpm), 50);
    RunSystems(simulator, 18 * 10);
    EXPECT_EQ(simulator.Expression(kApuRpm), 100);
    Send(simulator, 0x10491);
    RunSystems(simulator, 18 * 5 + 1);  // 10 % a second
    EXPECT_LT(simulator.Expression(kApuRpm), 50);
    RunSystems(simulator, 18 * 10);
    EXPECT_EQ(simulator.Expression(kApuRpm), 0);
}

TEST(OverheadAircraft, APumpSwitchFlipNamesItsSystemByValue) {
    Simulator simulator;
    const auto applied = ApplyEvents({SentEvent{0, 0, 0x10498, 2, EventOrigin::kModule},
                                      SentEvent{0, 0, 0x10498, 3, EventOrigin::kModule},
                                      SentEvent{0, 0, 0x10498, 3, EventOrigin::kModule},
                                      SentEvent{0, 0, 0x10498, 4, EventOrigin::kModule},
                                      SentEvent{0, 0, 0x10498, 0, EventOrigin::kModule}},
                                     simulator);
    EXPECT_EQ(simulator.Expression("(A:Hydraulic Switch:2, bool)"), 1);
    EXPECT_EQ(simulator.Expression("(A:Hydraulic Switch:3, bool)"), 0);  // flipped twice
    EXPECT_FALSE(simulator.HasExpression("(A:Hydraulic Switch:1, bool)"));
    ASSERT_EQ(applied.size(), 5u);
    EXPECT_EQ(applied[0].target, "(A:Hydraulic Switch:2, bool)");
    EXPECT_EQ(applied[3].rule, nullptr);  // system 4 does not exist: nothing changes
    EXPECT_EQ(applied[4].rule, nullptr);
}

TEST(OverheadAircraft, PumpPressureRisesWithItsSwitchAndPowerAndFallsWithout) {
    Simulator simulator;
    simulator.SetVariable(0x2f2, 1);
    simulator.SetVariable(0x2dc, 1234);  // the left system is not modelled until its switch is known
    Send(simulator, 0x10498, 3);
    RunSystems(simulator, 18 * 3);
    EXPECT_NEAR(Psi(simulator, 0x2e0), 2400, 1e-6);  // 800 psi a second
    EXPECT_EQ(simulator.Variable(0x2dc), 1234);
    RunSystems(simulator, 18 * 2);
    EXPECT_NEAR(Psi(simulator, 0x2e0), 3200, 1e-6);
    simulator.SetVariable(0x2f2, 0);  // power lost: the electric pump stops
    RunSystems(simulator, 18 * 2);
    EXPECT_NEAR(Psi(simulator, 0x2e0), 2000, 1e-6);  // 600 psi a second
    simulator.SetVariable(0x2f2, 1);
    Send(simulator, 0x10498, 3);  // switched off
    RunSystems(simulator, 18 * 4);
    EXPECT_EQ(Psi(simulator, 0x2e0), 0);
}

TEST(OverheadAircraft, AnEngineStartsOnItsStarterAndRunsFromFiftyPercentN2) {
    Simulator simulator;
    simulator.SetVariable(0x235, 1);  // generator control on
    Send(simulator, 0x1018c);
    EXPECT_EQ(simulator.Expression(kStarter1), 1);
    RunSystems(simulator, 18 * 10 - 1);  // 5 % a second
    EXPECT_LT(simulator.Variable(0x271), 50);
    EXPECT_EQ(simulator.Variable(0x83), 0);
    EXPECT_EQ(simulator.Variable(0x236), 0);
    RunSystems(simulator, 2);
    EXPECT_EQ(simulator.Variable(0x83), 1);
    EXPECT_EQ(simulator.Variable(0x236), 1);  // its generator comes on line
    Send(simulator, 0x102fc);  // the starter cuts out; the engine goes on to idle and stays
    RunSystems(simulator, 18 * 10);
    EXPECT_EQ(simulator.Variable(0x271), 62);
    EXPECT_EQ(simulator.Variable(0x83), 1);
    EXPECT_EQ(simulator.Variable(0xa6), 0);
    Send(simulator, 0x1033b);  // generator control off: off line
    EXPECT_EQ(simulator.Variable(0x236), 0);
}

TEST(OverheadAircraft, AStartEndedEarlyRunsDownWithoutLightingOff) {
    Simulator simulator;
    Send(simulator, 0x10192);
    RunSystems(simulator, 18 * 4);
    Send(simulator, 0x1018d);  // the selector left START
    RunSystems(simulator, 18 * 10);
    EXPECT_EQ(simulator.Variable(0x284), 0);
    EXPECT_EQ(simulator.Variable(0xa6), 0);
}

TEST(OverheadAircraft, TheBatteryPowersThePanelAndFuelPumpsNeedPower) {
    Simulator simulator;
    Send(simulator, 0x10324);
    EXPECT_EQ(simulator.Variable(0x37b), 1);
    EXPECT_EQ(simulator.Variable(0x383), 0);  // no power yet
    Send(simulator, 0x10324);
    Send(simulator, 0x102c1);
    EXPECT_EQ(simulator.Variable(0x16c), 1);
    EXPECT_EQ(simulator.Variable(0x2f2), 1);
    EXPECT_EQ(simulator.Variable(0x2ee), 1);
    EXPECT_EQ(simulator.Variable(0x2f7), 28) << "the battery's volts";
    Send(simulator, 0x10324);
    EXPECT_GE(simulator.Variable(0x383), 500);  // above both PRESS limits
    Send(simulator, 0x102c1);
    EXPECT_EQ(simulator.Variable(0x2f2), 0);
    EXPECT_EQ(simulator.Variable(0x2ee), 0);
    EXPECT_EQ(simulator.Variable(0x2f7), 0);
}

TEST(OverheadAircraft, AntiIceEventsBringTheInputsIntoLine) {
    Simulator simulator;
    Send(simulator, 0x10218);
    EXPECT_EQ(simulator.Variable(0xd), 1);
    Send(simulator, 0x10321);
    EXPECT_EQ(simulator.Variable(0x389), 1);
    Send(simulator, 0x10219);
    EXPECT_EQ(simulator.Variable(0xd), 0);
    Send(simulator, 0x103b4);
    Send(simulator, 0x103b5);
    Send(simulator, 0x103b5);
    EXPECT_EQ(simulator.Variable(0x373), 1);
    EXPECT_EQ(simulator.Variable(0x374), 0);
}

// Through the real module: the panel and the aircraft settle, and both panels' light switches agree.
TEST(OverheadAircraft, ThePanelsAntiIceAndCentrePumpsSettleAfterOneEventEach) {
    Session session(SessionOptions{});
    session.Sim().SetVariable(0x2f2, 1);
    session.Start();
    for (int frame = 0; frame < 18 * 8; ++frame) session.Step();
    std::vector<std::pair<uint32_t, uint32_t>> sent;
    // The EFIS panel's first state code goes out in the first frame too; it is not the overhead's.
    constexpr uint32_t kEfisStateCode = 0x1032e;
    for (const SentEvent& event : session.Sim().Events()) {
        if (event.event != kEfisStateCode) sent.emplace_back(event.event, event.value);
    }
    EXPECT_THAT(sent, ElementsAre(std::pair<uint32_t, uint32_t>{0x10498, 3}, std::pair<uint32_t, uint32_t>{0x10218, 1}));
    EXPECT_GT(Psi(session.Sim(), 0x2e0), 3000);
}

TEST(OverheadAircraft, TheStripAndTheOverheadSendTheSameLightEvents) {
    struct Pair {
        int32_t moh_x, moh_y, oh_x, oh_y;
        uint32_t event;
        uint32_t variable;
    };
    const Pair pairs[] = {
        {120, 30, 296, 433, 0x100d7, 0xe},  {240, 60, 411, 432, 0x10017, 0xf}, {292, 55, 462, 430, 0x102c0, 0x171},
        {327, 55, 493, 430, 0x10018, 0xb},  {238, 15, 402, 375, 0x102bf, 0x170}, {266, 15, 426, 375, 0x1034b, 0x26b},
        {294, 15, 450, 375, 0x10348, 0x26c}, {322, 15, 474, 375, 0x1034a, 0x26d},
    };
    Session session(SessionOptions{});
    session.Start();
    session.Step();
    for (const Pair& pair : pairs) {
        const size_t before = session.Sim().Events().size();
        session.BeginFrame();
        EXPECT_EQ(session.Click("MOH", pair.moh_x, pair.moh_y).event, pair.event);
        session.RunFrame();
        EXPECT_EQ(session.Sim().Variable(pair.variable), 1) << std::hex << pair.event;
        session.BeginFrame();
        EXPECT_EQ(session.Click("OH", pair.oh_x, pair.oh_y).event, pair.event);
        session.RunFrame();
        EXPECT_EQ(session.Sim().Variable(pair.variable), 0) << std::hex << pair.event;
        const auto& events = session.Sim().Events();
        ASSERT_EQ(events.size(), before + 2);
        EXPECT_EQ(events[before].event, pair.event);
        EXPECT_EQ(events[before + 1].event, pair.event);
    }
    EXPECT_TRUE(session.Runner().Faults().empty());
}


// The simulator feeding the overhead numbers that are not numbers, infinite or huge, with the crew
// clicking through it: no fault (the sanitizer build checks the module too), and the aircraft keeps
// answering.
TEST(OverheadAircraft, BadValuesFromTheSimulatorLeaveThePanelsWorking) {
    const double inf = std::numeric_limits<double>::infinity();
    for (double bad : {std::numeric_limits<double>::quiet_NaN(), inf, -inf, 1e300, -1e300}) {
        Session session(SessionOptions{});
        for (uint32_t id : {0x83u, 0xa6u, 0xdu, 0xau, 0x2dcu, 0x2deu, 0x2e0u, 0x2f2u, 0x373u, 0x374u, 0x389u, 0x2eeu,
                            0x340u, 0x3cu, 0x49u, 0x2u, 0x16cu, 0x236u, 0x240u, 0x383u, 0x384u, 0x37bu, 0x3d2u, 0xeu,
                            0xbu, 0x170u, 0x26bu, 0x271u, 0x284u}) {
            session.Sim().SetVariable(id, bad);
        }
        for (const char* expression : {"(A:APU PCT RPM, percent)", "(A:APU SWITCH, bool)", "(A:Hydraulic Switch:1, bool)",
                                       "(A:Hydraulic Switch:2, bool)", "(A:Hydraulic Switch:3, bool)",
                                       "(A:FUEL CROSS FEED, bool)", "(A:GENERAL ENG STARTER:1, bool)",
                                       "(P:TIME OF DAY, number)"}) {
            session.Sim().SetExpression(expression, bad);
        }
        session.Start();
        // Every handler area of the overhead and some event areas, a click every few frames.
        const int32_t points[][2] = {{147, 106}, {168, 106}, {168, 106}, {215, 229}, {233, 229}, {333, 229},
                                     {351, 229}, {281, 167}, {263, 219}, {300, 219}, {221, 319}, {241, 319},
                                     {278, 319}, {298, 319}, {400, 33},  {418, 33},  {491, 33},  {509, 33},
                                     {396, 315}, {418, 315}, {446, 315}, {468, 315}, {496, 315}, {518, 315},
                                     {580, 31},  {695, 31},  {637, 150}, {37, 102},  {97, 126},  {396, 196}};
        for (const auto& point : points) {
            session.BeginFrame();
            EXPECT_GT(session.Click("OH", point[0], point[1]).area, 0) << point[0] << ", " << point[1];
            session.RunFrame();
            for (int frame = 0; frame < 5; ++frame) session.Step();
        }
        EXPECT_TRUE(session.Runner().Faults().empty()) << bad;
        const PanelState& panel = *session.Panel();
        EXPECT_TRUE(panel.apu_selector >= 0 && panel.apu_selector <= 2) << bad;
    }
}

}  // namespace
}  // namespace torvik_host
