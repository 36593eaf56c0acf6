/*
 * Draws gauges with cairo and pango into pictures held in memory, and moves pictures to and from
 * PNG files. PaintGauge finds the gauge's size, makes a black surface, sets the line pitches and
 * has GaugeDrawer draw the visible elements in list order, later ones over earlier ones.
 * PaintPanel paints each gauge that way and then sets the results out in rows. Bitmaps are read on
 * first use and kept in the painter's cache, with the numbers that failed. Drawing changes the
 * cache and the problem list without a lock, so one painter must not be used by two threads at
 * once.
 */
#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fmt/format.h>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include "host/report/bitmap_file.h"
#include "host/support/host_error.h"
#include "host/report/panel_picture.h"

// fontconfig, under pango, keeps its configuration and font lists until the process ends and frees
// them only through FcFini, which pango never calls; LeakSanitizer would report them as ours.
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace torvik_host {

namespace {
constexpr double kPi = 3.14159265358979323846;
// Pixels: the margin round the panel and the space between gauges. PaintPanel also takes an x
// equal to it as the sign of an empty row.
constexpr int kPanelGap = 10;
// A gauge whose right edge would pass this x starts a new row. It is no hard limit, since a wider
// gauge still gets a row of its own.
constexpr int kPanelRowWidth = 1100;
// The strip above each gauge that holds its name; it counts towards the height of a row.
constexpr int kNameHeight = 16;
// The grey behind the gauges, as the 0 to 1 share that cairo expects.
constexpr double kBackdrop = 40.0 / 255.0;

struct SurfaceDeleter {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
// A context holds its own reference to the surface it draws on, so the two may be released in
// either order.
struct ContextDeleter {
    void operator()(cairo_t* context) const { cairo_destroy(context); }
};
using Context = std::unique_ptr<cairo_t, ContextDeleter>;

// Windows colour values are 0x00BBGGRR.
void SetColour(cairo_t* cr, uint32_t colour) {
    // The lowest byte is red: 0x000080FF gives red 255, green 128 and blue 0, an orange.
    cairo_set_source_rgb(cr, (colour & 0xFF) / 255.0, ((colour >> 8) & 0xFF) / 255.0, ((colour >> 16) & 0xFF) / 255.0);
}

// The match is exact, including upper and lower case. Any other name falls back to DejaVu Sans.
const char* FreeFace(const std::string& face) {
    if (face == "quartz") return "DSEG7 Classic";
    if (face == "Courier New") return "Liberation Mono";
    if (face == "Arial") return "Liberation Sans";
    if (face == "Trebuchet MS") return "DejaVu Sans Condensed";
    return "DejaVu Sans";
}

// Holds a share within its range, so a value past either end leaves a moving image at that end:
// 1.4 becomes 1 and -0.2 becomes 0.
double Clamp01(double value) { return value < 0 ? 0 : (value > 1 ? 1 : value); }

// Copies the pixels out, so the surface may be freed afterwards. It must be an ARGB32 image
// surface, since four bytes per pixel are copied. The flush completes pending drawing before the
// memory is read, and rows are copied singly because the stride may differ from the picture's
// tightly packed width.
Picture FromSurface(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    Picture picture;
    picture.width = cairo_image_surface_get_width(surface);
    picture.height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    picture.argb.resize(static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height));
    for (int y = 0; y < picture.height; ++y) {
        std::memcpy(&picture.argb[static_cast<size_t>(y) * static_cast<size_t>(picture.width)], data + static_cast<ptrdiff_t>(y) * stride,
                    static_cast<size_t>(picture.width) * 4);
    }
    return picture;
}
}  // namespace

// Kept in this file so that the header needs no cairo types. A bitmap number is in one of the two
// containers once it has been asked for: bitmaps owns the surfaces, missing stops a failed file
// from being read and reported again. The catalogue stays empty when it could not be read.
struct PanelPainter::Cache {
    std::map<uint32_t, Surface> bitmaps;
    std::set<uint32_t> missing;
    std::optional<std::map<uint32_t, CatalogueRow>> catalogue;
};

bool PicturesAvailable() { return true; }

PanelPainter::PanelPainter(std::string bitmap_dir) : bitmap_dir_(std::move(bitmap_dir)), cache_(new Cache) {
    // A catalogue that can't be read is not fatal. The painter notes the problem and goes on, and
    // MovingImage falls back to the size of the bitmap.
    try {
        cache_->catalogue = ReadBitmapCatalogue(bitmap_dir_ + "/catalogue.tsv");
    } catch (const HostError& error) {
        problems_.push_back(fmt::format("{}; moving images show their whole picture", error.what()));
    }
}

PanelPainter::~PanelPainter() { delete cache_; }

namespace {
// Draws the elements of one gauge onto one context. It keeps references to the painter's cache,
// directory and problem list, so it must not outlive the painter. The context may be null as long
// as only Bitmap is called, as PaintGauge does to learn the size.
class GaugeDrawer {
public:
    GaugeDrawer(cairo_t* cr, PanelPainter::Cache& cache, const std::string& dir, std::vector<std::string>& problems)
        : cr_(cr), cache_(cache), dir_(dir), problems_(problems) {}

    // Returns a surface that the cache owns, so callers must not destroy it, or null for a bitmap
    // that can't be read. The first failure is recorded; later requests return null without
    // touching the disk.
    cairo_surface_t* Bitmap(uint32_t number) {
        const auto found = cache_.bitmaps.find(number);
        if (found != cache_.bitmaps.end()) return found->second.get();
        if (cache_.missing.count(number) != 0) return nullptr;
        std::string error;
        const std::optional<PalettizedBitmap> bitmap = ReadPalettizedBitmap(fmt::format("{}/{}.bmp", dir_, number), &error);
        if (!bitmap) {
            cache_.missing.insert(number);
            problems_.push_back(fmt::format("bitmap {}: {}", number, error));
            return nullptr;
        }
        Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, bitmap->width, bitmap->height));
        unsigned char* data = cairo_image_surface_get_data(surface.get());
        const int stride = cairo_image_surface_get_stride(surface.get());
        for (int y = 0; y < bitmap->height; ++y) {
            auto* row = reinterpret_cast<uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
            // Cairo's ARGB32 wants colours multiplied by their alpha. Opaque pixels and fully
            // transparent black are the same in both forms, so the value is stored unconverted.
            for (int x = 0; x < bitmap->width; ++x) row[x] = bitmap->Argb(x, y);
        }
        // Cairo must be told that the pixels were written behind its back before it draws from the
        // surface.
        cairo_surface_mark_dirty(surface.get());
        // Taken before the move below, which leaves the smart pointer empty.
        cairo_surface_t* raw = surface.get();
        cache_.bitmaps.emplace(number, std::move(surface));
        return raw;
    }

    // The height of a string's line: its box, or less where boxes of one column are stacked closer
    // than they are tall (the upper display's message lines, 22 px boxes 15 px apart): the distance to
    // the nearest such line that shows a text, so that each line's band and letters stay clear of the next.
    void SetLinePitches(const std::vector<ElementView>& elements) {
        // Has to run before Draw, since Text looks its line height up in pitches_. Two boxes 22
        // high at y 100 and 115 have their centres at 111 and 126; the distance of 15 is less than
        // half the sum of their heights, 22, so the pitch drops from 22 to 15.
        for (const ElementView& shown : elements) {
            if (!shown.drawn || shown.kind != kElementString) continue;
            const auto& string = reinterpret_cast<const StringElement&>(*shown.element);
            double pitch = string.height;
            const double centre = string.common.y + string.height / 2.0;
            for (const ElementView& other : elements) {
                if (&other == &shown || !other.drawn || other.kind != kElementString) continue;
                // A line of blanks takes no room from its neighbours, so a single message among
                // empty lines keeps its full height.
                if (other.text.find_first_not_of(' ') == std::string::npos) continue;
                const auto& next = reinterpret_cast<const StringElement&>(*other.element);
                if (next.common.x != string.common.x || next.width != string.width) continue;
                const double distance = std::fabs(next.common.y + next.height / 2.0 - centre);
                // Boxes with the same centre lie on top of each other and form no stack; counting
                // their distance of 0 would shrink the line to nothing.
                if (distance > 0 && distance < (string.height + next.height) / 2.0) pitch = std::min(pitch, distance);
            }
            // At least 6 pixels, so that very close boxes still leave a band to write in. Text
            // limits the result to the box's own height again.
            pitches_[shown.element] = std::max(pitch, 6.0);
        }
    }

    // The caller checks shown.drawn first. Save and restore enclose each element because needles
    // and sprites move and turn the axes, and moving images, sprites and strings set a clip;
    // without them the next element would inherit both.
    void Draw(const ElementView& shown) {
        const GaugeElement& element = *shown.element;
        cairo_save(cr_);
        switch (element.kind) {
            case kElementStatic: Paint(element.bitmap, element.x, element.y); break;
            // The lower limit of 0 keeps a picture of -1 from wrapping round in the unsigned sum.
            case kElementIcon: Paint(element.bitmap + static_cast<uint32_t>(std::max(shown.picture, 0)), element.x, element.y); break;
            case kElementNeedle: Needle(reinterpret_cast<const NeedleElement&>(element), shown.values[0]); break;
            case kElementSlider: {
                const auto& slider = reinterpret_cast<const SliderElement&>(element);
                Paint(element.bitmap, element.x + shown.values[0] * slider.horizontal_scale,
                      element.y + shown.values[1] * slider.vertical_scale);
                break;
            }
            case kElementMovingImage: MovingImage(reinterpret_cast<const MovingImageElement&>(element), shown.values[1]); break;
            case kElementSprite: Sprite(reinterpret_cast<const SpriteElement&>(element), shown.values); break;
            case kElementString: Text(reinterpret_cast<const StringElement&>(element), shown.text); break;
            default: break;
        }
        cairo_restore(cr_);
    }

private:
    void Paint(uint32_t number, double x, double y) {
        cairo_surface_t* bitmap = Bitmap(number);
        if (bitmap == nullptr) return;
        // Whole pixels keep the bitmap sharp: a slider that works out at x 10.6 is drawn at 11
        // instead of being blended over two columns.
        cairo_set_source_surface(cr_, bitmap, std::round(x), std::round(y));
        cairo_paint(cr_);
    }

    void Needle(const NeedleElement& needle, double value) {
        cairo_surface_t* bitmap = Bitmap(needle.common.bitmap);
        // An empty table has to be turned away here, because the code below takes the first angle
        // and table_size - 1.
        if (bitmap == nullptr || needle.scale_table == nullptr || needle.table_size == 0) return;
        // The angles of the table's points seen from the pivot, unwound so that each follows the last.
        std::vector<double> angles;
        for (uint32_t i = 0; i < needle.table_size; ++i) {
            // With y pointing down, atan2 grows clockwise on the screen. cairo_rotate turns the
            // same way, so the angle needs no change of sign.
            double angle = std::atan2(needle.scale_table[i].y - needle.common.y, needle.scale_table[i].x - needle.common.x);
            // Without this a scale that crosses the half turn would send the needle the long way
            // round: 170 degrees followed by -170 becomes 170 and 190, a step of 20 instead of
            // -340. Neighbouring points are thus taken to lie no more than half a turn apart.
            if (!angles.empty()) {
                while (angle - angles.back() > kPi) angle -= 2 * kPi;
                while (angle - angles.back() <= -kPi) angle += 2 * kPi;
            }
            angles.push_back(angle);
        }
        double angle = angles.front();
        const uint32_t last = needle.table_size - 1;
        // Written as a negation so that a NaN, for which each comparison is false, also rests at
        // the first point.
        if (!(value > needle.scale_table[0].value)) {
            angle = angles.front();
        } else if (value >= needle.scale_table[last].value) {
            angle = angles.back();
        } else {
            // The table's values are expected to ascend. With neighbours at 0 and 100 and angles
            // of 0 and 90 degrees, a value of 25 gives 22.5 degrees. Two equal values take a share
            // of 0, which avoids a division by zero.
            for (uint32_t i = 0; i < last; ++i) {
                const double low = needle.scale_table[i].value, high = needle.scale_table[i + 1].value;
                if (value >= low && value <= high) {
                    const double share = high > low ? (value - low) / (high - low) : 0;
                    angle = angles[i] + (angles[i + 1] - angles[i]) * share;
                    break;
                }
            }
        }
        // The order matters: the origin goes to the position, the axes turn about it, and the
        // picture is then shifted back by its pivot, so the pivot stays on the position at any
        // angle.
        cairo_translate(cr_, needle.common.x, needle.common.y);
        cairo_rotate(cr_, angle);
        cairo_set_source_surface(cr_, bitmap, -needle.common.reference_x, -needle.common.reference_y);
        cairo_paint(cr_);
    }

    void MovingImage(const MovingImageElement& image, double value) {
        cairo_surface_t* bitmap = Bitmap(image.common.bitmap);
        if (bitmap == nullptr) return;
        const int width = cairo_image_surface_get_width(bitmap);
        const int height = cairo_image_surface_get_height(bitmap);
        int window_width = width, window_height = height;
        if (cache_.catalogue) {
            const auto row = cache_.catalogue->find(image.common.bitmap);
            if (row != cache_.catalogue->end() && row->second.window_height > 0) {
                window_width = row->second.window_width;
                window_height = row->second.window_height;
            }
        }
        const double range = image.vertical_maximum - image.vertical_minimum;
        // An empty range shows the top of the picture instead of dividing by zero. A minimum above
        // the maximum works too, since both signs turn. For a picture 1000 high, a window 200 high
        // and a share of 0.25, top is 0.25 x 800 = 200.
        const double share = range != 0 ? Clamp01((value - image.vertical_minimum) / range) : 0;
        const double top = std::round(share * (height - window_height));
        cairo_rectangle(cr_, image.common.x, image.common.y, window_width, window_height);
        cairo_clip(cr_);
        // The picture is shifted up by top, and the clip hides what then lies outside the window.
        cairo_set_source_surface(cr_, bitmap, image.common.x, image.common.y - top);
        cairo_paint(cr_);
    }

    void Sprite(const SpriteElement& sprite, const std::array<double, 3>& values) {
        cairo_surface_t* bitmap = Bitmap(sprite.common.bitmap);
        if (bitmap == nullptr) return;
        const int width = cairo_image_surface_get_width(bitmap);
        const int height = cairo_image_surface_get_height(bitmap);
        // The tables give a sprite's centre in pixels of the gauge, right of and below its position; a
        // centre above or left of the position can only be an offset from it.
        double centre_x = sprite.common.reference_x, centre_y = sprite.common.reference_y;
        // For example, position (100, 50) with reference (20, 30) gives the centre (120, 80) and
        // so a window of 40 x 60.
        if (centre_x < sprite.common.x || centre_y < sprite.common.y) {
            centre_x += sprite.common.x;
            centre_y += sprite.common.y;
        }
        const double window_width = 2.0 * (centre_x - sprite.common.x), window_height = 2.0 * (centre_y - sprite.common.y);
        // A centre level with the position on either axis gives no window, and the picture is then
        // drawn without a clip.
        if (window_width > 0 && window_height > 0) {
            cairo_rectangle(cr_, sprite.common.x, sprite.common.y, window_width, window_height);
            cairo_clip(cr_);
        }
        const double degrees = values[2] * sprite.sources[2].scale;
        cairo_translate(cr_, centre_x, centre_y);
        // cairo_rotate turns clockwise on the screen for positive angles, hence the minus sign.
        // The offset comes after the turn so that it runs along the turned axes.
        cairo_rotate(cr_, -degrees * kPi / 180.0);
        // The offsets count in the sense the rotation does, x to the right and y upward: the attitude
        // sphere, the one sprite that moves, rises by its value (the simulator's pitch, nose down
        // positive, times 3) as the nose goes down.
        cairo_translate(cr_, values[0] * sprite.sources[0].scale, -values[1] * sprite.sources[1].scale);
        cairo_set_source_surface(cr_, bitmap, -width / 2.0, -height / 2.0);
        // The filter belongs to the pattern that the line above created, so it can't be set
        // earlier.
        cairo_pattern_set_filter(cairo_get_source(cr_), CAIRO_FILTER_GOOD);
        cairo_paint(cr_);
    }

    void Text(const StringElement& string, const std::string& text) {
        const double x = string.common.x, w = string.width;
        // A narrowed line stays centred in its box: at y 100 with height 22 and a pitch of 15, the
        // band starts at 103.5. Without a pitch the whole box is used.
        const auto pitch = pitches_.find(&string.common);
        const double h = pitch != pitches_.end() ? std::min<double>(pitch->second, string.height) : string.height;
        const double y = string.common.y + (string.height - h) / 2;
        // The background is filled before the test for an empty text, so a blank string still
        // covers what lies beneath it.
        SetColour(cr_, string.background_colour);
        cairo_rectangle(cr_, x, y, w, h);
        cairo_fill(cr_);
        if (text.empty() || w <= 0 || h <= 0) return;

        PangoLayout* layout = pango_cairo_create_layout(cr_);
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        // Without hinting, text widths grow almost in proportion to the font size, which the
        // single shrinking step below depends on.
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(pango_layout_get_context(layout), options);
        cairo_font_options_destroy(options);
        // The layout has to be told that its context changed, or it may keep measurements made
        // with the former options.
        pango_layout_context_changed(layout);

        // The extra zero byte ends the name even when it fills the whole font_face array.
        char face[sizeof string.font_face + 1] = {};
        std::memcpy(face, string.font_face, sizeof string.font_face);
        PangoFontDescription* font = pango_font_description_new();
        pango_font_description_set_family(font, FreeFace(face));
        pango_font_description_set_weight(font, string.weight >= 600 ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
        // Size the face so that its capitals fill most of the line and that both the longest text the
        // element may hold (in figures) and the text it holds now fit its width.
        double size = h * 0.78;
        // An absolute size is in device units times PANGO_SCALE and not in points, so the result
        // doesn't depend on a screen resolution.
        pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
        pango_layout_set_font_description(layout, font);
        const std::string widest(std::max<uint32_t>(string.maximum_length, 1), '0');
        double widest_width = 0;
        for (const std::string* sample : {&widest, &text}) {
            pango_layout_set_text(layout, sample->c_str(), static_cast<int>(sample->size()));
            PangoRectangle ink, logical;
            pango_layout_get_extents(layout, &ink, &logical);
            // The larger of the ink's right edge and the advance width counts, since a glyph may
            // reach past its advance.
            widest_width = std::max({widest_width, static_cast<double>(ink.x + ink.width) / PANGO_SCALE,
                                     static_cast<double>(logical.width) / PANGO_SCALE});
        }
        // Two pixels stay free across the width. With w 60 and a text 87 wide, the size is
        // multiplied by 58 / 87, so 15.6 becomes 10.4. Text that fits is not enlarged.
        if (widest_width > w - 2 && widest_width > 0) {
            size *= (w - 2) / widest_width;
            pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
            pango_layout_set_font_description(layout, font);
        }
        pango_font_description_free(font);

        // Centre the capitals and figures (not the line with its room for descenders) in the box.
        pango_layout_set_text(layout, "0H", -1);
        PangoRectangle capitals;
        pango_layout_get_extents(layout, &capitals, nullptr);
        pango_layout_set_text(layout, text.c_str(), static_cast<int>(text.size()));
        PangoRectangle logical;
        pango_layout_get_extents(layout, nullptr, &logical);
        const double text_width = static_cast<double>(logical.width) / PANGO_SCALE;
        // Measured from the layout's top, which is where cairo_move_to places it; subtracting it
        // from the middle of the band puts the middle of the capitals there.
        const double capitals_middle = (capitals.y + capitals.height / 2.0) / PANGO_SCALE;
        cairo_rectangle(cr_, x, y, w, h);
        cairo_clip(cr_);
        SetColour(cr_, string.text_colour);
        cairo_move_to(cr_, x + (w - text_width) / 2, y + h / 2 - capitals_middle);
        pango_cairo_show_layout(cr_, layout);
        g_object_unref(layout);
    }

    cairo_t* cr_;
    // Line heights by element address. Text looks them up with the address of string.common, which
    // matches shown.element because the common part stands at the start of the record.
    std::map<const GaugeElement*, double> pitches_;
    PanelPainter::Cache& cache_;
    const std::string& dir_;
    std::vector<std::string>& problems_;
};

// Takes the first element as the root. The header's default width comes before the bitmap's; the
// height can come only from the bitmap. Both are at least 1, so a gauge without elements or
// background still gets a surface.
std::pair<int, int> GaugeSize(GaugeDrawer& drawer, const GaugeFrameView& gauge) {
    int width = 0, height = 0;
    if (!gauge.elements.empty()) {
        const GaugeElement& root = *gauge.elements.front().element;
        if (root.gauge != nullptr) width = static_cast<int>(root.gauge->default_width);
        if (cairo_surface_t* background = drawer.Bitmap(root.bitmap)) {
            if (width == 0) width = cairo_image_surface_get_width(background);
            height = cairo_image_surface_get_height(background);
        }
    }
    return {std::max(width, 1), std::max(height, 1)};
}
}  // namespace

