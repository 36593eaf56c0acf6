// A gauge's element tree written as a table of rows, linked at compile time.
//
// Each row is one element of the gauge's table: its kind, where it sits, its flags and failure list,
// and the fields of its kind. The rows are linked in order: each element's next list holds the row
// below it, the last row is a leaf. Where the tree branches, a row names its next list itself
// (`Next({17, 29})`, row positions counted from 0 as the chain index counts them), and a row that
// ends a branch says `Leaf()`. `ElementChain<rows>` holds the records of exactly the right kinds and
// sizes and fills every pointer while the module is compiled, so the definitions are static data
// that the host reads in place.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "module/records.h"

inline constexpr FailureEntry kFailureAction3[] = {{20, 3}, {0, 0}};
inline constexpr FailureEntry kFailureAction2[] = {{20, 2}, {0, 0}};
inline constexpr FailureEntry kFailureAction0[] = {{20, 0}, {0, 0}};
inline constexpr const FailureEntry* kNoFailure = nullptr;

inline constexpr uint32_t kTextFormatCentredSingleLine = 0x25;
inline constexpr uint32_t kDefaultCharacterSet = 1;

constexpr ModuleVar Var(uint32_t id) { return ModuleVar{id, 0, 0, 0.0, 0.0}; }

// Where an element sits and how the host treats it: the columns every kind shares.
struct Placement {
    uint32_t bitmap;
    int32_t x;
    int32_t y;
    uint32_t image_flags;
    const FailureEntry* failure_list;
};

// The fields of each kind, as the gauge tables give them.
struct IconRow {
    uint32_t source_id;
    uint32_t picture_count;
    uint32_t switch_type;
    ElementCallback callback;
};

struct StringRow {
    uint32_t source_ids[3];
    uint32_t width;
    uint32_t height;
    uint32_t text_colour;
    uint32_t background_colour;
    uint32_t highlight_colour;
    const char* font_face;
    uint32_t weight;
    uint32_t maximum_length;
    ElementCallback callback;
};

// A needle's scale table as the row names it: its entries and their number.
struct NeedleScale {
    const NeedleScaleEntry* entries;
    uint32_t size;
};
template <size_t N>
constexpr NeedleScale Scale(const NeedleScaleEntry (&entries)[N]) {
    return {entries, static_cast<uint32_t>(N)};
}

struct NeedleRow {
    uint32_t source_id;
    int32_t pivot_x;  // the pivot within the needle picture
    int32_t pivot_y;
    NeedleScale scale;
    uint32_t needle_rate;
    ElementCallback callback;
};

struct SliderRow {
    uint32_t horizontal_source_id;
    double horizontal_scale;
    uint32_t vertical_source_id;
    double vertical_scale;
    ElementCallback horizontal_callback;
    ElementCallback vertical_callback;
};

struct MovingImageRow {
    uint32_t vertical_source_id;
    double vertical_minimum;
    double vertical_maximum;
    ElementCallback vertical_callback;
};

struct SpriteAxis {
    uint32_t source_id;
    double scale;
    ElementCallback callback;
};

struct SpriteRow {
    int32_t centre_x;  // the centre the tables give, the point the sprite turns about
    int32_t centre_y;
    SpriteAxis horizontal;
    SpriteAxis vertical;
    SpriteAxis rotation;
    float picture_scale_x = 1.0f;
    float picture_scale_y = 1.0f;
};

inline constexpr size_t kMostBranches = 4;

// One row of a gauge's element table.
struct ElementRow {
    enum class Link { kFollowing, kLeaf, kList };

    uint32_t kind = kElementStatic;
    Placement place{};
    IconRow icon{};
    StringRow text{};
    NeedleRow needle{};
    SliderRow slider{};
    MovingImageRow moving{};
    SpriteRow sprite{};
    Link link = Link::kFollowing;
    size_t next[kMostBranches]{};  // row positions, when link is kList
    size_t next_count = 0;

