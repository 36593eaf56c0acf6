// The crew-alerting lines of the "EICAS" gauge.
#include "gauges/eicas/eicas_elements.h"

#include "gauges/eicas/eicas_messages.h"
#include "gauges/eicas/eicas_state.h"
#include "gauges/eicas/eicas_variables.h"
#include "gauges/eicas/readout_display.h"
#include "module/effects.h"
#include "module/element_source.h"
#include "state/panel_state.h"

using namespace eicas_elements;
using namespace element_source;

namespace {
// The index doubles as the element's value, so the value changes exactly when the line shows
// another message. Index 0 writes the blank text, which wipes a caution that has gone.
double ShowCaution(GaugeElement* element, int32_t index) {
    WriteElementText(AsString(element), "%s", CautionText(index));
    return index;
}

double ShowMemo(GaugeElement* element, int32_t index) {
    WriteElementText(AsString(element), "%s", MemoText(index));
    return index;
}

// Copies the values left by the last variable refresh, so the rule itself never touches the
// gauge's records. Fuel flow is passed unscaled; CautionRebuild does the scaling.
CautionInputs CautionReadings() {
    CautionInputs inputs;
    inputs.left_fuel_flow_pph = eicas_variables.left_fuel_flow_pph.value;
    inputs.right_fuel_flow_pph = eicas_variables.right_fuel_flow_pph.value;
    inputs.airspeed_low = eicas_variables.airspeed_low.value;
    inputs.left_thrust_lever = eicas_variables.left_thrust_lever.value;
    inputs.left_spoiler = eicas_variables.left_spoiler.value;
    inputs.right_spoiler = eicas_variables.right_spoiler.value;
    return inputs;
}

MemoInputs MemoReadings() {
    MemoInputs inputs;
    inputs.speedbrake_lever = eicas_variables.speedbrake_lever.value;
    inputs.parking_brake = eicas_variables.parking_brake.value;
    return inputs;
}
}  // namespace

// Has to run before the other four memo lines, which only read the list it packs; otherwise they
// would show the previous drawing's memos.
double TORVIK_CALL MemoLine1(GaugeElement* element) {
    const PanelState& panel = Panel();
    const MemoWords words{panel.autobrake_selector, panel.apu_running, panel.seat_belt_sign, panel.no_smoking_sign};
    return ShowMemo(element, MemoRebuild(words, Eicas().alerts, MemoReadings()));
}
double TORVIK_CALL MemoLine2(GaugeElement* element) { return ShowMemo(element, MemoLine(Eicas().alerts, 2)); }
double TORVIK_CALL MemoLine3(GaugeElement* element) { return ShowMemo(element, MemoLine(Eicas().alerts, 3)); }
double TORVIK_CALL MemoLine4(GaugeElement* element) { return ShowMemo(element, MemoLine(Eicas().alerts, 4)); }
double TORVIK_CALL MemoLine5(GaugeElement* element) { return ShowMemo(element, MemoLine(Eicas().alerts, 5)); }

double TORVIK_CALL WarningLine(GaugeElement* element) {
    // Returned unchanged whatever text is chosen, so during an autopilot disconnect without
    // overspeed the line shows a warning while its value stays that of the source.
    const double overspeed = Text(element);
    PanelState& panel = Panel();
    const WarningWords words{panel.autopilot_disconnect_alert, panel.autoland_active};
    const GatedAlert chime{panel.alerts_enabled, panel.sounds.snd_warn};
    WriteElementText(
        AsString(element), "%s",
        WarningLineText(words, panel.crew_warning_active, Eicas().alerts, overspeed, chime, AlertSounds()));
    return overspeed;
}

// The panel is taken as writable because the rebuild sets crew_caution_active through a reference.
// The words and the chime's gate are read afresh on each call, while the latch that stops the
// chime repeating lives in Eicas().alerts.
double TORVIK_CALL CautionLine1(GaugeElement* element) {
    PanelState& panel = Panel();
    const CautionWords words{panel.autothrottle_disconnect_alert, panel.autobrake_selector, panel.autobrake_state};
    const GatedAlert chime{panel.alerts_enabled, panel.sounds.snd_cat};
    return ShowCaution(element, CautionRebuild(words, panel.crew_caution_active, Eicas().alerts, CautionReadings(),
                                               chime, AlertSounds()));
}
double TORVIK_CALL CautionLine2(GaugeElement* element) { return ShowCaution(element, CautionLine(Eicas().alerts, 2)); }
double TORVIK_CALL CautionLine3(GaugeElement* element) { return ShowCaution(element, CautionLine(Eicas().alerts, 3)); }
