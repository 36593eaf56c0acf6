// Constant-initialised builders for a gauge's mouse areas and header, so each gauge's tables read as
// rows; its elements are rows of an ElementChain (module/element_chain.h). Everything here is
// constexpr: definitions are static data, never built at run time.
#pragma once

#include <cstddef>
#include <cstdint>

#include "module/element_chain.h"
#include "module/element_list_routines.h"
#include "module/records.h"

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
