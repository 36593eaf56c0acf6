/*
 * Plays a scenario on a background thread at the pace the pacer gives, and meanwhile answers the
 * page that shows the panel. The thread and the page's requests share the player, the pacer, the
 * samples and the pictures under one mutex, which the loop gives up while it waits. Commands wake
 * the loop through commanded_; the loop wakes waiting answers through changed_. Clicks, sets,
 * releases and pauses become scenario actions in the next frame, so SessionToml can write the
 * session down as a scenario. The page holds a cursor of what it already has, and Update sends
 * what lies beyond it.
 */
#include "host/serve/live_run.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fmt/format.h>

#include "host/loader/module_loader.h"
#include "host/report/gauge_tables.h"
#include "host/scenario/scenario_parser.h"
#include "host/serve/drag_rules.h"
#include "host/serve/panel_layout.h"
#include "host/serve/png_bytes.h"
#include "host/serve/session_file.h"
#include "host/support/host_error.h"

namespace torvik_host {

namespace {
using Json = nlohmann::json;

// The most a single answer carries of the timeline and the samples: a page that has fallen far behind
// catches up over a few answers instead of one huge one.
constexpr size_t kEntriesPerAnswer = 2000;
constexpr size_t kSamplesPerAnswer = 4000;

// PaintChanged skips a gauge whose elements all compare equal here, so a field left out of this
// comparison would leave an old picture on the page when nothing else changed.
bool SameView(const ElementView& a, const ElementView& b) {
    return a.drawn == b.drawn && a.picture == b.picture && a.text == b.text && a.values == b.values &&
           a.hidden_flag == b.hidden_flag;
}

bool SamePicture(const std::vector<ElementView>& a, const std::vector<ElementView>& b) {
    // Comes first because the loop below indexes b by the length of a.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (!SameView(a[i], b[i])) return false;
    }
    return true;
}

// JSON has no NaN or infinity. A watched value that nothing gives is NaN and reaches the page as
// null.
Json Number(double value) { return std::isfinite(value) ? Json(value) : Json(nullptr); }

// Builds a 16-bit PCM WAV in memory: a 44-byte header, then the samples. buffer.pcm must not be
// null; SoundWav checks that before it calls.
std::string WavFile(const AudioDevice::BufferContents& buffer) {
    const uint32_t data_bytes = static_cast<uint32_t>(buffer.pcm->size() * sizeof(int16_t));
    std::string wav;
    // WAV numbers are little-endian whatever the host's byte order: put32(36) appends 24 00 00 00
    // in hex.
    auto put32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) wav += static_cast<char>((v >> (8 * i)) & 0xff); };
    auto put16 = [&](uint16_t v) { for (int i = 0; i < 2; ++i) wav += static_cast<char>((v >> (8 * i)) & 0xff); };
    wav += "RIFF";
    // The RIFF size counts everything after this field: 4 bytes of "WAVE", 24 of the format chunk
    // with its header, 8 of the data chunk's header, which makes 36, and then the samples.
    put32(36 + data_bytes);
    wav += "WAVEfmt ";
    // The length of the format chunk's body; the 1 after it marks uncompressed PCM.
    put32(16);
    put16(1);
    put16(buffer.channels);
    put32(buffer.samples_per_second);
    // Bytes per second, at two bytes a sample: 22050 Hz in stereo gives 88200. The next field is
    // the size of one sample across all channels, 4 in that case.
    put32(buffer.samples_per_second * buffer.channels * 2);
    put16(static_cast<uint16_t>(buffer.channels * 2));
    put16(16);
    wav += "data";
    put32(data_bytes);
    // The cast keeps the two's complement bits, so a sample of -2 becomes 0xfffe and is written as
    // fe ff.
    for (const int16_t sample : *buffer.pcm) put16(static_cast<uint16_t>(sample));
    return wav;
}
}  // namespace

