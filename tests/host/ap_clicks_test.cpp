// Clicks on the real "AP" mouse areas through the host: the events the panel sends, in order, and
// what the simulated aircraft makes of them on the next frame.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "host/simulator/session.h"
#include "state/panel_state.h"

namespace torvik_host {
namespace {

using ::testing::ElementsAreArray;

// Clicks points of the "AP" gauge in a Session and checks the events logged and the state that
// follows. ClicksSend puts the starting variables in place, starts the session, runs one frame,
// then gives each click its own frame and returns what was logged after that first frame. The
// table test compares these lists exactly, while the other tests keep their own Session to look at
// variables, expressions, lights and text between frames. Throughout, variables are set before
// Start, and a click falls between BeginFrame and RunFrame.
struct Point {
    int32_t x, y;
};
// The value is signed so that a negative one reads as such in a failure message. The defaulted
// comparison covers both fields, and ElementsAreArray relies on it.
struct Sent {
    uint32_t event;
    int32_t value;
    bool operator==(const Sent&) const = default;
};
// GoogleTest finds this by argument-dependent lookup and uses it in failure messages, for example
// 0x101fa (135). The switch back to std::dec keeps the value decimal.
void PrintTo(const Sent& sent, std::ostream* out) { *out << std::hex << "0x" << sent.event << std::dec << " (" << sent.value << ")"; }

// Points inside one area each of the panel's mouse-area table.
constexpr Point kHeadingDown10{440, 95};    // area 1
constexpr Point kHeadingUp1{510, 60};       // area 4
constexpr Point kHdgSel{478, 128};          // area 5
constexpr Point kHdgHold{480, 190};         // area 6
constexpr Point kAltitudeUp1000{850, 120};  // area 8
constexpr Point kAltKnob{800, 120};         // area 11
constexpr Point kAltHold{802, 190};         // area 12
constexpr Point kLoc{900, 135};             // area 13
constexpr Point kApp{900, 188};             // area 14
constexpr Point kLeftFd{40, 160};           // area 15
constexpr Point kLeftAp{42, 80};            // area 18
constexpr Point kRightAp{974, 80};          // area 19
constexpr Point kApDisengage{389, 210};     // area 20
constexpr Point kLnav{307, 80};             // area 21
constexpr Point kVsWheelUp{625, 185};       // area 25
constexpr Point kAt{124, 185};              // area 26
constexpr Point kSpeedUp10{254, 150};       // area 31
constexpr Point kNowhere{600, 5};

// The list in sent is complete and ordered: an extra, missing or swapped event fails the row.
struct Case {
    const char* what;
    std::vector<std::pair<uint32_t, double>> variables;
    std::vector<Point> clicks;  // one frame runs between clicks
    std::vector<Sent> sent;
};

std::vector<Sent> ClicksSend(const Case& c) {
    Session session(SessionOptions{});
    for (const auto& [id, value] : c.variables) session.Sim().SetVariable(id, value);
    session.Start();
    session.Step();  // the windows take up the simulator's heading and altitude
    // The log runs from the start of the session, so this index leaves out whatever was sent
    // before the first click.
    const size_t before = session.Sim().Events().size();
    for (const Point& click : c.clicks) {
        session.BeginFrame();
        session.Click("AP", click.x, click.y);
        // The frame applies the click's events, so a second click meets the aircraft's answer to
        // the first. The rows that push a button twice depend on this.
        session.RunFrame();
    }
    EXPECT_TRUE(session.Runner().Faults().empty()) << c.what;
    std::vector<Sent> sent;
    const auto& events = session.Sim().Events();
    // The cast turns the unsigned event value back into a signed one, so 4294966996 would read as
    // -300.
    for (size_t i = before; i < events.size(); ++i) sent.push_back({events[i].event, static_cast<int32_t>(events[i].value)});
    return sent;
}

// Order is part of what is tested: HDG SEL sends the heading before the hold, and HDG HOLD sends
// the hold before the heading.
TEST(ApClicks, EachAreaSendsItsEventsInOrder) {
    // The limits in numbers: 49500 + 1000 is 50500 and is cut to 50000, 360 + 1 wraps to 1, and 5
    // - 10 is -5 and wraps to 355.
    const Case cases[] = {
        {"HDG SEL push: the selected heading, then heading hold", {{0x6b, 135}}, {kHdgSel}, {{0x101fa, 135}, {0x1010f, 1}}},
        {"HDG SEL pushed twice: off again", {{0x6b, 135}}, {kHdgSel, kHdgSel}, {{0x101fa, 135}, {0x1010f, 1}, {0x10117, 1}}},
        {"HDG HOLD push: heading hold, then the present heading", {{0x54, 212}}, {kHdgHold}, {{0x1010f, 1}, {0x101fa, 212}}},
        {"ALT HOLD push: altitude hold, then the present altitude", {{0x4a, 4321}}, {kAltHold}, {{0x10110, 1}, {0x1024c, 4321}}},
        {"ALT HOLD pushed twice: off, back to the window's altitude",
         {{0x4a, 4321}, {0x6d, 9000}},
         {kAltHold, kAltHold},
         {{0x10110, 1}, {0x1024c, 4321}, {0x10118, 1}, {0x1024c, 9000}}},
        {"altitude knob push: the window's altitude, then altitude hold", {{0x6d, 8000}}, {kAltKnob}, {{0x1024c, 8000}, {0x10110, 1}}},
        {"ALTITUDE +1000 stops at 50000", {{0x6d, 49500}}, {kAltitudeUp1000}, {{0x1024c, 50000}}},
        {"HDG +1 from 360 gives 1", {{0x6b, 360}}, {kHeadingUp1}, {{0x101fa, 1}}},
        {"HDG -10 from 5 gives 355", {{0x6b, 5}}, {kHeadingDown10}, {{0x101fa, 355}}},
        {"LOC push", {}, {kLoc}, {{0x1010d, 1}}},
        {"APP push", {}, {kApp}, {{0x1010e, 1}}},
        {"APP after LOC: LOC off first", {}, {kLoc, kApp}, {{0x1010d, 1}, {0x10115, 1}, {0x1010e, 1}}},
        {"left A/P with the autopilot off engages it", {}, {kLeftAp}, {{0x1002c, 1}}},
        {"right A/P with the autopilot on disengages it", {{0x67, 1}}, {kRightAp}, {{0x1002c, 0}}},
        {"A/P disengage bar", {{0x67, 1}}, {kApDisengage}, {{0x1002c, 0}}},
        {"A/P pressed while the disconnect alert shows does nothing", {{0x67, 1}}, {kApDisengage, kLeftAp}, {{0x1002c, 0}}},
        {"A/T push in IAS with no speed hold: airspeed hold", {}, {kAt}, {{0x1022d, 1}}},
        {"speed knob +10 in IAS", {{0x74, 150}}, {kSpeedUp10}, {{0x101f5, 160}}},
        {"LNAV on the ground with the EFIS at MAP: the navigation source over", {}, {kLnav}, {{0x10347, 1}}},
        {"the F/D switch: the host sends the area's event with value 0", {}, {kLeftFd}, {{0x102f0, 0}}},
        {"the V/S thumbwheel's UP half", {}, {kVsWheelUp}, {{0x10166, 0}}},
        {"outside every area nothing is sent", {}, {kNowhere}, {}},
    };
    for (const Case& c : cases) {
        // An empty expected list matches only an empty result, which is how the click outside
        // every area is checked.
        EXPECT_THAT(ClicksSend(c), ElementsAreArray(c.sent)) << c.what;
    }
}

TEST(ApClicks, TheAircraftAnswersOnTheNextFrame) {
    Session session(SessionOptions{});
    session.Sim().SetVariable(0x6b, 135);
    session.Start();
    session.Step();
    session.BeginFrame();
    session.Click("AP", kHdgSel.x, kHdgSel.y);
    EXPECT_EQ(session.Sim().Variable(0x6a), 0);  // sent, not yet applied
    session.RunFrame();
    EXPECT_EQ(session.Sim().Variable(0x6a), 1);  // heading hold on
    EXPECT_EQ(session.Sim().Variable(0x6b), 135);
    // The panel's own flag is checked beside the simulator's variable, so the two must agree on
    // the mode.
    EXPECT_EQ(session.Panel()->hdg_sel_engaged, 1);

    session.BeginFrame();
    // This click comes in the same session, with heading hold already on.
    session.Click("AP", kLeftAp.x, kLeftAp.y);
    session.RunFrame();
    EXPECT_EQ(session.Sim().Variable(0x67), 1);
    // Both A/P lights come on once the simulator reports the autopilot engaged.
    EXPECT_TRUE(session.Runner().Element("AP", 18)->drawn);
    EXPECT_TRUE(session.Runner().Element("AP", 30)->drawn);
}

// Counts over whatever log it is given. The callers pass the whole session's, events from before
// the first click included.
size_t Count(const std::vector<SentEvent>& events, uint32_t event) {
    return static_cast<size_t>(std::count_if(events.begin(), events.end(), [&](const SentEvent& e) { return e.event == event; }));
}

TEST(ApClicks, TheBankLimitSelectorWalksTheSimulatorsLimitAndStops) {
    Session session(SessionOptions{});
    session.Start();
    session.Step();
    session.BeginFrame();
    session.Click("AP", 520, 128);  // BANK LIMIT right: AUTO to the first mark, whose target is 4
    session.RunFrame();
    // Running on after the click gives the limit time to reach its target and shows that it then
    // stays there.
    for (int frame = 0; frame < 40; ++frame) session.Step();
    // From the simulator's 25 degrees, one degree per event, down to 4: 21 events, then none.
    EXPECT_EQ(session.Sim().Expression("(A:AUTOPILOT MAX BANK,degrees)"), 4);
    EXPECT_EQ(Count(session.Sim().Events(), 0x10496), 21u);
    // No event in the other direction means the limit came down to 4 without overshooting and
    // being corrected.
    EXPECT_EQ(Count(session.Sim().Events(), 0x10495), 0u);
}

TEST(ApClicks, ACommandWordIsCarriedOutOnceAndCleared) {
    Session session(SessionOptions{});
    session.Sim().SetVariable(0x36, 70);
    session.Start();
    // Several frames are needed to show that the command is not repeated: a word carried out again
    // on a later frame would raise the counts above 1.
    for (int frame = 0; frame < 10; ++frame) session.Step();
    EXPECT_EQ(Count(session.Sim().Events(), 0x100a4), 1u);
    // This is the acknowledgement, and the simulated aircraft answers it by setting variable 0x36
    // to 0.
    EXPECT_EQ(Count(session.Sim().Events(), 0x10081), 1u);
    EXPECT_EQ(session.Sim().Variable(0x36), 0);
}

TEST(ApClicks, TheHeadingWindowShowsWhatTheKnobSelected) {
    Session session(SessionOptions{});
    // Starting at 359 checks that one step up shows as 360 and not as 0. The wrap to 1 comes a
    // step later.
    session.Sim().SetVariable(0x6b, 359);
    session.Start();
    session.Step();
    EXPECT_EQ(session.Runner().Element("AP", 5)->text, "359");
    session.BeginFrame();
    session.Click("AP", kHeadingUp1.x, kHeadingUp1.y);
    session.RunFrame();  // the simulator takes the heading
    // One more frame lets the window's text follow the heading that the simulator has just taken.
    session.Step();
    EXPECT_EQ(session.Runner().Element("AP", 5)->text, "360");
}

}  // namespace
}  // namespace torvik_host
