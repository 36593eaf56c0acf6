/*
 * Decides which caution, memo and warning texts are shown, and sets the master caution and warning
 * words and their chimes. A rebuild clears its flags in CrewAlertState, sets them from the inputs
 * and packs the set ones into a list of text indices; the line functions only read that list, and
 * the text functions turn an index into words. A rebuild must therefore come before the other
 * lines of the same drawing. The warning keeps no list and picks one text by priority. The chime
 * latches persist between calls, so a standing alert sounds once.
 */
#include "gauges/eicas/eicas_messages.h"

namespace {
// An entry's index is its flag's position plus one, and packing follows the same order, so the
// order here is also the display priority: earlier entries take the upper lines.
constexpr const char* kCautionTexts[kCautionCount + 1] = {
    "              ",  // 0 line empty
    "ENG SHUTDOWN L",  // 1
    "ENG SHUTDOWN R",  // 2
    "ENG SHUTDOWN  ",  // 3
    "AIRSPEED LOW  ",  // 4
    "SPEEDBRAKE EXT",  // 5
    "AUTOTHROT DISC",  // 6
    "AUTOBRAKE DISA",  // 7
};

constexpr const char* kMemoTexts[kMemoCount + 1] = {
    "              ",  // 0 line empty
    "SPEEDBRAKE ARM",  // 1
    "PARKING BRAKE ",  // 2
    "AUTOBRAKE RTO ",  // 3
    "AUTOBRAKE 1   ",  // 4
    "AUTOBRAKE 2   ",  // 5
    "AUTOBRAKE 3   ",  // 6
    "AUTOBRAKE 4   ",  // 7
    "AUTOBRAKE MAX ",  // 8
    "APU RUNNING   ",  // 9
    "SEAT BELT     ",  // 10
    "NO SMOKING    ",  // 11
};

// An engine counts as shut down below 100 of fuel flow (0.1 after scaling by 0.001).
constexpr double kFuelFlowScale = 0.001;
constexpr double kShutdownFuelFlow = 0.1;
constexpr double kSpeedbrakeExtendedAbove = 500;
constexpr double kSpeedbrakeArmedAbove = 4534;
constexpr double kSpeedbrakeArmedBelow = 5534;
constexpr double kParkingBrakeSet = 16000;
constexpr int32_t kSelectorRto = 0;
constexpr int32_t kSelectorOff = 1;
constexpr int32_t kSelectorMax = 6;
constexpr int32_t kAutobrakeDisarmedState = 2;

// Appends the index of every set flag, in order; the rest of the list stays 0 (the empty line).
template <int32_t N>
void Pack(const int32_t (&flags)[N], int32_t (&lines)[N]) {
    // Expects a list already cleared to 0. With memo flags 2 and 11 set the list becomes 2, 11, 0
    // and so on. It cannot overflow, as both arrays have N places.
    int32_t packed = 0;
    for (int32_t i = 0; i < N; ++i) {
        if (flags[i] != 0) lines[packed++] = i + 1;
    }
}

// Lines count from 1. Alerts packed beyond the shown count stay in the list but reach no line.
template <int32_t N>
int32_t Line(const int32_t (&lines)[N], int32_t line, int32_t shown) {
    return line >= 1 && line <= shown ? lines[line - 1] : 0;
}
}  // namespace

const char* CautionText(int32_t index) {
    return index >= 0 && index <= kCautionCount ? kCautionTexts[index] : kCautionTexts[0];
}

const char* MemoText(int32_t index) { return index >= 0 && index <= kMemoCount ? kMemoTexts[index] : kMemoTexts[0]; }

