/*
 * Fills the table of services the module calls and turns each call into a method call on the
 * current Simulator. The simulator is looked up at call time, so the table holds nothing of a
 * session and serves one run after another. While no simulator is set, a call returns 0 or does
 * nothing. Session::Start puts the table's address in the module's import table before the
 * module's init runs.
 */
#include "host/simulator/panel_services.h"

#include "host/simulator/simulator.h"

namespace torvik_host {

namespace {
// The services run inside the module's frames: nothing may escape from them.
template <typename Action>
auto Guarded(Action action, decltype(action(*CurrentSimulator())) fallback) noexcept {
    // The call inside decltype in the signature is never evaluated, so it touches no simulator; it
    // only gives the fallback the action's own type, which the deduced return type needs.
    Simulator* simulator = CurrentSimulator();
    if (simulator == nullptr) return fallback;
    try {
        return action(*simulator);
    } catch (...) {
        return fallback;
    }
}

int32_t TORVIK_CALL TriggerHostEvent(uint32_t event, uint32_t value) {
    return Guarded([&](Simulator& s) { return s.TriggerHostEvent(event, value); }, 0);
}

void TORVIK_CALL InitializeVariable(ModuleVar* variable) {
    // A void action would leave the fallback without a usable type, so the lambda returns a 0 that
    // is dropped.
    Guarded([&](Simulator& s) { s.InitializeVariable(variable); return 0; }, 0);
}

void TORVIK_CALL LookupVariable(ModuleVar* variable) {
    Guarded([&](Simulator& s) { s.LookupVariable(variable); return 0; }, 0);
}

int32_t TORVIK_CALL ExecuteCalculatorCode(const char* code, double* number, int32_t*, const char**) {
    return Guarded([&](Simulator& s) { return s.ExecuteCalculatorCode(code, number); }, 0);
}

int32_t TORVIK_CALL TogglePanelWindow(uint32_t window) {
    return Guarded([&](Simulator& s) { return s.TogglePanelWindow(window); }, 0);
}

// The service number is a template argument because the module passes none: a call through
// ElementListService<3> adds one to the count kept under 3.
template <int Service>
void TORVIK_CALL ElementListService(GaugeElement*) {
    Guarded([&](Simulator& s) { s.RecordElementListService(Service); return 0; }, 0);
}

template <int Service>
void TORVIK_CALL ElementListServiceWithArgument(GaugeElement*, uint32_t) {
    Guarded([&](Simulator& s) { s.RecordElementListService(Service); return 0; }, 0);
}

// Entries the module never calls. Whatever arguments a stray call passes are left on the caller's
// side (the calling convention is caller-cleanup off Windows), so one empty function serves them all.
void TORVIK_CALL NothingToDo() {}

template <typename Function>
ServiceEntry Entry(Function function) {
    return reinterpret_cast<ServiceEntry>(function);
}

PanelServices BuildTable() {
    PanelServices table{};
    // This must run before the named entries are set, or it would overwrite them; afterwards no
    // entry is left null.
    for (ServiceEntry& entry : table.entries) entry = NothingToDo;
    table.entries[kServiceElementList1] = Entry(ElementListService<1>);
    table.entries[kServiceElementList2] = Entry(ElementListServiceWithArgument<2>);
    table.entries[kServiceElementList3] = Entry(ElementListService<3>);
    table.entries[kServiceElementList4] = Entry(ElementListService<4>);
    table.entries[kServiceElementList5] = Entry(ElementListServiceWithArgument<5>);
    table.entries[kServiceElementList6] = Entry(ElementListService<6>);
    table.entries[kServiceElementList7] = Entry(ElementListService<7>);
    table.entries[kServiceTogglePanelWindow] = Entry(TogglePanelWindow);
    table.entries[kServiceTriggerHostEvent] = Entry(TriggerHostEvent);
    table.entries[kServiceInitializeVariable] = Entry(InitializeVariable);
    table.entries[kServiceLookupVariable] = Entry(LookupVariable);
    table.entries[kServiceExecuteCalculatorCode] = Entry(ExecuteCalculatorCode);
    return table;
}
}  // namespace

PanelServices* HostPanelServices() {
    static PanelServices table = BuildTable();
    return &table;
}

}  // namespace torvik_host
