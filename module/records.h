// The gauge definition records: the binary interface between the host's panel system and this module.
//
// The host reads these records in place, so on every 32-bit target their layout is byte-exact:
// little-endian 32-bit words, 32-bit pointers, IEEE doubles, 4-byte packing. Fields the host owns are
// named host_* and stay zero in the definitions. At run time the module writes only an element's image
// flags, a string's text colour and the text in a string's buffer.
#pragma once

#include <cstddef>
#include <cstdint>

#if defined(_WIN32) && !defined(_WIN64)
#define TORVIK_CALL __stdcall
#else
#define TORVIK_CALL
#endif

#if defined(_WIN32)
#define TORVIK_EXPORT __declspec(dllexport)
#else
#define TORVIK_EXPORT __attribute__((visibility("default")))
#endif

// On 32-bit targets the records are packed to 4 bytes, the host's layout. A 64-bit build has no
// byte-exact host to match and keeps natural alignment: packing there would misalign its 8-byte
// pointers, and reading a misaligned pointer is undefined behaviour.
#if UINTPTR_MAX == 0xFFFFFFFFu
#define TORVIK_PACKED_RECORDS 1
#pragma pack(push, 4)
#endif

struct GaugeHeader;
struct GaugeElement;
struct MouseArea;

// ---------------------------------------------------------------------------------------------
// Callback shapes

struct ClickPoint {
    int32_t x;  // relative to the top-left corner of the clicked area
    int32_t y;
};

using ElementCallback = double(TORVIK_CALL*)(GaugeElement* element);
using MouseHandler = int32_t(TORVIK_CALL*)(const ClickPoint* point, uint32_t mouse_flags);
using GaugeCallback = void(TORVIK_CALL*)(GaugeHeader* gauge, int32_t service, uint32_t extra);
using ModuleEntry = void(TORVIK_CALL*)(void);
using ElementListRoutineNoArgument = void(TORVIK_CALL*)(void);
using ElementListRoutineWithArgument = void(TORVIK_CALL*)(uint32_t argument);

// Gauge-callback service codes the module acts on; every other code returns at once.
enum GaugeService : int32_t {
    kServiceInstall = 2,
    kServicePreDraw = 6,
};

// ---------------------------------------------------------------------------------------------
// Module variables

struct ModuleVar {
    uint32_t id;  // module variable identifier, 0 = none
    uint32_t host_04;
    uint32_t host_08;
    double value;           // written by the host
    double previous_value;  // host-owned, never read by the module
};

// ---------------------------------------------------------------------------------------------
// Elements

enum ElementKind : uint32_t {
    kElementStatic = 0,
    kElementNeedle = 1,
    kElementString = 2,
    kElementSlider = 3,
    kElementIcon = 4,
    kElementMovingImage = 5,
    kElementSprite = 6,
};

inline constexpr uint32_t kNoBitmap = 0xFFFFFFFFu;
inline constexpr uint32_t kHiddenFlag = 0x40000000u;  // the host does not draw an element while set

struct FailureEntry {
    uint32_t key;  // 0 ends the list
    uint32_t action;
};

using FailureList = FailureEntry;  // a FailureList is an array of entries ended by key 0

// The part every element kind begins with.
struct GaugeElement {
    uint32_t kind;
    uint32_t bitmap;
    int32_t x;
    int32_t y;
    uint32_t host_10;
    uint32_t host_14;
    int32_t reference_x;  // needle pivot or sprite centre within the picture
    int32_t reference_y;
    GaugeHeader* gauge;
    uint32_t host_24;
    GaugeElement** next_list;  // zero-terminated, or null on a leaf
    const FailureEntry* failure_list;
    uint32_t image_flags;
    uint32_t host_34;
    uint32_t host_38;
};

struct StaticElement {
    GaugeElement common;
    uint32_t host_3c[9];
};

struct NeedleScaleEntry {
    int32_t x;
    int32_t y;
    double value;
    uint32_t host[2];
};

struct NeedleElement {
    GaugeElement common;
    ModuleVar source;
    uint32_t host_58[6];
    const NeedleScaleEntry* scale_table;
    uint32_t table_size;
    uint32_t needle_rate;
    uint32_t host_7c[25];
    ElementCallback callback;
    uint32_t host_e4[2];
};

