/*
 * Connects the gauge's picture callbacks and mouse clicks to the master light rules. All of them
 * work on the one state from MasterLights(), so a click takes effect at the next drawing of either
 * picture of that light.
 */
#include "gauges/eicas/mc_elements.h"

#include "gauges/eicas/master_lights.h"
#include "gauges/eicas/mc_state.h"
#include "state/panel_state.h"

namespace {
double CautionLight(bool backlit_picture) {
    const PanelState& panel = Panel();
    // The acknowledgement is stepped even for the picture that ends up hidden, because the lit
    // test runs before the backlight choice.
    return MasterLightPicture(MasterCautionLit(MasterLights(), panel), backlit_picture, panel);
}

double WarningLight(bool backlit_picture) {
    const PanelState& panel = Panel();
    return MasterLightPicture(MasterWarningLit(MasterLights(), panel), backlit_picture, panel);
}
}  // namespace

double TORVIK_CALL CautionLightUnlitPanel(GaugeElement*) { return CautionLight(false); }
double TORVIK_CALL CautionLightBacklitPanel(GaugeElement*) { return CautionLight(true); }
double TORVIK_CALL WarningLightUnlitPanel(GaugeElement*) { return WarningLight(false); }
double TORVIK_CALL WarningLightBacklitPanel(GaugeElement*) { return WarningLight(true); }

int32_t TORVIK_CALL CautionAcknowledgeClick(const ClickPoint*, uint32_t) {
    MasterCautionAcknowledge(MasterLights(), Panel());
    return 1;
}

int32_t TORVIK_CALL WarningAcknowledgeClick(const ClickPoint*, uint32_t) {
    MasterWarningAcknowledge(MasterLights());
    return 1;
}
