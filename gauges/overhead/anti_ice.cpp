/*
 * Compares each anti-ice selector with the simulator's readings and sends at most one event per
 * selector in a call. The wing is judged on two readings, while both engines go through one helper
 * that needs a single reading. A selector word above 2 sends nothing.
 */
#include "gauges/overhead/anti_ice.h"

#include "gauges/overhead/control_words.h"
#include "gauges/overhead/oh_events.h"
#include "module/effects.h"

namespace {
constexpr uint32_t kAntiIceOff = 0;
constexpr uint32_t kAntiIceAuto = 1;
constexpr uint32_t kAntiIceOn = 2;

// AUTO leaves an engine's anti-ice off, ON wants it on, OFF leaves it alone.
void EngineAntiIce(uint32_t selector, double anti_ice, uint32_t flip, EventSink& events) {
    if ((selector == kAntiIceAuto && anti_ice != 0) || (selector == kAntiIceOn && anti_ice == 0)) events.Send(flip, 1);
}
}  // namespace

void AntiIceLogic(const OverheadControls& controls, const AntiIceInputs& inputs, EventSink& events) {
    switch (controls.wing_anti_ice_selector) {
        case kAntiIceOff:
            if (inputs.wing_input_x != 0) events.Send(oh_event::kWingAntiIceOff, 1);
            break;
        case kAntiIceAuto:
            if (inputs.wing_input_x == 0) {
                // AUTO can take two steps: with x at 0 and y non-zero this event goes first, and
                // the flip below waits until x reads non-zero.
                events.Send(oh_event::kWingAntiIceAuto, 1);
            } else if (inputs.wing_input_y != 0) {
                events.Send(oh_event::kWingAntiIceFlip, 1);
            }
            break;
        case kAntiIceOn:
            // ON looks at y alone, so an x of 0 does not hold the flip back.
            if (inputs.wing_input_y == 0) events.Send(oh_event::kWingAntiIceFlip, 1);
            break;
        default: break;
    }
    EngineAntiIce(controls.l_engine_anti_ice_selector, inputs.left_engine_anti_ice, oh_event::kLeftEngineAntiIceFlip,
                  events);
    EngineAntiIce(controls.r_engine_anti_ice_selector, inputs.right_engine_anti_ice, oh_event::kRightEngineAntiIceFlip,
                  events);
}
