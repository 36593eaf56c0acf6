/*
 * Flattens a gauge's nested element lists into vectors and picks out single records for the
 * checks. WalkElementTree hands each root to Walk, which goes depth first, and ElementsInOrder
 * keeps just the element pointers from that result. Element lists end at a null pointer, while the
 * child mouse areas end at the first record of another type. The returned pointers lead into the
 * gauge's own records, so they last only as long as those do.
 */
#include "tests/support/element_tree.h"

namespace {
void Walk(GaugeElement* element, size_t depth, int parent, std::vector<WalkedElement>& out) {
    // The position is taken before the push, so it is this element's own index in the output and
    // the parent number for its children. With entries A and B under the root, A gets depth 0 and
    // B depth 1, both with parent 0, and B comes after everything below A.
    const int position = static_cast<int>(out.size());
    out.push_back({element, depth, parent});
    if (element->next_list == nullptr) return;
    for (size_t i = 0; element->next_list[i] != nullptr; ++i) {
        // The first entry continues the branch; every other one opens a new branch.
        Walk(element->next_list[i], i == 0 ? depth : depth + 1, position, out);
    }
}
}  // namespace

std::vector<WalkedElement> WalkElementTree(const GaugeHeader& gauge) {
    std::vector<WalkedElement> out;
    if (gauge.element_list == nullptr) return out;
    for (GaugeElement** root = gauge.element_list; *root != nullptr; ++root) Walk(*root, 0, -1, out);
    return out;
}

std::vector<GaugeElement*> ElementsInOrder(const GaugeHeader& gauge) {
    std::vector<GaugeElement*> elements;
    for (const WalkedElement& walked : WalkElementTree(gauge)) elements.push_back(walked.element);
    return elements;
}

GaugeElement* ChainElementAt(const GaugeHeader& gauge, size_t index) {
    GaugeElement* element = gauge.element_list != nullptr ? gauge.element_list[0] : nullptr;
    // Index 2 takes two steps from the root. A null element ends the loop early and becomes the
    // result.
    for (size_t step = 0; element != nullptr && step < index; ++step) {
        element = element->next_list != nullptr ? element->next_list[0] : nullptr;
    }
    return element;
}

ModuleVar* SourceRecord(GaugeElement* element) {
    // The kind decides which record type the element is cast to, so it must match the real layout.
    // The result points into the element and is not a copy.
    switch (element->kind) {
        case kElementNeedle: return &As<NeedleElement>(element)->source;
        case kElementString: return &As<StringElement>(element)->sources[0];
        case kElementSlider: return &As<SliderElement>(element)->horizontal_source;
        case kElementIcon: return &As<IconElement>(element)->source;
        case kElementMovingImage: return &As<MovingImageElement>(element)->vertical_source;
        case kElementSprite: return &As<SpriteElement>(element)->sources[0].variable;
        default: return nullptr;
    }
}

double SourceValue(const GaugeElement* element) {
    const ModuleVar* source = SourceRecord(const_cast<GaugeElement*>(element));
    // A result of 0 can mean either no source or a source whose value is 0.
    return source != nullptr ? source->value : 0;
}

std::vector<const MouseArea*> ChildAreas(const GaugeHeader& gauge) {
    std::vector<const MouseArea*> areas;
    if (gauge.mouse_areas == nullptr) return areas;
    // The walk starts behind the parent record and has no count, so it needs a closing record
    // whose type is not kMouseChild.
    for (const MouseArea* area = gauge.mouse_areas + 1; area->type == kMouseChild; ++area) areas.push_back(area);
    return areas;
}
