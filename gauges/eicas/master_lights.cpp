/*
 * Decides whether the two master lights are lit from their present sources and the remembered
 * acknowledgement. Drawing a light also steps that memory, so the press functions act on what
 * earlier drawings left in the state.
 */
#include "gauges/eicas/master_lights.h"

#include "module/pictures.h"

using enum CautionAcknowledgement;

bool MasterWarningLit(MasterLightState& state, const MasterWarningSources& sources) {
    const bool warning = sources.crew_warning_active != 0 || sources.gpws_warning != 0;
    // Cleared only when both sources are gone: a second warning that joins an acknowledged one
    // does not light the lamp again.
    if (state.master_warning_ack != 0 && !warning) state.master_warning_ack = 0;
    return warning && state.master_warning_ack == 0;
}

bool MasterCautionLit(MasterLightState& state, const MasterCautionSources& sources) {
    const bool eicas = sources.crew_caution_active != 0;
    const bool ground_proximity = sources.gpws_gs_alert != 0;
    CautionAcknowledgement& ack = state.master_caution_ack;
    if (!eicas && !ground_proximity) {
        ack = kNone;
        return false;
    }
    // The state remembers which source left, because only the return of that one may relight the
    // lamp while the other stays on.
    if (!eicas && ack == kAcknowledged) ack = kEicasGone;
    if (eicas && !ground_proximity && ack == kAcknowledged) ack = kGroundProximityGone;
    return ack == kNone || (ack == kEicasGone && eicas) || (ack == kGroundProximityGone && ground_proximity);
}

void MasterWarningAcknowledge(MasterLightState& state) {
    if (state.master_warning_ack == 0) state.master_warning_ack = 1;
}

void MasterCautionAcknowledge(MasterLightState& state, const MasterCautionSources& sources) {
    const bool eicas = sources.crew_caution_active != 0;
    const bool ground_proximity = sources.gpws_gs_alert != 0;
    CautionAcknowledgement& ack = state.master_caution_ack;
    // A press with no source present is ignored; otherwise it would silence the next caution in
    // advance.
    if (ack == kNone && (eicas || ground_proximity)) {
        ack = kAcknowledged;
    } else if ((ack == kEicasGone && eicas) || (ack == kGroundProximityGone && ground_proximity)) {
        ack = kAcknowledged;
    }
}

double MasterLightPicture(bool lit, bool backlit_picture, int32_t backlight_on) {
    return lit && backlit_picture == (backlight_on != 0) ? 1 : kHiddenPicture;
}
