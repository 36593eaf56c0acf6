/*
 * Holds the panel windows and the gauges in each as constant tables, which PanelWindows hands out
 * as a view without copying.
 */
#include "host/serve/panel_layout.h"

namespace torvik_host {

namespace {
constexpr GaugePlace kMainPanel[] = {
    {"AP", 0, 0, 1024},      {"PFD", 10, 140, 307},  {"GS", 330, 140, 313},
    {"EICAS", 620, 300, 396}, {"MC", 330, 300, 42},   {"ABK", 380, 300, 119},
    {"GEAR", 510, 300, 45},   {"GNDP", 330, 420, 81}, {"GNDP2", 420, 420, 44},
};
constexpr GaugePlace kOverhead[] = {
    {"OH", 0, 0, 736},
    {"MOH", 183, 400, 370},
};
constexpr GaugePlace kPedestal[] = {
    {"THR", 0, 0, 640},
    {"RADIO", 30, 330, 580},
    {"MFDC", 217, 470, 205},
};
// The pair fills the 160-pixel window: 0 to 78, a gap of two pixels, then 81 + 79 = 160.
constexpr GaugePlace kStandby[] = {
    {"BALT", 0, 0, 79},
    {"BASI", 81, 0, 79},
};
constexpr GaugePlace kLowerEicas[] = {
    {"EICAS2", 0, 0, 396},
};

// The last field is a span into one of the arrays above, so those must keep static storage.
constexpr PanelWindow kWindows[] = {
    {"Main Panel", "MAIN_PANEL", 0, 1024, 768, 7, true, kMainPanel},
    {"Overhead", "OVERHEAD_PANEL", 0, 736, 520, 1, false, kOverhead},
    {"Pedestal", "THROTTLE_PANEL", 0, 640, 560, 7, false, kPedestal},
    {"Standby Instruments", "500", 500, 160, 90, 0, false, kStandby},
    {"Lower EICAS", "502", 502, 396, 400, 8, false, kLowerEicas},
};
}  // namespace

std::span<const PanelWindow> PanelWindows() { return kWindows; }

}  // namespace torvik_host