    // This row's next list holds the rows named, in order.
    constexpr ElementRow Next(std::initializer_list<size_t> rows) const {
        ElementRow row = *this;
        row.link = Link::kList;
        row.next_count = 0;
        for (size_t position : rows) row.next[row.next_count++] = position;
        return row;
    }
    // This row ends its branch.
    constexpr ElementRow Leaf() const {
        ElementRow row = *this;
        row.link = Link::kLeaf;
        return row;
    }
};

constexpr ElementRow Static(const Placement& place) {
    ElementRow row;
    row.kind = kElementStatic;
    row.place = place;
    return row;
}

constexpr ElementRow Icon(const Placement& place, const IconRow& icon) {
    ElementRow row;
    row.kind = kElementIcon;
    row.place = place;
    row.icon = icon;
    return row;
}

// Strings have no bitmap: the host draws their text.
constexpr ElementRow String(int32_t x, int32_t y, uint32_t image_flags, const FailureEntry* failure_list,
                            const StringRow& text) {
    ElementRow row;
    row.kind = kElementString;
    row.place = Placement{kNoBitmap, x, y, image_flags, failure_list};
    row.text = text;
    return row;
}

constexpr ElementRow Needle(const Placement& place, const NeedleRow& needle) {
    ElementRow row;
    row.kind = kElementNeedle;
    row.place = place;
    row.needle = needle;
    return row;
}

constexpr ElementRow Slider(const Placement& place, const SliderRow& slider) {
    ElementRow row;
    row.kind = kElementSlider;
    row.place = place;
    row.slider = slider;
    return row;
}

constexpr ElementRow MovingImage(const Placement& place, const MovingImageRow& moving) {
    ElementRow row;
    row.kind = kElementMovingImage;
    row.place = place;
    row.moving = moving;
    return row;
}

constexpr ElementRow Sprite(const Placement& place, const SpriteRow& sprite) {
    ElementRow row;
    row.kind = kElementSprite;
    row.place = place;
    row.sprite = sprite;
    return row;
}

namespace element_chain_detail {

template <size_t N>
constexpr size_t CountOfKind(const ElementRow (&rows)[N], uint32_t kind) {
    size_t count = 0;
    for (const ElementRow& row : rows) count += row.kind == kind ? 1 : 0;
    return count;
}

template <size_t N>
constexpr size_t ListSlots(const ElementRow (&rows)[N]) {
    size_t slots = 0;
    for (const ElementRow& row : rows) slots += row.link == ElementRow::Link::kList ? row.next_count + 1 : 0;
    return slots;
}

// The rows must describe a tree: every named row exists, and every row but the root is reached once.
template <size_t N>
constexpr bool IsTree(const ElementRow (&rows)[N]) {
    size_t parents[N]{};
    for (size_t i = 0; i < N; ++i) {
        const ElementRow& row = rows[i];
        if (row.link == ElementRow::Link::kList) {
            if (row.next_count == 0) return false;
            for (size_t k = 0; k < row.next_count; ++k) {
                if (row.next[k] >= N || row.next[k] == 0) return false;
                parents[row.next[k]] += 1;
            }
        } else if (row.link == ElementRow::Link::kFollowing && i + 1 < N) {
            parents[i + 1] += 1;
        }
    }
    for (size_t i = 1; i < N; ++i) {
        if (parents[i] != 1) return false;
    }
    return rows[0].kind == kElementStatic;
}

constexpr GaugeElement Common(const ElementRow& row, GaugeHeader* gauge) {
    GaugeElement common{};
    common.kind = row.kind;
    common.bitmap = row.place.bitmap;
    common.x = row.place.x;
    common.y = row.place.y;
    common.gauge = gauge;
    common.failure_list = row.place.failure_list;
    common.image_flags = row.place.image_flags;
    return common;
}

}  // namespace element_chain_detail

