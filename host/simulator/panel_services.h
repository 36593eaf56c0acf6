// The PanelServices table the host hands the module through ImportTable. Every entry the module may
// call reaches the current Simulator; every other entry points at a function that does nothing, so a
// stray call cannot crash the host.
#pragma once

#include "module/records.h"

namespace torvik_host {

// The host's table, filled once; the same table serves every run.
PanelServices* HostPanelServices();

}  // namespace torvik_host
