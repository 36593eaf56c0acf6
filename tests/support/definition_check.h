// Checking a gauge's definition records against its tables, written independently in the test as
// rows: one row per element in tree order, one per child mouse area in order. Each difference is
// reported with the row's own number, so a misplaced or missing row shows where it is.
#pragma once

#include <cstdint>
#include <span>

#include "module/records.h"

inline constexpr int kNoFailureList = -1;  // the element carries no failure list

struct ExpectedElement {
    int index;  // the table's own numbering; rows follow one another without gaps
    uint32_t kind;
    uint32_t bitmap;
    int32_t x;
    int32_t y;
    uint32_t image_flags;
    int failure_action;  // the action of the single pair {20, action}, or kNoFailureList
    uint32_t source;     // the listed source's id, 0 for none
};

struct ExpectedArea {
    int index;  // from 1, the parent record not counted
    int32_t x;
    int32_t y;
    int32_t width;
    int32_t height;
    int32_t cursor;
    uint32_t mouse_flags;
    uint32_t event;        // 0 when a handler answers the click
    MouseHandler handler;  // null when the host sends the event
};

struct ExpectedIcon {
    int index;  // position in tree order, from 0
    uint32_t pictures;
    ElementCallback callback;
    uint32_t switch_type = 0;
};

struct ExpectedString {
    int index;  // position in tree order, from 0
    uint32_t width, height, maximum_length;
    const char* font;
    uint32_t weight;
    uint32_t text_colour, background_colour, highlight_colour;
    ElementCallback callback;
};

// A dial's sprite: it turns by its rotation source (scale -1) and by nothing else.
struct ExpectedDial {
    int index;  // position in tree order, from 0
    uint32_t rotation_source;
    int32_t centre_x, centre_y;
    ElementCallback callback;
};

// Every element of the gauge, in tree order, equals its row: as many elements as rows, the owning
// gauge, kind, bitmap, position, flags, failure list and source.
void ExpectElementTable(const GaugeHeader& gauge, std::span<const ExpectedElement> rows);
// The parent record, every child area equal to its row, then the end record.
void ExpectMouseAreaTable(const GaugeHeader& gauge, std::span<const ExpectedArea> rows);
// Each listed element is an icon with its picture count, switch type and rule.
void ExpectIconTable(const GaugeHeader& gauge, std::span<const ExpectedIcon> rows);

// Each listed element is a string with its box, length, font, weight, colours and rule, in the
// character set and format every text of the panel uses, reading its first source only.
void ExpectStringTable(const GaugeHeader& gauge, std::span<const ExpectedString> rows);

// Each listed element is a dial's sprite turning by its rotation source alone.
void ExpectDialTable(const GaugeHeader& gauge, std::span<const ExpectedDial> rows);
