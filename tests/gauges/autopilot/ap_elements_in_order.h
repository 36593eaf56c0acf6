// The "AP" gauge's thirty elements in the order of its table: the tree walked root first, each next
// list in order.
#pragma once

#include <vector>

#include "module/gauge_table.h"
#include "module/records.h"

inline void CollectElements(GaugeElement* element, std::vector<GaugeElement*>& out) {
    out.push_back(element);
    if (element->next_list == nullptr) return;
    for (GaugeElement** next = element->next_list; *next != nullptr; ++next) CollectElements(*next, out);
}

inline std::vector<GaugeElement*> ApElementsInOrder() {
    std::vector<GaugeElement*> elements;
    CollectElements(ap_gauge.element_list[0], elements);
    return elements;
}

template <typename Kind>
Kind* As(GaugeElement* element) {
    return reinterpret_cast<Kind*>(element);
}
