#include "gauges/overhead/unlit_caps.h"

#include "module/pictures.h"
#include "state/panel_state.h"

double UnlitCapDayPicture(const PanelState& panel, double light_switch) {
    return light_switch == 0 && panel.night_artwork == 0 ? 1 : kHiddenPicture;
}

double UnlitCapNightPicture(const PanelState& panel, double light_switch) {
    return light_switch == 0 && panel.night_artwork != 0 ? 1 : kHiddenPicture;
}
