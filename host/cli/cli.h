// The torvik-host command line: `run [SCENARIO]`, `list`, `--help`.
#pragma once

namespace torvik_host {

// Returns the process's exit status: 0 done, 1 bad input or a module that cannot be loaded,
// 3 the module misbehaved during the run (a fault is printed), CLI11's codes for bad usage.
int RunCommandLine(int argc, char** argv);

}  // namespace torvik_host