Picture PanelPainter::PaintGauge(const GaugeFrameView& gauge) {
    // The size is needed before there is a surface to draw on, so this drawer has no context. The
    // background it loads stays in the cache for the real drawing.
    GaugeDrawer size_probe(nullptr, *cache_, bitmap_dir_, problems_);
    const auto [width, height] = GaugeSize(size_probe, gauge);
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    Context cr(cairo_create(surface.get()));
    // An opaque black ground, so the see-through pixels of the root's bitmap come out black.
    cairo_set_source_rgb(cr.get(), 0, 0, 0);
    cairo_paint(cr.get());
    GaugeDrawer drawer(cr.get(), *cache_, bitmap_dir_, problems_);
    drawer.SetLinePitches(gauge.elements);
    for (const ElementView& element : gauge.elements) {
        if (element.drawn) drawer.Draw(element);
    }
    return FromSurface(surface.get());
}

Picture PanelPainter::PaintPanel(const std::vector<GaugeFrameView>& gauges) {
    // The gauge pointer refers to the caller's vector, while the picture is owned here. Painting
    // waits until all gauges are placed, because only then is the panel's size known.
    struct Placed {
        const GaugeFrameView* gauge;
        int x, y;
        Picture picture;
    };
    std::vector<Placed> placed;
    int x = kPanelGap, y = kPanelGap, row_height = 0, total_width = 0;
    for (const GaugeFrameView& gauge : gauges) {
        Picture picture = PaintGauge(gauge);
        // The first test keeps a gauge wider than the row from leaving an empty row behind. Widths
        // of 500, 400 and 300 start at x 10, 520 and 930; the third would end at 1230, past 1100,
        // and so moves to the next row.
        if (x > kPanelGap && x + picture.width > kPanelRowWidth) {
            x = kPanelGap;
            y += row_height + kNameHeight + kPanelGap;
            row_height = 0;
        }
        placed.push_back({&gauge, x, y, std::move(picture)});
        total_width = std::max(total_width, x + placed.back().picture.width + kPanelGap);
        row_height = std::max(row_height, placed.back().picture.height);
        x += placed.back().picture.width + kPanelGap;
    }
    // The loop adds a row's height only when the next row begins, so the last row is added here.
    // With no gauges this gives 10 + 0 + 16 + 10 = 36.
    const int total_height = y + row_height + kNameHeight + kPanelGap;
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(total_width, 1), total_height));
    Context cr(cairo_create(surface.get()));
    cairo_set_source_rgb(cr.get(), kBackdrop, kBackdrop, kBackdrop);
    cairo_paint(cr.get());
    for (const Placed& item : placed) {
        PangoLayout* layout = pango_cairo_create_layout(cr.get());
        PangoFontDescription* font = pango_font_description_from_string("DejaVu Sans Bold");
        pango_font_description_set_absolute_size(font, 11 * PANGO_SCALE);
        pango_layout_set_font_description(layout, font);
        pango_font_description_free(font);
        pango_layout_set_text(layout, item.gauge->name.c_str(), -1);
        cairo_set_source_rgb(cr.get(), 0.85, 0.85, 0.85);
        cairo_move_to(cr.get(), item.x, item.y);
        pango_cairo_show_layout(cr.get(), layout);
        g_object_unref(layout);
        // This surface uses the picture's memory without copying it. The context may still refer
        // to it after the loop, which is sound because placed is declared before the context and
        // so outlives it. The cast drops const only for cairo's signature; the pixels serve as a
        // source and are not written.
        Surface gauge(cairo_image_surface_create_for_data(
            reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(item.picture.argb.data())), CAIRO_FORMAT_ARGB32,
            item.picture.width, item.picture.height, item.picture.width * 4));
        cairo_set_source_surface(cr.get(), gauge.get(), item.x, item.y + kNameHeight);
        cairo_paint(cr.get());
    }
    return FromSurface(surface.get());
}