struct StringElement {
    GaugeElement common;
    ModuleVar sources[3];
    uint32_t host_90[10];
    char* text_buffer;  // host-owned: set before each callback
    uint32_t host_bc;
    uint32_t width;
    uint32_t height;
    uint32_t host_c8[2];
    uint32_t text_colour;  // 0x00BBGGRR
    uint32_t background_colour;
    uint32_t highlight_colour;
    uint32_t host_dc[7];
    char font_face[32];
    uint32_t weight;
    uint32_t character_set;
    uint32_t text_format;
    uint32_t maximum_length;  // characters; the buffer holds maximum_length + 1 bytes
    uint32_t host_128[4];
    ElementCallback callback;
    uint32_t host_13c[2];
};

struct SliderElement {
    GaugeElement common;
    ModuleVar horizontal_source;
    uint32_t host_58;
    double horizontal_scale;
    uint32_t host_64;
    ModuleVar vertical_source;
    uint32_t host_84;
    double vertical_scale;
    uint32_t host_90[6];
    ElementCallback horizontal_callback;
    ElementCallback vertical_callback;
    uint32_t host_b0[4];
};

struct IconElement {
    GaugeElement common;
    ModuleVar source;
    uint32_t host_58;
    uint32_t switch_type;
    uint32_t host_60[4];
    uint32_t picture_count;
    uint32_t host_74[4];
    ElementCallback callback;
    uint32_t host_88;
};

struct MovingImageElement {
    GaugeElement common;
    ModuleVar horizontal_source;
    uint32_t host_58[6];
    ModuleVar vertical_source;
    uint32_t host_8c;
    double vertical_minimum;
    double vertical_maximum;
    uint32_t host_a0[17];
    ElementCallback horizontal_callback;
    uint32_t host_e8[4];
    ElementCallback vertical_callback;
    uint32_t host_fc[4];
};

struct SpriteSource {
    ModuleVar variable;
    uint32_t host;
    double scale;
};

struct SpriteElement {
    GaugeElement common;
    SpriteSource sources[3];  // horizontal offset, vertical offset, rotation
    float picture_scale_x;
    float picture_scale_y;
    uint32_t host_bc[32];
    ElementCallback callbacks[3];
    uint32_t host_148[6];
};

// ---------------------------------------------------------------------------------------------
// Mouse areas

enum MouseAreaType : uint32_t {
    kMouseParent = 1,
    kMouseChild = 2,
    kMouseEnd = 3,
};

enum MouseCursor : int32_t {
    kCursorNone = -1,
    kCursorIncrease = 1,
    kCursorDecrease = 2,
    kCursorPush = 5,
};

inline constexpr uint32_t kMouseClick = 0x20000000u;
inline constexpr uint32_t kMouseStep = 0x20200000u;  // also repeats while the button is held

struct MouseArea {
    uint32_t type;
    int32_t x;
    int32_t y;
    int32_t width;
    int32_t height;
    int32_t cursor;
    uint32_t help_id;
    uint32_t mouse_flags;
    uint32_t event;  // HostEvent sent by the host when no handler is named
    MouseHandler handler;
    uint32_t extra;
};

// ---------------------------------------------------------------------------------------------
// Gauge header

struct GaugeHeader {
    uint32_t version;
    const char* name;
    GaugeElement** element_list;
    ElementListRoutineNoArgument routine_1;
    ElementListRoutineWithArgument routine_2;
    ElementListRoutineNoArgument routine_3;
    ElementListRoutineNoArgument routine_4;
    ElementListRoutineWithArgument routine_5;
    ElementListRoutineNoArgument routine_6;
    ElementListRoutineNoArgument routine_7;
    uint32_t reserved_28;
    uint32_t default_width;
    uint32_t host_30[8];
    MouseArea* mouse_areas;
    GaugeCallback gauge_callback;
    uint32_t user_data;
    uint32_t host_5c[41];
};

inline constexpr uint32_t kGaugeVersion = 0x320;

// ---------------------------------------------------------------------------------------------
// Linkage and import table

inline constexpr size_t kGaugeCount = 17;
inline constexpr uint32_t kLinkageModuleId = 0x13;
inline constexpr uint32_t kLinkageVersion = 0x800;
inline constexpr uint32_t kPanelSystemModuleId = 0x0F;

struct LinkageRecord {
    uint32_t module_id;
    ModuleEntry module_init;
    ModuleEntry module_deinit;
    uint32_t flags;
    uint32_t priority;
    uint32_t version;
    GaugeHeader* gauges[kGaugeCount + 1];  // null-terminated
};

// PanelServices: a table of pointer-size entries; the module calls entry N with the shape below.
using ServiceEntry = void(TORVIK_CALL*)(void);
inline constexpr size_t kPanelServiceCount = 70;

struct PanelServices {
    ServiceEntry entries[kPanelServiceCount];
};

