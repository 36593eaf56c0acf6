/*
 * Decides once per approach whether an automatic landing may run, then steps it from approach
 * speeds through the flare trims to rollout and autopilot off. AutolandStep is called every frame:
 * it runs the entry test while nothing has been decided, and hands a running sequence to RunStage.
 * The verdict is kept in AutolandState, while the active flag and the stage are shared panel words
 * written through references. A verdict is held until the sequence finishes or, when none is
 * running, until the aircraft is below 80 kt.
 */
#include "gauges/autopilot/autoland.h"

#include "gauges/autopilot/ap_events.h"
#include "module/effects.h"
#include "module/numbers.h"

using namespace ap_event;

namespace {
constexpr double kFlapDegreesPerUnit = 0.0018310546875;  // 30/16384
constexpr double kDegreesPerRadian = 57.29577951471995;
constexpr double kSpeedIncrementPerWeight = 0.15873015873015872;  // 10/63

constexpr double kEntryHeightFt = 1200;
constexpr double kMinimumFlapDeg = 23;     // at or below: no autoland
constexpr double kLandingFlapDeg = 26;     // above: the landing-flap speeds and trims
constexpr double kMaximumEntrySpeedKt = 158;
constexpr double kMaximumWeightFactor = 100;
constexpr double kRolloutEndSpeedKt = 80;
constexpr int64_t kTrimRampStep = 100;

// While any of these is missing no verdict is recorded, so the question is asked again next frame.
// The entry test therefore runs on the first frame below 1200 ft with the autopilot and both holds
// on.
bool EntryConditionsMet(double radio_altitude, const AutolandInputs& inputs) {
    return inputs.autopilot_engaged != 0 && inputs.approach_hold != 0 && inputs.airspeed_hold != 0 &&
           radio_altitude < kEntryHeightFt;
}

void EntryTest(AutolandProgress progress, double weight_factor, AutolandState& state, const AutolandInputs& inputs) {
    const double flap = FlapAngleDeg(inputs.flap_position);
    // A flap position of 13653 is about 25 degrees: enough to enter, yet short of the 26 that
    // selects the landing-flap speeds. A weight factor of exactly 100 still passes.
    if (flap <= kMinimumFlapDeg || inputs.airspeed_kt >= kMaximumEntrySpeedKt || weight_factor > kMaximumWeightFactor) {
        state.autoland_check = AutolandCheck::kRejected;
        return;
    }
    // The course test has no wrap-around: it passes only when the course lies within 4 degrees of
    // the heading on the same side of north.
    const double d = inputs.course_rad * kDegreesPerRadian + (359 - inputs.present_heading_deg) + 1;
    // With a course of 90 degrees and a heading of 88, d is 90 + 271 + 1 = 362 and passes; a
    // heading of 86 gives 364 and is rejected.
    if (d <= 356 || d >= 364 || inputs.autoland_limit >= 6) {
        progress.autoland_active = 0;
        state.autoland_check = AutolandCheck::kRejected;
        return;
    }
    // Recorded before the deviations are looked at, so a miss there also uses up this approach's
    // one evaluation.
    state.autoland_check = AutolandCheck::kNotArmed;
    if (inputs.deviation_narrow > -15 && inputs.deviation_narrow < 15 && inputs.deviation_wide > -40 &&
        inputs.deviation_wide < 40) {
        progress.autoland_active = 1;
        progress.autoland_stage = static_cast<int32_t>(AutolandStage::kArmed);
    }
}

// Sends 0, 100, 200, ... while the running value is below E, all within the frame; an E of 0 or
// below sends nothing. Worked in 64 bits so that no trim reading can overflow the target.
void TrimRamp(AutolandState& state, int64_t target, EventSink& events) {
    int64_t running = 0;
    while (running < target) {
        events.Send(kElevatorTrim, static_cast<uint32_t>(running));
        running += kTrimRampStep;
    }
    // Holds the first multiple of 100 at or above the target, which itself was not sent: a target
    // of 250 sends 0, 100 and 200 and leaves 300 here.
    state.autoland_trim_value = static_cast<uint32_t>(running);
}

// A trim reading of 300 with landing flap and an offset of 2500 gives 2800. The reading is taken
// afresh at each flare stage.
int64_t TrimTarget(const AutolandInputs& inputs, bool landing_flap, int64_t landing_offset, int64_t other_offset) {
    return int64_t{TruncateToInt32(inputs.trim)} + (landing_flap ? landing_offset : other_offset);
}

void SetStage(int32_t& autoland_stage, AutolandStage stage) { autoland_stage = static_cast<int32_t>(stage); }

void RunStage(AutolandProgress progress, const AutolandWords& words, AutolandState& state, const AutolandInputs& inputs,
              EventSink& events) {
    const double height = words.radio_altitude;
    // Worked out each frame, so moving the flaps during the approach changes the speeds and trims
    // of the stages still to come.
    const bool landing_flap = FlapAngleDeg(inputs.flap_position) > kLandingFlapDeg;
    const double x = AutolandSpeedIncrement(words.weight_factor);
    // The stage is tested before the height, so one frame advances at most one stage.
    switch (AutolandStageOf(progress.autoland_stage)) {
        case AutolandStage::kArmed:
            // Has no height test, so the first speed goes out in the very frame that arms the
            // sequence. With landing flap and a weight factor of 60 it is 133 + 3 = 136 kt,
            // followed by 129 and 126 at the next two speed stages.
            events.SendValue(kSetAirspeed, (landing_flap ? 133 : 141) + x);
            SetStage(progress.autoland_stage, AutolandStage::kApproachSpeedSet);
            break;
        case AutolandStage::kApproachSpeedSet:
            if (height < 1100) {
                events.SendValue(kSetAirspeed, (landing_flap ? 126 : 135) + x);
                SetStage(progress.autoland_stage, AutolandStage::kBelow1100Ft);
            }
            break;
        case AutolandStage::kBelow1100Ft:
            if (height < 300) {
                events.SendValue(kSetAirspeed, (landing_flap ? 123 : 130) + x);
                SetStage(progress.autoland_stage, AutolandStage::kBelow300Ft);
            }
            break;
        case AutolandStage::kBelow300Ft:
            // Sends nothing; it only opens the way to the flare. An aircraft already below 55 ft
            // here starts its first trim ramp one frame later.
            if (height < 110) SetStage(progress.autoland_stage, AutolandStage::kBelow110Ft);
            break;
        case AutolandStage::kBelow110Ft:
            if (height < 55) {
                // With a trim reading of 0 and landing flap, this ramp sends 25 events, 0 to 2400.
                // Each later ramp starts again from 0.
                TrimRamp(state, TrimTarget(inputs, landing_flap, 2500, 2000), events);
                SetStage(progress.autoland_stage, AutolandStage::kFirstFlareTrim);
            }
            break;
        case AutolandStage::kFirstFlareTrim:
            if (height < 30) {
                TrimRamp(state, TrimTarget(inputs, landing_flap, 2300, 2000), events);
                events.Send(kFlareStage, 1);
                SetStage(progress.autoland_stage, AutolandStage::kSecondFlareTrim);
            }
            break;
        case AutolandStage::kSecondFlareTrim:
            if (height < 12) {
                TrimRamp(state, TrimTarget(inputs, landing_flap, 1000, 1500), events);
                events.Send(kFlareStage, 1);
                SetStage(progress.autoland_stage, AutolandStage::kThirdFlareTrim);
            }
            break;
        case AutolandStage::kThirdFlareTrim:
            // Waits for ground contact and not for a height, so the holds stay on through a long
            // float.
            if (inputs.on_ground != 0) {
                // Rollout: approach hold, airspeed hold and Mach hold off.
                events.Send(kAppOff, 1);
                events.Send(kAirspeedHoldOff, 1);
                events.Send(kMachHoldOff, 1);
                events.Send(kFlareStage, 1);
                SetStage(progress.autoland_stage, AutolandStage::kRollout);
            }
            break;
        case AutolandStage::kRollout:
            if (inputs.airspeed_kt < kRolloutEndSpeedKt) {
                events.Send(kAutopilotEngage, 0);
                SetStage(progress.autoland_stage, AutolandStage::kAutopilotOff);
            }
            break;
        case AutolandStage::kAutopilotOff:
            // The sequence counts as active until the flight director is switched off; only then
            // is the verdict cleared and a new approach can be evaluated.
            if (words.fd_switch_value == 0) {
                progress.autoland_active = 0;
                state.autoland_check = AutolandCheck::kNotEvaluated;
                SetStage(progress.autoland_stage, AutolandStage::kArmed);
            }
            break;
    }
}
}  // namespace

