// Constant-initialised builders for definition records, so each gauge's tables read as rows.
// Everything here is constexpr: definitions are static data, never built at run time.
#pragma once

#include <cstddef>
#include <cstdint>

#include "module/element_list_routines.h"
#include "module/records.h"

// A next list of one element: {the element, null}.
struct NextList {
    GaugeElement* entries[2];
};

inline constexpr FailureEntry kFailureAction3[] = {{20, 3}, {0, 0}};
inline constexpr FailureEntry kFailureAction2[] = {{20, 2}, {0, 0}};
inline constexpr FailureEntry kFailureAction0[] = {{20, 0}, {0, 0}};

struct Placement {
    uint32_t bitmap;
    int32_t x;
    int32_t y;
    uint32_t image_flags;
    const FailureEntry* failure_list;
};

constexpr ModuleVar Var(uint32_t id) { return ModuleVar{id, 0, 0, 0.0, 0.0}; }

constexpr GaugeElement Common(uint32_t kind, const Placement& place, GaugeHeader* gauge, GaugeElement** next) {
    GaugeElement common{};
    common.kind = kind;
    common.bitmap = place.bitmap;
    common.x = place.x;
    common.y = place.y;
    common.gauge = gauge;
    common.next_list = next;
    common.failure_list = place.failure_list;
    common.image_flags = place.image_flags;
    return common;
}

constexpr StaticElement MakeStatic(const Placement& place, GaugeHeader* gauge, GaugeElement** next) {
    StaticElement element{};
    element.common = Common(kElementStatic, place, gauge, next);
    return element;
}

struct IconSpec {
    uint32_t source_id;
    uint32_t picture_count;
    uint32_t switch_type;
    ElementCallback callback;
};

constexpr IconElement MakeIcon(const Placement& place, const IconSpec& row, GaugeHeader* gauge, GaugeElement** next) {
    IconElement element{};
    element.common = Common(kElementIcon, place, gauge, next);
    element.source = Var(row.source_id);
    element.switch_type = row.switch_type;
    element.picture_count = row.picture_count;
    element.callback = row.callback;
    return element;
}

struct StringSpec {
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

inline constexpr uint32_t kTextFormatCentredSingleLine = 0x25;
inline constexpr uint32_t kDefaultCharacterSet = 1;

constexpr StringElement MakeString(int32_t x, int32_t y, uint32_t image_flags, const FailureEntry* failure_list,
                                   const StringSpec& row, GaugeHeader* gauge, GaugeElement** next) {
    StringElement element{};
    element.common = Common(kElementString, Placement{kNoBitmap, x, y, image_flags, failure_list}, gauge, next);
    for (size_t i = 0; i < 3; ++i) element.sources[i] = Var(row.source_ids[i]);
    element.width = row.width;
    element.height = row.height;
    element.text_colour = row.text_colour;
    element.background_colour = row.background_colour;
    element.highlight_colour = row.highlight_colour;
    for (size_t i = 0; i + 1 < sizeof element.font_face && row.font_face[i] != '\0'; ++i) {
        element.font_face[i] = row.font_face[i];
    }
    element.weight = row.weight;
    element.character_set = kDefaultCharacterSet;
    element.text_format = kTextFormatCentredSingleLine;
    element.maximum_length = row.maximum_length;
    element.callback = row.callback;
    return element;
}

// Mouse-area rows.
constexpr MouseArea ParentArea(uint32_t help_id = 0) {
    return MouseArea{kMouseParent, 0, 0, 0, 0, kCursorNone, help_id, 0, 0, nullptr, 0};
}
// The end record: type 3, every other word 0 but the cursor.
constexpr MouseArea EndArea() { return MouseArea{kMouseEnd, 0, 0, 0, 0, kCursorNone, 0, 0, 0, nullptr, 0}; }
constexpr MouseArea HandlerArea(int32_t x, int32_t y, int32_t w, int32_t h, int32_t cursor, uint32_t flags,
                                MouseHandler handler) {
    return MouseArea{kMouseChild, x, y, w, h, cursor, 0, flags, 0, handler, 0};
}
constexpr MouseArea EventArea(int32_t x, int32_t y, int32_t w, int32_t h, int32_t cursor, uint32_t flags,
                              uint32_t event) {
    return MouseArea{kMouseChild, x, y, w, h, cursor, 0, flags, event, nullptr, 0};
}

constexpr GaugeHeader MakeGaugeHeader(const char* name, GaugeElement** element_list, uint32_t default_width,
                                      MouseArea* mouse_areas, GaugeCallback callback) {
    GaugeHeader header{};
    header.version = kGaugeVersion;
    header.name = name;
    header.element_list = element_list;
    header.routine_1 = ElementListRoutine1;
    header.routine_2 = ElementListRoutine2;
    header.routine_3 = ElementListRoutine3;
    header.routine_4 = ElementListRoutine4;
    header.routine_5 = ElementListRoutine5;
    header.routine_6 = ElementListRoutine6;
    header.routine_7 = ElementListRoutine7;
    header.default_width = default_width;
    header.mouse_areas = mouse_areas;
    header.gauge_callback = callback;
    return header;
}
