// Showing and hiding elements by their position along a gauge's element chain.
#pragma once

#include <cstdint>

#include "module/records.h"

// Steps `index` times from `root` to the first entry of each next list (index 0 is the root) and ORs
// `mask` into the reached element's image flags. An index beyond the end of the chain changes nothing.
void SetChainFlags(GaugeElement* root, uint32_t index, uint32_t mask);
// The same, clearing the mask's bits.
void ClearChainFlags(GaugeElement* root, uint32_t index, uint32_t mask);

// The same for a run of changes along one chain, as a gauge makes them every frame: each change
// steps on from the element the one before it reached, so that a run in rising order walks the
// chain once; a lower index starts again from the root. Any order reaches the same elements as the
// functions above. The chain must not change while the cursor lives.
class ChainCursor {
public:
    explicit ChainCursor(GaugeElement* root) : root_(root), element_(root) {}

    void Set(uint32_t index, uint32_t mask) {
        if (GaugeElement* element = At(index)) element->image_flags |= mask;
    }
    void Clear(uint32_t index, uint32_t mask) {
        if (GaugeElement* element = At(index)) element->image_flags &= ~mask;
    }

private:
    GaugeElement* At(uint32_t index) {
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

    GaugeElement* root_;
    GaugeElement* element_;  // the element at index_; null where the chain ended before it
    uint32_t index_ = 0;
};
