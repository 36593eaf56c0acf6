/*
 * Forwards a click to the host's window toggle, ignoring position and flags.
 */
#include "gauges/flight_display/pfd_mouse.h"

#include "module/host_services.h"

int32_t TORVIK_CALL PfdWindowClick(const ClickPoint*, uint32_t) { return TogglePanelWindow(kPfdPanelWindow); }
