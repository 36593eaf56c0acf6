/*
 * Flattens each gauge's element records into arrays once, then walks those arrays frame after
 * frame and turns clicks into calls of the module or events. The constructor fixes the drawing
 * order, the text buffers, the child areas and the views; gauges_ and views_ share one index, and
 * an element has the same position in every per-element array of its gauge. RunFrame draws
 * everything under a single guard, with Enter and Leave noting the call under way in calling_,
 * while Install and Click guard each call separately through CallModule. On both routes a fault
 * ends in NoteCrash, and once crash_ is set these methods call the module no more. Malformed
 * records only add a message to faults_, and the run goes on.
 */
#include "host/simulator/frame_runner.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <fmt/format.h>
#include <set>

#include "host/catalogue/catalogue.h"
#include "host/simulator/simulator.h"

namespace torvik_host {

namespace {
// Bounds that only a malformed definition could reach: a tree, a next list or an area list that
// never ends is reported as a fault instead of being followed for ever.
constexpr size_t kMaximumElements = 4096;
// Also bounds the root element list. A next list needs its null among the first 256 entries, so it
// holds at most 255 elements; the root list may hold 256 before its null.
constexpr size_t kMaximumNextList = 256;
// The end record has to be among the first 1024 records, counting every type of area.
constexpr size_t kMaximumAreas = 1024;
// Bounds the buffer the constructor allocates from a length that comes out of the module's
// records.
constexpr uint32_t kMaximumTextLength = 1024;
// Bytes after each string's buffer that the module must never touch.
constexpr size_t kGuardBytes = 16;
// Not zero, so that a string's terminating zero landing one byte past the buffer already changes
// the guard.
constexpr unsigned char kGuardByte = 0xA5;
constexpr auto kGuard = [] {
    std::array<unsigned char, kGuardBytes> guard{};
    guard.fill(kGuardByte);
    return guard;
}();
constexpr uint32_t kClickFlags = kMouseClick;

// A source with id 0 names no variable and keeps the value in its record, which CallElement then
// returns if the element has no callback.
void Refresh(ModuleVar& variable, const Simulator& simulator) {
    if (variable.id == 0) return;
    simulator.Fill(variable);
}

int PictureOf(double result, uint32_t picture_count) {
    // -1 (any negative result) hides the icon; an index at or beyond the count shows the last picture.
    if (!(result >= 0)) return -1;
    // Without this case the unsigned picture_count - 1 would wrap to 4294967295 and the clamp
    // below would hold nothing back.
    if (picture_count == 0) return 0;
    const double last = static_cast<double>(picture_count - 1);
    return static_cast<int>(result >= last ? last : std::trunc(result));
}
// "AP #4 \"AP IAS/MACH window\"", or "AP #4" while the element has no name.
std::string ElementLabel(const std::string& gauge, size_t position) {
    // Positions count from 0 in the arrays, while names and reports count from 1: position 3 is
    // "#4".
    const int index = static_cast<int>(position + 1);
    const std::string_view name = ElementName(gauge, index);
    return name.empty() ? fmt::format("{} #{}", gauge, index) : fmt::format("{} #{} \"{}\"", gauge, index, name);
}
}  // namespace

const char* ElementKindName(uint32_t kind) {
    switch (kind) {
        case kElementStatic: return "static";
        case kElementNeedle: return "needle";
        case kElementString: return "string";
        case kElementSlider: return "slider";
        case kElementIcon: return "icon";
        case kElementMovingImage: return "moving image";
        case kElementSprite: return "sprite";
        default: return "unknown";
    }
}

// The element's kind decides which full record the reference is cast to, so it must match the
// record really there. Static and unknown kinds give an empty list, and a variable named by two
// sources appears twice.
std::vector<uint32_t> ElementSources(const GaugeElement& element) {
    std::vector<const ModuleVar*> sources;
    switch (element.kind) {
        case kElementNeedle: sources = {&reinterpret_cast<const NeedleElement&>(element).source}; break;
        case kElementString:
            for (const ModuleVar& source : reinterpret_cast<const StringElement&>(element).sources)
                sources.push_back(&source);
            break;
        case kElementSlider: {
            const auto& slider = reinterpret_cast<const SliderElement&>(element);
            sources = {&slider.horizontal_source, &slider.vertical_source};
            break;
        }
        case kElementIcon: sources = {&reinterpret_cast<const IconElement&>(element).source}; break;
        case kElementMovingImage: {
            const auto& image = reinterpret_cast<const MovingImageElement&>(element);
            sources = {&image.horizontal_source, &image.vertical_source};
            break;
        }
        case kElementSprite:
            for (const SpriteSource& source : reinterpret_cast<const SpriteElement&>(element).sources)
                sources.push_back(&source.variable);
            break;
        default: break;
    }
    std::vector<uint32_t> ids;
    for (const ModuleVar* source : sources) {
        // Id 0 marks an unused source, the same rule Refresh follows.
        if (source->id != 0) ids.push_back(source->id);
    }
    return ids;
}

// What the runner keeps for one gauge. The header, elements and areas are pointers into the
// module's records and are not owned; the text buffers are owned here and lent to the module.
// `order`, `depth` and `text_buffers` run in parallel, one entry for each position.
struct FrameRunner::Gauge {
    GaugeHeader* header = nullptr;
    std::string name;
    std::vector<GaugeElement*> order;
    std::vector<int> depth;
    std::vector<std::vector<unsigned char>> text_buffers;  // per position; empty for non-strings
    std::vector<const MouseArea*> child_areas;
    std::set<size_t> faulted;  // positions already reported
};

// Reads the module's records without calling any module function, so no guard is needed for a
// callback here. Each header must be non-null, and the records must outlive the runner, because
// the pointers kept here are used in every frame and again in the destructor.
FrameRunner::FrameRunner(const std::vector<GaugeHeader*>& gauges, Simulator& simulator) : simulator_(simulator) {
    for (GaugeHeader* header : gauges) {
        auto gauge = std::make_unique<Gauge>();
        gauge->header = header;
        gauge->name = header->name;

        // Tree order: the element list's roots, each element followed depth-first by its next list.
        std::set<const GaugeElement*> seen;
        // Once set, every pending level of the recursion returns at once, so the limit is reported
        // a single time for the gauge.
        bool overflow = false;
        // A lambda cannot name itself, so it is handed itself as `self` in order to recurse.
        auto visit = [&](auto&& self, GaugeElement* element, int depth) -> void {
            if (element == nullptr || overflow) return;
            // An element met again is neither listed nor followed, so a next list that leads back
            // to an ancestor ends here. It also keeps an element from having two positions, and
            // with them two text buffers for one record.
            if (!seen.insert(element).second) {
                Fault(fmt::format("{}: an element appears twice in the tree; drawn once", gauge->name));
                return;
            }
            // Tested before the element is added: 4096 elements are accepted and the next new one
            // trips the limit.
            if (gauge->order.size() == kMaximumElements) {
                overflow = true;
                Fault(fmt::format("{}: more than {} elements; the rest are not drawn", gauge->name, kMaximumElements));
                return;
            }
            gauge->order.push_back(element);
            gauge->depth.push_back(depth);
            if (element->next_list == nullptr) return;
            // The entries are counted before any is followed, because the level of the first one
            // already depends on whether others come after it.
            size_t entries = 0;
            while (entries < kMaximumNextList && element->next_list[entries] != nullptr) ++entries;
            if (entries == kMaximumNextList) Fault(fmt::format("{}: a next list with no end", gauge->name));
            // A chain stays at its level; the entries of a list of several are branches.
            const int level = entries > 1 ? depth + 1 : depth;
            // If A's next list is {B, C} and B's is {D}, the order becomes A, B, D, C with depths
            // 0, 1, 1, 1. A list without an end still has its first 256 entries followed.
            for (size_t i = 0; i < entries; ++i) self(self, element->next_list[i], level);
        };
        if (header->element_list != nullptr) {
            for (size_t i = 0; header->element_list[i] != nullptr; ++i) {
                if (i == kMaximumNextList) {
                    Fault(fmt::format("{}: an element list with no end", gauge->name));
                    break;
                }
                visit(visit, header->element_list[i], 0);
            }
        }

        // Sized to the whole order, so a position indexes it directly and an empty entry means
        // there is no buffer.
        gauge->text_buffers.resize(gauge->order.size());
        for (size_t i = 0; i < gauge->order.size(); ++i) {
            if (gauge->order[i]->kind != kElementString) continue;
            const auto* text = reinterpret_cast<const StringElement*>(gauge->order[i]);
            if (text->maximum_length > kMaximumTextLength) {
                Fault(fmt::format("{}: a maximum length of {} characters; the string is not drawn",
                                  ElementLabel(gauge->name, i), text->maximum_length));
                continue;
            }
            // A maximum of 10 characters gives 27 bytes: 10 for text, 1 for the zero and 16 of
            // guard. Even a maximum of 0 gives 17, so a string with a buffer never looks like one
            // without.
            gauge->text_buffers[i].resize(text->maximum_length + 1 + kGuardBytes);
        }

        if (const MouseArea* area = header->mouse_areas) {
            for (size_t i = 0;; ++i) {
                if (i == kMaximumAreas) {
                    Fault(fmt::format("{}: the mouse-area list has no end record", gauge->name));
                    break;
                }
                // The end is tested first, as nothing after that record belongs to the list.
                // Parent areas are passed over without being kept, so they take no number in the
                // child-area count that clicks use.
                if (area[i].type == kMouseEnd) break;
                if (area[i].type == kMouseChild) {
                    gauge->child_areas.push_back(&area[i]);
                } else if (area[i].type != kMouseParent) {
                    Fault(fmt::format("{}: mouse area {} has type {}; the list is read no further", gauge->name, i,
                                      area[i].type));
                    break;
                }
            }
        }

        // The fields that never change are filled once here; DrawElement later writes only the
        // values, text, picture and flags.
        GaugeFrameView view;
        view.name = gauge->name;
        for (size_t i = 0; i < gauge->order.size(); ++i) {
            ElementView element;
            element.element = gauge->order[i];
            element.index = static_cast<int>(i + 1);
            element.depth = gauge->depth[i];
            element.name = ElementName(gauge->name, element.index);
            // A set, so a variable shared by several elements or gauges is held once.
            for (uint32_t id : ElementSources(*gauge->order[i])) source_variables_.insert(id);
            element.kind = gauge->order[i]->kind;
            element.bitmap = gauge->order[i]->bitmap;
            view.elements.push_back(element);
        }
        // The view and the gauge are added together, which keeps views_[g] and gauges_[g]
        // describing the same gauge.
        views_.push_back(std::move(view));
        gauges_.push_back(std::move(gauge));
    }
}

// Writes into the module's records, so the module must still be loaded when the runner is
// destroyed.
FrameRunner::~FrameRunner() {
    // The buffers go with the runner: leave no pointer to them in the module's records.
    for (auto& gauge : gauges_) {
        for (size_t i = 0; i < gauge->order.size(); ++i) {
            if (!gauge->text_buffers[i].empty()) reinterpret_cast<StringElement*>(gauge->order[i])->text_buffer = nullptr;
        }
    }
}

namespace {
const char* ServiceName(int32_t service) {
    switch (service) {
        case kServiceInstall: return "install";
        case kServicePreDraw: return "pre-draw";
        default: return "";
    }
}
}  // namespace

// Runs after the guard has returned, never inside the faulting call. It turns the noted call into
// readable text and stamps it with the simulator's frame and time.
void FrameRunner::NoteCrash(const ModuleCall& call, const ModuleFault& fault) {
    ModuleCrash crash;
    crash.fault = fault;
    crash.call = call;
    crash.frame = simulator_.Frame();
    crash.time_s = simulator_.TimeSeconds();
    // A call that belongs to no gauge still carries an index, so it is checked before use;
    // crash.gauge stays empty for the module's start and end.
    const std::string gauge = call.gauge < gauges_.size() ? gauges_[call.gauge]->name : std::string();
    switch (call.kind) {
        case ModuleCall::Kind::kModuleInit: crash.place = "ModuleInit (the module's start)"; break;
        case ModuleCall::Kind::kModuleDeinit: crash.place = "ModuleDeinit (the module's end)"; break;
        case ModuleCall::Kind::kGaugeCallback:
            crash.gauge = gauge;
            crash.place = fmt::format("{} gauge callback, service {} ({})", gauge, call.service, ServiceName(call.service));
            break;
        case ModuleCall::Kind::kElementCallback: {
            crash.gauge = gauge;
            const uint32_t kind = gauges_[call.gauge]->order[call.element]->kind;
            // The space is added only when the callback has a name, giving "(slider) horizontal
            // callback" for one of several and "(needle) callback" for a lone one.
            crash.place = fmt::format("{} ({}) {}{}callback", ElementLabel(gauge, call.element), ElementKindName(kind),
                                      call.callback, *call.callback != 0 ? " " : "");
            break;
        }
        case ModuleCall::Kind::kMouseHandler:
            crash.gauge = gauge;
            crash.place = fmt::format("{} mouse area {} handler", gauge, call.area);
            break;
    }
    // This is what stops the module: CallModule, RunFrame and Click all test crash_ before they
    // call anything.
    crash_ = std::move(crash);
}

// Without a callback the source's refreshed value is the result. This must run inside RunFrame's
// guard, since Enter and Leave only mark the call and do not catch a fault themselves.
double FrameRunner::CallElement(ElementCallback callback, GaugeElement* element, const ModuleVar& source,
                                size_t position, const char* which) {
    if (callback == nullptr) return source.value;
    Enter(ModuleCall::Kind::kElementCallback, position, which, reinterpret_cast<const void*>(callback));
    // A fault jumps from here to RunFrame without passing Leave, so calling_ still describes this
    // call when the crash is noted.
    const double result = callback(element);
    Leave();
    return result;
}

void FrameRunner::Install() {
    for (size_t g = 0; g < gauges_.size(); ++g) {
        GaugeHeader* header = gauges_[g]->header;
        if (header->gauge_callback == nullptr) continue;
        ModuleCall call;
        call.kind = ModuleCall::Kind::kGaugeCallback;
        call.gauge = g;
        call.service = kServiceInstall;
        call.code = reinterpret_cast<const void*>(header->gauge_callback);
        // The first fault ends the installation, and the gauges after it get no install call. The
        // same happens at once if a crash was noted earlier.
        if (!CallModule(call, [&] { header->gauge_callback(header, kServiceInstall, 0); })) return;
    }
}

void FrameRunner::RunFrame() {
    if (crash_) return;
    // One guard for the whole frame. A fault jumps straight back here from the call it came in,
    // past everything between; nothing on the way owns anything (an element's view is written only
    // after its callbacks have returned), so the views stay as the last whole drawing left them.
    ModuleFault fault;
    auto frame = [this] { DrawGauges(); };
    if (RunGuarded(frame_guard_, frame, &fault)) return;
    NoteCrash(calling_, fault);
    // After a fault in a gauge callback none of that gauge's elements has been redrawn, so its
    // count from the frame before still fits and is left alone.
    if (calling_.kind == ModuleCall::Kind::kElementCallback) {
        // The gauge's count as far as the faulting element, which keeps what it showed before.
        const std::vector<ElementView>& elements = views_[calling_.gauge].elements;
        int drawn = 0;
        for (size_t i = 0; i <= calling_.element && i < elements.size(); ++i) drawn += elements[i].drawn ? 1 : 0;
        views_[calling_.gauge].drawn = drawn;
    }
}

void FrameRunner::DrawGauges() {
    for (size_t g = 0; g < gauges_.size(); ++g) {
        Gauge& gauge = *gauges_[g];
        // Enter copies this index into calling_, so it has to be set before the gauge's first call
        // or a fault would be put down to the gauge before.
        current_gauge_ = g;
        if (GaugeHeader* header = gauge.header; header->gauge_callback != nullptr) {
            Enter(ModuleCall::Kind::kGaugeCallback, 0, "", reinterpret_cast<const void*>(header->gauge_callback),
                  kServicePreDraw);
            // Comes before the elements are read, so whatever the callback changes in the gauge's
            // records counts in this same frame.
            header->gauge_callback(header, kServicePreDraw, 0);
            Leave();
        }
        // Has as many entries as `order`, as the constructor built it from that array, so one
        // position serves both.
        ElementView* const shown = views_[g].elements.data();
        const size_t count = gauge.order.size();
        int drawn = 0;
        for (size_t i = 0; i < count; ++i) {
            DrawElement(gauge, shown[i], i);
            if (shown[i].drawn) ++drawn;
        }
        // Reached only when the whole gauge was drawn; after a fault in an element RunFrame works
        // out the count itself.
        views_[g].drawn = drawn;
    }
}

// Each kind follows the same order: refresh the sources, run the callbacks, then write the view.
// Callbacks therefore read this frame's values from the record.
void FrameRunner::DrawElement(Gauge& gauge, ElementView& shown, size_t position) {
    GaugeElement* element = gauge.order[position];
    // Written to the view only once every callback of the element has returned: an element whose
    // callback faulted keeps what it showed before, as it was never drawn again.
    // Three scalars rather than an array: copied into the view as one 16-byte load, an array just
    // written a double at a time stalled the frame on every element.
    double first = 0, second = 0, third = 0;
    int picture = 0;

    switch (element->kind) {
        case kElementNeedle: {
            auto* needle = reinterpret_cast<NeedleElement*>(element);
            Refresh(needle->source, simulator_);
            first = CallElement(needle->callback, element, needle->source, position, "");
            break;
        }
        case kElementString: {
            auto* text = reinterpret_cast<StringElement*>(element);
            for (ModuleVar& source : text->sources) Refresh(source, simulator_);
            std::vector<unsigned char>& buffer = gauge.text_buffers[position];
            // The constructor refused this string's length, so its callback is not called, as it
            // would have nowhere to write.
            if (buffer.empty()) {
                shown.text.clear();
                break;
            }
            const size_t size = text->maximum_length + 1;
            // Cleared every frame, so a callback that writes nothing leaves an empty text rather
            // than the last frame's, and one that omits the zero after a short text still ends it.
            std::memset(buffer.data(), 0, size);
            std::memset(buffer.data() + size, kGuardByte, kGuardBytes);
            text->text_buffer = reinterpret_cast<char*>(buffer.data());
            // Called here and not through CallElement, because a string may have several sources
            // and no single value could stand in for a missing callback; the result is then 0.
            if (text->callback != nullptr) {
                Enter(ModuleCall::Kind::kElementCallback, position, "", reinterpret_cast<const void*>(text->callback));
                first = text->callback(element);
                Leave();
            }
            const bool overrun = std::memcmp(buffer.data() + size, kGuard.data(), kGuardBytes) != 0;
            // The search stops at the end of the text part. With a maximum of 5, "ABCDEFG" fills
            // all 6 bytes and changes the guard: no zero is found, the length becomes 5 and
            // "ABCDE" is shown.
            const void* end = std::memchr(buffer.data(), 0, size);
            const size_t length = end != nullptr ? static_cast<const unsigned char*>(end) - buffer.data() : size - 1;
            // Most texts read as they did in the frame before: compared, they need no copy.
            if (shown.text.size() != length || std::memcmp(shown.text.data(), buffer.data(), length) != 0) {
                shown.text.assign(reinterpret_cast<const char*>(buffer.data()), length);
            }
            // The position is inserted only when something is wrong, and the insert fails the
            // second time, so a string that misbehaves every frame is reported once.
            if ((overrun || end == nullptr) && gauge.faulted.insert(position).second) {
                Fault(fmt::format("{}: the string callback wrote {} its {}-byte text buffer (maximum length {})",
                                  ElementLabel(gauge.name, position),
                                  overrun ? "past the end of" : "no terminating zero into", size,
                                  text->maximum_length));
            }
            break;
        }
        case kElementSlider: {
            auto* slider = reinterpret_cast<SliderElement*>(element);
            // Both sources are refreshed before either callback runs, so each callback can read
            // the two values of the same frame.
            Refresh(slider->horizontal_source, simulator_);
            Refresh(slider->vertical_source, simulator_);
            first = CallElement(slider->horizontal_callback, element, slider->horizontal_source, position, "horizontal");
            second = CallElement(slider->vertical_callback, element, slider->vertical_source, position, "vertical");
            break;
        }
        case kElementIcon: {
            auto* icon = reinterpret_cast<IconElement*>(element);
            Refresh(icon->source, simulator_);
            first = CallElement(icon->callback, element, icon->source, position, "");
            // The callback's raw result stays in `first`, so the view holds both that and the
            // picture chosen from it.
            picture = PictureOf(first, icon->picture_count);
            break;
        }
        case kElementMovingImage: {
            auto* image = reinterpret_cast<MovingImageElement*>(element);
            Refresh(image->horizontal_source, simulator_);
            Refresh(image->vertical_source, simulator_);
            // The horizontal position has no callback here and is taken straight from the source.
            first = image->horizontal_source.value;
            second = CallElement(image->vertical_callback, element, image->vertical_source, position, "vertical");
            break;
        }
        case kElementSprite: {
            auto* sprite = reinterpret_cast<SpriteElement*>(element);
            for (SpriteSource& source : sprite->sources) Refresh(source.variable, simulator_);
            // Callback and source are paired by index: 0 is horizontal, 1 vertical and 2 rotation.
            first = CallElement(sprite->callbacks[0], element, sprite->sources[0].variable, position, "horizontal");
            second = CallElement(sprite->callbacks[1], element, sprite->sources[1].variable, position, "vertical");
            third = CallElement(sprite->callbacks[2], element, sprite->sources[2].variable, position, "rotation");
            break;
        }
        default:
            break;
    }
    shown.values[0] = first;
    shown.values[1] = second;
    shown.values[2] = third;
    shown.picture = picture;
    // Read after the callbacks, so a callback that sets or clears the flag takes effect in this
    // frame.
    shown.hidden_flag = (element->image_flags & kHiddenFlag) != 0;
    shown.drawn = !shown.hidden_flag && !(element->kind == kElementIcon && shown.picture < 0);
}

// Returns the first gauge of that name in list order. The pointer stays good while the runner
// lives, since gauges are added only in the constructor.
FrameRunner::Gauge* FrameRunner::Find(const std::string& gauge_name) const {
    for (const auto& gauge : gauges_) {
        if (gauge->name == gauge_name) return gauge.get();
    }
    return nullptr;
}

// The view stays at the same address for the runner's lifetime, but its contents change with each
// RunFrame.
const GaugeFrameView* FrameRunner::View(const std::string& gauge_name) const {
    for (const GaugeFrameView& view : views_) {
        if (view.name == gauge_name) return &view;
    }
    return nullptr;
}

const ElementView* FrameRunner::Element(const std::string& gauge_name, int index) const {
    const GaugeFrameView* view = View(gauge_name);
    if (view == nullptr || index < 1 || static_cast<size_t>(index) > view->elements.size()) return nullptr;
    return &view->elements[static_cast<size_t>(index - 1)];
}

std::vector<std::string> FrameRunner::GaugeNames() const {
    std::vector<std::string> names;
    for (const auto& gauge : gauges_) names.push_back(gauge->name);
    return names;
}

// An unknown gauge gives the same empty list as a gauge without child areas.
std::vector<const MouseArea*> FrameRunner::ChildAreas(const std::string& gauge_name) const {
    const Gauge* gauge = Find(gauge_name);
    return gauge != nullptr ? gauge->child_areas : std::vector<const MouseArea*>{};
}

int FrameRunner::AreaAt(const std::string& gauge_name, int32_t x, int32_t y) const {
    const Gauge* gauge = Find(gauge_name);
    if (gauge == nullptr) return 0;
    for (size_t i = 0; i < gauge->child_areas.size(); ++i) {
        const MouseArea& area = *gauge->child_areas[i];
        // Taken as 64-bit values so that adding the width or height cannot wrap near the 32-bit
        // limit. The far edges are outside: x = 10 with width 20 covers 10 to 29, and a width of 0
        // covers nothing.
        const int64_t left = area.x, top = area.y;
        if (x >= left && x < left + area.width && y >= top && y < top + area.height) return static_cast<int>(i + 1);
    }
    return 0;
}

// The result is filled step by step, so an early return tells how far the click got: no such
// gauge, no area hit, module stopped. A handler takes precedence, and the area's event is sent
// only when there is none.
ClickResult FrameRunner::Click(const std::string& gauge_name, int32_t x, int32_t y) {
    ClickResult result;
    Gauge* gauge = Find(gauge_name);
    if (gauge == nullptr) return result;
    result.gauge_found = true;
    result.area = AreaAt(gauge_name, x, y);
    if (result.area == 0) return result;
    const MouseArea& area = *gauge->child_areas[static_cast<size_t>(result.area - 1)];
    // Comes before both branches, so after a crash an area that has only an event sends nothing
    // either.
    if (crash_) {
        result.module_stopped = true;
        return result;
    }
    if (area.handler != nullptr) {
        result.had_handler = true;
        // The handler gets the point relative to its own area: a click at (35, 12) in an area at
        // (30, 10) arrives as (5, 2). The point is a local and lives only until Click returns.
        const ClickPoint point{static_cast<int32_t>(x - int64_t{area.x}), static_cast<int32_t>(y - int64_t{area.y})};
        ModuleCall call;
        call.kind = ModuleCall::Kind::kMouseHandler;
        // A noted call names its gauge by index, so the pointer is turned back into one; Find took
        // it from this same list, so the search succeeds.
        call.gauge = static_cast<size_t>(std::find_if(gauges_.begin(), gauges_.end(),
                                                      [&](const auto& each) { return each.get() == gauge; }) -
                                         gauges_.begin());
        call.area = result.area;
        call.code = reinterpret_cast<const void*>(area.handler);
        int32_t returned = 0;
        // Clicks come outside a frame, so the call has its own guard instead of Enter and Leave.
        // After a fault `returned` is still 0.
        result.handler_faulted = !CallModule(call, [&] { returned = area.handler(&point, kClickFlags); });
        result.handler_result = returned;
    } else if (area.event != 0) {
        result.event = area.event;
        simulator_.SendAreaEvent(area.event, 0);
    }
    return result;
}

void FrameRunner::Fault(std::string message) { faults_.push_back(std::move(message)); }

// Only the mark moves on and faults_ keeps everything: with 3 faults of which 2 were taken before,
// this returns the third, while Faults still gives all 3.
std::vector<std::string> FrameRunner::TakeNewFaults() {
    std::vector<std::string> taken(faults_.begin() + static_cast<std::ptrdiff_t>(reported_faults_), faults_.end());
    reported_faults_ = faults_.size();
    return taken;
}

}  // namespace torvik_host
