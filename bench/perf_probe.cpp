// torvik-perf-probe: runs one piece of work for scripts/perf-counts to count under callgrind. Each
// piece runs inside a function of its own (torvik_probe_*), which callgrind is told to collect in,
// so that nothing of the setting up is counted.
//
//   torvik-perf-probe frames MOMENT COUNT   COUNT full-panel frames at MOMENT (see PanelMoments)
//   torvik-perf-probe floor MOMENT COUNT    the same frames with every callback empty
//   torvik-perf-probe init                  a session's start: ModuleInit with its sounds, then the gauges' install
//   torvik-perf-probe decode FILE           one load of a wave file, as ModuleInit loads each sound
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <string>

#include "bench/panel_states.h"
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
// Where the module's copy is mapped (its load address), so that its functions, which valgrind sees
// without names, can be looked up in the module's file.
unsigned long long ModuleBase() {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        if (line.find("torvik-module") == std::string::npos) continue;
        const unsigned long long start = std::stoull(line.substr(0, line.find('-')), nullptr, 16);
        const size_t offset_at = line.find(' ', line.find(' ') + 1) + 1;
        const unsigned long long offset = std::stoull(line.substr(offset_at, line.find(' ', offset_at) - offset_at), nullptr, 16);
        return start - offset;
    }
    return 0;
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
    std::printf("frames %ld gauges %zu elements %zu callbacks_emptied %zu module_base %#llx\n", count,
                session.Runner().Views().size(), elements, swapped, ModuleBase());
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
            std::printf("sounds %zu\n", session.Audio().LoadedBuffers().size());
            return 0;
        }
        if (mode == "decode" && argc == 3) {
            ConvertedWave wave;
            if (!torvik_probe_decode(argv[2], &wave)) {
                std::fprintf(stderr, "%s: not loaded\n", argv[2]);
                return 1;
            }
            std::printf("samples %u\n", wave.length / 2);
            return 0;
        }
        return Usage();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "torvik-perf-probe: %s\n", error.what());
        return 1;
    }
}
