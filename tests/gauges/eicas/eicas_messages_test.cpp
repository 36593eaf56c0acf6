/*
 * Checks the rules that decide which caution, memo and warning texts the crew sees and when a
 * chime sounds. Small helpers pick the words a rule needs out of a PanelState, call the rule, and
 * leave its outcome in the panel, the CrewAlertState and the recording sink. A caution or memo
 * rebuild stores its lines in the state, from which they are read back as text, while the warning
 * rule returns its text directly. The state has to live on from one call to the next, because a
 * chime depends on what was showing before.
 */
#include "gauges/eicas/eicas_messages.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "state/panel_state.h"
#include "tests/support/recording_sinks.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A starting point with no caution due: both flows are far above the limit of 100. With flows of 0
// the engine shutdown text would take up a line in each case.
CautionInputs EnginesRunning() {
    CautionInputs inputs;
    inputs.left_fuel_flow_pph = 5000;
    inputs.right_fuel_flow_pph = 5000;
    return inputs;
}

// Reads back what the last rebuild left in the state and turns the stored numbers into text. It
// does not run the rule itself.
std::vector<std::string> CautionTexts(const CrewAlertState& state) {
    return {CautionText(CautionLine(state, 1)), CautionText(CautionLine(state, 2)), CautionText(CautionLine(state, 3))};
}

std::vector<std::string> MemoTexts(const CrewAlertState& state) {
    std::vector<std::string> texts;
    for (int32_t line = 1; line <= 5; ++line) texts.emplace_back(MemoText(MemoLine(state, line)));
    return texts;
}

// 14 blanks, the full width of a caution or memo line. The empty warning line is shorter, with 11.
constexpr const char* kBlank = "              ";

// The rules called with the words of a panel state, as the "EICAS" gauge gathers them, so a case
// writes the panel's words and reads back the one each rule decides.
int32_t Cautions(PanelState& panel, CrewAlertState& state, const CautionInputs& inputs, SoundSink& sounds) {
    // The braces fill the words by position, so the order has to follow CautionWords: disconnect
    // alert, selector, autobrake state.
    const CautionWords words{panel.autothrottle_disconnect_alert, panel.autobrake_selector, panel.autobrake_state};
    // The rule sets crew_caution_active through this argument, which is how its decision gets back
    // into the panel.
    return CautionRebuild(words, panel.crew_caution_active, state, inputs, {panel.alerts_enabled, panel.sounds.snd_cat},
                          sounds);
}

int32_t Memos(const PanelState& panel, CrewAlertState& state, const MemoInputs& inputs) {
    const MemoWords words{panel.autobrake_selector, panel.apu_running, panel.seat_belt_sign, panel.no_smoking_sign};
    return MemoRebuild(words, state, inputs);
}

const char* Warning(PanelState& panel, CrewAlertState& state, double overspeed, SoundSink& sounds) {
    const WarningWords words{panel.autopilot_disconnect_alert, panel.autoland_active};
    // Gives back the text itself and not a number as the two rebuilds do, and sets
    // crew_warning_active on the way.
    return WarningLineText(words, panel.crew_warning_active, state, overspeed,
                           {panel.alerts_enabled, panel.sounds.snd_warn}, sounds);
}

// Panel, state and sink are new for each test but kept through its calls, so repeated calls behave
// like successive drawings.
class CrewAlerting : public ::testing::Test {
protected:
    void SetUp() override {
        // The two sounds need only be distinct addresses that the expectations can compare, so
        // they point at plain chars. They must not be followed, as there is no AlertSound behind
        // them.
        panel.sounds.snd_cat = reinterpret_cast<AlertSound*>(&cat_slot);
        panel.sounds.snd_warn = reinterpret_cast<AlertSound*>(&warn_slot);
    }
    PanelState panel;
    CrewAlertState state;
    RecordedSounds sounds;
    char cat_slot = 0;
    char warn_slot = 0;
};

