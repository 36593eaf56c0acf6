// Fuzzes the whole panel: the module's seventeen gauges through their real records, served by the
// reference host's simulator, panel services, host hooks, sound device and frame runner, as the
// simulator would drive them, but with whatever the input says, in whatever order:
//   - the values of a built-in scenario at any moment of its run, the simulated aircraft answering
//     the panel's events;
//   - variables of every kind the module reads (NaN with any payload, infinities, the largest
//     doubles, denormals, -0, any 32-bit or 64-bit integer pattern), calculator results, the
//     station identifier's text (a pointer to it) of any bytes and length, or none;
//   - frames, with the clock jumping forward and back, across the millisecond count's 32-bit wrap
//     and the tick counter's;
//   - clicks at any point of every gauge, inside and outside its areas, and mouse handlers called
//     with any point and any flags;
//   - gauge callbacks with any service code, service 6 before service 2, gauges never installed
//     and gauges installed twice, and the gauges' element-list routines with any argument;
//   - ModuleDeinit and ModuleInit cycles, with and without a sound device and the main window.
// After every frame the frame runner's checks must hold (every text terminated within its element's
// maximum length, the guard bytes behind every text buffer untouched), and the sanitizers must stay
// silent.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "host/aircraft/aircraft_model.h"
#include "host/scenario/scenario.h"
#include "host/scenario/scenario_parser.h"
#include "host/simulator/audio_device.h"
#include "host/simulator/frame_runner.h"
#include "host/simulator/panel_services.h"
#include "host/simulator/simulator.h"
#include "panel/module_reset.h"
#include "module/records.h"

extern "C" LinkageRecord Linkage;
extern "C" ImportTableRecord ImportTable;

