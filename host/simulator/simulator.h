// The simulator as the panel sees it: variables by id, calculator expressions by their text, the
// simulated clock, the windows that exist, and a record of everything the module asked for (events,
// panel-window toggles, variable look-ups, element-list services).
#pragma once

#include <cstdint>
#include <cstring>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "module/records.h"

struct PanelState;

namespace torvik_host {

// The frame rate: 18 frames per simulated second, the rate of the simulator's tick counter, so one
// tick (module variable 0x1) passes per frame.
inline constexpr int kFramesPerSecond = 18;
inline constexpr uint32_t kTickCounterVariable = 0x1;

inline constexpr const char* kZuluTimeExpression = "(P:ZULU TIME, seconds)";
// Where the zulu clock starts unless a scenario says otherwise: 12:00:00.
inline constexpr double kDefaultZuluTime = 43200.0;

double FrameTime(uint64_t frame);

enum class EventOrigin {
    kModule,     // TriggerHostEvent
    kMouseArea,  // a click on an area that names an event
};

struct SentEvent {
    uint64_t frame = 0;
    double time_s = 0;
    uint32_t event = 0;
    uint32_t value = 0;
    EventOrigin origin = EventOrigin::kModule;
};

struct WindowToggle {
    uint64_t frame = 0;
    double time_s = 0;
    uint32_t window = 0;
};

struct WindowLookup {
    bool by_class = false;  // else by title
    std::string name;
    bool found = false;
};

// The variables the simulator always hands over as texts (a pointer to the text, or null for none):
// a number given them is never handed over.
bool IsTextVariable(uint32_t id);

class Simulator {
public:
    Simulator();

    // Variables by id; an id nobody set reads 0.
    double Variable(uint32_t id) const;
    void SetVariable(uint32_t id, double value);
    // Every variable set, in the order of their ids.
    std::map<uint32_t, double> Variables() const;

    // Text variables (a navigation station's identifier): the simulator hands a text over as a pointer
    // to its zero-terminated bytes in the record's value field (the first four bytes on a 32-bit host,
    // all eight on a 64-bit one; the rest zero). No text (std::nullopt) is a null pointer. The text
    // stays where the pointer names it until the variable is set again. A text variable is no longer
    // a number.
    void SetText(uint32_t id, std::optional<std::string> text);
    const std::map<uint32_t, std::optional<std::string>>& Texts() const { return texts_; }
    // Writes the variable's current value into the record: its number, a pointer to its text, or for the
    // integer variables (the autobrake switch) a signed 32-bit number in the first four bytes of the
    // value field, the other four zero.
    void Fill(ModuleVar& variable) const {
        // The previous value is copied as bytes: a text's pointer is no number to be moved as one.
        std::memcpy(&variable.previous_value, &variable.value, sizeof variable.value);
        // Most of the hundreds of fills a frame are of a plain number in the table: done here, inline.
        if (variable.id < kTableIds && !aircraft_reading_) {
            if (const TableEntry& entry = table_[variable.id]; entry.plain && !entry.text) {
                variable.value = entry.value;
                return;
            }
        }
        FillOther(variable);
    }

    // Values the scenario holds ([[set]], [[ramp]]) until it releases them: the flying aircraft
    // leaves them as the scenario put them.
    void Hold(uint32_t id);
    void Release(uint32_t id);
    bool VariableHeld(uint32_t id) const {
        return id < kTableIds ? table_[id].held : held_other_variables_.count(id) != 0;
    }
    void HoldExpression(const std::string& text) {
        ++held_generation_;
        held_expressions_.insert(text);
    }
    void ReleaseExpression(const std::string& text) {
        ++held_generation_;
        held_expressions_.erase(text);
    }
    // Counts every hold and release, so that a reader can keep what it found until the next.
    uint64_t HeldGeneration() const { return held_generation_; }
    bool ExpressionHeld(const std::string& text) const {
        return !held_expressions_.empty() && held_expressions_.count(text) != 0;
    }

    // Calculator expressions by their exact text.
    bool HasExpression(const std::string& text) const;
    // For the aircraft, which reads and writes the same few every frame: where an expression's value
    // stays (null while unknown), and the place of one made known at 0 if it was not. The places never
    // move; the count of known expressions tells when a new one may have come.
    double* FindExpression(const std::string& text);
    double* ExpressionSlot(const std::string& text);
    size_t ExpressionCount() const { return expressions_.size(); }
    double Expression(const std::string& text) const;
    void SetExpression(const std::string& text, double value);

    // The clock. Frame n runs at n / 18 s; the tick counter and the millisecond clock follow it
    // whether or not the simulation is frozen, the zulu time only while it runs.
    void BeginFrame(uint64_t frame);
    uint64_t Frame() const { return frame_; }
    double TimeSeconds() const { return FrameTime(frame_); }
    uint32_t Milliseconds() const;
    void SetFrozen(bool frozen) { frozen_ = frozen; }
    bool Frozen() const { return frozen_; }

    // Windows that exist, matched by title or by class name.
    void SetWindows(std::vector<std::string> windows) { windows_ = std::move(windows); }
    const std::vector<std::string>& Windows() const { return windows_; }
    bool FindWindow(const char* title, const char* window_class);
    // A lookup that the real system answered (the Windows test host asks the system's own lookup).
    void NoteWindowLookup(const char* title, const char* window_class, bool found);
    const std::vector<WindowLookup>& WindowLookups() const { return window_lookups_; }

