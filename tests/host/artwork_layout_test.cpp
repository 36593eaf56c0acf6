// The drawn bitmaps where the gauges' records place them: no legend of a gauge's artwork lies under
// another element's picture, and no whole-gauge overlay hides a light drawn before it. The legends
// are those the generator wrote to legends.tsv beside the bitmaps (their boxes in their pictures);
// the places come from the module's own element records, walked generically as the host walks them.
//
// A gauge's pictures as large as the gauge and placed at 0, 0 are its artwork. A static one after the
// root starts a page (the displays show one page and its elements at a time); an icon one (night
// artwork, backlit lettering) lies over the page it belongs to. A legend of a page or of the root is
// checked against every element drawn after it on that page: strings cover their whole box (the host
// fills it), pictures cover it where they are opaque, in any picture of an icon's run. A picture that
// repeats the legend's own words at its place (a legend lit over its day print), or an icon opaque over
// the whole legend (a picture that takes the legend's place while it shows), is meant to cover it.
// Needles and sprites turn and are not placed here.
#include <gtest/gtest.h>

#include <cmath>
#include <fmt/format.h>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "host/loader/module_loader.h"
#include "host/report/bitmap_file.h"

namespace torvik_host {
namespace {

const std::string kBitmaps = TORVIK_DEFAULT_BITMAPS_DIR;

struct Box {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // x1, y1 one past the last pixel
    bool Meets(const Box& other) const { return x0 < other.x1 && other.x0 < x1 && y0 < other.y1 && other.y0 < y1; }
    Box Moved(int dx, int dy) const { return {x0 + dx, y0 + dy, x1 + dx, y1 + dy}; }
    std::string Text() const { return fmt::format("({}, {})-({}, {})", x0, y0, x1, y1); }
};

struct Legend {
    Box box;
    std::string words;
};

const std::map<uint32_t, std::vector<Legend>>& Legends() {
    static const auto* legends = [] {
        auto* read = new std::map<uint32_t, std::vector<Legend>>;
        std::ifstream file(kBitmaps + "/legends.tsv");
        std::string line;
        while (std::getline(file, line)) {
            if (line.empty() || line[0] == '#') continue;
            std::istringstream cells(line);
            uint32_t number = 0;
            Legend legend;
            cells >> number >> legend.box.x0 >> legend.box.y0 >> legend.box.x1 >> legend.box.y1;
            cells.get();
            std::getline(cells, legend.words);
            (*read)[number].push_back(legend);
        }
        return read;
    }();
    return *legends;
}

const PalettizedBitmap* Bitmap(uint32_t number) {
    static auto* cache = new std::map<uint32_t, std::optional<PalettizedBitmap>>;
    auto found = cache->find(number);
    if (found == cache->end()) {
        std::string error;
        found = cache->emplace(number, ReadPalettizedBitmap(fmt::format("{}/{}.bmp", kBitmaps, number), &error)).first;
    }
    return found->second ? &*found->second : nullptr;
}

const std::map<uint32_t, CatalogueRow>& Catalogue() {
    static const auto* rows = new std::map<uint32_t, CatalogueRow>(ReadBitmapCatalogue(kBitmaps + "/catalogue.tsv"));
    return *rows;
}

struct Placed {
    int index = 0;  // 1-based tree order
    const GaugeElement* element = nullptr;
    std::vector<uint32_t> pictures;  // the bitmaps it may show
    Box box;                         // where they lie in the gauge
    bool whole_gauge = false;
    int page = 0;                    // the page it belongs to (0: the root's)
    std::string variant;             // the catalogue's: day, night, lit, backlit or -
};

std::vector<Placed> PlacedElements(GaugeHeader* gauge) {
    std::vector<Placed> placed;
    std::set<const GaugeElement*> seen;
    auto visit = [&](auto&& self, GaugeElement* element) -> void {
        if (element == nullptr || !seen.insert(element).second) return;
        Placed item;
        item.index = static_cast<int>(placed.size()) + 1;
        item.element = element;
        if (element->kind == kElementString) {
            const auto& string = *reinterpret_cast<const StringElement*>(element);
            item.box = {element->x, element->y, element->x + static_cast<int>(string.width),
                        element->y + static_cast<int>(string.height)};
        } else if (element->kind != kElementNeedle && element->kind != kElementSprite) {
            const uint32_t count = element->kind == kElementIcon ? reinterpret_cast<IconElement*>(element)->picture_count : 1;
            for (uint32_t k = 0; k < count; ++k) item.pictures.push_back(element->bitmap + k);
            const auto row = Catalogue().find(element->bitmap);
            if (row != Catalogue().end()) {
                int width = row->second.width, height = row->second.height;
                if (element->kind == kElementMovingImage && row->second.window_height > 0) {
                    width = row->second.window_width;
                    height = row->second.window_height;
                }
                item.box = {element->x, element->y, element->x + width, element->y + height};
            }
        }
        placed.push_back(item);
        if (element->next_list == nullptr) return;
        for (size_t i = 0; element->next_list[i] != nullptr; ++i) self(self, element->next_list[i]);
    };
    for (size_t i = 0; gauge->element_list != nullptr && gauge->element_list[i] != nullptr; ++i) visit(visit, gauge->element_list[i]);
    if (placed.empty()) return placed;
    const Box whole = placed.front().box;
    int page = 0;
    for (Placed& item : placed) {
        // A lit picture as large as the gauge is a light like any other (the display select panel's bar).
        const auto row = item.pictures.empty() ? Catalogue().end() : Catalogue().find(item.pictures.front());
        item.variant = row != Catalogue().end() ? row->second.variant : "";
        item.whole_gauge = !item.pictures.empty() && item.box.x0 == 0 && item.box.y0 == 0 && item.box.x1 == whole.x1 &&
                           item.box.y1 == whole.y1 && item.variant != "lit";
        if (item.whole_gauge && item.element->kind == kElementStatic && item.index > 1) page = item.index;
        item.page = page;
    }
    return placed;
}

// Whether the picture placed at `at` draws an opaque pixel inside `box` (gauge pixels).
bool OpaqueWithin(uint32_t number, const Box& at, const Box& box) {
    const PalettizedBitmap* bitmap = Bitmap(number);
    if (bitmap == nullptr) return false;
    for (int y = std::max(box.y0, at.y0); y < std::min(box.y1, at.y0 + bitmap->height); ++y) {
        for (int x = std::max(box.x0, at.x0); x < std::min(box.x1, at.x0 + bitmap->width); ++x) {
            if ((bitmap->Argb(x - at.x0, y - at.y0) >> 24) != 0) return true;
        }
    }
    return false;
}

// Whether the picture placed at `at` is opaque over all of `box`: an icon that masks a legend whole
// when it shows (a door in transit over its CLOSED) stands in its place.
bool OpaqueAll(uint32_t number, const Box& at, const Box& box) {
    const PalettizedBitmap* bitmap = Bitmap(number);
    if (bitmap == nullptr) return false;
    for (int y = box.y0; y < box.y1; ++y) {
        for (int x = box.x0; x < box.x1; ++x) {
            if (x < at.x0 || y < at.y0 || x >= at.x0 + bitmap->width || y >= at.y0 + bitmap->height) return false;
            if ((bitmap->Argb(x - at.x0, y - at.y0) >> 24) == 0) return false;
        }
    }
    return true;
}

// Whether the picture carries the same words at (about) the same place: a lit copy of the legend.
bool RepeatsLegend(uint32_t number, const Box& at, const Legend& legend) {
    const auto found = Legends().find(number);
    if (found == Legends().end()) return false;
    for (const Legend& own : found->second) {
        const Box placed = own.box.Moved(at.x0, at.y0);
        if (own.words == legend.words && std::abs(placed.x0 - legend.box.x0) <= 2 && std::abs(placed.y0 - legend.box.y0) <= 2) {
            return true;
        }
    }
    return false;
}

TEST(ArtworkLayout, TheGeneratorListedTheLegendsOfTheArtwork) {
    // Without the list every check below would pass on nothing.
    ASSERT_FALSE(Legends().empty()) << kBitmaps << "/legends.tsv";
    LoadedModule module(TORVIK_DEFAULT_MODULE_PATH);
    for (GaugeHeader* gauge : module.Gauges()) {
        const std::vector<Placed> placed = PlacedElements(gauge);
        ASSERT_FALSE(placed.empty()) << gauge->name;
        EXPECT_TRUE(Legends().count(placed.front().element->bitmap) != 0 || std::string(gauge->name) == "PFD" ||
                    std::string(gauge->name).rfind("EICAS", 0) == 0 || std::string(gauge->name) == "MC")
            << gauge->name << ": its background carries no legend";
    }
}

TEST(ArtworkLayout, NoLegendOfAGaugesArtworkLiesUnderAnotherElement) {
    LoadedModule module(TORVIK_DEFAULT_MODULE_PATH);
    // The day, night and backlit artwork print the same legends: each is told once.
    std::set<std::string> problems;
    for (GaugeHeader* gauge : module.Gauges()) {
        const std::vector<Placed> placed = PlacedElements(gauge);
        for (const Placed& art : placed) {
            if (!art.whole_gauge) continue;
            const auto legends = Legends().find(art.pictures.front());
            if (legends == Legends().end()) continue;
            for (const Legend& legend : legends->second) {
                for (const Placed& over : placed) {
                    if (over.index <= art.index || over.whole_gauge || (over.page != art.page && art.page != 0)) continue;
                    if (!over.box.Meets(legend.box)) continue;
                    bool covers = over.element->kind == kElementString;
                    for (uint32_t number : over.pictures) {
                        if (!covers && OpaqueWithin(number, over.box, legend.box) && !RepeatsLegend(number, over.box, legend) &&
                            !(over.element->kind == kElementIcon && OpaqueAll(number, over.box, legend.box))) {
                            covers = true;
                        }
                    }
                    if (covers) {
                        problems.insert(fmt::format("{}: the legend '{}' {} lies under element {} (bitmap {}) at {}",
                                                    gauge->name, legend.words, legend.box.Text(), over.index,
                                                    over.pictures.empty() ? std::string("string") : std::to_string(over.pictures.front()),
                                                    over.box.Text()));
                    }
                }
            }
        }
    }
    EXPECT_TRUE(problems.empty()) << fmt::format("{}", fmt::join(problems, "\n"));
}

TEST(ArtworkLayout, EveryPictureLiesInsideItsGauge) {
    // Strings are left out: their boxes are the definitions' own (the upper display's message lines
    // end two pixels past its right edge).
    LoadedModule module(TORVIK_DEFAULT_MODULE_PATH);
    std::vector<std::string> problems;
    for (GaugeHeader* gauge : module.Gauges()) {
        const std::vector<Placed> placed = PlacedElements(gauge);
        const Box whole = placed.front().box;
        for (const Placed& item : placed) {
            // Sliders travel and moving images scroll: their place at rest is checked, the travel is the rule's.
            if (item.pictures.empty() || item.element->kind == kElementSlider) continue;
            if (item.box.x0 < 0 || item.box.y0 < 0 || item.box.x1 > whole.x1 || item.box.y1 > whole.y1) {
                problems.push_back(fmt::format("{}: element {} at {} runs past the gauge's {} x {}", gauge->name, item.index,
                                               item.box.Text(), whole.x1, whole.y1));
            }
        }
    }
    EXPECT_TRUE(problems.empty()) << fmt::format("{}", fmt::join(problems, "\n"));
}

TEST(ArtworkLayout, NoNightOrBacklitOverlayHidesALightDrawnBeforeIt) {
    // The tree's order stays as the definitions give it, so the night artwork or backlit lettering
    // drawn after a light leaves the light's place see-through.
    LoadedModule module(TORVIK_DEFAULT_MODULE_PATH);
    std::vector<std::string> problems;
    int overlays = 0;
    for (GaugeHeader* gauge : module.Gauges()) {
        const std::vector<Placed> placed = PlacedElements(gauge);
        for (const Placed& overlay : placed) {
            if (!overlay.whole_gauge || overlay.element->kind != kElementIcon ||
                (overlay.variant != "night" && overlay.variant != "backlit")) {
                continue;
            }
            ++overlays;
            for (const Placed& light : placed) {
                if (light.index >= overlay.index || light.index == 1 || light.whole_gauge || light.page != overlay.page) continue;
                for (uint32_t number : light.pictures) {
                    const PalettizedBitmap* bitmap = Bitmap(number);
                    if (bitmap == nullptr) continue;
                    // Each opaque pixel of the light must fall on a see-through pixel of every overlay picture.
                    for (uint32_t cover : overlay.pictures) {
                        const PalettizedBitmap* over = Bitmap(cover);
                        if (over == nullptr) continue;
                        int hidden = 0;
                        for (int y = 0; y < bitmap->height; ++y) {
                            for (int x = 0; x < bitmap->width; ++x) {
                                const int gx = light.box.x0 + x, gy = light.box.y0 + y;
                                if ((bitmap->Argb(x, y) >> 24) == 0 || gx < 0 || gy < 0 || gx >= over->width || gy >= over->height) continue;
                                if ((over->Argb(gx, gy) >> 24) != 0) ++hidden;
                            }
                        }
                        if (hidden > 0) {
                            problems.push_back(fmt::format("{}: overlay {} (element {}) hides {} pixels of bitmap {} (element {})",
                                                           gauge->name, cover, overlay.index, hidden, number, light.index));
                        }
                    }
                }
            }
        }
    }
    EXPECT_GT(overlays, 0) << "no whole-gauge overlay found: the walk is wrong";
    EXPECT_TRUE(problems.empty()) << fmt::format("{}", fmt::join(problems, "\n"));
}

TEST(ArtworkLayout, EveryStringBoxIsTheColourOfTheArtworkAroundIt) {
    // The host fills a string's box with its background colour; the artwork under the box's edge is
    // of that colour, so that the box reads as part of its page or window and not as a patch. Counted
    // on the ring of pixels just outside the box (inside the gauge, outside the other strings' boxes),
    // over the artwork drawn before the string: the root, its page, the statics.
    LoadedModule module(TORVIK_DEFAULT_MODULE_PATH);
    std::vector<std::string> problems;
    int strings = 0;
    for (GaugeHeader* gauge : module.Gauges()) {
        const std::vector<Placed> placed = PlacedElements(gauge);
        const Box whole = placed.front().box;
        for (const Placed& item : placed) {
            if (item.element->kind != kElementString) continue;
            // Lines stacked closer than they are tall (the message lines) show bands, not their boxes.
            bool stacked = false;
            for (const Placed& next : placed) {
                if (&next != &item && next.element->kind == kElementString && next.box.x0 == item.box.x0 &&
                    next.box.x1 == item.box.x1 && next.box.Meets(item.box)) {
                    stacked = true;
                }
            }
            if (stacked) continue;
            ++strings;
            const auto& string = *reinterpret_cast<const StringElement*>(item.element);
            const uint32_t wanted = ((string.background_colour & 0xFF) << 16) | (string.background_colour & 0xFF00) |
                                    ((string.background_colour >> 16) & 0xFF);
            auto beneath = [&](int x, int y) -> std::optional<uint32_t> {
                std::optional<uint32_t> colour;
                for (const Placed& art : placed) {
                    if (art.index >= item.index) break;
                    if (art.element->kind != kElementStatic || (art.page != 0 && art.page != item.page)) continue;
                    const PalettizedBitmap* bitmap = Bitmap(art.pictures.front());
                    if (bitmap == nullptr) continue;
                    const int bx = x - art.box.x0, by = y - art.box.y0;
                    if (bx < 0 || by < 0 || bx >= bitmap->width || by >= bitmap->height) continue;
                    const uint32_t argb = bitmap->Argb(bx, by);
                    if ((argb >> 24) != 0) colour = argb & 0xFFFFFF;
                }
                return colour;
            };
            int ring = 0, same = 0;
            for (int y = item.box.y0 - 1; y <= item.box.y1; ++y) {
                for (int x = item.box.x0 - 1; x <= item.box.x1; ++x) {
                    if (x >= item.box.x0 && x < item.box.x1 && y >= item.box.y0 && y < item.box.y1) continue;
                    if (x < 0 || y < 0 || x >= whole.x1 || y >= whole.y1) continue;
                    bool other = false;
                    for (const Placed& next : placed) {
                        if (&next != &item && next.element->kind == kElementString && next.box.Meets({x, y, x + 1, y + 1})) other = true;
                    }
                    if (other) continue;
                    ++ring;
                    const std::optional<uint32_t> colour = beneath(x, y);
                    // Pure black is the bitmaps' see-through colour: (1, 1, 1) stands for it.
                    auto near = [](uint32_t a, uint32_t b) {
                        for (int shift : {0, 8, 16}) {
                            if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > 1) return false;
                        }
                        return true;
                    };
                    if (colour && near(*colour, wanted)) ++same;
                }
            }
            if (ring > 0 && same * 10 < ring * 8) {
                problems.push_back(fmt::format("{}: string {} at {}: {} of {} pixels around it are its colour #{:06x}", gauge->name,
                                               item.index, item.box.Text(), same, ring, wanted));
            }
        }
    }
    EXPECT_GT(strings, 0);
    EXPECT_TRUE(problems.empty()) << fmt::format("{}", fmt::join(problems, "\n"));
}

TEST(ArtworkLayout, EachDeviationPointerAtZeroStandsOnItsScalesCentreMark) {
    // A slider places its picture by the top-left corner, so the scale's centre mark lies half a
    // pointer right of (below) the slider's position. The mark is the scale's fullest column (row).
    LoadedModule module(TORVIK_DEFAULT_MODULE_PATH);
    int pairs = 0;
    for (GaugeHeader* gauge : module.Gauges()) {
        const std::vector<Placed> placed = PlacedElements(gauge);
        for (const Placed& scale : placed) {
            if (scale.pictures.empty() || Catalogue().at(scale.pictures.front()).art != "dev-scale") continue;
            const PalettizedBitmap* picture = Bitmap(scale.pictures.front());
            ASSERT_NE(picture, nullptr);
            const bool vertical = picture->height > picture->width;
            // The fullest column (horizontal scale) or row (vertical scale).
            int mark = 0, fullest = -1;
            for (int k = 0; k < (vertical ? picture->height : picture->width); ++k) {
                int opaque = 0;
                for (int j = 0; j < (vertical ? picture->width : picture->height); ++j) {
                    opaque += (picture->Argb(vertical ? j : k, vertical ? k : j) >> 24) != 0;
                }
                if (opaque > fullest) fullest = opaque, mark = k;
            }
            const double at = (vertical ? scale.box.y0 : scale.box.x0) + mark + 0.5;
            for (const Placed& pointer : placed) {
                if (pointer.element->kind != kElementSlider || pointer.pictures.empty()) continue;
                if (Catalogue().at(pointer.pictures.front()).art != "diamond" || !pointer.box.Meets(scale.box)) continue;
                const double centre = vertical ? (pointer.box.y0 + pointer.box.y1) / 2.0 : (pointer.box.x0 + pointer.box.x1) / 2.0;
                EXPECT_LE(std::fabs(centre - at), 1.0) << gauge->name << ": pointer " << pointer.index << " centred at " << centre
                                                       << ", scale " << scale.index << "'s mark at " << at;
                ++pairs;
            }
        }
    }
    EXPECT_GE(pairs, 3) << "the localizer, its expanded scale and the glideslope";
}

TEST(ArtworkLayout, NoStringBoxCoversAPictureDrawnBeforeIt) {
    // A readout's box is filled whole: it must not lie over a light, pump or line of its page drawn
    // before it (only over the page itself, or a picture meant to frame it from below at its place).
    LoadedModule module(TORVIK_DEFAULT_MODULE_PATH);
    std::vector<std::string> problems;
    for (GaugeHeader* gauge : module.Gauges()) {
        const std::vector<Placed> placed = PlacedElements(gauge);
        for (const Placed& string : placed) {
            if (string.element->kind != kElementString) continue;
            for (const Placed& under : placed) {
                if (under.index >= string.index || under.whole_gauge || under.pictures.empty() || under.index == 1) continue;
                if (under.page != string.page || !under.box.Meets(string.box)) continue;
                if (under.element->kind != kElementIcon && under.element->kind != kElementMovingImage) continue;
                for (uint32_t number : under.pictures) {
                    if (OpaqueWithin(number, under.box, string.box)) {
                        problems.push_back(fmt::format("{}: string {} at {} covers bitmap {} (element {})", gauge->name, string.index,
                                                       string.box.Text(), number, under.index));
                        break;
                    }
                }
            }
        }
    }
    EXPECT_TRUE(problems.empty()) << fmt::format("{}", fmt::join(problems, "\n"));
}

}  // namespace
}  // namespace torvik_host