template <const auto& kRows>
class ElementChain {
    static constexpr size_t kCount = std::size(kRows);
    static constexpr size_t kStatics = element_chain_detail::CountOfKind(kRows, kElementStatic);
    static constexpr size_t kNeedles = element_chain_detail::CountOfKind(kRows, kElementNeedle);
    static constexpr size_t kStrings = element_chain_detail::CountOfKind(kRows, kElementString);
    static constexpr size_t kSliders = element_chain_detail::CountOfKind(kRows, kElementSlider);
    static constexpr size_t kIcons = element_chain_detail::CountOfKind(kRows, kElementIcon);
    static constexpr size_t kMovingImages = element_chain_detail::CountOfKind(kRows, kElementMovingImage);
    static constexpr size_t kSprites = element_chain_detail::CountOfKind(kRows, kElementSprite);
    static constexpr size_t kListSlots = element_chain_detail::ListSlots(kRows);

    static_assert(kCount > 0, "a gauge has at least its background");
    static_assert(kStatics + kNeedles + kStrings + kSliders + kIcons + kMovingImages + kSprites == kCount,
                  "every row has one of the seven kinds");
    static_assert(element_chain_detail::IsTree(kRows),
                  "the rows must form one tree from a static root, each row reached exactly once");

public:
    explicit constexpr ElementChain(GaugeHeader* gauge) {
        for (size_t i = 0; i < kCount; ++i) Fill(i, gauge);
        size_t slot = 0;
        for (size_t i = 0; i < kCount; ++i) {
            const ElementRow& row = kRows[i];
            GaugeElement* element = At(i);
            if (row.link == ElementRow::Link::kList) {
                element->next_list = &branch_lists_[slot];
                for (size_t k = 0; k < row.next_count; ++k) branch_lists_[slot++] = At(row.next[k]);
                branch_lists_[slot++] = nullptr;
            } else if (row.link == ElementRow::Link::kFollowing && i + 1 < kCount) {
                following_[i].entries[0] = At(i + 1);
                element->next_list = following_[i].entries;
            }
        }
        element_list_[0] = At(0);
        element_list_[1] = nullptr;
    }

    // The header's element list: {root, null}.
    constexpr GaugeElement** ElementList() { return element_list_; }

    // The element of a row, by its position in the table.
    constexpr GaugeElement* At(size_t position) {
        size_t of_kind = 0;
        for (size_t k = 0; k < position; ++k) of_kind += kRows[k].kind == kRows[position].kind ? 1 : 0;
        switch (kRows[position].kind) {
            case kElementNeedle: return &needles_[of_kind].common;
            case kElementString: return &strings_[of_kind].common;
            case kElementSlider: return &sliders_[of_kind].common;
            case kElementIcon: return &icons_[of_kind].common;
            case kElementMovingImage: return &moving_images_[of_kind].common;
            case kElementSprite: return &sprites_[of_kind].common;
            default: return &statics_[of_kind].common;
        }
    }

    static constexpr size_t size() { return kCount; }

    // What the module changes at run time back to the definition: every image flag (the hidden bit)
    // and every string's text colour. The host's own words and values stay as they are.
    void RestoreDefinition() {
        for (size_t i = 0; i < kCount; ++i) {
            GaugeElement* element = At(i);
            element->image_flags = kRows[i].place.image_flags;
            if (kRows[i].kind == kElementString) {
                reinterpret_cast<StringElement*>(element)->text_colour = kRows[i].text.text_colour;
            }
        }
    }

private:
    struct Following {
        GaugeElement* entries[2]{};
    };

