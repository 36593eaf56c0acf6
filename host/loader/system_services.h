// How the simulator reaches the system services the module calls. On POSIX the module asks the
// host's hooks (simulator_hooks.cpp, sound_hooks.cpp), which answer from the current Simulator and
// AudioDevice. On Windows the module calls the real system: the host makes the simulator's windows
// real before the module starts and watches the module's calls from outside it (host/win32/).
#pragma once

namespace torvik_host {

class Simulator;

// Before ModuleInit: the system shows what the simulator has (its main windows).
void PrepareSystemServices(const Simulator& simulator);
// After ModuleDeinit: what PrepareSystemServices made goes away again.
void EndSystemServices();

}  // namespace torvik_host
