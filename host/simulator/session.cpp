/*
 * Drives one module from loading to unloading. The constructor checks the paths, loads the module
 * and builds the frame runner; Start makes the simulator and audio device current, enters the
 * resources directory, runs the module's init and installs the gauges. Each frame then sets the
 * clock, applies waiting events, moves the aircraft or its systems and runs the gauges. The
 * destructor undoes this, stopping the module while its services are still in place.
 */
#include "host/simulator/session.h"

#include <filesystem>
#include <fmt/format.h>

#include "host/aircraft/answered_expressions.h"
#include "host/support/host_error.h"
#include "host/simulator/panel_services.h"
#include "host/loader/fault_guard.h"
#include "host/loader/system_services.h"
#include "state/panel_state.h"

namespace torvik_host {

namespace {
bool g_session_open = false;

// An empty result means the directory could not be read, and the destructor then has nothing to go
// back to.
std::string CurrentDirectory() {
    std::error_code error;
    const auto directory = std::filesystem::current_path(error);
    return error ? std::string() : directory.string();
}
}  // namespace

// Start changes the working directory, so relative paths are resolved before it. From /work,
// "a/../m.so" becomes "/work/m.so"; symbolic links are not followed. An empty path, or one that
// cannot be resolved, comes back as given.
std::string AbsolutePath(const std::string& path) {
    if (path.empty()) return path;
    std::error_code error;
    const auto absolute = std::filesystem::absolute(path, error);
    return error ? path : absolute.lexically_normal().string();
}

void CheckModulePath(const std::string& path, const std::string& display_name) {
    std::error_code error;
    // A directory exists too, so it is ruled out first to get its own message.
    if (std::filesystem::is_directory(path, error)) {
        throw HostError(
            fmt::format("{}: is a directory, not a module file (give the path of libtorvik.so)", display_name));
    }
    if (!std::filesystem::exists(path, error)) throw HostError(fmt::format("{}: no module file there", display_name));
}

void CheckResourcesPath(const std::string& path, const std::string& display_name) {
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        throw HostError(fmt::format("{}: the resources directory does not exist", display_name));
    }
    if (!std::filesystem::is_directory(path, error)) {
        throw HostError(
            fmt::format("{}: is a file, not a directory: --resources takes the directory the module runs in, "
                        "the one that holds gauges/TORVIK/",
                        display_name));
    }
}

Session::Session(const SessionOptions& options) : resources_dir_(AbsolutePath(options.resources_dir)) {
    if (g_session_open) throw HostError("a module session is already running in this process");
    const std::string module_path = AbsolutePath(options.module_path);
    CheckModulePath(module_path, options.module_path);
    CheckResourcesPath(resources_dir_, options.resources_dir);
    module_ = std::make_unique<LoadedModule>(module_path);
    audio_.SetAvailable(options.sound_device);
    runner_ = std::make_unique<FrameRunner>(module_->Gauges(), simulator_);
    // A known expression is answered with 1 and its value instead of being listed as unknown.
    // Values the caller sets after construction replace these.
    for (const AnsweredExpression& answered : AnsweredExpressions()) simulator_.SetExpression(answered.text, answered.start);
    // Set last: a constructor that throws runs no destructor, so an earlier set would block every
    // later session.
    g_session_open = true;
}

Session::~Session() {
    if (started_) {
        // A module that faulted is not called again, not even to stop.
        if (auto deinit = module_->Linkage().module_deinit) {
            ModuleCall call;
            call.kind = ModuleCall::Kind::kModuleDeinit;
            call.code = reinterpret_cast<const void*>(deinit);
            runner_->CallModule(call, [&] { deinit(); });
        }
        RemoveFaultGuard();
        EndSystemServices();
        // When the directory the command started in has gone, the run is over all the same.
        std::error_code ignored;
        if (!previous_directory_.empty()) std::filesystem::current_path(previous_directory_, ignored);
    }
    // The runner was built on the module's gauges, so it goes before the module. The simulator's
    // panel state pointer is dropped too, as it came from the module.
    runner_.reset();
    module_.reset();
    simulator_.ForgetPanelState();
    SetCurrentAudioDevice(nullptr);
    SetCurrentSimulator(nullptr);
    g_session_open = false;
}

void Session::Start() {
    if (started_) return;
    SetCurrentSimulator(&simulator_);
    SetCurrentAudioDevice(&audio_);
    // Init already sees a clock at 0. Frame 0 is not later than the simulator's starting frame, so
    // the zulu time does not move.
    simulator_.BeginFrame(0);
    audio_.SetTime(0);
    module_->ImportTable().panel.services = HostPanelServices();
    PrepareSystemServices(simulator_);
    previous_directory_ = CurrentDirectory();
    std::error_code error;
    std::filesystem::current_path(resources_dir_, error);
    if (error) {
        throw HostError(fmt::format("{}: cannot enter the resources directory: {}", resources_dir_, error.message()));
    }
    // Set before init is called, so the destructor cleans up even when init does not complete.
    started_ = true;
    // A module that does not show its panel state itself may have had it found from outside.
    if (const void* state = module_->PanelStateFound()) simulator_.WatchPanelState(state, sizeof(PanelState));
    InstallFaultGuard();
    if (auto init = module_->Linkage().module_init) {
        ModuleCall call;
        call.kind = ModuleCall::Kind::kModuleInit;
        call.code = reinterpret_cast<const void*>(init);
        // On this return no gauges are installed, yet Started() is already true.
        if (!runner_->CallModule(call, [&] { init(); })) return;
    }
    runner_->Install();
}

void Session::Fly(const AircraftSetup& setup) {
    aircraft_ = std::make_unique<FlyingAircraft>(setup);
    aircraft_->SetUpSimulator(simulator_);
}

void Session::BeginFrame() {
    // next_frame_ moves on only in RunFrame, so a repeated call sets the same time and adds
    // nothing to the zulu clock. With next_frame_ at 36 the time is 36 / 18 = 2 s.
    simulator_.BeginFrame(next_frame_);
    audio_.SetTime(simulator_.TimeSeconds());
}

std::vector<AppliedEffect> Session::RunFrame() {
    // Reads from here until the flag is cleared are noted as the aircraft's; it is cleared before
    // the gauges run so that theirs are not.
    simulator_.SetAircraftReading(true);
    // Takes events from the previous frame's gauges and any sent since. What the gauges send below
    // waits for the next call.
    std::vector<AppliedEffect> applied = ApplyEvents(simulator_.TakeUnappliedEvents(), simulator_);
    // A frozen simulation stands still: switches still move under the crew's hands, but no system
    // (an APU spooling, a pressure rising, an engine starting) and no flight moves on until it resumes.
    if (!simulator_.Frozen()) {
        if (aircraft_) {
            aircraft_->Step(simulator_, applied);
        } else {
            StepAircraftSystems(simulator_);
        }
    }
    simulator_.SetAircraftReading(false);
    runner_->RunFrame();
    ++next_frame_;
    return applied;
}

std::vector<AppliedEffect> Session::Step() {
    BeginFrame();
    return RunFrame();
}

ClickResult Session::Click(const std::string& gauge_name, int32_t x, int32_t y) { return runner_->Click(gauge_name, x, y); }

}  // namespace torvik_host
