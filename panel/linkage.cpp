// The two exported records: the linkage with its gauge table, and the import table the host fills.
#include "module/records.h"
#include "panel/gauge_registry.h"
#include "platform/platform.h"
#include "sound/alert_sound.h"
#include "state/panel_state.h"

namespace {
// Module start and stop carry out the start and stop of the alert sounds. The start also shows the
// panel state to a reference host that asks for it; the simulator never does.
void TORVIK_CALL ModuleInit() {
    platform::ShareStateWithHost(&Panel(), static_cast<uint32_t>(sizeof(PanelState)));
    StartAlertSounds(Panel().sounds);
}
void TORVIK_CALL ModuleDeinit() { StopAlertSounds(Panel().sounds); }

// The gauge table holds the registry's headers in its order, then null.
constexpr LinkageRecord MakeLinkage() {
    LinkageRecord linkage{};
    linkage.module_id = kLinkageModuleId;
    linkage.module_init = ModuleInit;
    linkage.module_deinit = ModuleDeinit;
    linkage.flags = 0;
    linkage.priority = 0;
    linkage.version = kLinkageVersion;
    for (size_t i = 0; i < kGaugeCount; ++i) linkage.gauges[i] = kGaugeRegistry[i].header;
    linkage.gauges[kGaugeCount] = nullptr;
    return linkage;
}
}  // namespace

extern "C" {
TORVIK_EXPORT constinit LinkageRecord Linkage = MakeLinkage();

// clang-format off
TORVIK_EXPORT constinit ImportTableRecord ImportTable = {
    {kPanelSystemModuleId, nullptr},
    {0, nullptr},
};
// clang-format on
}
