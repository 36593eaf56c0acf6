#include "gauges/autopilot/mode_buttons.h"

#include "gauges/autopilot/ap_events.h"
#include "gauges/autopilot/mode_step.h"
#include "gauges/common/lnav_mode.h"
#include "gauges/common/mode_predicates.h"
#include "module/effects.h"
#include "state/panel_state.h"

using namespace ap_event;

namespace {
// With the EFIS mode selector at MAP the navigation-source flag is to be set, elsewhere cleared;
// 0x10347 switches it over.
void SetNavigationSource(bool wanted, double flag, EventSink& events) {
    if ((flag != 0) != wanted) events.Send(kNavSourceSwitch, 1);
}
}  // namespace

void LnavPush(PanelState& panel, ModeState& modes, const ModeButtonInputs& inputs, EventSink& events) {
    const bool low = panel.radio_altitude < kLnavVnavEngageHeightFt;
    const double nav_hold = panel.nav_hold_light_value;
    if (!LnavEngaged(panel)) {
        const bool map = panel.efis_mode_sel == kEfisModeMap;
        SetLnavMode(panel.lnav_mode, map ? LnavMode::kLnav : LnavMode::kNav);
        SetNavigationSource(map, inputs.nav_source_flag, events);
        if (low) {
            // Below 400 ft LNAV only arms; it engages at 400 ft.
            modes.lnav_pending = 1;
            if (nav_hold != 0) events.Send(kNavHoldOff, 1);
        } else {
            events.Send(kNavHoldOn, 1);
        }
        return;
    }
    SetLnavMode(panel.lnav_mode, LnavMode::kOff);
    SetNavigationSource(false, inputs.nav_source_flag, events);
    if (low) {
        modes.lnav_pending = 0;
        if (nav_hold != 0) events.Send(kNavHoldOff, 1);
    } else {
        events.Send(kNavHoldOff, 1);
    }
}

void VnavPush(PanelState& panel, ModeState& modes) {
    if (panel.vnav_engaged != 0) {
        panel.vnav_engaged = 0;
        panel.vnav_speed = 0;
        return;
    }
    panel.vnav_engaged = 1;
    if (panel.radio_altitude >= kLnavVnavEngageHeightFt) {
        // In the air the take-over runs again on the next frame.
        panel.vnav_speed = 1;
        modes.vnav_schedule_active = 0;
    } else {
        panel.vnav_speed = 0;
    }
    panel.flch_engaged = 0;
    panel.alt_hold_engaged = 0;
    panel.vs_engaged = 0;
}

void FlchPush(PanelState& panel) {
    // FLCH engages only above 1000 ft; any other push ends it.
    if (panel.flch_engaged == 0 && panel.radio_altitude > kFlchMinimumHeightFt) {
        panel.vnav_engaged = 0;
        panel.vnav_speed = 0;
        panel.flch_engaged = 1;
        panel.alt_hold_engaged = 0;
        panel.vs_engaged = 0;
        return;
    }
    panel.flch_engaged = 0;
}

void SpeedKnobPush(PanelState& panel) {
    if (panel.vnav_speed != 0) {
        panel.vnav_speed = 0;
    } else {
        panel.vnav_speed = panel.vnav_engaged != 0 ? 1 : 0;
    }
}

void VsPush(PanelState& panel) {
    if (!VnavOrFlch(panel.vnav_engaged, panel.flch_engaged)) return;
    panel.vnav_engaged = 0;
    panel.vnav_speed = 0;
    panel.flch_engaged = 0;
    panel.alt_hold_engaged = 0;
    panel.vs_engaged = 1;
}

void HdgSelPush(PanelState& panel, EventSink& events) {
    if (panel.hdg_sel_engaged == 0 && panel.hdg_hold_engaged == 0) {
        events.SendValue(kSetHeading, panel.mcp_heading);
        events.Send(kHeadingHoldOn, 1);
        panel.hdg_sel_engaged = 1;
    } else if (panel.hdg_sel_engaged == 0) {
        events.SendValue(kSetHeading, panel.mcp_heading);
        panel.hdg_hold_engaged = 0;
        panel.hdg_sel_engaged = 1;
    } else {
        panel.hdg_sel_engaged = 0;
        events.Send(kHeadingHoldOff, 1);
    }
    SetLnavMode(panel.lnav_mode, LnavMode::kOff);
}

