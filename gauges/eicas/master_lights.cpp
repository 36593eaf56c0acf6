#include "gauges/eicas/master_lights.h"

#include "module/pictures.h"
#include "state/panel_state.h"

using enum CautionAcknowledgement;

bool MasterWarningLit(MasterLightState& state, const PanelState& panel) {
    const bool warning = panel.crew_warning_active != 0 || panel.gpws_warning != 0;
    if (state.master_warning_ack != 0 && !warning) state.master_warning_ack = 0;
    return warning && state.master_warning_ack == 0;
}

bool MasterCautionLit(MasterLightState& state, const PanelState& panel) {
    const bool eicas = panel.crew_caution_active != 0;
    const bool ground_proximity = panel.gpws_gs_alert != 0;
    CautionAcknowledgement& ack = state.master_caution_ack;
    if (!eicas && !ground_proximity) {
        ack = kNone;
        return false;
    }
    if (!eicas && ack == kAcknowledged) ack = kEicasGone;
    if (eicas && !ground_proximity && ack == kAcknowledged) ack = kGroundProximityGone;
    return ack == kNone || (ack == kEicasGone && eicas) || (ack == kGroundProximityGone && ground_proximity);
}

void MasterWarningAcknowledge(MasterLightState& state) {
    if (state.master_warning_ack == 0) state.master_warning_ack = 1;
}

void MasterCautionAcknowledge(MasterLightState& state, const PanelState& panel) {
    const bool eicas = panel.crew_caution_active != 0;
    const bool ground_proximity = panel.gpws_gs_alert != 0;
    CautionAcknowledgement& ack = state.master_caution_ack;
    if (ack == kNone && (eicas || ground_proximity)) {
        ack = kAcknowledged;
    } else if ((ack == kEicasGone && eicas) || (ack == kGroundProximityGone && ground_proximity)) {
        ack = kAcknowledged;
    }
}

double MasterLightPicture(bool lit, bool backlit_picture, const PanelState& panel) {
    return lit && backlit_picture == (panel.backlight_on != 0) ? 1 : kHiddenPicture;
}
