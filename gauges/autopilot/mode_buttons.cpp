/*
 * Carries out each button push as a small state change: it reads the mode words, sends the
 * simulator the matching events and rewrites the words so that conflicting modes drop out. VNAV,
 * FLCH, V/S and the speed knob's push change words alone and send nothing. The heading pair share
 * one simulator heading hold, and the altitude pair share one altitude hold, so moving between the
 * two modes of a pair mostly means sending a new target. Heading, LOC and APP pushes that take
 * effect also switch lnav_mode off.
 */
#include "gauges/autopilot/mode_buttons.h"

#include "gauges/autopilot/ap_events.h"
#include "gauges/autopilot/mode_step.h"
#include "gauges/common/lnav_mode.h"
#include "gauges/common/mode_predicates.h"
#include "module/effects.h"

using namespace ap_event;

namespace {
// With the EFIS mode selector at MAP the navigation-source flag is to be set, elsewhere cleared;
// 0x10347 switches it over.
void SetNavigationSource(bool wanted, double flag, EventSink& events) {
    // The event toggles, so it goes out only when the flag differs from what is wanted; sending it
    // regardless would flip a correct setting.
    if ((flag != 0) != wanted) events.Send(kNavSourceSwitch, 1);
}
}  // namespace

void LnavPush(int32_t& lnav_mode, ModeState& modes, const LnavPushWords& words, const ModeButtonInputs& inputs,
              EventSink& events) {
    // The test is strict: at exactly 400 ft the push already counts as high and drives the
    // navigation hold directly.
    const bool low = words.radio_altitude < kLnavVnavEngageHeightFt;
    const double nav_hold = words.nav_hold_light_value;
    if (!LnavEngaged(lnav_mode)) {
        const bool map = words.efis_mode_sel == kEfisModeMap;
        SetLnavMode(lnav_mode, map ? LnavMode::kLnav : LnavMode::kNav);
        SetNavigationSource(map, inputs.nav_source_flag, events);
        if (low) {
            // Below 400 ft LNAV only arms; it engages at 400 ft.
            modes.lnav_pending = 1;
            // An armed LNAV must not fly yet, so a navigation hold that was still on is released.
            if (nav_hold != 0) events.Send(kNavHoldOff, 1);
        } else {
            events.Send(kNavHoldOn, 1);
        }
        return;
    }
    SetLnavMode(lnav_mode, LnavMode::kOff);
    // Switching off clears the source flag whatever the EFIS mode selector shows.
    SetNavigationSource(false, inputs.nav_source_flag, events);
    if (low) {
        // Disarms as well, so a push below 400 ft cancels the engagement that was waiting for that
        // height.
        modes.lnav_pending = 0;
        if (nav_hold != 0) events.Send(kNavHoldOff, 1);
    } else {
        events.Send(kNavHoldOff, 1);
    }
}

void VnavPush(VerticalModeWords vertical, ModeState& modes, double radio_altitude) {
    if (vertical.vnav_engaged != 0) {
        vertical.vnav_engaged = 0;
        vertical.vnav_speed = 0;
        return;
    }
    vertical.vnav_engaged = 1;
    if (radio_altitude >= kLnavVnavEngageHeightFt) {
        // In the air the take-over runs again on the next frame.
        vertical.vnav_speed = 1;
        modes.vnav_schedule_active = 0;
    } else {
        vertical.vnav_speed = 0;
    }
    // VNAV takes over from the other three vertical modes at any height, even on the ground.
    vertical.flch_engaged = 0;
    vertical.alt_hold_engaged = 0;
    vertical.vs_engaged = 0;
}

void FlchPush(VerticalModeWords vertical, double radio_altitude) {
    // FLCH engages only above 1000 ft; any other push ends it.
    if (vertical.flch_engaged == 0 && radio_altitude > kFlchMinimumHeightFt) {
        vertical.vnav_engaged = 0;
        vertical.vnav_speed = 0;
        vertical.flch_engaged = 1;
        vertical.alt_hold_engaged = 0;
        vertical.vs_engaged = 0;
        return;
    }
    vertical.flch_engaged = 0;
}

void SpeedKnobPush(int32_t& vnav_speed, int32_t vnav_engaged) {
    // Clearing vnav_speed hands the speed controls back to the crew while VNAV itself stays
    // engaged. It can be set again only with VNAV on.
    if (vnav_speed != 0) {
        vnav_speed = 0;
    } else {
        vnav_speed = vnav_engaged != 0 ? 1 : 0;
    }
}

void VsPush(VerticalModeWords vertical) {
    // V/S is reached here only from VNAV or FLCH; from other states the push does nothing, and
    // AltKnobPush is the way into V/S.
    if (!VnavOrFlch(vertical.vnav_engaged, vertical.flch_engaged)) return;
    vertical.vnav_engaged = 0;
    vertical.vnav_speed = 0;
    vertical.flch_engaged = 0;
    vertical.alt_hold_engaged = 0;
    vertical.vs_engaged = 1;
}

void HdgSelPush(HeadingModeWords heading, double mcp_heading, EventSink& events) {
    // From both off the simulator's heading hold has to be switched on. From HDG HOLD it is
    // already on, so the next branch only moves its target to the window. A push with SEL on
    // releases it.
    if (heading.hdg_sel_engaged == 0 && heading.hdg_hold_engaged == 0) {
        events.SendValue(kSetHeading, mcp_heading);
        events.Send(kHeadingHoldOn, 1);
        heading.hdg_sel_engaged = 1;
    } else if (heading.hdg_sel_engaged == 0) {
        events.SendValue(kSetHeading, mcp_heading);
        heading.hdg_hold_engaged = 0;
        heading.hdg_sel_engaged = 1;
    } else {
        heading.hdg_sel_engaged = 0;
        events.Send(kHeadingHoldOff, 1);
    }
    SetLnavMode(heading.lnav_mode, LnavMode::kOff);
}

