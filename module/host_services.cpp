/*
 * Forwards each wrapper's arguments to one entry of the host's service table. Entry fetches the
 * pointer afresh and casts it to the shape the wrapper names; the wrapper calls it or, on null,
 * returns 0 or does nothing.
 */
#include "module/host_services.h"

namespace {
// Service must be the shape declared for that entry, because the cast keeps the compiler from
// checking it.
template <typename Service>
Service Entry(PanelServiceEntry entry) {
    PanelServices* services = ImportTable.panel.services;
    if (services == nullptr) return nullptr;
    // The table holds entries of one generic pointer type; each is called with its own shape.
    return reinterpret_cast<Service>(services->entries[entry]);
}
}  // namespace

int32_t TriggerHostEvent(uint32_t event, uint32_t value) {
    auto service = Entry<TriggerHostEventService>(kServiceTriggerHostEvent);
    return service != nullptr ? service(event, value) : 0;
}

void InitializeVariable(ModuleVar* variable) {
    auto service = Entry<InitializeVariableService>(kServiceInitializeVariable);
    if (service != nullptr) service(variable);
}

void LookupVariable(ModuleVar* variable) {
    auto service = Entry<LookupVariableService>(kServiceLookupVariable);
    if (service != nullptr) service(variable);
}

int32_t ExecuteCalculatorCode(const char* code, double* number) {
    auto service = Entry<ExecuteCalculatorCodeService>(kServiceExecuteCalculatorCode);
    // The integer and text outputs are passed as null; only the number is asked for.
    return service != nullptr ? service(code, number, nullptr, nullptr) : 0;
}

int32_t TogglePanelWindow(uint32_t window) {
    auto service = Entry<TogglePanelWindowService>(kServiceTogglePanelWindow);
    return service != nullptr ? service(window) : 0;
}

void CallElementListService(PanelServiceEntry entry, GaugeElement* root) {
    auto service = Entry<ElementListService>(entry);
    if (service != nullptr) service(root);
}

// The caller picks the overload that fits the entry: under __stdcall the callee pops its own
// arguments, so a wrong count unbalances the stack.
void CallElementListService(PanelServiceEntry entry, GaugeElement* root, uint32_t argument) {
    auto service = Entry<ElementListServiceWithArgument>(entry);
    if (service != nullptr) service(root, argument);
}