// The options are moved into options_, and painter_ reads its directory from there rather than
// from the emptied parameter. Members are initialised in the order of their declaration, so
// options_ has to be declared before painter_.
LiveRun::LiveRun(Scenario scenario, LiveOptions options)
    : options_(std::move(options)), painter_(options_.bitmap_dir) {
    // Copied before the scenario is moved into the player below. Watch adds to this copy, not to
    // the player's scenario.
    watches_ = scenario.watch;
    RunOptions run = options_.run;
    run.on_pause = [this](uint64_t frame) {
        // A pause written in the scenario stops the live view there; the page's own pauses have.
        if (std::find(own_pauses_.begin(), own_pauses_.end(), frame) == own_pauses_.end()) {
            // Reached only for a frame that Pause() did not note in own_pauses_. A pause from the
            // page is also an action of the next frame, and comes due just after the crew resumes;
            // without the test above it would stop the run a second time.
            pacer_.Pause();
            notice_ = fmt::format("paused at {} s, as the scenario says", FrameTime(frame));
        }
    };
    player_ = std::make_unique<ScenarioPlayer>(std::move(scenario), std::move(run));
    player_->Begin();
    // One picture per gauge view, in the same order: PaintChanged and Update use one index for
    // both lists.
    pictures_.resize(player_->GetSession().Runner().Views().size());
    // Frame 0 runs at once, so that the page opens on a drawn panel.
    RunFrame();
    // Frame 0 has been played by now, so the clock starts with frame 1 as the next one.
    if (!options_.start_paused) pacer_.Resume(WallSeconds(), player_->NextFrame());
}

// Destroying a std::thread that is still joinable ends the program, so the thread is joined first.
LiveRun::~LiveRun() { Stop(); }

// The steady clock does not jump when the system time is changed. Its zero point is arbitrary, so
// only differences between two readings mean anything.
double LiveRun::WallSeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Inclusive: the callers compare with >, so this frame itself is still played.
uint64_t LiveRun::LastAllowedFrame() const { return FrameAt(kMaximumDuration); }

// A second call while the thread exists does nothing. Stop leaves stopping_ set, so a thread
// started after it would end at once.
void LiveRun::Start() {
    if (thread_.joinable()) return;
    thread_ = std::thread([this] { Loop(); });
}