double FlapAngleDeg(double flap_position) { return flap_position * kFlapDegreesPerUnit; }

// A factor of 60 gives 23 x 10/63 = 3.65, cut to 3 kt. Nothing is clamped, so a factor well below
// 37 gives a negative increment and lowers the speeds.
int32_t AutolandSpeedIncrement(double weight_factor) {
    return TruncateToInt32((weight_factor - 37) * kSpeedIncrementPerWeight);
}

void AutolandStep(AutolandProgress progress, const AutolandWords& words, AutolandState& state,
                  const AutolandInputs& inputs, EventSink& events) {
    if (state.autoland_check == AutolandCheck::kNotEvaluated && progress.autoland_active == 0 &&
        EntryConditionsMet(words.radio_altitude, inputs)) {
        EntryTest(progress, words.weight_factor, state, inputs);
    }
    // Tested after the entry test so that a sequence armed just now runs its first stage this
    // frame. The return keeps the slow-speed reset below away from a rollout under 80 kt.
    if (progress.autoland_active != 0) {
        RunStage(progress, words, state, inputs, events);
        return;
    }
    // Rejected or not armed: held until the aircraft has slowed below 80 kt, so that the next
    // approach is evaluated afresh.
    if (state.autoland_check != AutolandCheck::kNotEvaluated && inputs.airspeed_kt < kRolloutEndSpeedKt) {
        state.autoland_check = AutolandCheck::kNotEvaluated;
    }
}
