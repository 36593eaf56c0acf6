// `torvik-host serve [SCENARIO]`: the scenario played live, paced to the wall clock, and one page on
// http://127.0.0.1:PORT/ that shows the whole panel as it is drawn, passes clicks on to the gauges,
// lists the timeline, plots watched values, sets values and plays the sounds.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/scenario/scenario.h"
#include "host/scenario/scenario_runner.h"

namespace torvik_host {

// The port the live view listens on unless --port says otherwise (0: any free port).
inline constexpr int kDefaultServePort = 8018;

struct ServeArguments {
    std::string listen_address = "127.0.0.1";
    int port = kDefaultServePort;
    RunOptions run;
    std::string bitmap_dir;
    bool start_paused = false;
};

// False when this host was built without the live view (the Windows test host).
bool ServeAvailable();

// Serves until SIGINT or SIGTERM; returns the exit status. HostError for what cannot be started.
int Serve(Scenario scenario, const ServeArguments& arguments);

}  // namespace torvik_host
