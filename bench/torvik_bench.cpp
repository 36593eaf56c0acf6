// torvik-bench: wall-time benchmarks of the panel and the host (Google Benchmark). They are not
// tests and no suite runs them; scripts/perf-counts counts the same work in instructions, which
// repeat where wall time does not. docs/performance.md has the figures and how to reproduce them.
#include <benchmark/benchmark.h>
#include <sox.h>

#include <climits>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/panel_states.h"
#include "host/report/panel_picture.h"
#include "host/scenario/builtin_scenarios.h"
#if TORVIK_HAVE_SERVE
#include "host/serve/live_run.h"
#include "host/serve/png_bytes.h"
#endif
#include "host/scenario/scenario_parser.h"
#include "host/scenario/scenario_runner.h"
#include "sound/wave_loader.h"

#ifndef TORVIK_BENCH_WAVES_DIR
#error "TORVIK_BENCH_WAVES_DIR names the folder of the generated wave files"
#endif
#ifndef TORVIK_BENCH_SCENARIO
#error "TORVIK_BENCH_SCENARIO names the ten-minute scenario"
#endif

namespace {

using torvik_bench::PanelMoment;

// --- One full-panel frame, and the host's floor for it ------------------------------------------

void PanelFrame(benchmark::State& state, const PanelMoment* moment) {
    torvik_host::Session& session = torvik_bench::HoldPanelAt(*moment);
    for (auto _ : state) torvik_bench::RunPanelFrame(session);
}

void HostFloor(benchmark::State& state, const PanelMoment* moment) {
    torvik_host::Session& session = torvik_bench::HoldPanelAt(*moment);
    torvik_bench::EmptyCallbacks empty(session);
    for (auto _ : state) torvik_bench::RunPanelFrame(session);
    state.counters["callbacks"] = static_cast<double>(empty.Swapped());
}

// --- ModuleInit with the twenty-one sounds -------------------------------------------------------

void ModuleInit(benchmark::State& state) {
    torvik_bench::ReleasePanel();
    size_t sounds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            torvik_host::Session session{torvik_host::SessionOptions{}};
            state.ResumeTiming();
            session.Start();
            state.PauseTiming();
            sounds = session.Audio().LoadedBuffers().size();
        }
        state.ResumeTiming();
    }
    state.counters["sounds"] = static_cast<double>(sounds);
}

// --- Decoding each encoding, beside sox decoding the same file -----------------------------------

const char* const kEncodings[] = {"pcm8",    "pcm16",   "pcm24", "pcm32",     "float32",
                                  "float64", "alaw",    "mulaw", "ima_adpcm", "ms_adpcm"};

std::string WavePath(const char* encoding) { return std::string(TORVIK_BENCH_WAVES_DIR) + "/" + encoding + "-4s.wav"; }

void DecodeModule(benchmark::State& state, const char* encoding) {
    const std::string path = WavePath(encoding);
    size_t samples = 0;
    for (auto _ : state) {
        ConvertedWave wave;
        if (!LoadWaveFile(path.c_str(), wave)) {
            state.SkipWithError("the module cannot load the file");
            return;
        }
        samples = wave.length / 2;
        benchmark::DoNotOptimize(wave.pcm.data());
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * samples));
}

// sox reads the file to its 32-bit samples and rounds them to 16 bits, as a conversion to 16-bit PCM does.
void DecodeSox(benchmark::State& state, const char* encoding) {
    const std::string path = WavePath(encoding);
    std::vector<sox_sample_t> block(8192);
    std::vector<int16_t> pcm;
    size_t samples = 0;
    for (auto _ : state) {
        sox_format_t* in = sox_open_read(path.c_str(), nullptr, nullptr, nullptr);
        if (in == nullptr) {
            state.SkipWithError("sox cannot open the file");
            return;
        }
        pcm.clear();
        size_t clips = 0;
        for (size_t got; (got = sox_read(in, block.data(), block.size())) > 0;) {
            for (size_t i = 0; i < got; ++i) {
                SOX_SAMPLE_LOCALS;
                pcm.push_back(static_cast<int16_t>(SOX_SAMPLE_TO_SIGNED_16BIT(block[i], clips)));
            }
        }
        sox_close(in);
        samples = pcm.size();
        benchmark::DoNotOptimize(pcm.data());
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * samples));
}

// --- The reference host on a ten-minute scenario ------------------------------------------------

