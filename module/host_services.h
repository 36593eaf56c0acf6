// Calls into the host's PanelServices table. Each call reads the table pointer from ImportTable at
// the moment of the call, since the host may write it at any time before the first gauge callback.
// While there is no table (or no entry) a call does nothing and returns 0.
#pragma once

#include <cstdint>

#include "module/records.h"

int32_t TriggerHostEvent(uint32_t event, uint32_t value);
void InitializeVariable(ModuleVar* variable);
void LookupVariable(ModuleVar* variable);
// Evaluates a calculator expression into `number`; without a host the number keeps its value.
int32_t ExecuteCalculatorCode(const char* code, double* number);
int32_t TogglePanelWindow(uint32_t window);
void CallElementListService(PanelServiceEntry entry, GaugeElement* root);
void CallElementListService(PanelServiceEntry entry, GaugeElement* root, uint32_t argument);
