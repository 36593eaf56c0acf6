/*
 * Does the control stand's work for each frame, once the variable refresh reports that the
 * look-ups were done. It leaves at most one picture visible in each lever group, then turns the
 * thrust lever values into the reverse frames that the element callbacks draw.
 */
#include "gauges/pedestal/thr_gauge.h"

#include <span>

#include "gauges/pedestal/lever_visibility.h"
#include "gauges/pedestal/reverser.h"
#include "gauges/pedestal/thr_state.h"
#include "gauges/pedestal/thr_variables.h"
#include "module/chain_flags.h"
#include "module/gauge_protocol.h"
#include "state/panel_state.h"

namespace {
// Shows the one element of the group and hides the others.
void ShowOnly(ChainCursor& chain, std::span<const uint32_t> group, uint32_t shown) {
    // If the shown index is not in the group, the whole group ends up hidden.
    for (uint32_t index : group) {
        if (index == shown) {
            chain.Clear(index, kHiddenFlag);
        } else {
            chain.Set(index, kHiddenFlag);
        }
    }
}

void ApplyLeverVisibility(GaugeHeader* gauge, const LeverVisibility& visibility) {
    // Without an element chain only the visibility is skipped; the callback still updates the
    // reverse frames.
    if (gauge == nullptr || gauge->element_list == nullptr || gauge->element_list[0] == nullptr) return;
    ChainCursor chain(gauge->element_list[0]);
    ShowOnly(chain, kLeftLeverGroup, visibility.left_lever_shown);
    ShowOnly(chain, kRightLeverGroup, visibility.right_lever_shown);
    ShowOnly(chain, kTrimSwitchGroup, visibility.trim_switch_shown);
}

ReverserFramesInputs ReverserFramesReadings() {
    ReverserFramesInputs inputs;
    inputs.left_thrust_lever = thr_variables.left_thrust_lever.value;
    inputs.right_thrust_lever = thr_variables.right_thrust_lever.value;
    return inputs;
}
}  // namespace

void TORVIK_CALL ThrGaugeCallback(GaugeHeader* gauge, int32_t service, uint32_t) {
    if (RefreshGaugeVariables(service, ThrLookupOrder()) != GaugeRefresh::kLookedUp) return;
    ControlStandState& stand = ControlStand();
    stand.thr_tick = thr_variables.tick_counter.value;
    // Must stay ahead of ReverserFrames, which overwrites the frames read here; a lever entering
    // reverse now affects visibility on the next frame.
    ApplyLeverVisibility(gauge, LeverVisibilityFor(stand.reverser_frames, Panel().night_artwork));
    ReverserFrames(stand.reverser_frames, ReverserFramesReadings());
}
