/*
 * Answers the module's service calls from maps a test fills, and logs each call in the order it
 * came. The services are plain functions with no object argument, so they reach the fake through
 * the static current pointer, which limits tests to one live fake at a time. The constructor sets
 * that pointer and the service table before resetting the module; the destructor clears both and
 * resets again.
 */
#include "tests/support/fake_panel.h"

#include "panel/module_reset.h"

FakePanel* FakePanel::current = nullptr;

namespace {
int32_t TORVIK_CALL Trigger(uint32_t event, uint32_t value) {
    FakePanel::current->events.push_back({event, value});
    return 1;
}
void TORVIK_CALL Initialize(ModuleVar* variable) {
    FakePanel::current->initialized.push_back(variable->id);
    auto found = FakePanel::current->variables.find(variable->id);
    variable->value = found != FakePanel::current->variables.end() ? found->second : 0.0;
}
// Answers as Initialize does, 0.0 for an unlisted id, but logs separately so a test can tell the
// two calls apart.
void TORVIK_CALL Lookup(ModuleVar* variable) {
    FakePanel::current->looked_up.push_back(variable->id);
    auto found = FakePanel::current->variables.find(variable->id);
    variable->value = found != FakePanel::current->variables.end() ? found->second : 0.0;
}
// The text must match a key exactly. An unknown one is still logged, then returns 0 with the
// number left unwritten.
int32_t TORVIK_CALL Calculate(const char* code, double* number, int32_t*, const char**) {
    FakePanel::current->evaluated.emplace_back(code);
    auto found = FakePanel::current->expressions.find(code);
    if (found == FakePanel::current->expressions.end()) return 0;
    *number = found->second;
    return 1;
}
int32_t TORVIK_CALL Toggle(uint32_t window) {
    FakePanel::current->toggled_windows.push_back(window);
    return FakePanel::current->toggle_result;
}
// The service number is part of the type, giving each table entry its own function: ElementList<3>
// logs 3 with the root.
template <int N>
void TORVIK_CALL ElementList(GaugeElement* root) {
    FakePanel::current->element_list_calls.emplace_back(N, root);
}
// Only these services add an argument, so the two logs can differ in length.
template <int N>
void TORVIK_CALL ElementListWithArgument(GaugeElement* root, uint32_t argument) {
    FakePanel::current->element_list_calls.emplace_back(N, root);
    FakePanel::current->element_list_arguments.push_back(argument);
}
template <typename F>
ServiceEntry AsEntry(F function) {
    return reinterpret_cast<ServiceEntry>(function);
}
}  // namespace

FakePanel::FakePanel() {
    current = this;
    services.entries[kServiceTriggerHostEvent] = AsEntry(Trigger);
    services.entries[kServiceInitializeVariable] = AsEntry(Initialize);
    services.entries[kServiceLookupVariable] = AsEntry(Lookup);
    services.entries[kServiceExecuteCalculatorCode] = AsEntry(Calculate);
    services.entries[kServiceTogglePanelWindow] = AsEntry(Toggle);
    services.entries[kServiceElementList1] = AsEntry(ElementList<1>);
    services.entries[kServiceElementList2] = AsEntry(ElementListWithArgument<2>);
    services.entries[kServiceElementList3] = AsEntry(ElementList<3>);
    services.entries[kServiceElementList4] = AsEntry(ElementList<4>);
    services.entries[kServiceElementList5] = AsEntry(ElementListWithArgument<5>);
    services.entries[kServiceElementList6] = AsEntry(ElementList<6>);
    services.entries[kServiceElementList7] = AsEntry(ElementList<7>);
    // The table is a member of this object, so the pointer is good only until the destructor.
    ImportTable.panel.services = &services;
    ResetModuleState();
}

FakePanel::~FakePanel() {
    ImportTable.panel.services = nullptr;
    current = nullptr;
    ResetModuleState();
}