int32_t CautionRebuild(const CautionWords& words, int32_t& crew_caution_active, CrewAlertState& state,
                       const CautionInputs& inputs, const GatedAlert& chime, SoundSink& sounds) {
    for (int32_t& flag : state.caution_flags) flag = 0;
    for (int32_t& line : state.caution_lines) line = 0;

    const double left = inputs.left_fuel_flow_pph * kFuelFlowScale;
    const double right = inputs.right_fuel_flow_pph * kFuelFlowScale;
    const bool airspeed_low = inputs.airspeed_low == 1.0;
    const bool speedbrake_extended = inputs.left_thrust_lever > kSpeedbrakeExtendedAbove &&
                                     inputs.left_spoiler > kSpeedbrakeExtendedAbove &&
                                     inputs.right_spoiler > kSpeedbrakeExtendedAbove;
    const bool autothrottle_disconnect = words.autothrottle_disconnect_alert != 0;
    int32_t* flags = state.caution_flags;
    // At most one of the three shutdown flags is set, so a double shutdown takes one line and not
    // two. A flow of exactly 0.1 counts as running.
    flags[kCautionEngShutdownLeft - 1] = left < kShutdownFuelFlow && right >= kShutdownFuelFlow;
    flags[kCautionEngShutdownRight - 1] = right < kShutdownFuelFlow && left >= kShutdownFuelFlow;
    flags[kCautionEngShutdownBoth - 1] = left < kShutdownFuelFlow && right < kShutdownFuelFlow;
    flags[kCautionAirspeedLow - 1] = airspeed_low;
    flags[kCautionSpeedbrakeExtended - 1] = speedbrake_extended;
    flags[kCautionAutothrottleDisconnect - 1] = autothrottle_disconnect;
    flags[kCautionAutobrakeDisarmed - 1] =
        words.autobrake_selector == kSelectorOff && words.autobrake_state == kAutobrakeDisarmedState;

    // ENG SHUTDOWN and AUTOBRAKE DISA are for the crew's eyes only: they never light master CAUTION.
    crew_caution_active = airspeed_low || speedbrake_extended || autothrottle_disconnect ? 1 : 0;
    Pack(state.caution_flags, state.caution_lines);

    // The autothrottle disconnect has its own sound on the mode control panel, so only these two chime.
    if (airspeed_low || speedbrake_extended) {
        // The latch is set only when the sound is played, so a caution raised while the gate is
        // closed chimes once it opens. A second condition joining the first brings no new chime;
        // both must clear first.
        if (state.caution_chime_sounded != 1 && chime.Open()) {
            sounds.Play(chime.sound, kChimeVolume, 0);
            state.caution_chime_sounded = 1;
        }
    } else {
        state.caution_chime_sounded = 0;
    }
    return state.caution_lines[0];
}

int32_t CautionLine(const CrewAlertState& state, int32_t line) {
    return Line(state.caution_lines, line, kCautionLinesShown);
}

int32_t MemoRebuild(const MemoWords& words, CrewAlertState& state, const MemoInputs& inputs) {
    for (int32_t& flag : state.memo_flags) flag = 0;
    for (int32_t& line : state.memo_lines) line = 0;

    int32_t* flags = state.memo_flags;
    flags[kMemoSpeedbrakeArmed - 1] =
        inputs.speedbrake_lever > kSpeedbrakeArmedAbove && inputs.speedbrake_lever < kSpeedbrakeArmedBelow;
    flags[kMemoParkingBrake - 1] = inputs.parking_brake >= kParkingBrakeSet;
    // One memo per selector position but OFF: RTO, 1 to 4, MAX; OFF and anything else show none.
    const int32_t selector = words.autobrake_selector;
    if (selector == kSelectorRto) {
        flags[kMemoAutobrakeRto - 1] = 1;
    } else if (selector > kSelectorOff && selector <= kSelectorMax) {
        // With RTO at index 3, selector 3 sets flags[3 - 1 + 3 - 1] = flags[4], which is text 5,
        // AUTOBRAKE 2.
        flags[kMemoAutobrakeRto - 1 + selector - 1] = 1;
    }
    flags[kMemoApuRunning - 1] = words.apu_running != 0;
    flags[kMemoSeatBelt - 1] = words.seat_belt_sign != 0;
    flags[kMemoNoSmoking - 1] = words.no_smoking_sign != 0;
    Pack(state.memo_flags, state.memo_lines);
    return state.memo_lines[0];
}

int32_t MemoLine(const CrewAlertState& state, int32_t line) { return Line(state.memo_lines, line, kMemoLinesShown); }

const char* WarningLineText(const WarningWords& words, int32_t& crew_warning_active, CrewAlertState& state,
                            double overspeed, const GatedAlert& chime, SoundSink& sounds) {
    // During an automatic landing the autopilot's disconnect is expected: no text, no chime.
    const char* text = nullptr;
    // The disconnect outranks overspeed. With autoland active this test fails and overspeed is
    // still checked.
    if (words.autopilot_disconnect_alert != 0 && words.autoland_active == 0) {
        text = kAutopilotDisconnectText;
    } else if (overspeed == 1.0) {
        text = kOverspeedText;
    } else {
        state.warning_showing = 0;
        crew_warning_active = 0;
        state.warning_chime_sounded = 0;
        return kEmptyWarningText;
    }
    state.warning_showing = 1;
    crew_warning_active = 1;
    // An overspeed during autoland shows its text silently and leaves the latch clear, so it
    // chimes if autoland ends first.
    if (state.warning_chime_sounded == 0 && chime.Open() && words.autoland_active == 0) {
        sounds.Play(chime.sound, kChimeVolume, 0);
        state.warning_chime_sounded = 1;
    }
    return text;
}
