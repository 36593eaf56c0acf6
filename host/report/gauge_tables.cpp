/*
 * Builds three tables from a loaded module's records: its gauges, one gauge's elements and one
 * gauge's mouse areas. Each starts from a FrameRunner over the module's gauge headers, which
 * supplies the views and child areas. The table functions fill a text and a JSON list in the same
 * loop and choose between them at the return. GaugeAreas stands between the walk and AreasTable:
 * it resolves the names and looks for a click point. Its rows keep bare area pointers that are
 * read after the walk is gone, so the areas must belong to the module and not to the runner.
 */
#include "host/report/gauge_tables.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "host/aircraft/aircraft_model.h"
#include "host/catalogue/catalogue.h"
#include "host/simulator/frame_runner.h"
#include "host/support/host_error.h"
#include "host/simulator/simulator.h"
#include "host/support/suggest.h"

namespace torvik_host {

namespace {
using Json = nlohmann::ordered_json;

// The gauge's tree and areas as the host walks them; nothing of the module runs.
class GaugeWalk {
public:
    // An unknown gauge throws here, so View can dereference its pointer without a check. The list
    // of names and the near match are worked out only on that path.
    GaugeWalk(const LoadedModule& module, const std::string& gauge) : runner_(module.Gauges(), simulator_) {
        view_ = runner_.View(gauge);
        if (view_ == nullptr) {
            const std::vector<std::string> names = runner_.GaugeNames();
            std::string list;
            for (const std::string& name : names) list += (list.empty() ? "" : ", ") + name;
            throw HostError(fmt::format("the module has no gauge \"{}\"{} (its gauges: {})", gauge,
                                        DidYouMean(gauge, names, true), list));
        }
        // The names are compared by content, through std::string's operator. If two headers
        // carried the same name, the later one would be kept.
        for (const GaugeHeader* header : module.Gauges()) {
            if (gauge == header->name) header_ = header;
        }
    }

