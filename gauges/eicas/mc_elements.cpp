/*
 * Joins the shared panel words to the master light rules. Both pictures of a light ask the same
 * lit rule and differ just in the backlit flag they pass on with the panel's backlight word. A
 * click acknowledges through the same MasterLights() object that the lit rules are given.
 */
#include "gauges/eicas/mc_elements.h"

#include "gauges/eicas/master_lights.h"
#include "gauges/eicas/mc_state.h"
#include "state/panel_state.h"

namespace {
MasterCautionSources CautionSources() { return {Panel().crew_caution_active, Panel().gpws_gs_alert}; }

double CautionLight(bool backlit_picture) {
    return MasterLightPicture(MasterCautionLit(MasterLights(), CautionSources()), backlit_picture,
                              Panel().backlight_on);
}

double WarningLight(bool backlit_picture) {
    const MasterWarningSources sources{Panel().crew_warning_active, Panel().gpws_warning};
    return MasterLightPicture(MasterWarningLit(MasterLights(), sources), backlit_picture, Panel().backlight_on);
}
}  // namespace

double TORVIK_CALL CautionLightUnlitPanel(GaugeElement*) { return CautionLight(false); }
double TORVIK_CALL CautionLightBacklitPanel(GaugeElement*) { return CautionLight(true); }
double TORVIK_CALL WarningLightUnlitPanel(GaugeElement*) { return WarningLight(false); }
double TORVIK_CALL WarningLightBacklitPanel(GaugeElement*) { return WarningLight(true); }

int32_t TORVIK_CALL CautionAcknowledgeClick(const ClickPoint*, uint32_t) {
    // The caution acknowledgement also takes the current sources, gathered by the function the
    // light uses, so click and light judge the same inputs.
    MasterCautionAcknowledge(MasterLights(), CautionSources());
    return 1;
}

int32_t TORVIK_CALL WarningAcknowledgeClick(const ClickPoint*, uint32_t) {
    MasterWarningAcknowledge(MasterLights());
    return 1;
}