void HostScenario(benchmark::State& state, bool audio) {
    torvik_bench::ReleasePanel();
    const torvik_host::Scenario scenario = torvik_host::ParseScenarioFile(TORVIK_BENCH_SCENARIO, TORVIK_BENCH_SCENARIO);
    const std::filesystem::path wav = std::filesystem::temp_directory_path() / "torvik-bench-audio.wav";
    torvik_host::RunOptions options;
    if (audio) options.audio_path = wav.string();
    for (auto _ : state) {
        torvik_host::RunReport report = torvik_host::RunScenario(scenario, options);
        benchmark::DoNotOptimize(report.timeline);
    }
    if (audio) std::filesystem::remove(wav);
    // Simulated seconds per second of wall time: how many times faster than real time.
    state.counters["x_real_time"] =
        benchmark::Counter(scenario.duration_s, benchmark::Counter::kIsIterationInvariantRate);
}

#if TORVIK_HAVE_SERVE
// --- The live view: what the server does per frame with a page open ------------------------------

// One frame of the approach as the live view runs it with a page asking after every frame: the frame,
// the pictures of the gauges that changed (drawn and encoded) and the answer the page receives.
void ServeFrame(benchmark::State& state) {
    torvik_bench::ReleasePanel();
    torvik_host::LiveOptions options;
    options.bitmap_dir = TORVIK_DEFAULT_BITMAPS_DIR;
    options.start_paused = true;
    torvik_host::LiveRun live(torvik_host::LoadBuiltinScenario(*torvik_host::FindBuiltinScenario("approach")), options);
    torvik_host::PageCursor cursor;
    const auto advance = [&](const nlohmann::json& reply) {
        cursor = {reply["next_frame"], reply["version"], reply["timeline_next"], reply["samples_next"],
                  reply["plays_next"]};
    };
    advance(live.Update(cursor, 0));  // the page's first answer holds every gauge
    double bytes = 0, pictures = 0;
    for (auto _ : state) {
        live.RunFramesNow(1);
        const nlohmann::json reply = live.Update(cursor, 0);
        bytes += static_cast<double>(reply.dump().size());
        pictures += static_cast<double>(reply["gauges"].size());
        advance(reply);
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["bytes_per_frame"] = bytes / frames;
    state.counters["bytes_per_s_at_x1"] = bytes / frames * torvik_host::kFramesPerSecond;
    state.counters["gauges_sent_per_frame"] = pictures / frames;
}

// The worst frame: all seventeen gauges drawn and encoded, as for a page that has just opened; and
// the drawing alone, to tell the painter's share from the encoder's.
void ServeFullPanelPictures(benchmark::State& state, bool encode) {
    torvik_bench::ReleasePanel();
    torvik_host::Session& session = torvik_bench::HoldPanelAt(torvik_bench::PanelMoments().front());
    torvik_host::PanelPainter painter(TORVIK_DEFAULT_BITMAPS_DIR);
    double bytes = 0;
    for (auto _ : state) {
        for (const torvik_host::GaugeFrameView& gauge : session.Runner().Views()) {
            torvik_host::Picture picture = painter.PaintGauge(gauge);
            if (encode) {
                bytes += static_cast<double>(torvik_host::Base64(torvik_host::EncodePng(picture)).size());
            } else {
                benchmark::DoNotOptimize(picture.argb.data());
            }
        }
    }
    if (encode) state.counters["bytes_per_panel"] = bytes / static_cast<double>(state.iterations());
}
#endif

void Register() {
    for (const PanelMoment& moment : torvik_bench::PanelMoments()) {
        benchmark::RegisterBenchmark((std::string("PanelFrame/") + moment.label).c_str(), PanelFrame, &moment);
        benchmark::RegisterBenchmark((std::string("HostFloor/") + moment.label).c_str(), HostFloor, &moment);
    }
    benchmark::RegisterBenchmark("ModuleInit", ModuleInit)->Unit(benchmark::kMicrosecond);
    for (const char* encoding : kEncodings) {
        benchmark::RegisterBenchmark((std::string("Decode/module/") + encoding).c_str(), DecodeModule, encoding)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((std::string("Decode/sox/") + encoding).c_str(), DecodeSox, encoding)
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::RegisterBenchmark("HostScenario/ten_minutes", HostScenario, false)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("HostScenario/ten_minutes_audio", HostScenario, true)->Unit(benchmark::kMillisecond);
#if TORVIK_HAVE_SERVE
    benchmark::RegisterBenchmark("Serve/frame_with_a_page/approach", ServeFrame)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Serve/full_panel_pictures", ServeFullPanelPictures, true)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Serve/full_panel_drawn_only", ServeFullPanelPictures, false)->Unit(benchmark::kMillisecond);
#endif
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    if (sox_init() != SOX_SUCCESS) {
        std::fprintf(stderr, "torvik-bench: sox_init failed\n");
        return 1;
    }
    Register();
    benchmark::RunSpecifiedBenchmarks();
    torvik_bench::ReleasePanel();
    benchmark::Shutdown();
    sox_quit();
    return 0;
}
