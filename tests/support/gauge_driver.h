// Drives one gauge's elements as the host does, for tests through the real records: the gauge
// callback's services, every callback of each element, and string elements writing into a buffer of
// their maximum length + 1 followed by guard bytes that must stay untouched.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "module/records.h"
#include "tests/support/element_tree.h"

// A string element's text buffer as the host hands it over: maximum length + 1 bytes, cleared, then
// guard bytes. Close() checks that the text kept to its bytes and ended within them, and returns it.
class GuardedText {
public:
    char* Open(size_t maximum_length) {
        maximum_length_ = maximum_length;
        std::memset(buffer_, '#', sizeof buffer_);
        std::memset(buffer_, 0, maximum_length + 1);
        return buffer_;
    }
    std::string Close(const std::string& what) {
        const std::string shown(buffer_, strnlen(buffer_, maximum_length_ + 1));
        EXPECT_LE(shown.size(), maximum_length_) << what << ": no terminator within its buffer";
        for (size_t i = maximum_length_ + 1; i < sizeof buffer_; ++i) {
            EXPECT_EQ(buffer_[i], '#') << what << " wrote past its buffer";
        }
        return shown;
    }

private:
    size_t maximum_length_ = 0;
    char buffer_[128]{};
};

class GaugeDriver {
public:
    explicit GaugeDriver(GaugeHeader& gauge) : elements(ElementsInOrder(gauge)), gauge_(gauge) {}

    void Install() { gauge_.gauge_callback(&gauge_, 2, 0); }
    void RunFrame() { gauge_.gauge_callback(&gauge_, 6, 0); }

    // Every callback the element has, in the host's order (a sprite's three axes, a slider's and a
    // moving image's two, each only where the element has one); returns the value of the last one
    // called, 0 where there is none.
    double Draw(size_t index) {
        GaugeElement* element = elements[index];
        switch (element->kind) {
            case kElementString: return DrawString(index);
            case kElementIcon: return Call(As<IconElement>(element)->callback, element);
            case kElementNeedle: return Call(As<NeedleElement>(element)->callback, element);
            case kElementSprite: {
                const SpriteElement* sprite = As<SpriteElement>(element);
                return Call({sprite->callbacks[0], sprite->callbacks[1], sprite->callbacks[2]}, element);
            }
            case kElementSlider: {
                const SliderElement* slider = As<SliderElement>(element);
                return Call({slider->horizontal_callback, slider->vertical_callback}, element);
            }
            case kElementMovingImage: {
                const MovingImageElement* image = As<MovingImageElement>(element);
                return Call({image->horizontal_callback, image->vertical_callback}, element);
            }
            default: return 0;
        }
    }
    void DrawAll() {
        for (size_t i = 0; i < elements.size(); ++i) Draw(i);
    }
    double DrawString(size_t index) {
        StringElement* text = As<StringElement>(elements[index]);
        text->text_buffer = buffer_.Open(text->maximum_length);
        const double result = Call(text->callback, elements[index]);
        text->text_buffer = nullptr;
        shown = buffer_.Close(std::string(gauge_.name) + " element " + std::to_string(index));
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
    static double Call(ElementCallback callback, GaugeElement* element) {
        return callback != nullptr ? callback(element) : 0;
    }
    static double Call(std::initializer_list<ElementCallback> callbacks, GaugeElement* element) {
        double result = 0;
        for (ElementCallback callback : callbacks) {
            if (callback != nullptr) result = callback(element);
        }
        return result;
    }

    GaugeHeader& gauge_;
    GuardedText buffer_;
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
