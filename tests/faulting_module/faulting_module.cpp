// A module that faults on purpose, for the host's tests of a crashing module: one gauge, "FAULTY",
// whose callbacks count the frames in a string and then fault in the way and the place the
// environment asks for:
//   TORVIK_TEST_FAULT       null-write | illegal-instruction | division (unset: never)
//   TORVIK_TEST_FAULT_IN    init | install | pre-draw | element | click (the area's handler)
//   TORVIK_TEST_FAULT_FRAME the frame of the fault, for pre-draw and element (default 0)
// It exports only the two records the host reads, as the real module does.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "module/records.h"

#if defined(_WIN32)
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#include <mmsystem.h>
#include <dsound.h>
#endif

namespace {

#if defined(_WIN32)
// The Windows test host watches these system services of the module it loads and refuses a module
// that does not import them: this one names them, and never calls them.
const void* volatile g_watched_imports[] = {reinterpret_cast<const void*>(&timeGetTime),
                                            reinterpret_cast<const void*>(&FindWindowA),
                                            reinterpret_cast<const void*>(&mmioOpenA),
                                            reinterpret_cast<const void*>(&DirectSoundCreate)};
#endif

// Read through volatiles, so that the compiler neither sees the fault coming (and turns it into a
// trap of its own) nor leaves it out.
int* volatile g_null = nullptr;
volatile int g_zero = 0;
volatile int g_sink = 0;

bool FaultsIn(const char* place) {
    const char* where = std::getenv("TORVIK_TEST_FAULT_IN");
    return where != nullptr && std::strcmp(where, place) == 0;
}

unsigned FaultFrame() {
    const char* frame = std::getenv("TORVIK_TEST_FAULT_FRAME");
    return frame != nullptr ? static_cast<unsigned>(std::strtoul(frame, nullptr, 10)) : 0;
}

void Fault() {
    const char* kind = std::getenv("TORVIK_TEST_FAULT");
    if (kind == nullptr) return;
    if (std::strcmp(kind, "null-write") == 0) *g_null = 1;
    if (std::strcmp(kind, "illegal-instruction") == 0) __builtin_trap();
    if (std::strcmp(kind, "division") == 0) g_sink = 100 / g_zero;
}

unsigned g_pre_draws = 0;
unsigned g_texts = 0;

void TORVIK_CALL Init() {
    if (FaultsIn("init")) Fault();
}

void TORVIK_CALL Deinit() {}

void TORVIK_CALL Callback(GaugeHeader*, int32_t service, uint32_t) {
    if (service == kServiceInstall && FaultsIn("install")) Fault();
    if (service == kServicePreDraw) {
        if (FaultsIn("pre-draw") && g_pre_draws == FaultFrame()) Fault();
        ++g_pre_draws;
    }
}

double TORVIK_CALL FrameText(GaugeElement* element) {
    auto* text = reinterpret_cast<StringElement*>(element);
    if (FaultsIn("element") && g_texts == FaultFrame()) Fault();
    std::snprintf(text->text_buffer, text->maximum_length + 1, "f%u", g_texts);
    ++g_texts;
    return 0;
}

int32_t TORVIK_CALL Click(const ClickPoint*, uint32_t) {
    if (FaultsIn("click")) Fault();
    return 1;
}

GaugeHeader g_gauge{};

StringElement MakeText() {
    StringElement text{};
    text.common.kind = kElementString;
    text.common.bitmap = kNoBitmap;
    text.common.gauge = &g_gauge;
    text.sources[0].id = 0x100;
    text.width = 60;
    text.height = 20;
    text.maximum_length = 8;
    std::strcpy(text.font_face, "Arial");
    text.callback = FrameText;
    return text;
}
StringElement g_text = MakeText();
GaugeElement* g_after_root[] = {&g_text.common, nullptr};

StaticElement MakeRoot() {
    StaticElement root{};
    root.common.kind = kElementStatic;
    root.common.bitmap = kNoBitmap;
    root.common.gauge = &g_gauge;
    root.common.next_list = g_after_root;
    return root;
}
StaticElement g_root = MakeRoot();
GaugeElement* g_elements[] = {&g_root.common, nullptr};

MouseArea g_areas[] = {
    {kMouseParent, 0, 0, 100, 40, kCursorNone, 0, 0, 0, nullptr, 0},
    {kMouseChild, 10, 10, 30, 20, kCursorPush, 0, kMouseClick, 0, Click, 0},
    {kMouseEnd, 0, 0, 0, 0, kCursorNone, 0, 0, 0, nullptr, 0},
};

GaugeHeader MakeGauge() {
    GaugeHeader gauge{};
    gauge.version = kGaugeVersion;
    gauge.name = "FAULTY";
    gauge.element_list = g_elements;
    gauge.default_width = 100;
    gauge.mouse_areas = g_areas;
    gauge.gauge_callback = Callback;
    return gauge;
}

}  // namespace

extern "C" {
TORVIK_EXPORT ImportTableRecord ImportTable = {{kPanelSystemModuleId, nullptr}, {0, nullptr}};
TORVIK_EXPORT LinkageRecord Linkage = {kLinkageModuleId, Init, Deinit, 0, 0, kLinkageVersion, {&g_gauge, nullptr}};
}

// The gauge's record is filled in before the host reads it (static initialisation of this file).
namespace {
struct FillGauge {
    FillGauge() { g_gauge = MakeGauge(); }
} g_fill_gauge;
}  // namespace
