// Drives one gauge's elements as the host does, for tests through the real records: the gauge
// callback's services, each element's callback, and string elements writing into a buffer of their
// maximum length + 1 followed by guard bytes that must stay untouched.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "module/records.h"
#include "tests/support/element_tree.h"

class GaugeDriver {
public:
    explicit GaugeDriver(GaugeHeader& gauge) : elements(ElementsInOrder(gauge)), gauge_(gauge) {}

    void Install() { gauge_.gauge_callback(&gauge_, 2, 0); }
    void RunFrame() { gauge_.gauge_callback(&gauge_, 6, 0); }

    // The element's callback; a slider's on the axis it moves along (vertical where it has both).
    double Draw(size_t index) {
        GaugeElement* element = elements[index];
        switch (element->kind) {
            case kElementString: return DrawString(index);
            case kElementIcon: return As<IconElement>(element)->callback(element);
            case kElementNeedle: return As<NeedleElement>(element)->callback(element);
            case kElementSprite: return As<SpriteElement>(element)->callbacks[2](element);
            case kElementSlider: {
                SliderElement* slider = As<SliderElement>(element);
                return slider->vertical_callback != nullptr ? slider->vertical_callback(element)
                                                            : slider->horizontal_callback(element);
            }
            case kElementMovingImage: return As<MovingImageElement>(element)->vertical_callback(element);
            default: return 0;
        }
    }
    void DrawAll() {
        for (size_t i = 0; i < elements.size(); ++i) Draw(i);
    }
    double DrawString(size_t index) {
        StringElement* text = As<StringElement>(elements[index]);
        std::memset(buffer_, '#', sizeof buffer_);
        text->text_buffer = buffer_;
        const double result = text->callback(elements[index]);
        text->text_buffer = nullptr;
        shown.assign(buffer_, strnlen(buffer_, sizeof buffer_));
        EXPECT_LE(shown.size(), text->maximum_length) << gauge_.name << " element " << index;
        for (size_t i = text->maximum_length + 1; i < sizeof buffer_; ++i) {
            EXPECT_EQ(buffer_[i], '#') << gauge_.name << " element " << index << " wrote past its buffer";
        }
        return result;
    }
    std::string Text(size_t index) {
        DrawString(index);
        return shown;
    }
    uint32_t TextColour(size_t index) const { return As<StringElement>(elements[index])->text_colour; }
    void SetSource(size_t index, double value) { SourceRecord(elements[index])->value = value; }
    bool Hidden(size_t index) const { return (elements[index]->image_flags & kHiddenFlag) != 0; }
    int32_t Click(size_t area) {
        const MouseArea& a = gauge_.mouse_areas[area];
        const ClickPoint point{1, 1};
        return a.handler(&point, 0x20000000);
    }

    std::vector<GaugeElement*> elements;
    std::string shown;

private:
    GaugeHeader& gauge_;
    char buffer_[64]{};
};

// Every source record of an element, whichever axis its rule reads.
inline std::vector<ModuleVar*> EverySource(GaugeElement* element) {
    switch (element->kind) {
        case kElementNeedle: return {&As<NeedleElement>(element)->source};
        case kElementIcon: return {&As<IconElement>(element)->source};
        case kElementString: {
            StringElement* text = As<StringElement>(element);
            return {&text->sources[0], &text->sources[1], &text->sources[2]};
        }
        case kElementSlider: {
            SliderElement* slider = As<SliderElement>(element);
            return {&slider->horizontal_source, &slider->vertical_source};
        }
        case kElementMovingImage: {
            MovingImageElement* image = As<MovingImageElement>(element);
            return {&image->horizontal_source, &image->vertical_source};
        }
        case kElementSprite: {
            SpriteElement* sprite = As<SpriteElement>(element);
            return {&sprite->sources[0].variable, &sprite->sources[1].variable, &sprite->sources[2].variable};
        }
        default: return {};
    }
}
