#include "module/chain_flags.h"

void SetChainFlags(GaugeElement* root, uint32_t index, uint32_t mask) { ChainCursor(root).Set(index, mask); }

void ClearChainFlags(GaugeElement* root, uint32_t index, uint32_t mask) { ChainCursor(root).Clear(index, mask); }
