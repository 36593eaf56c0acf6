// Showing and hiding elements by their position along a gauge's element chain.
#pragma once

#include <cstdint>

#include "module/records.h"

// Steps `index` times from `root` to the first entry of each next list (index 0 is the root) and ORs
// `mask` into the reached element's image flags. An index beyond the end of the chain changes nothing.
void SetChainFlags(GaugeElement* root, uint32_t index, uint32_t mask);
// The same, clearing the mask's bits.
void ClearChainFlags(GaugeElement* root, uint32_t index, uint32_t mask);
