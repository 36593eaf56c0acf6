// The two exported records: the linkage with its gauge table, and the import table the host fills.
#include "module/gauge_table.h"
#include "module/records.h"
#include "platform/platform.h"
#include "sound/alert_sound.h"
#include "state/panel_state.h"

namespace {
// Module start and stop carry out the start and stop of the alert sounds. The start also shows the
// panel state to a reference host that asks for it; the simulator never does.
void TORVIK_CALL ModuleInit() {
    platform::ShareStateWithHost(&Panel(), static_cast<uint32_t>(sizeof(PanelState)));
    StartAlertSounds();
}
void TORVIK_CALL ModuleDeinit() { StopAlertSounds(); }
}  // namespace

extern "C" {
// clang-format off
TORVIK_EXPORT constinit LinkageRecord Linkage = {
    kLinkageModuleId,
    ModuleInit,
    ModuleDeinit,
    0,                // flags
    0,                // priority
    kLinkageVersion,
    {
        &ap_gauge,
        &abk_gauge,
        &eicas_gauge,
        &gs_gauge,
        &pfd_gauge,
        &gear_gauge,
        &oh_gauge,
        &mc_gauge,
        &eicas2_gauge,
        &moh_gauge,
        &thr_gauge,
        &radio_gauge,
        &balt_gauge,
        &basi_gauge,
        &mfdc_gauge,
        &gndp_gauge,
        &gndp2_gauge,
        nullptr,
    },
};

TORVIK_EXPORT constinit ImportTableRecord ImportTable = {
    {kPanelSystemModuleId, nullptr},
    {0, nullptr},
};
// clang-format on
}
