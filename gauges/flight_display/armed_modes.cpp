#include "gauges/flight_display/armed_modes.h"

#include "gauges/common/autoland_stage.h"
#include "gauges/common/lnav_mode.h"
#include "module/pictures.h"
#include "state/panel_state.h"

namespace {
constexpr double kArmedLoc = 0, kArmedLnav = 1, kArmedRollOut = 2;
constexpr double kArmedGs = 0, kArmedVnav = 1, kArmedFlare = 2;

bool Set(double value) { return value != 0; }
// On the ground before take-off with the flight director on and no autoland: what is armed for the
// take-off.
bool ReadyForTakeoff(const PanelState& panel, const AnnunciationInputs& in) {
    return Set(in.flight_director_switch) && Set(in.on_ground) && panel.autoland_active == 0;
}
}  // namespace

double ArmedRollPicture(const PanelState& panel, const AnnunciationInputs& in) {
    if (Set(in.heading_mode) && Set(in.approach_mode)) return kArmedLoc;
    if (LnavEngaged(panel) && Set(in.takeoff_go_around)) return kArmedLnav;
    if (ReadyForTakeoff(panel, in)) {
        const bool lateral_mode = Set(in.approach_mode) || Set(in.heading_mode) || Set(in.nav_mode);
        return !lateral_mode && LnavEngaged(panel) ? kArmedLnav : kHiddenPicture;
    }
    if (panel.autoland_active != 0)
        return AutolandStageOf(panel) < AutolandStage::kThirdFlareTrim ? kArmedRollOut : kHiddenPicture;
    return kHiddenPicture;
}

double ArmedPitchPicture(const PanelState& panel, const AnnunciationInputs& in) {
    if (Set(in.altitude_hold) && Set(in.approach_mode) && panel.loc_engaged == 0) return kArmedGs;
    if (panel.vnav_engaged != 0 && Set(in.takeoff_go_around)) return kArmedVnav;
    if (ReadyForTakeoff(panel, in)) {
        const bool armed = !Set(in.approach_mode) && in.selected_vertical_speed == 0 && !Set(in.altitude_hold) &&
                           panel.vnav_engaged != 0;
        return armed ? kArmedVnav : kHiddenPicture;
    }
    if (panel.autoland_active != 0)
        return AutolandStageOf(panel) < AutolandStage::kFirstFlareTrim ? kArmedFlare : kHiddenPicture;
    return kHiddenPicture;
}
