/*
 * Picks a caption by testing conditions in a fixed order and returning at the first match, so an
 * approach caption outranks the go-around one, then come take-off and autoland. Both functions
 * keep no state and work only from the words and inputs passed in.
 */
#include "gauges/flight_display/armed_modes.h"

#include "module/pictures.h"

namespace {
constexpr double kArmedLoc = 0, kArmedLnav = 1, kArmedRollOut = 2;
constexpr double kArmedGs = 0, kArmedVnav = 1, kArmedFlare = 2;

bool Set(double value) { return value != 0; }
// On the ground before take-off with the flight director on and no autoland: what is armed for the
// take-off.
bool ReadyForTakeoff(const AnnunciationWords& words, const AnnunciationInputs& in) {
    return Set(in.flight_director_switch) && Set(in.on_ground) && words.autoland_active == 0;
}
bool LnavArmed(const AnnunciationWords& words) { return words.Lnav() != LnavMode::kOff; }
}  // namespace

double ArmedRollPicture(const AnnunciationWords& words, const AnnunciationInputs& in) {
    if (Set(in.heading_mode) && Set(in.approach_mode)) return kArmedLoc;
    if (LnavArmed(words) && Set(in.takeoff_go_around)) return kArmedLnav;
    // This branch returns either way. It needs autoland_active to be 0, so it can't take a case
    // from the autoland test below.
    if (ReadyForTakeoff(words, in)) {
        const bool lateral_mode = Set(in.approach_mode) || Set(in.heading_mode) || Set(in.nav_mode);
        return !lateral_mode && LnavArmed(words) ? kArmedLnav : kHiddenPicture;
    }
    if (words.autoland_active != 0)
        return words.Stage() < AutolandStage::kThirdFlareTrim ? kArmedRollOut : kHiddenPicture;
    return kHiddenPicture;
}

double ArmedPitchPicture(const AnnunciationWords& words, const AnnunciationInputs& in) {
    // GS shows only while loc_engaged is still 0; after that the later tests decide.
    if (Set(in.altitude_hold) && Set(in.approach_mode) && words.loc_engaged == 0) return kArmedGs;
    if (words.vnav_engaged != 0 && Set(in.takeoff_go_around)) return kArmedVnav;
    if (ReadyForTakeoff(words, in)) {
        const bool armed = !Set(in.approach_mode) && in.selected_vertical_speed == 0 && !Set(in.altitude_hold) &&
                           words.vnav_engaged != 0;
        return armed ? kArmedVnav : kHiddenPicture;
    }
    // The flare caption goes at kFirstFlareTrim, while ROLL OUT above stays until kThirdFlareTrim.
    if (words.autoland_active != 0)
        return words.Stage() < AutolandStage::kFirstFlareTrim ? kArmedFlare : kHiddenPicture;
    return kHiddenPicture;
}