    // Panel services, as the module calls them.
    void InitializeVariable(ModuleVar* variable);
    void LookupVariable(ModuleVar* variable);
    int32_t ExecuteCalculatorCode(const char* code, double* number);
    int32_t TriggerHostEvent(uint32_t event, uint32_t value);
    int32_t TogglePanelWindow(uint32_t window);
    void RecordElementListService(int service);

    // The host's own event, sent for a click on an area that names one.
    void SendAreaEvent(uint32_t event, uint32_t value);

    // What the module did.
    const std::vector<SentEvent>& Events() const { return events_; }
    // Events sent since the last call, for the aircraft model (applied on the next frame).
    std::vector<SentEvent> TakeUnappliedEvents();
    const std::vector<WindowToggle>& Toggles() const { return toggles_; }
    const std::vector<uint32_t>& InitializedVariables() const { return initialized_; }
    // Ids looked up since the current frame began, in order.
    const std::vector<uint32_t>& LookupsThisFrame() const { return lookups_this_frame_; }
    // Expressions the simulator does not know, each once, in the order first asked.
    std::vector<std::string> TakeNewUnknownExpressions();
    const std::set<std::string, std::less<>>& UnknownExpressions() const { return unknown_expressions_; }
    const std::map<int, uint64_t>& ElementListServiceCalls() const { return element_list_calls_; }
    // Every variable the module initialised or looked up, and every expression it evaluated, known or not.
    std::set<uint32_t> LookedUpVariables() const { return {looked_up_.begin(), looked_up_.end()}; }
    const std::set<std::string, std::less<>>& EvaluatedExpressions() const { return evaluated_; }
    // While set, every variable and expression read is noted as read by the simulated aircraft (its
    // answers to events and its systems), whose state a scenario may set without the module reading it.
    void SetAircraftReading(bool reading) { aircraft_reading_ = reading; }
    const std::set<uint32_t>& AircraftVariables() const { return aircraft_variables_; }
    const std::set<std::string, std::less<>>& AircraftExpressions() const { return aircraft_expressions_; }

    // The module's shared words, once it has shown them (null before, or when the size is wrong).
    void WatchPanelState(const void* state, uint32_t size);
    const PanelState* PanelStateView() const { return panel_state_; }
    // Set when the module offered a view of the wrong size.
    const std::string& PanelStateRefusal() const { return panel_state_refusal_; }
    void ForgetPanelState() { panel_state_ = nullptr; }

private:
    // Variables are read hundreds of times a frame, for every element's sources and the module's
    // look-ups: the ids the simulator's own variables use, below kTableIds, are kept in a table
    // indexed by id, any other in a hashed map.
    static constexpr uint32_t kTableIds = 0x1000;
    struct TableEntry {
        double value = 0;
        bool set = false;
        bool held = false;
        bool text = false;  // the variable holds a text (in texts_)
        bool looked_up = false;  // noted in looked_up_
        bool plain = true;  // not one of the variables handed over as an integer or a text
    };
    std::vector<TableEntry> table_ = std::vector<TableEntry>(kTableIds);
    std::unordered_map<uint32_t, double> other_variables_;
    std::set<uint32_t> held_other_variables_;
    std::set<std::string, std::less<>> held_expressions_;
    uint64_t held_generation_ = 0;
    double& Slot(uint32_t id);
    void Unset(uint32_t id);
    void FillOther(ModuleVar& variable) const;
    void NoteLookedUp(uint32_t id) {
        if (id < kTableIds) {
            if (table_[id].looked_up) return;
            table_[id].looked_up = true;
        }
        looked_up_.insert(id);
    }
    std::map<uint32_t, std::optional<std::string>> texts_;
    std::map<std::string, double, std::less<>> expressions_;
    // What the module's expressions answer, by their text, hashed: the value in `expressions_`, or
    // null for one this simulator does not know. Each text is noted as evaluated (and, unknown, as
    // unknown) on its first evaluation; a new expression empties the cache, an expression's value
    // changes in place (the map's entries stay where they are, and none is ever removed).
    struct TextHash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    std::unordered_map<std::string, const double*, TextHash, std::equal_to<>> calculator_answers_;
    // The same answers by the address the module passed the text at, with the text answered there.
    struct AddressAnswer {
        std::string text;
        const double* value = nullptr;
    };
    static constexpr size_t kAnswersByAddress = 4096;
    std::unordered_map<const char*, AddressAnswer> answers_by_address_;
    void ForgetAnswers();
    uint64_t frame_ = 0;
    bool frozen_ = false;
    std::vector<std::string> windows_;
    std::vector<WindowLookup> window_lookups_;
    std::vector<SentEvent> events_;
    size_t applied_events_ = 0;
    std::vector<WindowToggle> toggles_;
    std::vector<uint32_t> initialized_;
    std::vector<uint32_t> lookups_this_frame_;
    std::set<std::string, std::less<>> unknown_expressions_;
    std::unordered_set<uint32_t> looked_up_;  // noted at every look-up, many a frame: hashed
    std::set<std::string, std::less<>> evaluated_;
    bool aircraft_reading_ = false;
    mutable std::set<uint32_t> aircraft_variables_;
    mutable std::set<std::string, std::less<>> aircraft_expressions_;
    std::vector<std::string> new_unknown_expressions_;
    std::map<int, uint64_t> element_list_calls_;
    const PanelState* panel_state_ = nullptr;
    std::string panel_state_refusal_;
};

// The simulator the panel services and the host hooks talk to (null between runs).
void SetCurrentSimulator(Simulator* simulator);
Simulator* CurrentSimulator();

}  // namespace torvik_host