enum PanelServiceEntry : size_t {
    kServiceElementList1 = 24,
    kServiceElementList2 = 25,
    kServiceElementList3 = 26,
    kServiceElementList4 = 27,
    kServiceElementList5 = 28,
    kServiceElementList6 = 29,
    kServiceElementList7 = 31,
    kServiceTogglePanelWindow = 35,
    kServiceTriggerHostEvent = 36,
    kServiceInitializeVariable = 38,
    kServiceLookupVariable = 40,
    kServiceExecuteCalculatorCode = 69,
};

using TriggerHostEventService = int32_t(TORVIK_CALL*)(uint32_t event, uint32_t value);
using InitializeVariableService = void(TORVIK_CALL*)(ModuleVar* variable);
using LookupVariableService = void(TORVIK_CALL*)(ModuleVar* variable);
using ExecuteCalculatorCodeService = int32_t(TORVIK_CALL*)(const char* code, double* number,
                                                            int32_t* integer, const char** text);
using TogglePanelWindowService = int32_t(TORVIK_CALL*)(uint32_t window);
using ElementListService = void(TORVIK_CALL*)(GaugeElement* root);
using ElementListServiceWithArgument = void(TORVIK_CALL*)(GaugeElement* root, uint32_t argument);

struct ImportEntry {
    uint32_t module_id;
    PanelServices* services;
};

struct ImportTableRecord {
    ImportEntry panel;  // {0x0F, written by the host before the first gauge callback}
    ImportEntry end;    // {0, null}
};

#if defined(TORVIK_PACKED_RECORDS)
#pragma pack(pop)
#endif

// The two exported records.
extern "C" {
TORVIK_EXPORT extern LinkageRecord Linkage;
TORVIK_EXPORT extern ImportTableRecord ImportTable;
}

// ---------------------------------------------------------------------------------------------
// Layout on 32-bit targets: every size and offset the host relies on.
#if UINTPTR_MAX == 0xFFFFFFFFu
static_assert(sizeof(ModuleVar) == 28);
static_assert(offsetof(ModuleVar, value) == 0x0c);
static_assert(offsetof(ModuleVar, previous_value) == 0x14);

static_assert(sizeof(GaugeHeader) == 256);
static_assert(offsetof(GaugeHeader, name) == 0x04);
static_assert(offsetof(GaugeHeader, element_list) == 0x08);
static_assert(offsetof(GaugeHeader, routine_1) == 0x0c);
static_assert(offsetof(GaugeHeader, routine_7) == 0x24);
static_assert(offsetof(GaugeHeader, reserved_28) == 0x28);
static_assert(offsetof(GaugeHeader, default_width) == 0x2c);
static_assert(offsetof(GaugeHeader, mouse_areas) == 0x50);
static_assert(offsetof(GaugeHeader, gauge_callback) == 0x54);
static_assert(offsetof(GaugeHeader, user_data) == 0x58);

static_assert(sizeof(GaugeElement) == 0x3c);
static_assert(offsetof(GaugeElement, bitmap) == 0x04);
static_assert(offsetof(GaugeElement, x) == 0x08);
static_assert(offsetof(GaugeElement, y) == 0x0c);
static_assert(offsetof(GaugeElement, reference_x) == 0x18);
static_assert(offsetof(GaugeElement, reference_y) == 0x1c);
static_assert(offsetof(GaugeElement, gauge) == 0x20);
static_assert(offsetof(GaugeElement, next_list) == 0x28);
static_assert(offsetof(GaugeElement, failure_list) == 0x2c);
static_assert(offsetof(GaugeElement, image_flags) == 0x30);

static_assert(sizeof(StaticElement) == 0x60);

static_assert(sizeof(NeedleElement) == 0xec);
static_assert(offsetof(NeedleElement, source) == 0x3c);
static_assert(offsetof(NeedleElement, source.value) == 0x48);
static_assert(offsetof(NeedleElement, scale_table) == 0x70);
static_assert(offsetof(NeedleElement, table_size) == 0x74);
static_assert(offsetof(NeedleElement, needle_rate) == 0x78);
static_assert(offsetof(NeedleElement, callback) == 0xe0);
static_assert(sizeof(NeedleScaleEntry) == 24);

