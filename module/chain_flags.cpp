/*
 * Both functions share one walk that gives null when the chain runs out, so they change the
 * reached element or nothing.
 */
#include "module/chain_flags.h"

namespace {
GaugeElement* ChainElement(GaugeElement* root, uint32_t index) {
    GaugeElement* element = root;
    for (uint32_t step = 0; element != nullptr && step < index; ++step) {
        // A null next list ends the walk; of a branch list {17, 29} only 17 is followed.
        GaugeElement** next = element->next_list;
        element = next != nullptr ? next[0] : nullptr;
    }
    return element;
}
}  // namespace

void SetChainFlags(GaugeElement* root, uint32_t index, uint32_t mask) {
    if (GaugeElement* element = ChainElement(root, index)) element->image_flags |= mask;
}

void ClearChainFlags(GaugeElement* root, uint32_t index, uint32_t mask) {
    if (GaugeElement* element = ChainElement(root, index)) element->image_flags &= ~mask;
}
