// Plays a scenario against the module from start to end and writes the timeline of the run.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "host/scenario/expectation_check.h"
#include "host/scenario/scenario.h"
#include "host/simulator/session.h"
#include "host/report/timeline.h"

namespace torvik_host {

struct RunOptions {
    SessionOptions session;
    bool no_window = false;   // no simulator window exists, whatever the scenario says
    std::string audio_path;   // when set, the run's sound is mixed into this WAV file
    std::string gauge;        // a gauge the command line names (--gauge): it must be one of the module's
    // Describe every element every frame and write the WAV a byte at a time, as the first host did:
    // the slow, plain ways that tests hold the quick ones' timeline and sound against.
    bool plain_output = false;
    // Called after every frame, for tests and tools that look at the panel as it runs.
    std::function<void(Session&)> after_frame;
};

// The watched values at the end of one frame, one per column.
struct WatchSample {
    uint64_t frame = 0;
    double time_s = 0;
    std::vector<double> values;
};

struct RunReport {
    Timeline timeline;  // its watch columns name the scenario's watched values
    std::vector<WatchSample> samples;  // one per frame, when the scenario watches anything
    // What the scenario set that the module never used, with the nearest that it did use.
    std::vector<std::string> warnings;
    std::vector<std::string> faults;  // what the module did wrong; the run failed when not empty
    size_t sounds_loaded = 0;
    std::vector<std::string> sound_slots;    // as the module's start left them (DescribeSoundSlots)
    std::vector<std::string> sound_buffers;  // what its start filled them with (DescribeSoundBuffers)
    std::vector<SentEvent> events;
    std::vector<WindowToggle> toggles;
    std::vector<GaugeFrameView> final_views;
    std::map<uint32_t, double> final_variables;
    // The scenario's expectations, each decided (empty when it expects nothing), and their summary.
    std::vector<ExpectationOutcome> expectations;
    size_t expectations_failed = 0;
    std::string expectation_summary;  // "12 expectations met, 1 failed"
};

// Throws HostError for a scenario that names what the module lacks (a gauge) and when the module
// cannot be loaded or the audio file cannot be written.
RunReport RunScenario(const Scenario& scenario, const RunOptions& options);

}  // namespace torvik_host
