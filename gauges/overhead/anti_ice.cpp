/*
 * Compares the anti-ice selectors with the simulator's reported state and sends events where they
 * differ. The wing follows its own three-way rule, and both engines share one helper.
 */
#include "gauges/overhead/anti_ice.h"

#include "gauges/overhead/control_words.h"
#include "gauges/overhead/oh_events.h"
#include "module/effects.h"

namespace {

// AUTO leaves an engine's anti-ice off, ON wants it on, OFF leaves it alone.
void EngineAntiIce(uint32_t selector, double anti_ice, uint32_t flip, EventSink& events) {
    // The event is a flip, so it may go out only while the state disagrees; sent unconditionally
    // it would undo itself on the next frame.
    if ((selector == kSelectorAuto && anti_ice != 0) || (selector == kSelectorOn && anti_ice == 0))
        events.Send(flip, 1);
}
}  // namespace

void AntiIceLogic(const OverheadControls& controls, const AntiIceInputs& inputs, EventSink& events) {
    switch (controls.wing_anti_ice_selector) {
        case kSelectorOff:
            if (inputs.wing_input_x != 0) events.Send(oh_event::kWingAntiIceOff, 1);
            break;
        case kSelectorAuto:
            // At most one wing event goes out per frame: while wing_input_x is zero only the AUTO
            // event is sent, and wing_input_y is looked at once wing_input_x reads non-zero.
            if (inputs.wing_input_x == 0) {
                events.Send(oh_event::kWingAntiIceAuto, 1);
            } else if (inputs.wing_input_y != 0) {
                events.Send(oh_event::kWingAntiIceFlip, 1);
            }
            break;
        case kSelectorOn:
            // ON tests wing_input_y alone, whatever wing_input_x reads.
            if (inputs.wing_input_y == 0) events.Send(oh_event::kWingAntiIceFlip, 1);
            break;
        default: break;
    }
    EngineAntiIce(controls.l_engine_anti_ice_selector, inputs.left_engine_anti_ice, oh_event::kLeftEngineAntiIceFlip,
                  events);
    EngineAntiIce(controls.r_engine_anti_ice_selector, inputs.right_engine_anti_ice, oh_event::kRightEngineAntiIceFlip,
                  events);
}