void HdgHoldPush(PanelState& panel, const ModeButtonInputs& inputs, EventSink& events) {
    if (panel.hdg_hold_engaged == 0 && panel.hdg_sel_engaged == 0) {
        events.Send(kHeadingHoldOn, 1);
        events.SendValue(kSetHeading, inputs.present_heading_deg);
        panel.hdg_hold_engaged = 1;
    } else if (panel.hdg_hold_engaged == 0) {
        panel.hdg_sel_engaged = 0;
        events.SendValue(kSetHeading, inputs.present_heading_deg);
        panel.hdg_hold_engaged = 1;
    } else {
        events.Send(kHeadingHoldOff, 1);
        panel.hdg_hold_engaged = 0;
        events.SendValue(kSetHeading, panel.mcp_heading);
    }
    SetLnavMode(panel.lnav_mode, LnavMode::kOff);
}

void AltKnobPush(PanelState& panel, EventSink& events) {
    if (VnavOrFlch(panel.vnav_engaged, panel.flch_engaged)) {
        events.SendValue(kSetAltitude, panel.mcp_altitude);
        panel.alt_hold_engaged = 0;
        panel.vs_engaged = 0;
    } else if (panel.vs_engaged == 0 && panel.alt_hold_engaged == 0) {
        events.SendValue(kSetAltitude, panel.mcp_altitude);
        events.Send(kAltitudeHoldOn, 1);
        panel.vs_engaged = 1;
    } else if (panel.vs_engaged == 0) {
        events.SendValue(kSetAltitude, panel.mcp_altitude);
        events.Send(kAltitudeHoldOff, 1);
        events.Send(kAltitudeHoldOn, 1);
        panel.alt_hold_engaged = 0;
        panel.vs_engaged = 1;
    } else {
        panel.vs_engaged = 0;
        events.Send(kAltitudeHoldOff, 1);
    }
}

void AltHoldPush(PanelState& panel, const ModeButtonInputs& inputs, EventSink& events) {
    if (VnavOrFlch(panel.vnav_engaged, panel.flch_engaged)) {
        events.SendValue(kSetAltitude, inputs.present_altitude_ft);
        panel.vnav_engaged = 0;
        panel.flch_engaged = 0;
        panel.alt_hold_engaged = 1;
    } else if (panel.alt_hold_engaged == 0 && panel.vs_engaged == 0) {
        events.Send(kAltitudeHoldOn, 1);
        events.SendValue(kSetAltitude, inputs.present_altitude_ft);
        panel.alt_hold_engaged = 1;
    } else if (panel.alt_hold_engaged == 0) {
        panel.vs_engaged = 0;
        events.SendValue(kSetAltitude, inputs.present_altitude_ft);
        panel.alt_hold_engaged = 1;
    } else {
        events.Send(kAltitudeHoldOff, 1);
        panel.alt_hold_engaged = 0;
        events.SendValue(kSetAltitude, panel.mcp_altitude);
    }
}

namespace {
// LOC and APP are one rule with the roles swapped: pressing the one that is off switches the other
// off first; pressing the one that is on switches it off only while the other is off too.
void ExclusiveModePush(int32_t& mine, int32_t& other, uint32_t my_on, uint32_t my_off, uint32_t other_off,
                       PanelState& panel, EventSink& events) {
    if (mine == 0) {
        if (other != 0) {
            events.Send(other_off, 1);
            other = 0;
        }
        events.Send(my_on, 1);
        mine = 1;
        SetLnavMode(panel.lnav_mode, LnavMode::kOff);
    } else if (other == 0) {
        events.Send(my_off, 1);
        mine = 0;
        SetLnavMode(panel.lnav_mode, LnavMode::kOff);
    }
}
}  // namespace

void LocPush(PanelState& panel, ModeState& modes, EventSink& events) {
    ExclusiveModePush(panel.loc_engaged, modes.app_engaged, kLocOn, kLocOff, kAppOff, panel, events);
}

void AppPush(PanelState& panel, ModeState& modes, EventSink& events) {
    ExclusiveModePush(modes.app_engaged, panel.loc_engaged, kAppOn, kAppOff, kLocOff, panel, events);
}
