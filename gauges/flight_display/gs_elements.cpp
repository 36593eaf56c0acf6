/*
 * Chooses the picture number for each selector from the current panel state, ignoring the element
 * record the host passes. Every selector has a day and a night callback that read the same
 * selection, and night_artwork lets just one of the two show. Mode, range and minimums reference
 * come from Panel(), the source switches from EfisPanel().
 */
#include "gauges/flight_display/gs_elements.h"

#include "gauges/flight_display/gs_state.h"
#include "module/pictures.h"
#include "state/panel_state.h"

// The selection itself is the picture number: with range 5 and night_artwork 0, the day callback
// returns 5 and the night one kHiddenPicture.
double SelectionDayPicture(int32_t night_artwork, int32_t selection) {
    return night_artwork == 0 ? selection : kHiddenPicture;
}

double SelectionNightPicture(int32_t night_artwork, int32_t selection) {
    return night_artwork != 0 ? selection : kHiddenPicture;
}

double TORVIK_CALL ModeSelectorDay(GaugeElement*) {
    return SelectionDayPicture(Panel().night_artwork, Panel().efis_mode_sel);
}
double TORVIK_CALL ModeSelectorNight(GaugeElement*) {
    return SelectionNightPicture(Panel().night_artwork, Panel().efis_mode_sel);
}
double TORVIK_CALL RangeSelectorDay(GaugeElement*) {
    return SelectionDayPicture(Panel().night_artwork, Panel().efis_range_sel);
}
double TORVIK_CALL RangeSelectorNight(GaugeElement*) {
    return SelectionNightPicture(Panel().night_artwork, Panel().efis_range_sel);
}
double TORVIK_CALL LeftSourceSwitchDay(GaugeElement*) {
    return SelectionDayPicture(Panel().night_artwork, EfisPanel().efis_left_source);
}
double TORVIK_CALL LeftSourceSwitchNight(GaugeElement*) {
    return SelectionNightPicture(Panel().night_artwork, EfisPanel().efis_left_source);
}
double TORVIK_CALL RightSourceSwitchDay(GaugeElement*) {
    return SelectionDayPicture(Panel().night_artwork, EfisPanel().efis_right_source);
}
double TORVIK_CALL RightSourceSwitchNight(GaugeElement*) {
    return SelectionNightPicture(Panel().night_artwork, EfisPanel().efis_right_source);
}
// Its element row declares two pictures, so mins_baro has to be 0 or 1 here.
double TORVIK_CALL MinimumsReferenceDay(GaugeElement*) {
    return SelectionDayPicture(Panel().night_artwork, Panel().mins_baro);
}
double TORVIK_CALL MinimumsReferenceNight(GaugeElement*) {
    return SelectionNightPicture(Panel().night_artwork, Panel().mins_baro);
}
