// Crew alerting on the upper EICAS: the red warning line, the three amber caution lines and the
// five white memo lines, rebuilt from the present state every time their first line is drawn, with
// the two chimes and the words that tell the master lights.
#pragma once

#include <cstdint>

#include "module/effects.h"

inline constexpr int32_t kCautionCount = 7;  // caution indices 1 to 7; 0 is the empty line
inline constexpr int32_t kMemoCount = 11;    // memo indices 1 to 11
inline constexpr int32_t kCautionLinesShown = 3;
inline constexpr int32_t kMemoLinesShown = 5;
inline constexpr int32_t kChimeVolume = 100;

// Caution indices, in priority order.
enum CautionIndex : int32_t {
    kCautionNone = 0,
    kCautionEngShutdownLeft = 1,
    kCautionEngShutdownRight = 2,
    kCautionEngShutdownBoth = 3,
    kCautionAirspeedLow = 4,
    kCautionSpeedbrakeExtended = 5,
    kCautionAutothrottleDisconnect = 6,
    kCautionAutobrakeDisarmed = 7,
};

// Memo indices, in priority order.
enum MemoIndex : int32_t {
    kMemoNone = 0,
    kMemoSpeedbrakeArmed = 1,
    kMemoParkingBrake = 2,
    kMemoAutobrakeRto = 3,  // 3 to 8: the autobrake selector positions 0 and 2 to 6
    kMemoAutobrakeMax = 8,
    kMemoApuRunning = 9,
    kMemoSeatBelt = 10,
    kMemoNoSmoking = 11,
};

struct CrewAlertState {
    int32_t caution_flags[kCautionCount]{};  // flag of caution index i + 1
    int32_t caution_lines[kCautionCount]{};  // packed indices, 0 after the last
    int32_t memo_flags[kMemoCount]{};
    int32_t memo_lines[kMemoCount]{};
    int32_t warning_showing = 0;
    int32_t warning_chime_sounded = 0;
    int32_t caution_chime_sounded = 0;
};

struct CautionInputs {
    double left_fuel_flow_pph = 0;
    double right_fuel_flow_pph = 0;
    double airspeed_low = 0;  // 1 raises AIRSPEED LOW
    double left_thrust_lever = 0;
    double left_spoiler = 0;
    double right_spoiler = 0;
};

struct MemoInputs {
    double speedbrake_lever = 0;  // 0 to 16383
    double parking_brake = 0;     // 0 to 16383
};

// The fourteen-character texts; an index outside the table gives the empty line.
const char* CautionText(int32_t index);
const char* MemoText(int32_t index);
inline constexpr const char* kOverspeedText = "OVERSPEED     ";
inline constexpr const char* kAutopilotDisconnectText = "AUTOPILOT DISC";
// The empty warning line is eleven blanks, not fourteen.
inline constexpr const char* kEmptyWarningText = "           ";

// The shared words the alerting lines read, named as the panel state names them.
struct CautionWords {
    int32_t autothrottle_disconnect_alert = 0;
    int32_t autobrake_selector = 0;
    int32_t autobrake_state = 0;
};
struct MemoWords {
    int32_t autobrake_selector = 0;
    int32_t apu_running = 0;
    int32_t seat_belt_sign = 0;
    int32_t no_smoking_sign = 0;
};
struct WarningWords {
    int32_t autopilot_disconnect_alert = 0;
    int32_t autoland_active = 0;
};

// Rebuilds the caution list, decides the shared word crew_caution_active and the caution chime;
// returns the index on line 1.
int32_t CautionRebuild(const CautionWords& words, int32_t& crew_caution_active, CrewAlertState& state,
                       const CautionInputs& inputs, const GatedAlert& chime, SoundSink& sounds);
// The index on caution line 1 to 3 (or memo line 1 to 5) as the latest rebuild packed it.
int32_t CautionLine(const CrewAlertState& state, int32_t line);
// Rebuilds the memo list; returns the index on line 1.
int32_t MemoRebuild(const MemoWords& words, CrewAlertState& state, const MemoInputs& inputs);
int32_t MemoLine(const CrewAlertState& state, int32_t line);

// The warning line, with its overspeed source (1 shows OVERSPEED): decides the shared word
// crew_warning_active and the warning chime, and returns the text to show.
const char* WarningLineText(const WarningWords& words, int32_t& crew_warning_active, CrewAlertState& state,
                            double overspeed, const GatedAlert& chime, SoundSink& sounds);
