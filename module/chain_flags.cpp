#include "module/chain_flags.h"

GaugeElement* ChainCursor::At(uint32_t index) {
    if (index < index_) {
        element_ = root_;
        index_ = 0;
    }
    while (element_ != nullptr && index_ < index) {
        GaugeElement** next = element_->next_list;
        element_ = next != nullptr ? next[0] : nullptr;
        ++index_;
    }
    return element_;
}

void SetChainFlags(GaugeElement* root, uint32_t index, uint32_t mask) { ChainCursor(root).Set(index, mask); }

void ClearChainFlags(GaugeElement* root, uint32_t index, uint32_t mask) { ChainCursor(root).Clear(index, mask); }