static_assert(sizeof(StringElement) == 0x144);
static_assert(offsetof(StringElement, sources) == 0x3c);
static_assert(offsetof(StringElement, sources[0].value) == 0x48);
static_assert(offsetof(StringElement, sources[1].value) == 0x64);
static_assert(offsetof(StringElement, sources[2].value) == 0x80);
static_assert(offsetof(StringElement, text_buffer) == 0xb8);
static_assert(offsetof(StringElement, width) == 0xc0);
static_assert(offsetof(StringElement, height) == 0xc4);
static_assert(offsetof(StringElement, text_colour) == 0xd0);
static_assert(offsetof(StringElement, background_colour) == 0xd4);
static_assert(offsetof(StringElement, highlight_colour) == 0xd8);
static_assert(offsetof(StringElement, font_face) == 0xf8);
static_assert(offsetof(StringElement, weight) == 0x118);
static_assert(offsetof(StringElement, character_set) == 0x11c);
static_assert(offsetof(StringElement, text_format) == 0x120);
static_assert(offsetof(StringElement, maximum_length) == 0x124);
static_assert(offsetof(StringElement, callback) == 0x138);

static_assert(sizeof(SliderElement) == 0xc0);
static_assert(offsetof(SliderElement, horizontal_source.value) == 0x48);
static_assert(offsetof(SliderElement, horizontal_scale) == 0x5c);
static_assert(offsetof(SliderElement, vertical_source) == 0x68);
static_assert(offsetof(SliderElement, vertical_source.value) == 0x74);
static_assert(offsetof(SliderElement, vertical_scale) == 0x88);
static_assert(offsetof(SliderElement, horizontal_callback) == 0xa8);
static_assert(offsetof(SliderElement, vertical_callback) == 0xac);

static_assert(sizeof(IconElement) == 0x8c);
static_assert(offsetof(IconElement, source.value) == 0x48);
static_assert(offsetof(IconElement, switch_type) == 0x5c);
static_assert(offsetof(IconElement, picture_count) == 0x70);
static_assert(offsetof(IconElement, callback) == 0x84);

static_assert(sizeof(MovingImageElement) == 0x10c);
static_assert(offsetof(MovingImageElement, horizontal_source) == 0x3c);
static_assert(offsetof(MovingImageElement, vertical_source) == 0x70);
static_assert(offsetof(MovingImageElement, vertical_source.value) == 0x7c);
static_assert(offsetof(MovingImageElement, vertical_minimum) == 0x90);
static_assert(offsetof(MovingImageElement, vertical_maximum) == 0x98);
static_assert(offsetof(MovingImageElement, horizontal_callback) == 0xe4);
static_assert(offsetof(MovingImageElement, vertical_callback) == 0xf8);

static_assert(sizeof(SpriteElement) == 0x160);
static_assert(offsetof(SpriteElement, sources[0].variable.value) == 0x48);
static_assert(offsetof(SpriteElement, sources[1]) == 0x64);
static_assert(offsetof(SpriteElement, sources[1].variable.value) == 0x70);
static_assert(offsetof(SpriteElement, sources[2]) == 0x8c);
static_assert(offsetof(SpriteElement, sources[2].variable.value) == 0x98);
static_assert(offsetof(SpriteElement, sources[0].scale) == 0x5c);
static_assert(offsetof(SpriteElement, sources[1].scale) == 0x84);
static_assert(offsetof(SpriteElement, sources[2].scale) == 0xac);
static_assert(offsetof(SpriteElement, picture_scale_x) == 0xb4);
static_assert(offsetof(SpriteElement, picture_scale_y) == 0xb8);
static_assert(offsetof(SpriteElement, callbacks[0]) == 0x13c);
static_assert(offsetof(SpriteElement, callbacks[1]) == 0x140);
static_assert(offsetof(SpriteElement, callbacks[2]) == 0x144);

static_assert(sizeof(FailureEntry) == 8);

static_assert(sizeof(MouseArea) == 44);
static_assert(offsetof(MouseArea, x) == 0x04);
static_assert(offsetof(MouseArea, cursor) == 0x14);
static_assert(offsetof(MouseArea, help_id) == 0x18);
static_assert(offsetof(MouseArea, mouse_flags) == 0x1c);
static_assert(offsetof(MouseArea, event) == 0x20);
static_assert(offsetof(MouseArea, handler) == 0x24);
static_assert(offsetof(MouseArea, extra) == 0x28);

static_assert(sizeof(LinkageRecord) == 24 + 18 * 4);
static_assert(offsetof(LinkageRecord, module_init) == 0x04);
static_assert(offsetof(LinkageRecord, module_deinit) == 0x08);
static_assert(offsetof(LinkageRecord, version) == 0x14);
static_assert(offsetof(LinkageRecord, gauges) == 0x18);

static_assert(sizeof(ImportTableRecord) == 16);
static_assert(offsetof(ImportTableRecord, panel.services) == 0x04);
static_assert(offsetof(ImportTableRecord, end) == 0x08);

static_assert(sizeof(PanelServices) >= 70 * 4);
#endif
