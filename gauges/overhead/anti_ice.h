// Wing and engine anti-ice: each frame, without memory, the selectors are compared with what the
// simulator reports and the events that bring it into line are sent; they are sent again every
// frame until the simulator agrees.
#pragma once

class EventSink;
struct OverheadControls;

struct AntiIceInputs {
    double wing_input_x = 0;  // module variable 0xd
    double wing_input_y = 0;  // module variable 0x389
    double left_engine_anti_ice = 0;   // non-zero when on
    double right_engine_anti_ice = 0;
};

void AntiIceLogic(const OverheadControls& controls, const AntiIceInputs& inputs, EventSink& events);