namespace {

using torvik_host::AudioDevice;
using torvik_host::FrameRunner;
using torvik_host::Simulator;

class Bytes {
public:
    Bytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    bool Empty() const { return size_ == 0; }
    uint8_t Byte() {
        if (size_ == 0) return 0;
        --size_;
        return *data_++;
    }
    template <typename T>
    T Value() {
        unsigned char raw[sizeof(T)] = {};
        for (unsigned char& b : raw) b = Byte();
        T value;
        std::memcpy(&value, raw, sizeof value);
        return value;
    }

private:
    const uint8_t* data_;
    size_t size_;
};

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kTwo32 = 4294967296.0;

// The values the rules go wrong at, then plain ones of the sizes the panel's variables take.
const double kHostileValues[] = {
    std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::quiet_NaN(),
    std::numeric_limits<double>::signaling_NaN(), kInfinity, -kInfinity, std::numeric_limits<double>::max(),
    -std::numeric_limits<double>::max(), std::numeric_limits<double>::min(), std::numeric_limits<double>::denorm_min(),
    -std::numeric_limits<double>::denorm_min(), 0.0, -0.0, 1e300, -1e300, 1e19, -1e19, 9.3e18, -9.3e18, 2147483647.0,
    2147483648.0, -2147483648.0, -2147483649.0, 2147483647.5, -2147483648.5, kTwo32, kTwo32 - 1, kTwo32 + 1,
    9007199254740993.0, 1, -1, 2, 3, 4, 5, 6, 7, 8, 0.5, -0.5, 100, 1000, 10000, 16383, 16384, -16384, 65535,
    65536, 32767, -32768, 359.99, 360, 1e-310, 999999, 1e9, 3.0e38};

double Hostile(Bytes& in) {
    const uint8_t pick = in.Byte();
    if (pick < 128) return kHostileValues[pick % std::size(kHostileValues)];
    if (pick < 160) return static_cast<double>(in.Value<int32_t>());
    if (pick < 176) return static_cast<double>(in.Value<uint32_t>());
    if (pick < 192) return static_cast<double>(in.Value<int64_t>());
    if (pick < 224) return static_cast<double>(in.Value<int16_t>()) / 8.0;
    return in.Value<double>();  // any bit pattern
}

// What the module reads, found once by running the panel: the variable ids, the calculator
// expressions and the text variables.
struct Inputs {
    std::vector<uint32_t> variables;
    std::vector<std::string> expressions;
    // The built-in scenarios, whose values put the panel in the states of a real flight (an
    // approach flown to the autoland, a cold and dark start), for the hostile values to meet.
    std::vector<torvik_host::Scenario> scenarios;
};

constexpr uint32_t kStationIdentifier = 0x2f;
constexpr size_t kMaximumFrames = 48;
constexpr size_t kMaximumCycles = 2;

struct World {
    Simulator simulator;
    std::unique_ptr<AudioDevice> audio;
    std::unique_ptr<FrameRunner> runner;
    uint64_t frame = 0;
    bool started = false;
};

std::vector<GaugeHeader*> Gauges() {
    std::vector<GaugeHeader*> gauges;
    for (GaugeHeader* const* gauge = Linkage.gauges; *gauge != nullptr; ++gauge) gauges.push_back(*gauge);
    return gauges;
}

[[noreturn]] void Fail(const std::vector<std::string>& faults) {
    for (const std::string& fault : faults) std::fprintf(stderr, "panel fault: %s\n", fault.c_str());
    std::abort();
}

void CheckFaults(FrameRunner& runner) {
    std::vector<std::string> faults = runner.TakeNewFaults();
    if (!faults.empty()) Fail(faults);
}

// Every text the frame showed lies within its element's maximum length (the runner has checked the
// terminator and the guard bytes behind the buffer).
void CheckTexts(const FrameRunner& runner) {
    for (const torvik_host::GaugeFrameView& view : runner.Views()) {
        for (const torvik_host::ElementView& element : view.elements) {
            if (element.kind != kElementString) continue;
            const auto* text = reinterpret_cast<const StringElement*>(element.element);
            if (element.text.size() > text->maximum_length) {
                Fail({view.name + " " + std::string(element.name) + ": a text of " + std::to_string(element.text.size()) +
                      " characters, maximum " + std::to_string(text->maximum_length)});
            }
        }
    }
}

// The events of the last frame applied and the aircraft's systems stepped, as a run does.
void StepAircraft(World& world) {
    world.simulator.SetAircraftReading(true);
    torvik_host::ApplyEvents(world.simulator.TakeUnappliedEvents(), world.simulator);
    torvik_host::StepAircraftSystems(world.simulator);
    world.simulator.SetAircraftReading(false);
}

void RunFrame(World& world) {
    world.simulator.BeginFrame(world.frame);
    world.audio->SetTime(world.simulator.TimeSeconds());
    StepAircraft(world);
    world.runner->RunFrame();
    CheckFaults(*world.runner);
    CheckTexts(*world.runner);
}

// Where the clock goes: on, a jump forward or back, or to just before a wrap.
void MoveClock(World& world, Bytes& in) {
    // Frame n reads n * 1000 / 18 ms: the millisecond count wraps between these frames.
    constexpr uint64_t kFrameOfMillisecondWrap = 77309411;
    switch (in.Byte() % 6) {
        case 0: world.frame += 1 + in.Byte() % 100; break;
        case 1: world.frame -= std::min<uint64_t>(world.frame, 1 + in.Byte() % 100); break;
        case 2: world.frame = kFrameOfMillisecondWrap - in.Byte() % 120; break;
        case 3: world.frame = (uint64_t{in.Value<uint32_t>()} << 4) + in.Byte(); break;
        case 4: world.frame = in.Value<uint32_t>(); break;
        default: world.frame = 0; break;
    }
}

// The tick counter as the simulator's own 32-bit count hands it over, near and across its wrap.
void SetTickCounter(World& world, Bytes& in) {
    const uint8_t pick = in.Byte();
    double tick = kTwo32 - 1 - pick % 60;
    if (pick >= 128) tick = pick % 60;  // wrapped
    if (pick >= 240) tick = Hostile(in);
    world.simulator.SetVariable(torvik_host::kTickCounterVariable, tick);
}

// The station identifier, handed over as a pointer to its text: any bytes, zeros among them, any
// length, or no text at all (a null pointer); or a number where a text belongs.
void SetText(World& world, Bytes& in) {
    const uint8_t length = in.Byte();
    if (length >= 250) {
        world.simulator.SetVariable(kStationIdentifier, Hostile(in));
        return;
    }
    if (length >= 235) {
        world.simulator.SetText(kStationIdentifier, std::nullopt);
        return;
    }
    std::string text;
    const size_t count = length < 200 ? length % 12 : 12 + size_t{in.Byte()} * 4;
    for (size_t n = 0; n < count; ++n) text += static_cast<char>(in.Byte());
    world.simulator.SetText(kStationIdentifier, text);
}

void Click(World& world, const std::vector<GaugeHeader*>& gauges, Bytes& in) {
    GaugeHeader* gauge = gauges[in.Byte() % gauges.size()];
    const std::vector<const MouseArea*> areas = world.runner->ChildAreas(gauge->name);
    const uint8_t how = in.Byte();
    if (how < 160 && !areas.empty()) {
        // Somewhere in or around an area, through the host's mouse dispatch.
        const MouseArea& area = *areas[in.Byte() % areas.size()];
        const int32_t dx = static_cast<int8_t>(in.Byte());
        const int32_t dy = static_cast<int8_t>(in.Byte());
        const int64_t x = int64_t{area.x} + (area.width > 0 ? dx % (area.width + 8) : dx);
        const int64_t y = int64_t{area.y} + (area.height > 0 ? dy % (area.height + 8) : dy);
        world.runner->Click(gauge->name, static_cast<int32_t>(x), static_cast<int32_t>(y));
    } else if (how < 200) {
        world.runner->Click(gauge->name, in.Value<int32_t>(), in.Value<int32_t>());  // anywhere at all
    } else if (!areas.empty()) {
        // A handler called as another simulator might: any point, any flags.
        const MouseArea& area = *areas[in.Byte() % areas.size()];
        if (area.handler != nullptr) {
            const ClickPoint point{in.Value<int32_t>(), in.Value<int32_t>()};
            area.handler(&point, in.Value<uint32_t>());
        }
    }
}

void GaugeCall(const std::vector<GaugeHeader*>& gauges, Bytes& in) {
    GaugeHeader* gauge = gauges[in.Byte() % gauges.size()];
    if (gauge->gauge_callback == nullptr) return;
    const uint8_t pick = in.Byte();
    int32_t service = pick % 16;
    if (pick >= 240) service = in.Value<int32_t>();
    gauge->gauge_callback(gauge, service, in.Value<uint32_t>());
}

// The values a built-in scenario has given by a moment of its run: its start values, then its sets
// and its ramps up to then.
void EnterScenario(World& world, const Inputs& inputs, Bytes& in) {
    if (inputs.scenarios.empty()) return;
    const torvik_host::Scenario& scenario = inputs.scenarios[in.Byte() % inputs.scenarios.size()];
    const double at = scenario.duration_s * in.Byte() / 255.0;
    for (const auto& [id, value] : scenario.variables) world.simulator.SetVariable(id, value);
    for (const auto& [text, value] : scenario.expressions) world.simulator.SetExpression(text, value);
    auto set = [&](const torvik_host::Target& target, double value) {
        if (target.is_expression) {
            world.simulator.SetExpression(target.expression, value);
        } else {
            world.simulator.SetVariable(target.variable, value);
        }
    };
    for (const torvik_host::Action& action : scenario.actions) {
        if (action.at_s > at) break;
        if (action.kind == torvik_host::ActionKind::kSet) set(action.target, action.value);
        if (action.kind == torvik_host::ActionKind::kRamp) {
            const double length = action.end_s - action.at_s;
            const double part = length > 0 ? std::min(1.0, (at - action.at_s) / length) : 1.0;
            set(action.target, action.from + (action.to - action.from) * part);
        }
    }
}

// One of a gauge's seven element-list routines, which the host may call at moments of its choosing.
void ElementListRoutine(const std::vector<GaugeHeader*>& gauges, Bytes& in) {
    GaugeHeader* gauge = gauges[in.Byte() % gauges.size()];
    const uint32_t argument = in.Value<uint32_t>();
    switch (in.Byte() % 7) {
        case 0: if (gauge->routine_1 != nullptr) gauge->routine_1(); break;
        case 1: if (gauge->routine_2 != nullptr) gauge->routine_2(argument); break;
        case 2: if (gauge->routine_3 != nullptr) gauge->routine_3(); break;
        case 3: if (gauge->routine_4 != nullptr) gauge->routine_4(); break;
        case 4: if (gauge->routine_5 != nullptr) gauge->routine_5(argument); break;
        case 5: if (gauge->routine_6 != nullptr) gauge->routine_6(); break;
        default: if (gauge->routine_7 != nullptr) gauge->routine_7(); break;
    }
}

// ModuleInit as the input sets the scene: with or without a sound device, buffers refused, the
// main window missing or found only by its other class.
void Start(World& world, Bytes& in) {
    const uint8_t how = in.Byte();
    world.audio = std::make_unique<AudioDevice>();
    torvik_host::SetCurrentAudioDevice(world.audio.get());
    world.audio->SetAvailable((how & 1) != 0);
    world.audio->SetAcceptBuffers((how & 2) == 0);
    if ((how & 4) != 0) world.simulator.SetWindows({});
    if ((how & 8) != 0) world.simulator.SetWindows({"MSCFSMAIN"});
    // The module opens its sounds as gauges/TORVIK/... under the directory it starts in.
    static const int here = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (here < 0 || chdir(TORVIK_RESOURCES_DIR) != 0) {
        std::perror(TORVIK_RESOURCES_DIR);
        std::abort();
    }
    Linkage.module_init();
    if (fchdir(here) != 0) std::abort();
    world.started = true;
}

void Stop(World& world) {
    if (world.started) Linkage.module_deinit();
    world.started = false;
}

// Between inputs the module stays started, with its sounds loaded on a sound device (loading them
// is most of the cost of a start); an input that stopped and started it puts that back afterwards,
// and the device is renewed now and then so that its record of plays does not grow for ever.
void Restore(World& world, bool cycled) {
    static uint32_t inputs_since_renewal = 0;
    if (!cycled && world.started && ++inputs_since_renewal < 4096) return;
    inputs_since_renewal = 0;
    Stop(world);
    world.simulator = Simulator();
    const uint8_t with_device = 1;
    Bytes scene(&with_device, 1);
    Start(world, scene);
}

Inputs Discover(const std::vector<GaugeHeader*>& gauges) {
    Inputs found;
    Simulator simulator;
    torvik_host::SetCurrentSimulator(&simulator);
    ImportTable.panel.services = torvik_host::HostPanelServices();
    ResetModuleState();
    {
        FrameRunner runner(gauges, simulator);
        runner.Install();
        for (uint64_t frame = 0; frame < 4; ++frame) {
            simulator.BeginFrame(frame);
            runner.RunFrame();
        }
        std::set<uint32_t> ids = simulator.LookedUpVariables();
        ids.insert(runner.SourceVariables().begin(), runner.SourceVariables().end());
        found.variables.assign(ids.begin(), ids.end());
        found.expressions.assign(simulator.EvaluatedExpressions().begin(), simulator.EvaluatedExpressions().end());
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(TORVIK_BUILTIN_SCENARIOS_DIR)) {
        if (entry.path().extension() == ".toml") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());  // the same order on every machine, for the corpus's sake
    for (const auto& file : files) found.scenarios.push_back(torvik_host::ParseScenarioFile(file.string(), file.string()));
    if (found.scenarios.empty()) {
        std::fprintf(stderr, "no built-in scenarios in %s\n", TORVIK_BUILTIN_SCENARIOS_DIR);
        std::abort();
    }
    torvik_host::SetCurrentSimulator(nullptr);
    return found;
}

const Inputs* g_inputs = nullptr;
World* g_world = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static const Inputs inputs = Discover(Gauges());
    g_inputs = &inputs;
    static World world;
    torvik_host::SetCurrentSimulator(&world.simulator);
    ImportTable.panel.services = torvik_host::HostPanelServices();
    world.runner = std::make_unique<FrameRunner>(Gauges(), world.simulator);
    Restore(world, true);
    // Without its sounds the fuzzer would never reach the alerts' paths.
    if (world.audio->LoadedBuffers().size() != 21) {
        std::fprintf(stderr, "the module loaded %zu of its 21 sounds from %s\n", world.audio->LoadedBuffers().size(),
                     TORVIK_RESOURCES_DIR);
        std::abort();
    }
    g_world = &world;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::vector<GaugeHeader*> gauges = Gauges();
    const Inputs& inputs = *g_inputs;
    World& world = *g_world;
    Bytes in(data, size);