void WritePng(const Picture& picture, const std::string& path) {
    Surface surface(cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(picture.argb.data())), CAIRO_FORMAT_ARGB32,
        picture.width, picture.height, picture.width * 4));
    // A surface that cairo could not create reports its error here too, so one test covers both
    // steps.
    if (cairo_surface_write_to_png(surface.get(), path.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw HostError(fmt::format("{}: the picture cannot be written", path));
    }
}

Picture ReadPng(const std::string& path) {
    Surface surface(cairo_image_surface_create_from_png(path.c_str()));
    // On failure cairo returns an error surface and not null, so the status has to be asked for.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        throw HostError(fmt::format("{}: not a readable PNG file", path));
    }
    // A PNG may load in another pixel format, such as one without alpha, while FromSurface copies
    // ARGB32. Painting it onto a surface of that format converts it.
    Surface argb(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cairo_image_surface_get_width(surface.get()),
                                            cairo_image_surface_get_height(surface.get())));
    Context cr(cairo_create(argb.get()));
    cairo_set_source_surface(cr.get(), surface.get(), 0, 0);
    // Source replaces the target's pixels, alpha included, so the file's transparency is carried
    // over as it is instead of being blended.
    cairo_set_operator(cr.get(), CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr.get());
    return FromSurface(argb.get());
}

}  // namespace torvik_host
