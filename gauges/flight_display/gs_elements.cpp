#include "gauges/flight_display/gs_elements.h"

#include "gauges/flight_display/gs_state.h"
#include "module/pictures.h"
#include "state/panel_state.h"

double SelectionDayPicture(const PanelState& panel, int32_t selection) {
    return panel.night_artwork == 0 ? selection : kHiddenPicture;
}

double SelectionNightPicture(const PanelState& panel, int32_t selection) {
    return panel.night_artwork != 0 ? selection : kHiddenPicture;
}

double TORVIK_CALL ModeSelectorDay(GaugeElement*) { return SelectionDayPicture(Panel(), Panel().efis_mode_sel); }
double TORVIK_CALL ModeSelectorNight(GaugeElement*) { return SelectionNightPicture(Panel(), Panel().efis_mode_sel); }
double TORVIK_CALL RangeSelectorDay(GaugeElement*) { return SelectionDayPicture(Panel(), Panel().efis_range_sel); }
double TORVIK_CALL RangeSelectorNight(GaugeElement*) {
    return SelectionNightPicture(Panel(), Panel().efis_range_sel);
}
double TORVIK_CALL LeftSourceSwitchDay(GaugeElement*) {
    return SelectionDayPicture(Panel(), EfisPanel().efis_left_source);
}
double TORVIK_CALL LeftSourceSwitchNight(GaugeElement*) {
    return SelectionNightPicture(Panel(), EfisPanel().efis_left_source);
}
double TORVIK_CALL RightSourceSwitchDay(GaugeElement*) {
    return SelectionDayPicture(Panel(), EfisPanel().efis_right_source);
}
double TORVIK_CALL RightSourceSwitchNight(GaugeElement*) {
    return SelectionNightPicture(Panel(), EfisPanel().efis_right_source);
}
double TORVIK_CALL MinimumsReferenceDay(GaugeElement*) { return SelectionDayPicture(Panel(), Panel().mins_baro); }
double TORVIK_CALL MinimumsReferenceNight(GaugeElement*) { return SelectionNightPicture(Panel(), Panel().mins_baro); }