    // A fresh simulator and module state; the module stays started.
    world.simulator = Simulator();
    world.frame = 0;
    ResetModuleState();
    world.runner->TakeNewFaults();

    // Each gauge installed, left out, or installed twice.
    const uint8_t install = in.Byte();
    for (size_t i = 0; i < gauges.size(); ++i) {
        if (gauges[i]->gauge_callback == nullptr) continue;
        const int times = install == 0 ? 1 : (i + install) % 5 == 0 ? 0 : (i + install) % 7 == 0 ? 2 : 1;
        for (int t = 0; t < times; ++t) gauges[i]->gauge_callback(gauges[i], kServiceInstall, 0);
    }

    size_t frames = 0;
    size_t cycles = 0;
    while (!in.Empty() && frames < kMaximumFrames) {
        switch (in.Byte() % 14) {
            case 0:
            case 1: {
                const uint8_t pick = in.Byte();
                const uint32_t id = pick < 240 ? inputs.variables[pick % inputs.variables.size()] : in.Value<uint16_t>();
                world.simulator.SetVariable(id, Hostile(in));
                break;
            }
            case 2: {
                if (inputs.expressions.empty()) break;
                world.simulator.SetExpression(inputs.expressions[in.Byte() % inputs.expressions.size()], Hostile(in));
                break;
            }
            case 3: SetText(world, in); break;
            case 4:
            case 5:
                ++world.frame;
                RunFrame(world);
                ++frames;
                break;
            case 6:
                MoveClock(world, in);
                RunFrame(world);
                ++frames;
                break;
            case 7:
                SetTickCounter(world, in);
                world.runner->RunFrame();  // the counter as set, without a new frame's count
                CheckFaults(*world.runner);
                CheckTexts(*world.runner);
                ++frames;
                break;
            case 8: Click(world, gauges, in); break;
            case 9: GaugeCall(gauges, in); break;
            case 10: world.simulator.SetFrozen((in.Byte() & 1) != 0); break;
            case 11: ElementListRoutine(gauges, in); break;
            case 12: EnterScenario(world, inputs, in); break;
            default:
                if (cycles == kMaximumCycles) break;
                ++cycles;
                Stop(world);
                Start(world, in);
                break;
        }
    }
    Restore(world, cycles != 0);
    return 0;
}
