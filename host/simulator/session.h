// One run of the module: load a fresh copy, hand it the services, the sound device and the working
// directory it expects, start it, install the gauges, run frames, and stop it at the end. Only one
// session exists at a time (the module's hooks reach the host through process-wide functions).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/aircraft/aircraft_model.h"
#include "host/aircraft/flying_aircraft.h"
#include "host/simulator/audio_device.h"
#include "host/simulator/frame_runner.h"
#include "host/loader/module_loader.h"
#include "host/simulator/simulator.h"

namespace torvik_host {

struct SessionOptions {
    std::string module_path = TORVIK_DEFAULT_MODULE_PATH;
    std::string resources_dir = TORVIK_DEFAULT_RESOURCES_DIR;
    bool sound_device = true;  // false: the module finds no sound device and runs silent
};

class Session {
public:
    // Loads the module (HostError when it cannot). Set the simulator's variables, expressions and
    // windows, then Start().
    explicit Session(const SessionOptions& options);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    Simulator& Sim() { return simulator_; }
    const Simulator& Sim() const { return simulator_; }
    AudioDevice& Audio() { return audio_; }
    FrameRunner& Runner() { return *runner_; }
    const FrameRunner& Runner() const { return *runner_; }
    LoadedModule& Module() { return *module_; }

    // From now on the aircraft flies (before Start): its switches and levers are set for the state
    // it starts in, and each frame it steps after the frame's events.
    void Fly(const AircraftSetup& setup);
    const FlyingAircraft* Aircraft() const { return aircraft_.get(); }

    // ModuleInit (in the resources directory, the working directory the module finds its sounds
    // from), then service 2 on every gauge.
    void Start();
    bool Started() const { return started_; }

    // The frame that runs next, from 0.
    uint64_t NextFrame() const { return next_frame_; }
    // Sets the clock to the next frame's time; scenario actions and clicks come between this and RunFrame.
    void BeginFrame();
    // Applies the events sent since the last frame, then runs the gauges.
    std::vector<AppliedEffect> RunFrame();
    // BeginFrame and RunFrame.
    std::vector<AppliedEffect> Step();

    // A click between frames, as the simulator delivers mouse input.
    ClickResult Click(const std::string& gauge_name, int32_t x, int32_t y);

    // The module's shared words, once the module has shown them.
    const PanelState* Panel() const { return simulator_.PanelStateView(); }

private:
    std::string resources_dir_;
    std::string previous_directory_;
    std::unique_ptr<LoadedModule> module_;
    Simulator simulator_;
    AudioDevice audio_;
    std::unique_ptr<FrameRunner> runner_;
    std::unique_ptr<FlyingAircraft> aircraft_;
    bool started_ = false;
    uint64_t next_frame_ = 0;
};

// A user's path made absolute against the directory the command was started in.
std::string AbsolutePath(const std::string& path);

// HostError, naming the path as the user wrote it, unless it is a file the loader could be handed.
void CheckModulePath(const std::string& path, const std::string& display_name);
// HostError unless the path is a directory.
void CheckResourcesPath(const std::string& path, const std::string& display_name);

}  // namespace torvik_host
