// The panel standing in a chosen moment of a built-in scenario, for measuring one frame of it.
//
// The scenario runs on a worker thread up to the moment and waits there, its session open, while the
// caller runs frames on the panel as the host would; releasing it lets the scenario run to its end.
// Only one moment is held at a time, as only one session can exist.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/simulator/session.h"
#include "module/records.h"

namespace torvik_bench {

struct PanelMoment {
    const char* label;     // "cold_and_dark"
    const char* scenario;  // a built-in scenario's name
    double at_s;           // the moment within it
};

// Cold and dark on the ground, level flight on the autopilot, and the short final with its callouts.
const std::vector<PanelMoment>& PanelMoments();
const PanelMoment* FindPanelMoment(const std::string& label);

// The session of `moment`, held at its frame until Release (or until another moment is asked for).
torvik_host::Session& HoldPanelAt(const PanelMoment& moment);
void ReleasePanel();

// What the host does for one frame of the gauges: service 6 on every gauge and every element
// updated through its record, as FrameRunner::RunFrame does it.
void RunPanelFrame(torvik_host::Session& session);

// The host's floor for the same frame: every callback of the panel's records (the gauges' own and
// their elements') swapped for an empty one while it lives, so that the same loop runs over the same
// records and sources without any of the module's work.
class EmptyCallbacks {
public:
    explicit EmptyCallbacks(torvik_host::Session& session);
    ~EmptyCallbacks();
    EmptyCallbacks(const EmptyCallbacks&) = delete;
    EmptyCallbacks& operator=(const EmptyCallbacks&) = delete;

    size_t Swapped() const { return saved_.size() + saved_gauges_.size(); }

private:
    struct SavedElement {
        ElementCallback* slot;
        ElementCallback callback;
    };
    struct SavedGauge {
        GaugeCallback* slot;
        GaugeCallback callback;
    };
    std::vector<SavedElement> saved_;
    std::vector<SavedGauge> saved_gauges_;
};

}  // namespace torvik_bench
