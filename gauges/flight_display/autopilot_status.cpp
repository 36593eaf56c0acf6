#include "gauges/flight_display/autopilot_status.h"

#include "module/pictures.h"

namespace {
constexpr double kApBoxed = 0, kFltDirBoxed = 2, kLand3Boxed = 4;

// A box's picture: its boxed picture, the plain one after it, or nothing while it has not started.
double BoxPicture(const StatusBoxState& status, double boxed_picture) {
    switch (status.box) {
        case StatusBox::kBoxed: return boxed_picture;
        case StatusBox::kPlain: return boxed_picture + 1;
        case StatusBox::kNone: break;
    }
    return kHiddenPicture;
}
}  // namespace

double AutopilotStatusPicture(int32_t autoland_active, AutolandStage autoland_stage, AnnunciationState& state,
                              const AnnunciationInputs& in, uint32_t now_ms) {
    const bool autopilot = in.autopilot_engaged != 0;
    const bool flight_director = in.flight_director_switch != 0;
    const bool autoland = autoland_active != 0;

    // A/P: no box during an autoland, which shows LAND 3 instead.
    if (!autopilot || autoland) {
        state.ap_status.box = StatusBox::kNone;
    } else if (state.ap_status.box == StatusBox::kNone) {
        StartStatusBox(state.ap_status, now_ms);
    }

    // FLT DIR: the flight director without the autopilot.
    if (flight_director && state.fd_status.box == StatusBox::kNone && state.ap_status.box == StatusBox::kNone &&
        !autopilot) {
        StartStatusBox(state.fd_status, now_ms);
    }
    if (!(flight_director && !autopilot)) state.fd_status.box = StatusBox::kNone;

    // LAND 3: reset only once the autoland has ended at the touchdown or later, so an autoland that
    // ends earlier leaves the next one's LAND 3 plain from the start.
    if (autopilot && autoland && autoland_stage < AutolandStage::kRollout &&
        state.land3_status.box == StatusBox::kNone) {
        StartStatusBox(state.land3_status, now_ms);
    }
    if (!autoland && autoland_stage >= AutolandStage::kRollout) state.land3_status.box = StatusBox::kNone;

    if (autopilot && state.ap_status.box != StatusBox::kNone) return BoxPicture(state.ap_status, kApBoxed);
    if (!autopilot && flight_director && state.fd_status.box != StatusBox::kNone) {
        return BoxPicture(state.fd_status, kFltDirBoxed);
    }
    if (autoland) return BoxPicture(state.land3_status, kLand3Boxed);
    return kHiddenPicture;
}