TEST_F(CrewAlerting, EveryTextIsFourteenCharactersButTheEmptyWarningLine) {
    // Number 0 is the blank line, which leaves seven caution texts and eleven memo texts. Shorter
    // texts are padded with blanks to 14, and the tables below have to spell out that padding.
    for (int32_t i = 0; i <= 7; ++i) EXPECT_EQ(std::string(CautionText(i)).size(), 14u) << "caution " << i;
    for (int32_t i = 0; i <= 11; ++i) EXPECT_EQ(std::string(MemoText(i)).size(), 14u) << "memo " << i;
    EXPECT_STREQ(CautionText(0), kBlank);
    EXPECT_STREQ(MemoText(0), kBlank);
    EXPECT_STREQ(CautionText(8), kBlank) << "beyond the table: the empty line";
    EXPECT_STREQ(MemoText(-1), kBlank);
    EXPECT_STREQ(kEmptyWarningText, "           ");
}

TEST_F(CrewAlerting, EachCautionConditionAndItsPacking) {
    struct Case {
        const char* what;
        CautionInputs inputs;
        int32_t selector, autobrake_state, autothrottle_alert;
        std::vector<std::string> lines;
        int32_t caution_active;
    };
    // Applies a change to a fresh copy of the running engines, so a case names just what differs
    // from normal.
    auto with = [](auto change) {
        CautionInputs inputs = EnginesRunning();
        change(inputs);
        return inputs;
    };
    const CautionInputs running = EnginesRunning();
    // The limits are strict. A flow of 99 counts as shut down and 100 does not; the lever and both
    // spoilers must be above 500, so 501 shows the caution and a single 500 prevents it. A NaN
    // flow is not below 100, so it gives no shutdown text.
    const Case cases[] = {
        {"both engines running", running, 1, 0, 0, {kBlank, kBlank, kBlank}, 0},
        {"left below 100, right at 100", with([](CautionInputs& i) { i.left_fuel_flow_pph = 99; i.right_fuel_flow_pph = 100; }),
         1, 0, 0, {"ENG SHUTDOWN L", kBlank, kBlank}, 0},
        {"right below 100", with([](CautionInputs& i) { i.right_fuel_flow_pph = 0; }), 1, 0, 0, {"ENG SHUTDOWN R", kBlank, kBlank}, 0},
        {"both below 100: only the both text",
         with([](CautionInputs& i) { i.left_fuel_flow_pph = 50; i.right_fuel_flow_pph = 99.9; }), 1, 0, 0,
         {"ENG SHUTDOWN  ", kBlank, kBlank}, 0},
        {"no fuel flow reading", with([](CautionInputs& i) { i.left_fuel_flow_pph = std::nan(""); }), 1, 0, 0,
         {kBlank, kBlank, kBlank}, 0},
        {"airspeed-low flag 1", with([](CautionInputs& i) { i.airspeed_low = 1; }), 1, 0, 0, {"AIRSPEED LOW  ", kBlank, kBlank}, 1},
        {"airspeed-low flag 2 is not 1", with([](CautionInputs& i) { i.airspeed_low = 2; }), 1, 0, 0, {kBlank, kBlank, kBlank}, 0},
        {"lever and both spoilers beyond 500",
         with([](CautionInputs& i) { i.left_thrust_lever = 501; i.left_spoiler = 501; i.right_spoiler = 501; }), 1, 0, 0,
         {"SPEEDBRAKE EXT", kBlank, kBlank}, 1},
        {"one spoiler at 500",
         with([](CautionInputs& i) { i.left_thrust_lever = 9000; i.left_spoiler = 9000; i.right_spoiler = 500; }), 1, 0, 0,
         {kBlank, kBlank, kBlank}, 0},
        {"autothrottle disconnect alert", running, 1, 0, 1, {"AUTOTHROT DISC", kBlank, kBlank}, 1},
        {"autobrake OFF after the disarm", running, 1, 2, 0, {"AUTOBRAKE DISA", kBlank, kBlank}, 0},
        {"autobrake OFF, armed", running, 1, 1, 0, {kBlank, kBlank, kBlank}, 0},
        {"autobrake set, disarm state", running, 4, 2, 0, {kBlank, kBlank, kBlank}, 0},
        {"priority order, the tail lost",
         with([](CautionInputs& i) {
             // Together with the panel words of this case, five cautions are due for three lines.
             // The lowest two in priority, AUTOTHROT DISC and AUTOBRAKE DISA, find no room.
             i.left_fuel_flow_pph = 0; i.airspeed_low = 1;
             i.left_thrust_lever = 600; i.left_spoiler = 600; i.right_spoiler = 600;
         }),
         1, 2, 1, {"ENG SHUTDOWN L", "AIRSPEED LOW  ", "SPEEDBRAKE EXT"}, 1},
        {"packed without gaps", with([](CautionInputs& i) { i.right_fuel_flow_pph = 0; }), 1, 2, 1,
         {"ENG SHUTDOWN R", "AUTOTHROT DISC", "AUTOBRAKE DISA"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        panel.autobrake_selector = c.selector;
        panel.autobrake_state = c.autobrake_state;
        panel.autothrottle_disconnect_alert = c.autothrottle_alert;
        // Starts from the opposite of the expected word, so the rule has to write both 0 and 1.
        // Leaving the word alone would fail.
        panel.crew_caution_active = 1 - c.caution_active;
        // One state serves all the cases, so a line left over from the case before would show up
        // as a wrong text.
        const int32_t first = Cautions(panel, state, c.inputs, sounds);
        EXPECT_EQ(CautionTexts(state), c.lines);
        EXPECT_STREQ(CautionText(first), c.lines[0].c_str());
        EXPECT_EQ(panel.crew_caution_active, c.caution_active);
    }
}

TEST_F(CrewAlerting, EachMemoConditionAndItsPackingFromTheBottomLine) {
    struct Case {
        const char* what;
        MemoInputs inputs;
        int32_t selector, apu, seat_belt, no_smoking;
        std::vector<std::string> lines;  // line 1 (bottom) to 5 (top)
    };
    const Case cases[] = {
        {"nothing", {0, 0}, 1, 0, 0, 0, {kBlank, kBlank, kBlank, kBlank, kBlank}},
        {"all six: NO SMOKING falls off the top", {5000, 16000}, 4, 1, 1, 1,
         {"SPEEDBRAKE ARM", "PARKING BRAKE ", "AUTOBRAKE 3   ", "APU RUNNING   ", "SEAT BELT     "}},
        {"speedbrake lever at 4534", {4534, 0}, 1, 0, 0, 0, {kBlank, kBlank, kBlank, kBlank, kBlank}},
        {"speedbrake lever at 4535", {4535, 0}, 1, 0, 0, 0, {"SPEEDBRAKE ARM", kBlank, kBlank, kBlank, kBlank}},
        {"speedbrake lever at 5533", {5533, 0}, 1, 0, 0, 0, {"SPEEDBRAKE ARM", kBlank, kBlank, kBlank, kBlank}},
        {"speedbrake lever at 5534", {5534, 0}, 1, 0, 0, 0, {kBlank, kBlank, kBlank, kBlank, kBlank}},
        {"parking brake at 15999", {0, 15999}, 1, 0, 0, 0, {kBlank, kBlank, kBlank, kBlank, kBlank}},
        {"parking brake at 16000", {0, 16000}, 1, 0, 0, 0, {"PARKING BRAKE ", kBlank, kBlank, kBlank, kBlank}},
        {"no smoking alone", {0, 0}, 1, 0, 0, 1, {"NO SMOKING    ", kBlank, kBlank, kBlank, kBlank}},
        {"APU and seat belt", {0, 0}, 1, 1, 1, 0, {"APU RUNNING   ", "SEAT BELT     ", kBlank, kBlank, kBlank}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        panel.autobrake_selector = c.selector;
        panel.apu_running = c.apu;
        panel.seat_belt_sign = c.seat_belt;
        panel.no_smoking_sign = c.no_smoking;
        const int32_t first = Memos(panel, state, c.inputs);
        EXPECT_EQ(MemoTexts(state), c.lines);
        EXPECT_STREQ(MemoText(first), c.lines[0].c_str());
    }
}

TEST_F(CrewAlerting, OneAutobrakeMemoPerSelectorPositionButOff) {
    // From 2 to 5 the number in the text is one less than the position, so position 4 reads
    // AUTOBRAKE 3. Position 1 is OFF, and 7 and -1 lie outside the switch's range of 0 to 6.
    const struct {
        int32_t selector;
        const char* memo;
    } cases[] = {
        {0, "AUTOBRAKE RTO "}, {1, kBlank},           {2, "AUTOBRAKE 1   "}, {3, "AUTOBRAKE 2   "},
        {4, "AUTOBRAKE 3   "}, {5, "AUTOBRAKE 4   "}, {6, "AUTOBRAKE MAX "}, {7, kBlank}, {-1, kBlank},
    };
    for (const auto& c : cases) {
        panel.autobrake_selector = c.selector;
        Memos(panel, state, {});
        EXPECT_STREQ(MemoText(MemoLine(state, 1)), c.memo) << "selector " << c.selector;
        EXPECT_STREQ(MemoText(MemoLine(state, 2)), kBlank);
    }
}

TEST_F(CrewAlerting, CautionChimeSoundsOncePerAppearance) {
    CautionInputs airspeed_low = EnginesRunning();
    airspeed_low.airspeed_low = 1;
    // Twenty calls stand for twenty drawings with the caution held. The first one chimes and the
    // latch keeps the others quiet.
    for (int frame = 0; frame < 20; ++frame) Cautions(panel, state, airspeed_low, sounds);
    EXPECT_THAT(sounds.played, ElementsAre(PlayedSound{panel.sounds.snd_cat, 100, 0})) << "held: one chime";
    Cautions(panel, state, EnginesRunning(), sounds);  // cleared for one drawing
    Cautions(panel, state, airspeed_low, sounds);
    EXPECT_EQ(sounds.played.size(), 2u) << "it came back: it chimes again";

    // SPEEDBRAKE EXT chimes too; the latch is shared, so a change of caution while one holds does not.
    CautionInputs both = airspeed_low;
    both.left_thrust_lever = both.left_spoiler = both.right_spoiler = 9000;
    Cautions(panel, state, both, sounds);
    EXPECT_EQ(sounds.played.size(), 2u);
}

TEST_F(CrewAlerting, CautionChimeHeldBackWhileAlertsAreOffSoundsWhenTheyComeOn) {
    CautionInputs speedbrake = EnginesRunning();
    speedbrake.left_thrust_lever = speedbrake.left_spoiler = speedbrake.right_spoiler = 1000;
    panel.alerts_enabled = 0;
    // With alerts off, these calls must not use up the chime. If they closed the latch, nothing
    // would sound when alerts come on with the caution already showing.
    Cautions(panel, state, speedbrake, sounds);
    Cautions(panel, state, speedbrake, sounds);
    EXPECT_THAT(sounds.played, IsEmpty());
    EXPECT_EQ(panel.crew_caution_active, 1) << "the caution shows all the same";
    panel.alerts_enabled = 1;
    Cautions(panel, state, speedbrake, sounds);
    // A second call with alerts on, to show that the delayed chime also sounds just once.
    Cautions(panel, state, speedbrake, sounds);
    EXPECT_THAT(sounds.played, ElementsAre(PlayedSound{panel.sounds.snd_cat, 100, 0}));
}

TEST_F(CrewAlerting, AutothrottleDisconnectLightsMasterCautionWithoutAChime) {
    // This caution lights the master caution as the airspeed and speedbrake ones do, but silently.
    // The engine shutdown and autobrake texts do not light it at all, as the case table above
    // shows.
    panel.autothrottle_disconnect_alert = 1;
    Cautions(panel, state, EnginesRunning(), sounds);
    EXPECT_EQ(panel.crew_caution_active, 1);
    EXPECT_THAT(sounds.played, IsEmpty());
}

TEST_F(CrewAlerting, WarningLineOrderTextsAndActiveWord) {
    struct Case {
        const char* what;
        int32_t autopilot_alert, autoland;
        double overspeed;
        const char* text;
        int32_t warning_active;
        bool chimes;
    };
    // The autopilot disconnect ranks above overspeed, except during autoland, when it is passed
    // over. Autoland also silences the chime, but an overspeed still shows its text and sets the
    // warning word. The overspeed flag has to equal 1, so 0.5 shows nothing.
    const Case cases[] = {
        {"nothing", 0, 0, 0, "           ", 0, false},
        {"overspeed", 0, 0, 1, "OVERSPEED     ", 1, true},
        {"overspeed flag 0.5 is not 1", 0, 0, 0.5, "           ", 0, false},
        {"autopilot disconnect over overspeed", 1, 0, 1, "AUTOPILOT DISC", 1, true},
        {"autopilot disconnect alone", 1, 0, 0, "AUTOPILOT DISC", 1, true},
        {"during autoland the disconnect falls through to overspeed, silent", 1, 1, 1, "OVERSPEED     ", 1, false},
        {"during autoland with no overspeed: blank", 1, 1, 0, "           ", 0, false},
        {"overspeed during autoland: silent", 0, 1, 1, "OVERSPEED     ", 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Panel, state and sink are new for each case, because a warning still showing from the
        // case before would suppress the next chime.
        PanelState fresh;
        // The sound pointers were given to the fixture's panel in SetUp, so the new panel needs a
        // copy for the played sound to match.
        fresh.sounds = panel.sounds;
        CrewAlertState alerts;
        RecordedSounds played;
        fresh.autopilot_disconnect_alert = c.autopilot_alert;
        fresh.autoland_active = c.autoland;
        EXPECT_STREQ(Warning(fresh, alerts, c.overspeed, played), c.text);
        EXPECT_EQ(fresh.crew_warning_active, c.warning_active);
        // This follows the warning and not the chime: it is 1 in the silent autoland cases too.
        EXPECT_EQ(alerts.warning_showing, c.warning_active);
        if (c.chimes) {
            EXPECT_THAT(played.played, ElementsAre(PlayedSound{fresh.sounds.snd_warn, 100, 0}));
        } else {
            EXPECT_THAT(played.played, IsEmpty());
        }
    }
}

TEST_F(CrewAlerting, WarningChimeOncePerWarningAndHeldBackWhileAlertsAreOff) {
    for (int frame = 0; frame < 10; ++frame) Warning(panel, state, 1, sounds);
    EXPECT_EQ(sounds.played.size(), 1u);
    // From OVERSPEED straight to AUTOPILOT DISC: still one warning showing, no second chime.
    panel.autopilot_disconnect_alert = 1;
    Warning(panel, state, 1, sounds);
    EXPECT_EQ(sounds.played.size(), 1u);
    panel.autopilot_disconnect_alert = 0;
    // A call with no warning due ends the run, so the next warning counts as a new one and may
    // chime again.
    Warning(panel, state, 0, sounds);
    EXPECT_EQ(panel.crew_warning_active, 0);
    panel.alerts_enabled = 0;
    // The warning appears while alerts are off. The count stays at 1 here, and the next call with
    // alerts on must still bring it to 2.
    Warning(panel, state, 1, sounds);
    EXPECT_EQ(sounds.played.size(), 1u) << "held back";
    panel.alerts_enabled = 1;
    Warning(panel, state, 1, sounds);
    EXPECT_EQ(sounds.played.size(), 2u) << "sounds once alerts are back, the warning still showing";
}

}  // namespace
