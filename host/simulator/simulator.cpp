#include "host/simulator/simulator.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fmt/format.h>

#include "state/panel_state.h"

namespace torvik_host {

namespace {
Simulator* g_current = nullptr;

// What the simulator answers before a scenario says otherwise: daylight, not slewing, the clock at
// noon, the autopilot's bank limit at 25 degrees, the leading-edge flaps up.
struct DefaultExpression {
    const char* text;
    double value;
};
constexpr DefaultExpression kDefaultExpressions[] = {
    {"(P:TIME OF DAY, number)", 1},
    {"(A:IS SLEW ACTIVE, bool)", 0},
    {kZuluTimeExpression, kDefaultZuluTime},
    {"(A:AUTOPILOT MAX BANK,degrees)", 25},
    {"(A:LEADING EDGE FLAPS LEFT PERCENT,Percent)", 0},
};

// By default the simulator's main window (class "FS98MAIN") exists.
constexpr const char* kDefaultWindow = "FS98MAIN";

// The variables the simulator hands over as integers.
constexpr uint32_t kIntegerVariables[] = {0x2e7};  // the autobrake switch

bool IsIntegerVariable(uint32_t id) {
    for (uint32_t integer : kIntegerVariables) {
        if (integer == id) return true;
    }
    return false;
}

// The variables the simulator hands over as texts.
constexpr uint32_t kTextVariables[] = {0x2f};  // the navigation station identifier

// A scenario's number as the simulator's integer: truncated, within the 32-bit range, NaN as 0.
int32_t AsInteger(double value) {
    if (std::isnan(value)) return 0;
    if (value >= 2147483647.0) return INT32_MAX;
    if (value <= -2147483648.0) return INT32_MIN;
    return static_cast<int32_t>(value);
}
}  // namespace

bool IsTextVariable(uint32_t id) {
    for (uint32_t text : kTextVariables) {
        if (text == id) return true;
    }
    return false;
}

double FrameTime(uint64_t frame) { return static_cast<double>(frame) / kFramesPerSecond; }

Simulator::Simulator() : windows_{kDefaultWindow} {
    for (const auto& expression : kDefaultExpressions) expressions_[expression.text] = expression.value;
    for (uint32_t id : kIntegerVariables) {
        if (id < kTableIds) table_[id].plain = false;
    }
    for (uint32_t id : kTextVariables) {
        if (id < kTableIds) table_[id].plain = false;
    }
}

double Simulator::Variable(uint32_t id) const {
    if (aircraft_reading_) aircraft_variables_.insert(id);
    if (id < kTableIds) return table_[id].value;  // 0 while not set
    auto found = other_variables_.find(id);
    return found != other_variables_.end() ? found->second : 0.0;
}

std::map<uint32_t, double> Simulator::Variables() const {
    std::map<uint32_t, double> variables(other_variables_.begin(), other_variables_.end());
    for (uint32_t id = 0; id < kTableIds; ++id) {
        if (table_[id].set) variables.emplace(id, table_[id].value);
    }
    return variables;
}

double& Simulator::Slot(uint32_t id) {
    if (id >= kTableIds) return other_variables_[id];
    table_[id].set = true;
    return table_[id].value;
}

void Simulator::Unset(uint32_t id) {
    if (id >= kTableIds) {
        other_variables_.erase(id);
    } else {
        table_[id].value = 0;
        table_[id].set = false;
    }
}

double* Simulator::FindExpression(const std::string& text) {
    auto found = expressions_.find(text);
    return found != expressions_.end() ? &found->second : nullptr;
}

double* Simulator::ExpressionSlot(const std::string& text) {
    auto [place, inserted] = expressions_.try_emplace(text, 0.0);
    if (inserted) ForgetAnswers();
    return &place->second;
}

void Simulator::Hold(uint32_t id) {
    ++held_generation_;
    if (id < kTableIds) {
        table_[id].held = true;
    } else {
        held_other_variables_.insert(id);
    }
}

void Simulator::Release(uint32_t id) {
    ++held_generation_;
    if (id < kTableIds) {
        table_[id].held = false;
    } else {
        held_other_variables_.erase(id);
    }
}

void Simulator::SetVariable(uint32_t id, double value) {
    Slot(id) = value;
    // Only a variable that holds a text has one to forget: the aircraft writes a hundred variables a
    // frame, and the texts' map is looked in only for those.
    if (id < kTableIds) {
        if (table_[id].text) {
            table_[id].text = false;
            texts_.erase(id);
        }
    } else if (!texts_.empty()) {
        texts_.erase(id);
    }
}

void Simulator::SetText(uint32_t id, std::optional<std::string> text) {
    texts_[id] = std::move(text);
    Unset(id);
    if (id < kTableIds) table_[id].text = true;
}

void Simulator::FillOther(ModuleVar& variable) const {
    const bool maybe_text = variable.id < kTableIds ? table_[variable.id].text : !texts_.empty();
    auto text = maybe_text ? texts_.find(variable.id) : texts_.end();
    if (text == texts_.end() && IsTextVariable(variable.id)) {
        // A text variable nobody gave a text: no text, never a number's bits taken for a pointer.
        std::memset(&variable.value, 0, sizeof variable.value);
        return;
    }
    if (text == texts_.end()) {
        if (IsIntegerVariable(variable.id)) {
            const int32_t integer = AsInteger(Variable(variable.id));
            std::memset(&variable.value, 0, sizeof variable.value);
            std::memcpy(&variable.value, &integer, sizeof integer);
        } else {
            variable.value = Variable(variable.id);
        }
        return;
    }
    const char* pointer = text->second ? text->second->c_str() : nullptr;
    static_assert(sizeof pointer <= sizeof variable.value);
    std::memset(&variable.value, 0, sizeof variable.value);
    std::memcpy(&variable.value, &pointer, sizeof pointer);
}

bool Simulator::HasExpression(const std::string& text) const {
    if (aircraft_reading_) aircraft_expressions_.insert(text);
    return expressions_.count(text) != 0;
}

double Simulator::Expression(const std::string& text) const {
    if (aircraft_reading_) aircraft_expressions_.insert(text);
    auto found = expressions_.find(text);
    return found != expressions_.end() ? found->second : 0.0;
}

void Simulator::SetExpression(const std::string& text, double value) {
    if (expressions_.insert_or_assign(text, value).second) ForgetAnswers();
}

void Simulator::BeginFrame(uint64_t frame) {
    if (frame > frame_ && !frozen_) {
        auto zulu = expressions_.find(std::string_view(kZuluTimeExpression));
        if (zulu == expressions_.end()) {
            zulu = expressions_.emplace(kZuluTimeExpression, 0.0).first;
            ForgetAnswers();
        }
        zulu->second += static_cast<double>(frame - frame_) / kFramesPerSecond;
    }
    frame_ = frame;
    Slot(kTickCounterVariable) = static_cast<double>(frame);
    lookups_this_frame_.clear();
}

uint32_t Simulator::Milliseconds() const {
    // Truncated to 32 bits like the system clock, so a long run wraps as the real one does.
    return static_cast<uint32_t>(frame_ * 1000u / kFramesPerSecond);
}

bool Simulator::FindWindow(const char* title, const char* window_class) {
    const char* name = window_class != nullptr ? window_class : title;
    bool found = false;
    for (const std::string& window : windows_) {
        if (name != nullptr && window == name) found = true;
    }
    NoteWindowLookup(title, window_class, found);
    return found;
}

void Simulator::NoteWindowLookup(const char* title, const char* window_class, bool found) {
    const char* name = window_class != nullptr ? window_class : title;
    window_lookups_.push_back({window_class != nullptr, name != nullptr ? name : "", found});
}

void Simulator::InitializeVariable(ModuleVar* variable) {
    if (variable == nullptr) return;
    initialized_.push_back(variable->id);
    NoteLookedUp(variable->id);
    Fill(*variable);
    std::memcpy(&variable->previous_value, &variable->value, sizeof variable->value);
}

void Simulator::LookupVariable(ModuleVar* variable) {
    if (variable == nullptr) return;
    lookups_this_frame_.push_back(variable->id);
    NoteLookedUp(variable->id);
    Fill(*variable);
}

void Simulator::ForgetAnswers() {
    calculator_answers_.clear();
    answers_by_address_.clear();
}

int32_t Simulator::ExecuteCalculatorCode(const char* code, double* number) {
    if (code == nullptr) return 0;
    // The module asks for the same few dozen expressions every frame: after the first time, one
    // hashed look-up of the text as it stands answers.
    // Before that, by the text's address: the module passes the same texts at the same addresses
    // frame after frame, and comparing the text with the one answered there costs less than hashing
    // it. A text written anew at an old address reads differently and goes the longer way.
    if (const auto known = answers_by_address_.find(code);
        known != answers_by_address_.end() && std::strcmp(code, known->second.text.c_str()) == 0) {
        if (known->second.value == nullptr) return 0;
        if (number != nullptr) *number = *known->second.value;
        return 1;
    }
    const std::string_view text = code;
    auto answer = calculator_answers_.find(text);
    if (answer == calculator_answers_.end()) {
        if (evaluated_.find(text) == evaluated_.end()) evaluated_.emplace(text);
        const auto found = expressions_.find(text);
        const double* value = found != expressions_.end() ? &found->second : nullptr;
        if (value == nullptr && unknown_expressions_.find(text) == unknown_expressions_.end()) {
            unknown_expressions_.emplace(text);
            new_unknown_expressions_.emplace_back(text);
        }
        answer = calculator_answers_.emplace(text, value).first;
    }
    // A module that writes its texts at ever new addresses does not grow the table without end.
    if (answers_by_address_.size() >= kAnswersByAddress) answers_by_address_.clear();
    answers_by_address_.insert_or_assign(code, AddressAnswer{std::string(text), answer->second});
    if (answer->second == nullptr) return 0;
    if (number != nullptr) *number = *answer->second;
    return 1;
}

int32_t Simulator::TriggerHostEvent(uint32_t event, uint32_t value) {
    events_.push_back({frame_, TimeSeconds(), event, value, EventOrigin::kModule});
    return 1;
}

void Simulator::SendAreaEvent(uint32_t event, uint32_t value) {
    events_.push_back({frame_, TimeSeconds(), event, value, EventOrigin::kMouseArea});
}

int32_t Simulator::TogglePanelWindow(uint32_t window) {
    toggles_.push_back({frame_, TimeSeconds(), window});
    return 1;
}

void Simulator::RecordElementListService(int service) { ++element_list_calls_[service]; }

std::vector<SentEvent> Simulator::TakeUnappliedEvents() {
    std::vector<SentEvent> events(events_.begin() + static_cast<std::ptrdiff_t>(applied_events_), events_.end());
    applied_events_ = events_.size();
    return events;
}

std::vector<std::string> Simulator::TakeNewUnknownExpressions() {
    std::vector<std::string> taken;
    taken.swap(new_unknown_expressions_);
    return taken;
}

void Simulator::WatchPanelState(const void* state, uint32_t size) {
    if (state == nullptr) return;
    if (size != sizeof(PanelState)) {
        panel_state_ = nullptr;
        panel_state_refusal_ = fmt::format(
            "the module's panel state is {} bytes, the host knows a {}-byte one: the module and the host "
            "were built from different trees, panel words are not shown",
            size, sizeof(PanelState));
        return;
    }
    panel_state_ = static_cast<const PanelState*>(state);
    panel_state_refusal_.clear();
}

void SetCurrentSimulator(Simulator* simulator) { g_current = simulator; }
Simulator* CurrentSimulator() { return g_current; }

}  // namespace torvik_host
