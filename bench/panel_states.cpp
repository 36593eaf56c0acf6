/*
 * Runs a built-in scenario on a worker thread and parks it inside its after-frame hook, so that
 * the calling thread can use the open session meanwhile. The two threads hand over through one
 * static record: the worker publishes the session pointer and waits, and the caller works on it
 * until ReleasePanel sets the release flag and joins. Asking for another moment releases the
 * current one first. EmptyCallbacks works on a held session by overwriting callback slots in its
 * records and writing the old pointers back on destruction, so it must be gone before the panel is
 * released.
 */
#include "bench/panel_states.h"

#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "host/scenario/builtin_scenarios.h"
#include "host/scenario/scenario.h"
#include "host/scenario/scenario_runner.h"

namespace torvik_bench {

namespace {

using torvik_host::Session;

// The mutex covers what both threads exchange: session, release, finished and error. The worker
// never touches moment or worker, which belong to the calling thread. A std::thread destroyed
// while joinable terminates the program, so ReleasePanel has to run before this static record is
// destroyed at exit.
struct HeldPanel {
    const PanelMoment* moment = nullptr;
    std::thread worker;
    std::mutex mutex;
    std::condition_variable changed;
    Session* session = nullptr;
    bool release = false;
    bool finished = false;
    std::string error;
};

HeldPanel& Held() {
    static HeldPanel held;
    return held;
}

double TORVIK_CALL EmptyElementCallback(GaugeElement*) { return 0; }
void TORVIK_CALL EmptyGaugeCallback(GaugeHeader*, int32_t, uint32_t) {}

}  // namespace

const std::vector<PanelMoment>& PanelMoments() {
    // The moments: the first second of a cold and dark start, level at 5000 ft on the autopilot after
    // the VNAV climb, and 50 ft on the short final with the radio-altitude callouts sounding.
    static const std::vector<PanelMoment> moments = {
        {"cold_and_dark", "colddark", 1.0},
        {"cruise", "takeoff", 168.0},
        {"short_final", "callouts", 100.8},
    };
    return moments;
}

const PanelMoment* FindPanelMoment(const std::string& label) {
    for (const PanelMoment& moment : PanelMoments()) {
        if (label == moment.label) return &moment;
    }
    return nullptr;
}

Session& HoldPanelAt(const PanelMoment& moment) {
    HeldPanel& held = Held();
    // Moments are compared by address, so an equal copy of a held moment would restart the
    // scenario.
    if (held.moment == &moment && held.session != nullptr) return *held.session;
    ReleasePanel();
    const torvik_host::BuiltinScenario* builtin = torvik_host::FindBuiltinScenario(moment.scenario);
    if (builtin == nullptr) throw std::runtime_error(std::string("no built-in scenario ") + moment.scenario);
    held.moment = &moment;
    held.release = false;
    held.finished = false;
    held.error.clear();
    held.worker = std::thread([&held, builtin, at_s = moment.at_s] {
        try {
            const torvik_host::Scenario scenario = torvik_host::LoadBuiltinScenario(*builtin);
            torvik_host::RunOptions options;
            bool reached = false;
            options.after_frame = [&](Session& session) {
                // Holds at the first frame whose time is at or past at_s, so 100.8 need not fall
                // exactly on a frame. Once reached is set, later frames pass straight through and
                // the scenario can finish.
                if (reached || session.Sim().TimeSeconds() < at_s) return;
                reached = true;
                std::unique_lock lock(held.mutex);
                held.session = &session;
                held.changed.notify_all();
                // Waiting gives up the mutex, which lets the caller wake and read the session
                // while this thread stays inside the frame hook.
                held.changed.wait(lock, [&] { return held.release; });
                held.session = nullptr;
            };
            torvik_host::RunScenario(scenario, options);
        } catch (const std::exception& error) {
            // An exception leaving a thread's function would terminate the program, so its text is
            // kept for HoldPanelAt to rethrow.
            std::lock_guard lock(held.mutex);
            held.error = error.what();
        }
        std::lock_guard lock(held.mutex);
        held.finished = true;
        held.changed.notify_all();
    });
    std::unique_lock lock(held.mutex);
    // Testing finished as well keeps this from waiting forever when the scenario fails or ends
    // before at_s.
    held.changed.wait(lock, [&] { return held.session != nullptr || held.finished; });
    if (held.session == nullptr) {
        const std::string error = held.error.empty() ? "the scenario ended before the moment" : held.error;
        // ReleasePanel locks the same non-recursive mutex, so it must be free here; the error text
        // has already been copied.
        lock.unlock();
        ReleasePanel();
        throw std::runtime_error(std::string(moment.label) + ": " + error);
    }
    return *held.session;
}

void ReleasePanel() {
    HeldPanel& held = Held();
    if (!held.worker.joinable()) return;
    {
        std::lock_guard lock(held.mutex);
        held.release = true;
        held.changed.notify_all();
    }
    // Joined outside the lock, because the worker needs the mutex to leave its wait. This blocks
    // until the rest of the scenario has run.
    held.worker.join();
    held.moment = nullptr;
}

void RunPanelFrame(Session& session) { session.Runner().RunFrame(); }

EmptyCallbacks::EmptyCallbacks(Session& session) {
    for (GaugeHeader* gauge : session.Module().Gauges()) {
        if (gauge->gauge_callback == nullptr) continue;
        saved_gauges_.push_back({&gauge->gauge_callback, gauge->gauge_callback});
        gauge->gauge_callback = &EmptyGaugeCallback;
    }
    auto swap = [this](ElementCallback& slot, ElementCallback empty) {
        // Null slots stay null, and Swapped() does not count them.
        if (slot == nullptr) return;
        saved_.push_back({&slot, slot});
        slot = empty;
    };
    for (const torvik_host::GaugeFrameView& view : session.Runner().Views()) {
        for (const torvik_host::ElementView& shown : view.elements) {
            auto* element = const_cast<GaugeElement*>(shown.element);
            // The kind tells which record type the element really is, and so where its callback
            // slots lie; sliders and moving images have two, sprites an array.
            switch (element->kind) {
                case kElementNeedle: swap(reinterpret_cast<NeedleElement*>(element)->callback, &EmptyElementCallback); break;
                case kElementString: swap(reinterpret_cast<StringElement*>(element)->callback, &EmptyElementCallback); break;
                case kElementSlider: {
                    auto* slider = reinterpret_cast<SliderElement*>(element);
                    swap(slider->horizontal_callback, &EmptyElementCallback);
                    swap(slider->vertical_callback, &EmptyElementCallback);
                    break;
                }
                case kElementIcon: swap(reinterpret_cast<IconElement*>(element)->callback, &EmptyElementCallback); break;
                case kElementMovingImage: {
                    auto* image = reinterpret_cast<MovingImageElement*>(element);
                    swap(image->horizontal_callback, &EmptyElementCallback);
                    swap(image->vertical_callback, &EmptyElementCallback);
                    break;
                }
                case kElementSprite:
                    for (ElementCallback& callback : reinterpret_cast<SpriteElement*>(element)->callbacks) {
                        swap(callback, &EmptyElementCallback);
                    }
                    break;
                default: break;
            }
        }
    }
}

EmptyCallbacks::~EmptyCallbacks() {
    for (const SavedElement& saved : saved_) *saved.slot = saved.callback;
    for (const SavedGauge& saved : saved_gauges_) *saved.slot = saved.callback;
}

}  // namespace torvik_bench
