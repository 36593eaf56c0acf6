// Plays a scenario against the module from start to end and writes the timeline of the run.
#pragma once

#include <functional>
#include <map>
#include <memory>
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
    // Called after every frame, for tests and tools that look at the panel as it runs.
    std::function<void(Session&)> after_frame;
    // Called when a [[pause]] of the scenario comes due (the live view stops there; a run goes on).
    std::function<void(uint64_t frame)> on_pause;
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
    // The fault that stopped the module and the run (the call it came in, the frame and time); empty
    // when the run went to its end.
    std::string crash;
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

// Plays a scenario frame by frame: RunScenario plays it from start to end at once; the live view
// plays it as the wall clock goes and adds the crew's actions as they come.
class ScenarioPlayer {
public:
    // Loads the module (HostError when it cannot, or when the scenario clicks a gauge it lacks).
    ScenarioPlayer(Scenario scenario, RunOptions options);
    ~ScenarioPlayer();
    ScenarioPlayer(const ScenarioPlayer&) = delete;
    ScenarioPlayer& operator=(const ScenarioPlayer&) = delete;

    // Sets the simulator up from the scenario and starts the module; the timeline's first lines.
    void Begin();
    // The next frame, with the scenario's actions due then.
    void PlayFrame();
    uint64_t NextFrame() const;
    // The scenario's last frame.
    uint64_t LastFrame() const;
    // Adds an action that happens in the next frame, where a scenario file that held it would put
    // it among the actions of that frame; its `at_s` must be that frame's time.
    void Insert(Action action);
    // Ends the run: the sound file, what the scenario set that the module never used.
    RunReport Finish();

    // The scenario as it is being played: the one given, with the actions inserted since.
    const Scenario& Played() const;
    const Timeline& GetTimeline() const;
    Session& GetSession();
    const Session& GetSession() const;

    class Run;

private:
    std::unique_ptr<Run> run_;
};

// What a watched value is at the end of the current frame; NaN when nothing gives it.
double WatchedValue(const Simulator& simulator, const WatchTarget& watched);

// Throws HostError for a scenario that names what the module lacks (a gauge) and when the module
// cannot be loaded or the audio file cannot be written.
RunReport RunScenario(const Scenario& scenario, const RunOptions& options);

}  // namespace torvik_host
