// Returning the whole module to the state it has when loaded: every shared word and every gauge's
// own words back at their start values. Used by tests and by the reference host between scenarios;
// the simulator never asks for it.
#pragma once

void ResetModuleState();
