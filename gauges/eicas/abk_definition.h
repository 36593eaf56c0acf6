// The "ABK" gauge's definition records: its header (the registry lists it) and its element chain.
#pragma once

#include "module/records.h"

extern GaugeHeader abk_gauge;

void RestoreAbkDefinition();