    const GaugeFrameView& View() const { return *view_; }
    const GaugeHeader& Header() const { return *header_; }
    const FrameRunner& Runner() const { return runner_; }

private:
    // Must stay above runner_, which is constructed from it: members are built in the order they
    // are declared and destroyed in reverse, so the simulator exists for the runner's whole life.
    Simulator simulator_;
    FrameRunner runner_;
    const GaugeFrameView* view_ = nullptr;
    const GaugeHeader* header_ = nullptr;
};

// The # adds the prefix, so 255 becomes 0xff and 0 becomes 0x0.
std::string Hex(uint32_t value) { return fmt::format("{:#x}", value); }

// The kind must be tested before the cast, because only an icon record has a picture_count to
// read. Other kinds count as one picture, so ElementsTable prints a single bitmap number for them
// instead of a range.
uint32_t PictureCount(const GaugeElement& element) {
    return element.kind == kElementIcon ? reinterpret_cast<const IconElement&>(element).picture_count : 1;
}

// The callbacks an element names, in record order.
std::vector<const void*> ElementCallbacks(const GaugeElement& element) {
    // The kind tells which record the common part belongs to, so each cast stays inside its own
    // case. Null callbacks are gathered too and dropped in the loop below: a slider with only a
    // vertical callback yields one entry, with nothing to tell which axis it serves.
    std::vector<ElementCallback> callbacks;
    switch (element.kind) {
        case kElementNeedle: callbacks = {reinterpret_cast<const NeedleElement&>(element).callback}; break;
        case kElementString: callbacks = {reinterpret_cast<const StringElement&>(element).callback}; break;
        case kElementSlider: {
            const auto& slider = reinterpret_cast<const SliderElement&>(element);
            callbacks = {slider.horizontal_callback, slider.vertical_callback};
            break;
        }
        case kElementIcon: callbacks = {reinterpret_cast<const IconElement&>(element).callback}; break;
        case kElementMovingImage: {
            const auto& image = reinterpret_cast<const MovingImageElement&>(element);
            callbacks = {image.horizontal_callback, image.vertical_callback};
            break;
        }
        case kElementSprite:
            for (ElementCallback callback : reinterpret_cast<const SpriteElement&>(element).callbacks)
                callbacks.push_back(callback);
            break;
        default: break;
    }
    std::vector<const void*> named;
    for (ElementCallback callback : callbacks) {
        if (callback != nullptr) named.push_back(reinterpret_cast<const void*>(callback));
    }
    return named;
}

// The separator goes in front of a part once something is there, so "a" and "b" give "a, b". An
// empty list gives an empty string, which ElementsTable avoids by printing "-" instead.
std::string Joined(const std::vector<std::string>& parts) {
    std::string joined;
    for (const std::string& part : parts) joined += (joined.empty() ? "" : ", ") + part;
    return joined;
}
}  // namespace

// A value outside the four known ones is given as its number, so a table can still be printed for
// it.
std::string CursorName(int32_t cursor) {
    switch (cursor) {
        case kCursorNone: return "none";
        case kCursorIncrease: return "increase";
        case kCursorDecrease: return "decrease";
        case kCursorPush: return "push";
        default: return fmt::format("{}", cursor);
    }
}

// The order of the tests is the order of precedence: the catalogue's words, then the handler's
// function name, then the event. An area with both a handler and an event is therefore described
// by its handler alone.
std::string AreaDoes(const AreaRow& row) {
    if (!row.action.empty()) return row.action;
    if (!row.handler.empty()) return "runs the handler " + row.handler;
    if (row.area->event != 0) {
        return fmt::format("sends event {}{}", Hex(row.area->event),
                           row.event_name.empty() ? "" : fmt::format(" ({})", row.event_name));
    }
    return "nothing: it names neither a handler nor an event";
}

// Turns each child area into a row and tests candidate points with the runner's own hit test, so
// click_at agrees with what the runner finds there. The index starts at 1 because the catalogue
// lookups and AreaAt are used with the same 1-based number.
std::vector<AreaRow> GaugeAreas(const LoadedModule& module, const std::string& gauge) {
    const GaugeWalk walk(module, gauge);
    const std::vector<const MouseArea*> areas = walk.Runner().ChildAreas(gauge);
    std::vector<AreaRow> rows;
    for (size_t i = 0; i < areas.size(); ++i) {
        AreaRow row;
        row.index = static_cast<int>(i + 1);
        row.area = areas[i];
        row.name = std::string(AreaName(gauge, row.index));
        if (areas[i]->handler != nullptr) {
            row.handler = module.FunctionName(reinterpret_cast<const void*>(areas[i]->handler));
            row.action = std::string(ClickActionOf(gauge, row.index));
        }
        // The event is looked up only when there is no handler, in line with AreaDoes, where the
        // handler wins. Otherwise the pointer is null and event_name stays empty.
        if (const EventRule* rule = areas[i]->handler == nullptr ? FindEventRule(areas[i]->event) : nullptr)
            row.event_name = rule->name;
        const MouseArea& box = *areas[i];
        // Coordinates arrive in 64 bits, so that the sums of position and size below are formed
        // without overflowing 32 bits. They are narrowed only for the hit test.
        const auto reaches = [&](int64_t x, int64_t y) {
            return walk.Runner().AreaAt(gauge, static_cast<int32_t>(x), static_cast<int32_t>(y)) == row.index;
        };
        // A box without extent has no point to try, so its click_at stays empty.
        if (box.width > 0 && box.height > 0) {
            // Integer halves keep the centre inside the box: x 10 and width 5 give 12, and width 1
            // gives x itself.
            const int64_t centre_x = box.x + int64_t{box.width} / 2, centre_y = box.y + int64_t{box.height} / 2;
            if (reaches(centre_x, centre_y)) {
                row.click_at = {{static_cast<int32_t>(centre_x), static_cast<int32_t>(centre_y)}};
            } else {
                // Earlier areas cover the centre: the first point, row by row, that they leave free.
                for (int64_t y = box.y; y < box.y + int64_t{box.height} && !row.click_at; ++y) {
                    // The break leaves only this row of pixels; the outer loop stops because
                    // click_at is then set. For a 4 x 2 box at (100, 50) the order is (100, 50) to
                    // (103, 50), then (100, 51) onwards. A wholly covered box costs one hit test
                    // for each of its pixels.
                    for (int64_t x = box.x; x < box.x + int64_t{box.width}; ++x) {
                        if (reaches(x, y)) {
                            row.click_at = {{static_cast<int32_t>(x), static_cast<int32_t>(y)}};
                            break;
                        }
                    }
                }
            }
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string GaugesTable(const LoadedModule& module, TableFormat format) {
    Simulator simulator;
    const FrameRunner runner(module.Gauges(), simulator);
    Json list = Json::array();
    std::string text = fmt::format("{} gauges in {}:\n", module.Gauges().size(), module.Path());
    text += fmt::format("  {:<3} {:<8} {:>6} {:>9} {:>6}  {:<9} {}\n", "#", "gauge", "width", "elements", "areas",
                        "callback", "named (elements, areas)");
    // One index serves both lists, so this relies on the runner keeping its views in the order of
    // module.Gauges().
    for (size_t g = 0; g < module.Gauges().size(); ++g) {
        const GaugeHeader& header = *module.Gauges()[g];
        const GaugeFrameView& view = runner.Views()[g];
        const size_t areas = runner.ChildAreas(view.name).size();
        const GaugeNames* names = FindGaugeNames(view.name);
        // The catalogue may list more names than the gauge has elements. The smaller number is
        // taken so that the count can't exceed the total: 12 names for 10 elements read "10 of
        // 10". A gauge without a catalogue entry counts 0.
        const size_t named_elements = names != nullptr ? std::min(names->elements.size(), view.elements.size()) : 0;
        const size_t named_areas = names != nullptr ? std::min(names->areas.size(), areas) : 0;
        text += fmt::format("  {:<3} {:<8} {:>6} {:>9} {:>6}  {:<9} {} of {}, {} of {}\n", g + 1, view.name,
                            header.default_width, view.elements.size(), areas,
                            header.gauge_callback != nullptr ? "yes" : "no", named_elements, view.elements.size(),
                            named_areas, areas);
        list.push_back({{"index", g + 1},
                        {"gauge", view.name},
                        {"width", header.default_width},
                        {"elements", view.elements.size()},
                        {"areas", areas},
                        {"callback", header.gauge_callback != nullptr},
                        {"named_elements", named_elements},
                        {"named_areas", named_areas}});
    }
    text += "Width: the default width in pixels, that of the gauge's background picture.\n";
    return format == TableFormat::kJson ? list.dump(2) + "\n" : text;
}

// Lists one gauge's elements in the order of its view. An unknown gauge ends in the HostError that
// GaugeWalk throws.
std::string ElementsTable(const LoadedModule& module, const std::string& gauge, TableFormat format) {
    const GaugeWalk walk(module, gauge);
    const GaugeFrameView& view = walk.View();
    Json list = Json::array();
    std::string text = fmt::format("{}: {} elements in tree order (depth counts branches from the root)\n", gauge,
                                   view.elements.size());
    text += fmt::format("  {:>3} {:>5}  {:<12} {:>5} {:>5}  {:<11} {:<8} {:<4} {:<18} {:<26} {}\n", "#", "depth",
                        "kind", "x", "y", "bitmap", "flags", "fail", "source", "rule", "name");
    for (const ElementView& shown : view.elements) {
        const GaugeElement& element = *shown.element;
        const uint32_t pictures = PictureCount(element);
        std::vector<std::string> sources, rules;
        for (uint32_t id : ElementSources(element)) sources.push_back(Hex(id));
        for (const void* callback : ElementCallbacks(element)) rules.push_back(module.FunctionName(callback));
        std::string bitmap = "-";
        if (element.bitmap != kNoBitmap) {
            // The last number is first + count - 1: bitmap 1200 with 3 pictures prints 1200-1202.
            // An icon with one picture prints just 1200.
            bitmap = pictures > 1 ? fmt::format("{}-{}", element.bitmap, element.bitmap + pictures - 1)
                                  : fmt::format("{}", element.bitmap);
        }
        const bool fails = element.failure_list != nullptr;
        // The next to last field is an empty string padded to twice the depth, which indents the
        // name as a tree: depth 3 puts six spaces before it.
        text += fmt::format("  {:>3} {:>5}  {:<12} {:>5} {:>5}  {:<11} {:<8} {:<4} {:<18} {:<26} {:{}}{}\n",
                            shown.index, shown.depth, ElementKindName(element.kind), element.x, element.y, bitmap,
                            Hex(element.image_flags), fails ? "yes" : "no", sources.empty() ? "-" : Joined(sources),
                            rules.empty() ? "-" : Joined(rules), "", 2 * shown.depth,
                            shown.name.empty() ? "(no name yet)" : std::string(shown.name));
        // Absent values are written as null, so every row has the same keys. The JSON gives the
        // first bitmap and the picture count separately where the text shows a range, and the
        // flags and sources as plain numbers instead of hex.
        Json row = {{"index", shown.index},
                    {"depth", shown.depth},
                    {"kind", ElementKindName(element.kind)},
                    {"name", shown.name.empty() ? Json(nullptr) : Json(std::string(shown.name))},
                    {"x", element.x},
                    {"y", element.y},
                    {"bitmap", element.bitmap != kNoBitmap ? Json(element.bitmap) : Json(nullptr)},
                    {"pictures", element.kind == kElementIcon ? Json(pictures) : Json(nullptr)},
                    {"flags", element.image_flags},
                    {"failure_list", fails},
                    {"sources", ElementSources(element)},
                    {"rules", rules}};
        list.push_back(std::move(row));
    }
    text +=
        "Bitmap: the first and last picture of an icon. Flags: image flags. Fail: the element carries a failure "
        "list.\n";
    return format == TableFormat::kJson ? Json{{"gauge", gauge}, {"elements", list}}.dump(2) + "\n" : text;
}

std::string AreasTable(const LoadedModule& module, const std::string& gauge, TableFormat format) {
    const std::vector<AreaRow> rows = GaugeAreas(module, gauge);
    Json list = Json::array();
    // Only the text form ends early. The JSON form goes on, so that a reader still gets the object
    // with an empty "areas" array.
    if (rows.empty() && format == TableFormat::kText)
        return fmt::format("{}: no mouse areas: a click on the gauge reaches nothing\n", gauge);
    std::string text = fmt::format(
        "{}: {} mouse area{}, boxes in pixels of the gauge's background; a click at the point given reaches the "
        "area\n",
        gauge, rows.size(), rows.size() == 1 ? "" : "s");
    text += fmt::format("  {:>3} {:>5} {:>5} {:>5} {:>5}  {:<9} {:<11} {:<12} {:<46} {}\n", "#", "x", "y", "width",
                        "height", "cursor", "flags", "click at", "a click", "name");
    for (const AreaRow& row : rows) {
        const MouseArea& area = *row.area;
        const std::string does = AreaDoes(row);
        const std::string at =
            row.click_at ? fmt::format("({}, {})", row.click_at->first, row.click_at->second) : "covered";
        text += fmt::format("  {:>3} {:>5} {:>5} {:>5} {:>5}  {:<9} {:<11} {:<12} {:<46} {}\n", row.index, area.x,
                            area.y, area.width, area.height, CursorName(area.cursor), Hex(area.mouse_flags), at, does,
                            row.name.empty() ? "(no name yet)" : row.name);
        // The "handler" entry holds the description from AreaDoes and "handler_function" the bare
        // function name. Both are null without a handler, and "event" is set only then, so a row
        // never gives both a handler and an event. "repeats" compares the whole flags word with
        // kMouseStep, not single bits.
        Json entry = {
            {"index", row.index},
            {"x", area.x},
            {"y", area.y},
            {"width", area.width},
            {"height", area.height},
            {"cursor", area.cursor},
            {"cursor_name", CursorName(area.cursor)},
            {"flags", area.mouse_flags},
            {"repeats", area.mouse_flags == kMouseStep},
            {"click_at", row.click_at ? Json{{"x", row.click_at->first}, {"y", row.click_at->second}} : Json(nullptr)},
            {"handler", row.handler.empty() ? Json(nullptr) : Json(AreaDoes(row))},
            {"handler_function", row.handler.empty() ? Json(nullptr) : Json(row.handler)},
            {"event", row.handler.empty() && area.event != 0 ? Json(area.event) : Json(nullptr)},
            {"event_name", row.event_name.empty() ? Json(nullptr) : Json(row.event_name)},
            {"name", row.name.empty() ? Json(nullptr) : Json(row.name)}};
        list.push_back(std::move(entry));
    }
    text +=
        "Cursor: increase and decrease mark stepping areas, push buttons and switches. Flags 0x20200000: the area "
        "repeats while "
        "the button is held.\n";
    return format == TableFormat::kJson ? Json{{"gauge", gauge}, {"areas", list}}.dump(2) + "\n" : text;
}

}  // namespace torvik_host
