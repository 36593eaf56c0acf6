// A scenario played live: frames run on a thread of their own, paced to the wall clock by the pacer,
// while the page (any number of tabs, all seeing the one session) clicks, sets values, watches values
// and pauses. Every change the page makes goes into the scenario as an action of the next frame, the
// way a scenario file's [[click]], [[set]] and [[pause]] would, so that the session written down
// (SessionToml) replays as the same run.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "host/report/panel_picture.h"
#include "host/scenario/scenario_runner.h"
#include "host/serve/pacing.h"

namespace torvik_host {

struct LiveOptions {
    RunOptions run;
    std::string bitmap_dir;
    bool start_paused = false;
};

// Where a page's view of the session stands: what it has received so far.
struct PageCursor {
    uint64_t next_frame = 0;  // the frame that was to run next when it last heard
    uint64_t version = 0;   // pictures: the version of the newest one it has
    size_t timeline = 0;    // timeline entries it has
    size_t samples = 0;     // watched samples it has
    size_t plays = 0;       // sounds it has been told of
};

class LiveRun {
public:
    // Loads the module and starts the scenario (HostError when it cannot); frames run once Start()ed.
    LiveRun(Scenario scenario, LiveOptions options);
    ~LiveRun();
    LiveRun(const LiveRun&) = delete;
    LiveRun& operator=(const LiveRun&) = delete;

    void Start();
    void Stop();

    // The page's commands. Each returns what is wrong with it, or an empty text once it is done.
    std::string Pause();
    std::string Resume();
    std::string Step();
    std::string SetSpeed(double speed);
    std::string RunTo(double time_s);
    std::string Click(const std::string& gauge, int64_t x, int64_t y);
    // A value set holds until released; the aircraft gives every other value, and this one again once
    // released.
    std::string Set(const std::string& target, double value);
    std::string Release(const std::string& target);
    std::string Watch(const std::string& text);
    // The crew closes one of the module's windows, as the simulator lets it: the module's next toggle
    // opens it again. The module is not told (it never is), so the run goes on unchanged.
    std::string CloseWindow(uint32_t number);

    // What changed since `cursor`: waits up to `wait_s` for something new when nothing is.
    nlohmann::json Update(const PageCursor& cursor, double wait_s);
    // The windows, the gauges' places and their mouse areas, the sound buffers.
    nlohmann::json Layout();
    // The session so far as a scenario file.
    std::string SessionToml();
    // The text timeline so far, as `run` prints it with the same filter.
    std::string TimelineText(const TimelineFilter& filter = {});
    // A sound buffer of the module's as a WAV file; empty when there is no such buffer.
    std::string SoundWav(size_t index);

    // For the benchmark and tests: runs frames at once, without the wall clock (the thread not started).
    void RunFramesNow(uint64_t frames);

private:
    struct GaugePicture {
        std::vector<ElementView> painted;  // what the picture shows
        uint64_t version = 0;
        std::string png_base64;
    };

    void Loop();
    void RunFrame();  // under the lock
    void PaintChanged();  // under the lock
    void Sample();  // under the lock
    std::string AddAction(Action action);  // under the lock
    uint64_t LastAllowedFrame() const;
    double WallSeconds() const;

    mutable std::mutex mutex_;
    std::condition_variable changed_;   // a frame ran, or the session changed
    std::condition_variable commanded_; // the page asked for something the loop must see
    LiveOptions options_;
    std::unique_ptr<ScenarioPlayer> player_;
    Pacer pacer_;
    PanelPainter painter_;
    std::vector<GaugePicture> pictures_;  // by gauge, in Linkage order
    uint64_t painted_frame_ = UINT64_MAX;
    uint64_t version_ = 0;
    std::vector<WatchTarget> watches_;
    std::vector<std::vector<double>> samples_;  // time, then one value per watch added so far
    std::map<uint32_t, bool> window_open_;  // the module's windows, by number
    size_t seen_toggles_ = 0;
    std::vector<uint64_t> own_pauses_;  // frames of the pauses the page made (already honoured)
    std::string notice_;  // the last thing the loop told the page (the run's end)
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace torvik_host
