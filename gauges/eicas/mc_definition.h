// The "MC" gauge's definition records: its header (the registry lists it) and its element chain.
#pragma once

#include "module/records.h"

extern GaugeHeader mc_gauge;

void RestoreMcDefinition();
