/*
 * Decides from one frame's readings, panel words and carried state which of the listed elements
 * show. It changes nothing itself: the caller applies each answer to the chain position stored
 * with it.
 */
#include "gauges/flight_display/pfd_visibility.h"

#include <cmath>

#include "gauges/flight_display/minimums_alert.h"
#include "gauges/flight_display/navigation_texts.h"
#include "gauges/flight_display/pfd_state.h"

namespace {
// From 119 on either side the pegged pointer replaces the moving one: 118 moves, 119 and -119 are
// pegged.
constexpr double kGlideslopeFullScale = 119;
constexpr double kExpandedLocalizerBelow = 63;
constexpr double kLocalizerPegged = 127;
constexpr double kMachFromFt = 10000;
}  // namespace

std::array<ElementVisibility, kVisibilityRules> PfdVisibility(const VisibilityWords& words, const PfdState& state,
                                                              const VisibilityInputs& in) {
    using namespace pfd_element;
    const bool glideslope = in.glideslope_received != 0;
    const double gs = in.glideslope_deviation;
    const bool station = StationReceived(in.receiver_flags);
    const double loc = in.localizer_deviation;
    const double loc_size = std::fabs(loc);
    // Within the expanded scale, on the normal one, or pegged at its end; beyond 127 nothing shows.
    const bool expanded = station && -kExpandedLocalizerBelow < loc && loc < kExpandedLocalizerBelow;
    // The three ranges meet without overlapping: 62 is expanded, 63 and -63 are normal, and
    // exactly 127 or -127 is pegged.
    const bool normal = station && kExpandedLocalizerBelow <= loc_size && loc_size < kLocalizerPegged;
    const bool pegged = station && (loc == kLocalizerPegged || loc == -kLocalizerPegged);
    const bool flight_director = in.flight_director_switch == 1;
    const bool standard = words.baro_std != 0;
    // Order is free, since each entry carries its index, but the count must equal
    // kVisibilityRules. A missing entry would be filled with index 0 and false, and so hide the
    // chain's first element.
    return {{
        {kGlideslopePointer, glideslope && -kGlideslopeFullScale < gs && gs < kGlideslopeFullScale},
        {kGlideslopePointerPegged, glideslope && (gs >= kGlideslopeFullScale || gs <= -kGlideslopeFullScale)},
        {kExpandedLocalizerScale, expanded},
        {kExpandedLocalizerPointer, expanded},
        {kLocalizerScale, normal || pegged},
        {kLocalizerPointer, normal},
        {kLocalizerPointerPegged, pegged},
        {kMachReadout, in.present_altitude_ft >= kMachFromFt},
        {kFlightDirectorPitchBar, flight_director},
        {kFlightDirectorRollBar, flight_director},
        {kSelectedSpeed, true},
        {kSelectedAltitudeThousands, true},
        {kBaroSetting, !standard},
        {kBaroUnit, !standard},
        {kStdCaption, standard},
        {kRadioAltitude, state.display.ra_readout_shown != 0},
        {kMinimumsReadout, MinimumsReadoutShown(words.mins_shown, state.minimums)},
    }};
}
