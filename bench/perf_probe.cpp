// torvik-perf-probe: runs one piece of work for scripts/perf-counts to count under callgrind. Each
// piece runs inside a function of its own (torvik_probe_*), which callgrind is told to collect in,
// so that nothing of the setting up is counted.
//
//   torvik-perf-probe frames MOMENT COUNT   COUNT full-panel frames at MOMENT (see PanelMoments)
//   torvik-perf-probe floor MOMENT COUNT    the same frames with every callback empty
//   torvik-perf-probe init                  a session's start: ModuleInit with its sounds, then the gauges' install
//   torvik-perf-probe decode FILE           one load of a wave file, as ModuleInit loads each sound
//   torvik-perf-probe scenario FILE [--audio WAV]   a whole run, as torvik-host runs it
#include <fcntl.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>

#include "bench/panel_states.h"
#include "host/scenario/scenario_parser.h"
#include "host/scenario/scenario_runner.h"
#include "sound/wave_loader.h"

extern "C" {
__attribute__((noinline)) void torvik_probe_frames(torvik_host::Session* session, long count) {
    for (long i = 0; i < count; ++i) torvik_bench::RunPanelFrame(*session);
}
__attribute__((noinline)) void torvik_probe_floor_frames(torvik_host::Session* session, long count) {
    for (long i = 0; i < count; ++i) torvik_bench::RunPanelFrame(*session);
}
__attribute__((noinline)) void torvik_probe_start(torvik_host::Session* session) { session->Start(); }
__attribute__((noinline)) bool torvik_probe_decode(const char* path, ConvertedWave* wave) {
    return LoadWaveFile(path, *wave);
}
}

namespace {
// Where the module's copy is mapped, so that its code, which valgrind sees without names (it cannot
// read a memory file's symbols), is told apart from the rest.
// Read with the system's own calls and parsed with from_chars: a scenario asks for it from within a
// frame, where nothing of the C library's formatting may show in the counts.
struct Range {
    unsigned long long first = 0, last = 0;
};
Range ModuleRange() {
    std::string maps;
    const int fd = open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
    if (fd < 0) return {};
    char block[4096];
    for (ssize_t got; (got = read(fd, block, sizeof block)) > 0;) maps.append(block, static_cast<size_t>(got));
    close(fd);
    Range range;
    for (size_t at = 0; at < maps.size();) {
        size_t end = maps.find('\n', at);
        if (end == std::string::npos) end = maps.size();
        const std::string_view line(maps.data() + at, end - at);
        at = end + 1;
        if (line.find("torvik-module") == std::string_view::npos) continue;
        unsigned long long start = 0, stop = 0;
        const auto dash = std::from_chars(line.data(), line.data() + line.size(), start, 16);
        std::from_chars(dash.ptr + 1, line.data() + line.size(), stop, 16);
        if (range.first == 0 || start < range.first) range.first = start;
        if (stop > range.last) range.last = stop;
    }
    return range;
}
std::string Describe(const Range& range) {
    char text[64];
    std::snprintf(text, sizeof text, "module %#llx-%#llx", range.first, range.last);
    return text;
}

int Usage() {
    std::fprintf(stderr, "usage: torvik-perf-probe frames|floor MOMENT COUNT | init | decode FILE\n");
    return 2;
}

int Frames(const std::string& mode, const char* label, const char* count_text) {
    const torvik_bench::PanelMoment* moment = torvik_bench::FindPanelMoment(label);
    const long count = std::strtol(count_text, nullptr, 10);
    if (moment == nullptr || count <= 0) return Usage();
    torvik_host::Session& session = torvik_bench::HoldPanelAt(*moment);
    // One frame first, so that whatever a first frame at the moment does once is not counted.
    torvik_bench::RunPanelFrame(session);
    size_t elements = 0;
    for (const auto& view : session.Runner().Views()) elements += view.elements.size();
    size_t swapped = 0;
    if (mode == "floor") {
        torvik_bench::EmptyCallbacks empty(session);
        swapped = empty.Swapped();
        torvik_probe_floor_frames(&session, count);
    } else {
        torvik_probe_frames(&session, count);
    }
    std::printf("frames %ld gauges %zu elements %zu callbacks_emptied %zu %s\n", count,
                session.Runner().Views().size(), elements, swapped, Describe(ModuleRange()).c_str());
    torvik_bench::ReleasePanel();
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    try {
        const std::string mode = argc > 1 ? argv[1] : "";
        if ((mode == "frames" || mode == "floor") && argc == 4) return Frames(mode, argv[2], argv[3]);
        if (mode == "init" && argc == 2) {
            torvik_host::Session session{torvik_host::SessionOptions{}};
            torvik_probe_start(&session);
            std::printf("sounds %zu %s\n", session.Audio().LoadedBuffers().size(), Describe(ModuleRange()).c_str());
            return 0;
        }
        if (mode == "scenario" && (argc == 3 || (argc == 5 && std::string(argv[3]) == "--audio"))) {
            const torvik_host::Scenario scenario = torvik_host::ParseScenarioFile(argv[2], argv[2]);
            torvik_host::RunOptions options;
            if (argc == 5) options.audio_path = argv[4];
            Range range;
            options.after_frame = [&](torvik_host::Session&) {
                if (range.first == 0) range = ModuleRange();
            };
            const torvik_host::RunReport report = torvik_host::RunScenario(scenario, options);
            std::printf("timeline_entries %zu %s\n", report.timeline.Entries().size(), Describe(range).c_str());
            return 0;
        }
        if (mode == "decode" && argc == 3) {
            ConvertedWave wave;
            if (!torvik_probe_decode(argv[2], &wave)) {
                std::fprintf(stderr, "%s: not loaded\n", argv[2]);
                return 1;
            }
            // A checksum of the samples (FNV-1a), to hold a changed decoder to the same output.
            unsigned long long checksum = 14695981039346656037ull;
            for (const uint8_t byte : wave.pcm) checksum = (checksum ^ byte) * 1099511628211ull;
            std::printf("samples %u checksum %016llx\n", wave.length / 2, checksum);
            return 0;
        }
        return Usage();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "torvik-perf-probe: %s\n", error.what());
        return 1;
    }
}