    constexpr void Fill(size_t position, GaugeHeader* gauge) {
        const ElementRow& row = kRows[position];
        size_t of_kind = 0;
        for (size_t k = 0; k < position; ++k) of_kind += kRows[k].kind == row.kind ? 1 : 0;
        const GaugeElement common = element_chain_detail::Common(row, gauge);
        switch (row.kind) {
            case kElementNeedle: {
                NeedleElement& needle = needles_[of_kind];
                needle.common = common;
                needle.common.reference_x = row.needle.pivot_x;
                needle.common.reference_y = row.needle.pivot_y;
                needle.source = Var(row.needle.source_id);
                needle.scale_table = row.needle.scale.entries;
                needle.table_size = row.needle.scale.size;
                needle.needle_rate = row.needle.needle_rate;
                needle.callback = row.needle.callback;
                break;
            }
            case kElementString: {
                StringElement& text = strings_[of_kind];
                text.common = common;
                for (size_t i = 0; i < 3; ++i) text.sources[i] = Var(row.text.source_ids[i]);
                text.width = row.text.width;
                text.height = row.text.height;
                text.text_colour = row.text.text_colour;
                text.background_colour = row.text.background_colour;
                text.highlight_colour = row.text.highlight_colour;
                for (size_t i = 0; i + 1 < sizeof text.font_face && row.text.font_face[i] != '\0'; ++i) {
                    text.font_face[i] = row.text.font_face[i];
                }
                text.weight = row.text.weight;
                text.character_set = kDefaultCharacterSet;
                text.text_format = kTextFormatCentredSingleLine;
                text.maximum_length = row.text.maximum_length;
                text.callback = row.text.callback;
                break;
            }
            case kElementSlider: {
                SliderElement& slider = sliders_[of_kind];
                slider.common = common;
                slider.horizontal_source = Var(row.slider.horizontal_source_id);
                slider.horizontal_scale = row.slider.horizontal_scale;
                slider.vertical_source = Var(row.slider.vertical_source_id);
                slider.vertical_scale = row.slider.vertical_scale;
                slider.horizontal_callback = row.slider.horizontal_callback;
                slider.vertical_callback = row.slider.vertical_callback;
                break;
            }
            case kElementIcon: {
                IconElement& icon = icons_[of_kind];
                icon.common = common;
                icon.source = Var(row.icon.source_id);
                icon.switch_type = row.icon.switch_type;
                icon.picture_count = row.icon.picture_count;
                icon.callback = row.icon.callback;
                break;
            }
            case kElementMovingImage: {
                MovingImageElement& moving = moving_images_[of_kind];
                moving.common = common;
                moving.vertical_source = Var(row.moving.vertical_source_id);
                moving.vertical_minimum = row.moving.vertical_minimum;
                moving.vertical_maximum = row.moving.vertical_maximum;
                moving.vertical_callback = row.moving.vertical_callback;
                break;
            }
            case kElementSprite: {
                SpriteElement& sprite = sprites_[of_kind];
                sprite.common = common;
                sprite.common.reference_x = row.sprite.centre_x;
                sprite.common.reference_y = row.sprite.centre_y;
                const SpriteAxis* axes[3] = {&row.sprite.horizontal, &row.sprite.vertical, &row.sprite.rotation};
                for (size_t i = 0; i < 3; ++i) {
                    sprite.sources[i].variable = Var(axes[i]->source_id);
                    sprite.sources[i].scale = axes[i]->scale;
                    sprite.callbacks[i] = axes[i]->callback;
                }
                sprite.picture_scale_x = row.sprite.picture_scale_x;
                sprite.picture_scale_y = row.sprite.picture_scale_y;
                break;
            }
            default: {
                statics_[of_kind].common = common;
                break;
            }
        }
    }

    std::array<StaticElement, kStatics> statics_{};
    std::array<NeedleElement, kNeedles> needles_{};
    std::array<StringElement, kStrings> strings_{};
    std::array<SliderElement, kSliders> sliders_{};
    std::array<IconElement, kIcons> icons_{};
    std::array<MovingImageElement, kMovingImages> moving_images_{};
    std::array<SpriteElement, kSprites> sprites_{};
    std::array<Following, kCount> following_{};
    std::array<GaugeElement*, kListSlots == 0 ? 1 : kListSlots> branch_lists_{};
    GaugeElement* element_list_[2]{};
};