void LiveRun::Stop() {
    {
        // The flag changes under the mutex, so the loop cannot miss it between testing it and
        // starting to wait. The lock ends with this block because the loop needs the mutex to
        // leave its wait; joining with it held would hang.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    commanded_.notify_all();
    // Lets requests that are waiting in Update answer now instead of sitting out their wait.
    changed_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void LiveRun::Loop() {
    // Held while frames play and released inside wait_for below, which is when requests get their
    // turn.
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        uint64_t due = pacer_.FramesDue(WallSeconds(), player_->NextFrame());
        for (; due > 0 && !stopping_; --due) {
            // Tested before each frame, not once per round, because several frames can be due
            // together and the limit may fall among them.
            if (player_->NextFrame() > LastAllowedFrame()) {
                pacer_.Pause();
                notice_ = fmt::format("the run has reached the {} s a run may last", kMaximumDuration);
                break;
            }
            RunFrame();
        }
        // Sent even when no frame was played; Update tests for real news itself and goes on
        // waiting if there is none.
        changed_.notify_all();
        // At most half a second passes before the loop looks again. Waking early does no harm,
        // since the frames due are worked out afresh each round.
        const double wait = std::min(0.5, pacer_.SecondsToNextFrame(WallSeconds(), player_->NextFrame()));
        if (wait > 0) commanded_.wait_for(lock, std::chrono::duration<double>(wait));
    }
}

// The caller holds the mutex, except in the constructor, where no thread runs yet. Each played
// frame adds one row, so samples_[n] belongs to frame n.
void LiveRun::RunFrame() {
    player_->PlayFrame();
    Sample();
}

// Plays the frames on the caller's thread without asking the pacer, so it works while the run is
// paused too. It stops quietly at the last allowed frame.
void LiveRun::RunFramesNow(uint64_t frames) {
    std::lock_guard lock(mutex_);
    for (uint64_t i = 0; i < frames && player_->NextFrame() <= LastAllowedFrame(); ++i) RunFrame();
}

void LiveRun::Sample() {
    std::vector<double> row;
    row.reserve(watches_.size() + 1);
    // PlayFrame has already moved on, so the frame just played is the one before the next. The
    // time is column 0 and the watched values follow; rows taken before a call to Watch stay
    // shorter than later ones.
    row.push_back(FrameTime(player_->NextFrame() - 1));
    for (const WatchTarget& watched : watches_) row.push_back(WatchedValue(player_->GetSession().Sim(), watched));
    samples_.push_back(std::move(row));
}

// Runs when an answer is being made, not after every frame, so frames that pass between two
// answers cost no painting. The caller holds the mutex.
void LiveRun::PaintChanged() {
    const uint64_t frame = player_->NextFrame();
    if (frame == painted_frame_) return;
    painted_frame_ = frame;
    const std::vector<GaugeFrameView>& views = player_->GetSession().Runner().Views();
    bool any = false;
    for (size_t i = 0; i < views.size(); ++i) {
        GaugePicture& picture = pictures_[i];
        // Version 0 means not painted yet. Without that test a gauge with no elements would equal
        // its empty record and never get a picture.
        if (picture.version != 0 && SamePicture(picture.painted, views[i].elements)) continue;
        // The version rises once per pass, and the gauges changed in that pass share it. If it
        // stands at 7 and two gauges change, both get 8: a page at 7 is sent both, a page at 8
        // neither.
        if (!any) ++version_;
        any = true;
        picture.painted = views[i].elements;
        picture.version = version_;
        picture.png_base64 = Base64(EncodePng(painter_.PaintGauge(views[i])));
    }
}

// Waits until there is something beyond the cursor, for wait_s at most, and then answers either
// way. The "next" fields of the reply are the cursor for the following request.
Json LiveRun::Update(const PageCursor& cursor, double wait_s) {
    std::unique_lock lock(mutex_);
    // Pictures are painted after the wait, so a new frame is noticed by its number and not by
    // version_. The frame is compared with != so that a cursor ahead of this run is answered at
    // once as well.
    const auto news = [&] {
        return stopping_ || player_->NextFrame() != cursor.next_frame || cursor.version < version_ ||
               cursor.timeline < player_->GetTimeline().Entries().size() || cursor.samples < samples_.size() ||
               cursor.plays < player_->GetSession().Audio().Plays().size();
    };
    // The wait is held to between 0 and 5 seconds whatever the page asks, and the mutex is free
    // meanwhile so that the loop can play.
    changed_.wait_for(lock, std::chrono::duration<double>(std::clamp(wait_s, 0.0, 5.0)), news);
    // Has to come before version_ and the pictures are read, so that they match the frame the
    // reply names.
    PaintChanged();

    Session& session = player_->GetSession();
    Json reply;
    const uint64_t next = player_->NextFrame();
    reply["frame"] = next == 0 ? 0 : next - 1;
    reply["next_frame"] = next;
    reply["time_s"] = FrameTime(next == 0 ? 0 : next - 1);
    // A run to a chosen time counts as running for the page, even where Paused() holds during it.
    reply["paused"] = pacer_.Paused() && !pacer_.RunningTo();
    reply["speed"] = pacer_.Speed();
    reply["notice"] = notice_;
    reply["version"] = version_;
    Json gauges = Json::object();
    const std::vector<GaugeFrameView>& views = session.Runner().Views();
    for (size_t i = 0; i < pictures_.size(); ++i) {
        if (pictures_[i].version > cursor.version) gauges[views[i].name] = pictures_[i].png_base64;
    }
    reply["gauges"] = std::move(gauges);
    // Each toggle of the module's opens its window or closes it.
    const auto& toggles = session.Sim().Toggles();
    // seen_toggles_ is kept between answers, so each toggle flips its window once, whichever
    // request comes first. Two toggles since the last answer cancel out.
    for (; seen_toggles_ < toggles.size(); ++seen_toggles_) {
        bool& open = window_open_[toggles[seen_toggles_].window];
        open = !open;
    }
    Json open = Json::array();
    for (const PanelWindow& window : PanelWindows()) {
        if (window.number != 0 && window_open_[window.number]) open.push_back(window.number);
    }
    reply["open_windows"] = std::move(open);

    const auto& entries = player_->GetTimeline().Entries();
    Json timeline = Json::array();
    // A cursor past the end is pulled back to it, which gives an empty list. With 5200 entries and
    // a cursor at 500, this answer carries 500 to 2499 and timeline_next is 2500, where the next
    // request goes on.
    const size_t first_entry = std::min(cursor.timeline, entries.size());
    const size_t last_entry = std::min(entries.size(), first_entry + kEntriesPerAnswer);
    for (size_t i = first_entry; i < last_entry; ++i) {
        const TimelineEntry& entry = entries[i];
        // What the text view's filters decide by: the entry's kinds and gauge, and the request it
        // repeats (a run of them is one line unless every line is asked for).
        Json kinds = Json::array();
        for (const std::string_view kind : KindsOf(entry)) kinds.push_back(kind);
        timeline.push_back({{"frame", entry.frame}, {"time_s", entry.time_s}, {"category", entry.category},
                            {"text", entry.text}, {"gauge", entry.gauge}, {"kinds", std::move(kinds)},
                            {"repeat", entry.repeat}, {"repeat_end", entry.repeat_end}});
    }
    reply["timeline"] = std::move(timeline);
    reply["timeline_next"] = last_entry;

    Json watch = Json::array();
    // Sent whole each time because Watch can add to it. Label i names column i + 1 of a sample
    // row, after the time.
    for (const WatchTarget& watched : watches_) watch.push_back(watched.label);
    reply["watch"] = std::move(watch);
    Json samples = Json::array();
    const size_t first_sample = std::min(cursor.samples, samples_.size());
    const size_t last_sample = std::min(samples_.size(), first_sample + kSamplesPerAnswer);
    for (size_t i = first_sample; i < last_sample; ++i) {
        Json row = Json::array();
        for (const double value : samples_[i]) row.push_back(Number(value));
        samples.push_back(std::move(row));
    }
    reply["samples"] = std::move(samples);
    reply["samples_next"] = last_sample;

    // Sounds by the buffer that holds them: the page fetches a buffer once and plays it from then on.
    const std::vector<std::string> labels = session.Audio().LoadedBuffers();
    const auto& all_plays = session.Audio().Plays();
    Json plays = Json::array();
    for (size_t i = std::min(cursor.plays, all_plays.size()); i < all_plays.size(); ++i) {
        const SoundPlay& play = all_plays[i];
        const auto found = std::find(labels.begin(), labels.end(), play.file);
        // A sound whose file is in no loaded buffer is left out, yet plays_next counts past it, so
        // it is not offered again.
        if (found == labels.end()) continue;
        plays.push_back({{"buffer", found - labels.begin()},
                         {"file", play.file},
                         {"time_s", play.time_s},
                         {"gain", AudioDevice::Gain(play.volume)},
                         {"volume", play.volume},
                         {"looping", play.looping}});
    }
    reply["plays"] = std::move(plays);
    reply["plays_next"] = all_plays.size();
    return reply;
}

// What the page needs to build the panel: windows, click areas, sounds and timeline kinds. The
// sound indexes are the positions in LoadedBuffers that Update sends as "buffer".
Json LiveRun::Layout() {
    std::lock_guard lock(mutex_);
    Json windows = Json::array();
    for (const PanelWindow& window : PanelWindows()) {
        Json gauges = Json::array();
        for (const GaugePlace& place : window.gauges)
            gauges.push_back({{"gauge", place.gauge}, {"x", place.x}, {"y", place.y}, {"width", place.width}});
        windows.push_back({{"title", window.title},
                           {"ident", window.ident},
                           {"number", window.number},
                           {"width", window.width},
                           {"height", window.height},
                           {"position", window.position},
                           {"gauges", std::move(gauges)}});
    }
    Json areas = Json::object();
    const LoadedModule& module = player_->GetSession().Module();
    for (const std::string& gauge : player_->GetSession().Runner().GaugeNames()) {
        Json list = Json::array();
        for (const AreaRow& row : GaugeAreas(module, gauge)) {
            const MouseArea& area = *row.area;
            // "repeats" needs the flags to equal kMouseStep exactly, so an area that combines it
            // with another flag does not repeat. "click_at" is null for an area without such a
            // point.
            list.push_back({{"index", row.index},
                            {"x", area.x},
                            {"y", area.y},
                            {"width", area.width},
                            {"height", area.height},
                            {"cursor_name", CursorName(area.cursor)},
                            {"repeats", area.mouse_flags == kMouseStep},
                            {"drag", DragRuleName(AreaDrag(gauge, row))},
                            {"click_at", row.click_at ? Json{{"x", row.click_at->first}, {"y", row.click_at->second}}
                                                      : Json(nullptr)},
                            {"does", AreaDoes(row)},
                            {"name", row.name}});
        }
        areas[gauge] = std::move(list);
    }
    Json sounds = Json::array();
    const std::vector<std::string> labels = player_->GetSession().Audio().LoadedBuffers();
    for (size_t i = 0; i < labels.size(); ++i) sounds.push_back({{"index", i}, {"label", labels[i]}});
    Json kinds = Json::array();
    for (const std::string_view kind : TimelineKinds()) kinds.push_back(kind);
    return {{"windows", std::move(windows)},
            {"areas", std::move(areas)},
            {"sounds", std::move(sounds)},
            {"timeline_kinds", std::move(kinds)},
            {"repeat_frames", kRepeatFrames}};
}

// The caller holds the mutex. As with the other commands, an empty string means success and any
// other text is the reason for refusal.
std::string LiveRun::AddAction(Action action) {
    const uint64_t frame = player_->NextFrame();
    if (frame > LastAllowedFrame()) return fmt::format("the run has reached the {} s a run may last", kMaximumDuration);
    // Whatever time the caller gave is replaced, because Insert requires the time of the next
    // frame.
    action.at_s = FrameTime(frame);
    action.place = {"the live view", 0};
    player_->Insert(std::move(action));
    commanded_.notify_all();
    return {};
}

std::string LiveRun::Pause() {
    std::lock_guard lock(mutex_);
    // When the run already stands still there is nothing to write down, so pressing twice adds one
    // pause. A run to a chosen time is not standing still, and is cut short here.
    if (pacer_.Paused() && !pacer_.RunningTo()) return {};
    pacer_.Pause();
    notice_.clear();
    // Written down, so that a replay in the live view stops at the same frame.
    own_pauses_.push_back(player_->NextFrame());
    Action pause;
    pause.kind = ActionKind::kPause;
    return AddAction(pause);
}

std::string LiveRun::Resume() {
    std::lock_guard lock(mutex_);
    // Past the limit the loop would pause again at once, so the page is told why instead.
    if (player_->NextFrame() > LastAllowedFrame())
        return fmt::format("the run has reached the {} s a run may last", kMaximumDuration);
    pacer_.Resume(WallSeconds(), player_->NextFrame());
    notice_.clear();
    commanded_.notify_all();
    return {};
}

std::string LiveRun::Step() {
    std::lock_guard lock(mutex_);
    if (!pacer_.Paused() || pacer_.RunningTo()) return "the run is not paused: pause it first";
    if (player_->NextFrame() > LastAllowedFrame())
        return fmt::format("the run has reached the {} s a run may last", kMaximumDuration);
    // Only asks for the frame: the loop plays it once this request has released the mutex.
    pacer_.StepOne();
    commanded_.notify_all();
    return {};
}

std::string LiveRun::SetSpeed(double speed) {
    std::lock_guard lock(mutex_);
    if (!pacer_.SetSpeed(speed, WallSeconds(), player_->NextFrame())) {
        return fmt::format("speed {} is outside x{} to x{}", speed, Pacer::kSlowest, Pacer::kFastest);
    }
    commanded_.notify_all();
    return {};
}

std::string LiveRun::RunTo(double time_s) {
    std::lock_guard lock(mutex_);
    // NaN needs its own test, since both range comparisons are false for it.
    if (!std::isfinite(time_s) || time_s < 0 || time_s > kMaximumDuration)
        return fmt::format("run to {} s: give a time from 0 to {} s", time_s, kMaximumDuration);
    const uint64_t frame = FrameAt(time_s);
    // The constructor has played frame 0, so NextFrame() is at least 1 and the subtraction in the
    // message cannot wrap.
    if (!pacer_.RunTo(frame, player_->NextFrame()))
        return fmt::format("run to {} s: the run is already at {} s", time_s, FrameTime(player_->NextFrame() - 1));
    notice_.clear();
    commanded_.notify_all();
    return {};
}

std::string LiveRun::Click(const std::string& gauge, int64_t x, int64_t y) {
    std::lock_guard lock(mutex_);
    const auto names = player_->GetSession().Runner().GaugeNames();
    if (std::find(names.begin(), names.end(), gauge) == names.end()) return "the module has no such gauge";
    // No gauge is larger than this: anything further out is no point of the panel.
    constexpr int64_t kFarthest = 4096;
    // Checked while the numbers are still 64 bits wide. After the casts below, 4294967306 would
    // turn into 10 and land on the panel.
    if (x < -kFarthest || x > kFarthest || y < -kFarthest || y > kFarthest) return "the point is off the panel";
    Action click;
    click.kind = ActionKind::kClick;
    click.gauge = gauge;
    click.x = static_cast<int32_t>(x);
    click.y = static_cast<int32_t>(y);
    return AddAction(click);
}

namespace {
// A variable or an expression the page names; what is wrong with it otherwise.
std::string ReadTarget(const std::string& text, Target& target) {
    // The target is filled in only when the text names a variable or an expression; otherwise the
    // answer is the message for the page. A HostError from the parser is turned into such a
    // message and goes no further.
    WatchTarget parsed;
    try {
        parsed = ParseWatchText(text, "the value");
    } catch (const HostError& error) {
        return error.what();
    }
    switch (parsed.kind) {
        case WatchTarget::Kind::kVariable: target.variable = parsed.variable; break;
        case WatchTarget::Kind::kExpression:
            target.is_expression = true;
            target.expression = parsed.text;
            break;
        case WatchTarget::Kind::kPanelWord:
            return fmt::format("{} is one of the module's own words: set a variable (0x2ee) or an expression", text);
    }
    return {};
}
}  // namespace

// The value takes effect in the next frame, as a set in a scenario file does, so a saved session
// repeats it.
std::string LiveRun::Set(const std::string& target_text, double value) {
    std::lock_guard lock(mutex_);
    if (!std::isfinite(value)) return "the value is not a number";
    Action set;
    set.kind = ActionKind::kSet;
    set.value = value;
    if (std::string problem = ReadTarget(target_text, set.target); !problem.empty()) return problem;
    return AddAction(set);
}

// Reads the target as Set does, so the same text names the same thing. Whether it was ever set is
// not checked here.
std::string LiveRun::Release(const std::string& target_text) {
    std::lock_guard lock(mutex_);
    Action release;
    release.kind = ActionKind::kRelease;
    if (std::string problem = ReadTarget(target_text, release.target); !problem.empty()) return problem;
    return AddAction(release);
}

std::string LiveRun::Watch(const std::string& text) {
    std::lock_guard lock(mutex_);
    constexpr size_t kMostWatched = 16;
    // The scenario's own watched values count too: one that watches 16 or more leaves the page no
    // room.
    if (watches_.size() >= kMostWatched) return fmt::format("{} values are watched already", kMostWatched);
    WatchTarget target;
    try {
        target = ParseWatchText(text, "watch");
    } catch (const HostError& error) {
        return error.what();
    }
    // Compared by label, since the label is what tells the columns apart on the page.
    for (const WatchTarget& earlier : watches_) {
        if (earlier.label == target.label) return fmt::format("\"{}\" is watched already", target.label);
    }
    target.place = {"the live view", 0};
    // Added at the end, which keeps the columns of earlier samples in place. SessionToml also
    // takes the first entries to be the scenario's own and saves the rest after them.
    watches_.push_back(std::move(target));
    changed_.notify_all();
    return {};
}

std::string LiveRun::CloseWindow(uint32_t number) {
    std::lock_guard lock(mutex_);
    const auto windows = PanelWindows();
    if (std::none_of(windows.begin(), windows.end(), [&](const PanelWindow& w) { return w.number != 0 && w.number == number; }))
        return fmt::format("the module has no window {}", number);
    // Changes only what Update reports; the module is not told. The next toggle that Update counts
    // opens the window again.
    window_open_[number] = false;
    changed_.notify_all();
    return {};
}

// Works on a copy of the played scenario, so the run itself goes on unchanged by the trimming
// below.
std::string LiveRun::SessionToml() {
    std::lock_guard lock(mutex_);
    Scenario saved = player_->Played();
    const uint64_t next = player_->NextFrame();
    const uint64_t last = next == 0 ? 0 : next - 1;
    // After frame 0 alone the time is 0, so the saved run is given the length of one frame at
    // least.
    saved.duration_s = std::max(FrameTime(last), 1.0 / kFramesPerSecond);
    // What has not happened yet stays out; a ramp still running ends where it had got to.
    std::erase_if(saved.actions, [&](const Action& action) { return FrameAt(action.at_s) > last; });
    for (Action& action : saved.actions) {
        if (action.kind == ActionKind::kRamp && action.end_s > saved.duration_s) {
            // A ramp from 0 to 100 between 10 s and 20 s, saved at 14 s, becomes one from 0 to 40
            // that ends at 14 s. This line needs the old end time, so end_s is changed after it.
            action.to = action.from + (action.to - action.from) * (saved.duration_s - action.at_s) / (action.end_s - action.at_s);
            action.end_s = saved.duration_s;
        }
    }
    // The page's watched values, so that `run --plot` draws them too.
    for (size_t i = saved.watch.size(); i < watches_.size(); ++i) saved.watch.push_back(watches_[i]);
    std::string header = fmt::format("# A session of torvik-host serve, from {} to {} s: `torvik-host run` on this file "
                                     "plays the same run.\n",
                                     saved.source, saved.duration_s);
    return header + ScenarioToml(saved);
}

std::string LiveRun::TimelineText(const TimelineFilter& filter) {
    std::lock_guard lock(mutex_);
    return player_->GetTimeline().Render(filter);
}

// Gives an empty string for an unknown index or a buffer without samples. A real file has at least
// its 44-byte header, so the two cannot be confused.
std::string LiveRun::SoundWav(size_t index) {
    std::lock_guard lock(mutex_);
    const auto buffers = player_->GetSession().Audio().Buffers();
    if (index >= buffers.size() || buffers[index].pcm == nullptr) return {};
    return WavFile(buffers[index]);
}

}  // namespace torvik_host
