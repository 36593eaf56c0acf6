// Checks a scenario's [[expect]] rows frame by frame as the run goes, and its rule that no warning or
// caution shows but those it expects. Each row is decided once: a state that must hold at a moment
// or throughout an interval fails at the first frame it does not; one that must hold at some time
// is met at the first frame it does; a sound or an event is met when it comes (or fails when a
// ruled-out one comes); whatever is left undecided is decided at the end of its interval.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "host/report/element_view.h"
#include "host/scenario/scenario.h"
#include "host/simulator/audio_device.h"
#include "host/simulator/simulator.h"

namespace torvik_host {

// What one frame showed, as the checks read it at the end of the frame.
struct FrameFacts {
    uint64_t frame = 0;
    // A watched value's reading: NaN when nothing gives it.
    std::function<double(const WatchTarget&)> value;
    // An element as drawn in this frame (gauge name, 1-based tree index), or null.
    std::function<const ElementView*(const std::string&, int)> element;
    std::span<const SoundPlay> sounds;  // requested during this frame
    std::span<const SentEvent> events;  // sent during this frame (by the module, or for a click)
};

struct ExpectationOutcome {
    SourcePlace place;
    std::string expected;  // what the row asks
    bool decided = false;
    bool met = false;
    uint64_t frame = 0;  // the frame that decided it
    std::string saw;     // for a failure: what the run showed instead
    // "approach.toml:40: EICAS message \"AIRSPEED LOW\" off at 12 s: at 12.000 s (f216) the EICAS showed ..."
    std::string Describe() const;
};

class ExpectationCheck {
public:
    explicit ExpectationCheck(const Scenario& scenario);

    // True when the scenario expects nothing.
    bool Empty() const { return outcomes_.empty(); }
    // Checks the rows due in this frame; returns the indices of the outcomes that failed in it.
    std::vector<size_t> Check(const FrameFacts& facts);

    const std::vector<ExpectationOutcome>& Outcomes() const { return outcomes_; }
    size_t Met() const;
    size_t Failed() const;
    // "12 expectations met, 1 failed"
    std::string Summary() const;

private:
    struct RowState {
        const Expectation* row = nullptr;  // null: the rule on unexpected alerts
        uint64_t first_frame = 0;
        uint64_t last_frame = 0;
        // A value row's lowest and highest reading in its interval so far.
        double lowest = 0;
        double highest = 0;
        bool any_reading = false;
        std::vector<std::string> occurrences;  // what came in the interval instead, for the message
        std::vector<std::string> unexpected;   // the alerts rule: the unexpected messages seen so far
    };
    void CheckRow(size_t index, const FrameFacts& facts);
    void CheckAlerts(size_t index, const FrameFacts& facts);
    // Whether the row's state holds in this frame; *saw, when asked for, says what the frame showed.
    bool StateHolds(RowState& state, const FrameFacts& facts, std::string* saw) const;
    void Decide(size_t index, bool met, uint64_t frame, std::string saw);

    std::vector<std::string> allowed_alerts_;
    std::vector<int> message_elements_;  // the EICAS's message lines, by element index
    std::vector<bool> alert_lines_;      // whether each of those is a warning or caution line
    std::vector<RowState> states_;
    std::vector<ExpectationOutcome> outcomes_;
    std::vector<size_t> failed_now_;
};

// The text without the blanks at its ends.
std::string TrimmedText(std::string_view text);
std::string_view TrimmedView(std::string_view text);

}  // namespace torvik_host