void HdgHoldPush(HeadingModeWords heading, double mcp_heading, const ModeButtonInputs& inputs, EventSink& events) {
    if (heading.hdg_hold_engaged == 0 && heading.hdg_sel_engaged == 0) {
        events.Send(kHeadingHoldOn, 1);
        events.SendValue(kSetHeading, inputs.present_heading_deg);
        heading.hdg_hold_engaged = 1;
    } else if (heading.hdg_hold_engaged == 0) {
        heading.hdg_sel_engaged = 0;
        events.SendValue(kSetHeading, inputs.present_heading_deg);
        heading.hdg_hold_engaged = 1;
    } else {
        events.Send(kHeadingHoldOff, 1);
        heading.hdg_hold_engaged = 0;
        // Puts the window's heading back as the target, which HDG HOLD had replaced with the
        // present heading.
        events.SendValue(kSetHeading, mcp_heading);
    }
    // Runs after every branch, so even the push that ends HDG HOLD switches LNAV off.
    SetLnavMode(heading.lnav_mode, LnavMode::kOff);
}

void AltKnobPush(VerticalModeWords vertical, double mcp_altitude, EventSink& events) {
    // Under VNAV or FLCH the push only confirms the window as the target; the engaged mode carries
    // on.
    if (VnavOrFlch(vertical.vnav_engaged, vertical.flch_engaged)) {
        events.SendValue(kSetAltitude, mcp_altitude);
        vertical.alt_hold_engaged = 0;
        vertical.vs_engaged = 0;
    } else if (vertical.vs_engaged == 0 && vertical.alt_hold_engaged == 0) {
        events.SendValue(kSetAltitude, mcp_altitude);
        events.Send(kAltitudeHoldOn, 1);
        vertical.vs_engaged = 1;
    } else if (vertical.vs_engaged == 0) {
        // Leaving ALT HOLD, the new target goes first and the hold is then cycled off and on to
        // start towards it.
        events.SendValue(kSetAltitude, mcp_altitude);
        events.Send(kAltitudeHoldOff, 1);
        events.Send(kAltitudeHoldOn, 1);
        vertical.alt_hold_engaged = 0;
        vertical.vs_engaged = 1;
    } else {
        vertical.vs_engaged = 0;
        events.Send(kAltitudeHoldOff, 1);
    }
}

void AltHoldPush(VerticalModeWords vertical, double mcp_altitude, const ModeButtonInputs& inputs, EventSink& events) {
    if (VnavOrFlch(vertical.vnav_engaged, vertical.flch_engaged)) {
        events.SendValue(kSetAltitude, inputs.present_altitude_ft);
        vertical.vnav_engaged = 0;
        vertical.flch_engaged = 0;
        vertical.alt_hold_engaged = 1;
    } else if (vertical.alt_hold_engaged == 0 && vertical.vs_engaged == 0) {
        events.Send(kAltitudeHoldOn, 1);
        events.SendValue(kSetAltitude, inputs.present_altitude_ft);
        vertical.alt_hold_engaged = 1;
    } else if (vertical.alt_hold_engaged == 0) {
        // No hold-on event here: when AltKnobPush entered V/S it already switched the altitude
        // hold on, so only the target moves to the present altitude.
        vertical.vs_engaged = 0;
        events.SendValue(kSetAltitude, inputs.present_altitude_ft);
        vertical.alt_hold_engaged = 1;
    } else {
        events.Send(kAltitudeHoldOff, 1);
        vertical.alt_hold_engaged = 0;
        // Restores the window altitude as the target once the hold is off.
        events.SendValue(kSetAltitude, mcp_altitude);
    }
}

namespace {
// LOC and APP are one rule with the roles swapped: pressing the one that is off switches the other
// off first; pressing the one that is on switches it off only while the other is off too.
void ExclusiveModePush(int32_t& mine, int32_t& other, uint32_t my_on, uint32_t my_off, uint32_t other_off,
                       int32_t& lnav_mode, EventSink& events) {
    // Pressing LOC while APP is on sends kAppOff, clears APP, then sends kLocOn and sets LOC. If
    // both words are already set, the push changes nothing and leaves LNAV alone.
    if (mine == 0) {
        if (other != 0) {
            events.Send(other_off, 1);
            other = 0;
        }
        events.Send(my_on, 1);
        mine = 1;
        SetLnavMode(lnav_mode, LnavMode::kOff);
    } else if (other == 0) {
        events.Send(my_off, 1);
        mine = 0;
        SetLnavMode(lnav_mode, LnavMode::kOff);
    }
}
}  // namespace

void LocPush(int32_t& loc_engaged, int32_t& lnav_mode, ModeState& modes, EventSink& events) {
    ExclusiveModePush(loc_engaged, modes.app_engaged, kLocOn, kLocOff, kAppOff, lnav_mode, events);
}

void AppPush(int32_t& loc_engaged, int32_t& lnav_mode, ModeState& modes, EventSink& events) {
    // mine and other are references, so swapping the arguments is enough to make APP the pressed
    // mode.
    ExclusiveModePush(modes.app_engaged, loc_engaged, kAppOn, kAppOff, kLocOff, lnav_mode, events);
}
