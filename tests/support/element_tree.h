// Walking a gauge's element tree as the host does: root first, each next list in order.
#pragma once

#include <cstddef>
#include <vector>

#include "module/records.h"

struct WalkedElement {
    GaugeElement* element;
    size_t depth;  // branches taken from the root: 0 along the main chain
    int parent;    // position of the element whose next list holds this one, -1 for the root
};

// Every element of the gauge in tree order.
std::vector<WalkedElement> WalkElementTree(const GaugeHeader& gauge);
// The elements alone, in tree order.
std::vector<GaugeElement*> ElementsInOrder(const GaugeHeader& gauge);
// The n-th element along the chain that always takes a next list's first entry (0 is the root), or
// null beyond its end: the element SetChainFlags reaches.
GaugeElement* ChainElementAt(const GaugeHeader& gauge, size_t index);

template <typename Kind>
Kind* As(GaugeElement* element) {
    return reinterpret_cast<Kind*>(element);
}
template <typename Kind>
const Kind* As(const GaugeElement* element) {
    return reinterpret_cast<const Kind*>(element);
}

// The record the gauge tables list as an element's source: its first source (the vertical one of a
// moving image, the only one the gauges use); null on a static picture.
ModuleVar* SourceRecord(GaugeElement* element);
double SourceValue(const GaugeElement* element);

// The child mouse areas of a gauge, in order (without the parent and end records).
std::vector<const MouseArea*> ChildAreas(const GaugeHeader& gauge);
