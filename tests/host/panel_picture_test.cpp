// Pictures of a small gauge built here, with bitmaps written here: what is drawn, where and how.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <unistd.h>

#include "host/report/panel_picture.h"
#include "module/records.h"

#if defined(TORVIK_HAVE_PICTURES)

namespace torvik_host {
namespace {

// Checks single pixels of painted gauges against colours worked out by hand. The fixture writes
// numbered bitmaps and a catalogue row into a temporary directory and then makes a painter on it;
// the element records refer to those bitmaps by number. A test wraps records in views with Shown,
// hands them to Paint with the background first, and reads the picture back with At. The records
// are shared globals that the tests leave unchanged: what varies from picture to picture (drawn or
// not, picture number, values, text) goes into the view.
constexpr uint32_t kGrey = 0xFF505050u;
constexpr uint32_t kRed = 0xFFFF0000u;
constexpr uint32_t kBlue = 0xFF0000FFu;
constexpr uint32_t kWhite = 0xFFFFFFFFu;

// An 8-bit BMP filled with one colour (0x00RRGGBB; 0 is the see-through black), optionally with a second
// colour in a rectangle.
void WriteBitmap(const std::string& path, int width, int height, uint32_t colour, uint32_t spot = 0, int spot_x = 0,
                 int spot_y = 0, int spot_w = 0, int spot_h = 0) {
    // BMP rows are padded to a multiple of four bytes: a width of 10 takes 12 bytes a row, a width
    // of 40 exactly 40.
    const int row = (width + 3) / 4 * 4;
    // File header, info header, 256 palette entries of four bytes, then the pixels from byte 1078.
    // The zero fill supplies what is not set below: no compression, the row padding and a black
    // palette entry 0.
    std::vector<uint8_t> data(14 + 40 + 256 * 4 + static_cast<size_t>(row * height), 0);
    auto put32 = [&](size_t at, uint32_t value) {
        // Low byte first, as BMP fields need. It also turns 0x00RRGGBB into the palette's order of
        // blue, green, red, zero.
        for (int k = 0; k < 4; ++k) data[at + static_cast<size_t>(k)] = static_cast<uint8_t>(value >> (8 * k));
    };
    data[0] = 'B';
    data[1] = 'M';
    put32(2, static_cast<uint32_t>(data.size()));
    put32(10, 14 + 40 + 1024);
    put32(14, 40);
    put32(18, static_cast<uint32_t>(width));
    // A positive height means the rows are stored bottom-up, which the pixel loop has to follow.
    put32(22, static_cast<uint32_t>(height));
    data[26] = 1;
    data[28] = 8;
    put32(46, 256);
    // Palette entry 1 is the main colour and entry 2 the spot; entry 0 stays black.
    put32(54 + 4, colour);
    put32(54 + 8, spot);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // With the default spot size of 0 by 0 this is never true, so the bitmap has one
            // colour.
            const bool in_spot = x >= spot_x && x < spot_x + spot_w && y >= spot_y && y < spot_y + spot_h;
            // Row y = 0 is the top of the picture and goes last in the file: in a bitmap of 30
            // rows it is stored as row 29. The spot wins over the main colour, and a main colour
            // of 0 gives index 0 rather than a second black.
            data[54 + 1024 + static_cast<size_t>((height - 1 - y) * row + x)] = in_spot ? 2 : (colour != 0 ? 1 : 0);
        }
    }
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
}

// The header alone, without the module's element-list routines: the painter reads only its width.
GaugeHeader test_gauge = [] {
    GaugeHeader header{};
    header.name = "TEST";
    header.default_width = 40;
    return header;
}();
// The part shared by all kinds of element. Fields not set here are zero, so an element that needs
// a reference point sets it afterwards.
GaugeElement Placed(uint32_t kind, uint32_t bitmap, int32_t x, int32_t y) {
    GaugeElement common{};
    common.kind = kind;
    common.bitmap = bitmap;
    common.x = x;
    common.y = y;
    common.gauge = &test_gauge;
    return common;
}

StaticElement background = [] {
    StaticElement element{};
    element.common = Placed(kElementStatic, 1, 0, 0);
    return element;
}();
// Two pictures with consecutive bitmap numbers: picture 0 is bitmap 10 (red), picture 1 is bitmap
// 11 (blue).
IconElement light = [] {
    IconElement element{};
    element.common = Placed(kElementIcon, 10, 5, 5);
    element.picture_count = 2;
    return element;
}();
// A needle 10 px long pointing along its x axis, pivot at its left end: right at 0, down at 90.
NeedleScaleEntry needle_table[] = {{35, 20, 0.0, {}}, {20, 35, 90.0, {}}};
// The reference point is the pivot inside the 10 x 3 bitmap, its left end in the middle row, and
// it lands on (20, 20). The table gives points to aim at, not angles: from the pivot, (35, 20) is
// to the right and (20, 35) straight down.
NeedleElement needle = [] {
    NeedleElement element{};
    element.common = Placed(kElementNeedle, 20, 20, 20);
    element.common.reference_x = 0;
    element.common.reference_y = 1;
    element.scale_table = needle_table;
    // Must match the number of entries in needle_table.
    element.table_size = 2;
    return element;
}();
// The box covers x 2 to 37 and y 28 to 37. Its colours are 0x00BBGGRR, the reverse of the order
// WriteBitmap takes.
StringElement text = [] {
    StringElement element{};
    element.common = Placed(kElementString, kNoBitmap, 2, 28);
    element.width = 36;
    element.height = 10;
    element.text_colour = 0x0000ff;
    element.background_colour = 0x00ff00;
    std::strcpy(element.font_face, "Courier New");
    element.weight = 700;
    element.maximum_length = 4;
    return element;
}();

// A sprite whose picture is a bar from its centre to its right edge, seen through a 20 x 20 window at
// (10, 10): the centre as the tables give it, in pixels of the gauge, or as an offset from the position.
SpriteElement sprite = [] {
    SpriteElement element{};
    element.common = Placed(kElementSprite, 30, 10, 10);
    element.common.reference_x = 20;
    element.common.reference_y = 20;
    // Goes with values[2] of the view, the rotation: a value of 90 turns the picture by -90.
    element.sources[2].scale = -1.0;
    return element;
}();
// The same centre given the other way: 12 + 8 = 20 on both axes. The sprite test can therefore
// expect the same pixels from both records. The copy needs sprite to be defined above it.
SpriteElement offset_sprite = [] {
    SpriteElement element = sprite;
    element.common.x = 12;
    element.common.y = 12;
    element.common.reference_x = 8;
    element.common.reference_y = 8;
    return element;
}();
// A red strip of 30 rows, white in rows 15 to 24, seen ten rows at a time at (30, 0).
MovingImageElement strip = [] {
    // The record holds only the value range; the 4 x 10 window stands in the catalogue row that
    // SetUp writes.
    MovingImageElement element{};
    element.common = Placed(kElementMovingImage, 40, 30, 0);
    element.vertical_minimum = 0;
    element.vertical_maximum = 100;
    return element;
}();

class PanelPicture : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's files.
        dir_ = (std::filesystem::temp_directory_path() / fmt::format("torvik_pictures_{}", getpid())).string();
        std::filesystem::create_directories(dir_);
        WriteBitmap(dir_ + "/1.bmp", 40, 40, 0x505050);
        WriteBitmap(dir_ + "/10.bmp", 4, 4, 0xFF0000);
        WriteBitmap(dir_ + "/11.bmp", 4, 4, 0x0000FF);
        // Main colour 0 with a spot over the whole bitmap: every pixel is white and none is
        // see-through.
        WriteBitmap(dir_ + "/20.bmp", 10, 3, 0, 0xFFFFFF, 0, 0, 10, 3);
        // The bar fills columns 10 to 19 of rows 9 to 11; the see-through rest lets the background
        // show around it.
        WriteBitmap(dir_ + "/30.bmp", 20, 20, 0, 0xFFFFFF, 10, 9, 10, 3);
        WriteBitmap(dir_ + "/40.bmp", 4, 30, 0xFF0000, 0xFFFFFF, 0, 15, 4, 10);
        // The columns are separated by tabs, and the two tabs in a row are an empty text column.
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the painter is made.
        std::ofstream(dir_ + "/catalogue.tsv") << "# test\n"
                                               << "number\twidth\theight\tbits\tgauge\telement\tpicture\tvariant\tart\ttext\twindow\tshows\n"
                                               << "40\t4\t30\t8\tTEST\tstrip\t0/1\t-\tstrip\t\t4x10\ta strip of colours\n";
        painter_ = std::make_unique<PanelPainter>(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // Keeps a pointer to the element, which must live until the picture is painted. The value goes
    // into values[0] only; tests of elements that read another slot fill it themselves.
    static ElementView Shown(GaugeElement* element, bool drawn, int picture = 0, double value = 0, std::string words = {}) {
        ElementView view;
        view.element = element;
        view.kind = element->kind;
        view.bitmap = element->bitmap;
        view.drawn = drawn;
        view.picture = picture;
        view.values[0] = value;
        view.text = std::move(words);
        return view;
    }
    Picture Paint(std::vector<ElementView> elements) {
        GaugeFrameView gauge;
        gauge.name = "TEST";
        gauge.elements = std::move(elements);
        return painter_->PaintGauge(gauge);
    }

    std::string dir_;
    std::unique_ptr<PanelPainter> painter_;
};

TEST_F(PanelPicture, TheGaugeIsTheBackgroundsSizeAndAHiddenElementIsNotDrawn) {
    const Picture hidden = Paint({Shown(&background.common, true), Shown(&light.common, false)});
    // The size is asserted first, since the pixel positions below mean nothing in a picture of
    // another size.
    ASSERT_EQ(hidden.width, 40);
    ASSERT_EQ(hidden.height, 40);
    EXPECT_EQ(hidden.At(6, 6), kGrey);
    const Picture shown = Paint({Shown(&background.common, true), Shown(&light.common, true)});
    EXPECT_EQ(shown.At(6, 6), kRed);
    EXPECT_EQ(shown.At(5, 5), kRed);
    EXPECT_EQ(shown.At(9, 9), kGrey);  // the picture is 4 x 4 from (5, 5)
}

TEST_F(PanelPicture, AnIconsValueChoosesItsPicture) {
    EXPECT_EQ(Paint({Shown(&background.common, true), Shown(&light.common, true, 0)}).At(7, 7), kRed);
    EXPECT_EQ(Paint({Shown(&background.common, true), Shown(&light.common, true, 1)}).At(7, 7), kBlue);
}

TEST_F(PanelPicture, ANeedlePointsWhereItsTableSaysForTheValue) {
    const Picture right = Paint({Shown(&background.common, true), Shown(&needle.common, true, 0, 0.0)});
    EXPECT_EQ(right.At(27, 20), kWhite);
    EXPECT_EQ(right.At(20, 27), kGrey);
    const Picture down = Paint({Shown(&background.common, true), Shown(&needle.common, true, 0, 90.0)});
    EXPECT_EQ(down.At(20, 27), kWhite);
    EXPECT_EQ(down.At(27, 20), kGrey);
    // Half way between the entries: half way between the angles.
    const Picture diagonal = Paint({Shown(&background.common, true), Shown(&needle.common, true, 0, 45.0)});
    // (25, 25) is about 7 pixels from the pivot along the diagonal, inside the needle's length of
    // 10.
    EXPECT_EQ(diagonal.At(25, 25), kWhite);
    EXPECT_EQ(diagonal.At(27, 20), kGrey);
}

TEST_F(PanelPicture, ASpriteTurnsAboutItsCentreByItsRotationTimesItsScale) {
    for (SpriteElement* element : {&sprite, &offset_sprite}) {
        ElementView level = Shown(&element->common, true);
        const Picture right = Paint({Shown(&background.common, true), level});
        EXPECT_EQ(right.At(26, 20), kWhite);
        EXPECT_EQ(right.At(20, 26), kGrey);
        ElementView turned = Shown(&element->common, true);
        turned.values[2] = 90;  // x -1: a quarter turn clockwise
        const Picture down = Paint({Shown(&background.common, true), turned});
        EXPECT_EQ(down.At(20, 26), kWhite);
        EXPECT_EQ(down.At(26, 20), kGrey);
        // Grey above the centre shows that the bar turned downwards; without the negative scale it
        // would point up here.
        EXPECT_EQ(down.At(20, 14), kGrey);
    }
}

TEST_F(PanelPicture, ASpriteIsOffsetRightAndUpAlongItsTurnedAxes) {
    // The offsets count as the rotation does (counter-clockwise positive: x right, y up), so a sprite
    // offset upward by 5 and turned a quarter clockwise moves right by 5. The attitude sphere relies on
    // it: the simulator's pitch counts nose down positive, and the sphere rises as the nose goes down.
    struct Case {
        double horizontal, vertical, rotation;
        int bar_x, bar_y;    // a pixel of the bar where it is now
        int gone_x, gone_y;  // the same pixel of the bar where it was before the offset
    };
    const Case cases[] = {
        {0, 5, 0, 26, 15, 26, 20},    // up
        {0, -4, 0, 26, 24, 26, 20},   // down
        {-3, 0, 0, 18, 20, 28, 20},   // left: the bar now from x 17 to 26
        {0, 5, 90, 25, 26, 20, 26},   // turned a quarter clockwise (x -1): up is to the right
    };
    for (const Case& c : cases) {
        SpriteElement moving = sprite;
        moving.sources[0].scale = 1;
        moving.sources[1].scale = 1;
        ElementView view = Shown(&moving.common, true);
        view.values = {c.horizontal, c.vertical, c.rotation};
        const Picture picture = Paint({Shown(&background.common, true), view});
        EXPECT_EQ(picture.At(c.bar_x, c.bar_y), kWhite) << c.horizontal << "," << c.vertical << " " << c.rotation;
        EXPECT_EQ(picture.At(c.gone_x, c.gone_y), kGrey) << c.horizontal << "," << c.vertical << " " << c.rotation;
    }
}

TEST_F(PanelPicture, AMovingImageShowsTheRowsItsValueChoosesThroughItsWindow) {
    struct Case {
        double value;
        uint32_t top, bottom;  // the window's first and last row
    };
    // The minimum shows rows 0 to 9, half way rows 10 to 19, the maximum rows 20 to 29; beyond the range
    // the picture stays at its end.
    for (const Case& c : {Case{0, kRed, kRed}, Case{50, kRed, kWhite}, Case{100, kWhite, kRed}, Case{-20, kRed, kRed},
                          Case{150, kWhite, kRed}}) {
        ElementView view = Shown(&strip.common, true);
        // The strip reads its value from slot 1. It can travel 30 - 10 = 20 rows, so 50 out of 100
        // moves it by 10: the window's first row is row 10 (red) and its last is row 19 (white).
        view.values[1] = c.value;
        const Picture picture = Paint({Shown(&background.common, true), view});
        EXPECT_EQ(picture.At(31, 0), c.top) << c.value;
        EXPECT_EQ(picture.At(31, 9), c.bottom) << c.value;
        EXPECT_EQ(picture.At(31, 10), kGrey) << c.value << ": below the window";
    }
}

TEST_F(PanelPicture, AStringFillsItsBoxAndWritesInItsColour) {
    const Picture blank = Paint({Shown(&background.common, true), Shown(&text.common, true, 0, 0, "")});
    const Picture written = Paint({Shown(&background.common, true), Shown(&text.common, true, 0, 0, "8888")});
    EXPECT_EQ(blank.At(3, 29), 0xFF00FF00u);   // background colour 0x00ff00 (green) over the whole box
    EXPECT_EQ(blank.At(20, 33), 0xFF00FF00u);
    EXPECT_EQ(blank.At(1, 33), kGrey);        // outside the box
    int inked = 0, reddest = 0;  // text colour 0x0000ff is red in 0x00BBGGRR
    for (int y = 28; y < 38; ++y) {
        for (int x = 2; x < 38; ++x) {
            // Counts every pixel that is not exactly the background, so softened glyph edges count
            // too.
            inked += written.At(x, y) != 0xFF00FF00u;
            // Red minus green: 255 for pure ink, -255 for the background. Taking the largest
            // leaves room for fonts whose strokes are thin or blended.
            reddest = std::max(reddest, static_cast<int>((written.At(x, y) >> 16) & 0xFF) - static_cast<int>((written.At(x, y) >> 8) & 0xFF));
        }
    }
    EXPECT_GT(inked, 20);
    EXPECT_GT(reddest, 100);  // somewhere the ink is far more red than green
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) {
            // Everything outside the box must still be background, so neither the fill nor the
            // glyphs may spill over.
            if (y < 28 || y >= 38 || x < 2 || x >= 38) {
                EXPECT_EQ(written.At(x, y), kGrey) << x << "," << y;
            }
        }
    }
}

// Two message lines of one column, 14 px boxes 8 px apart, as the upper display stacks its lines.
StringElement StackedLine(int32_t y, uint32_t background) {
    StringElement element = text;
    element.common = Placed(kElementString, kNoBitmap, 2, y);
    element.height = 14;
    element.background_colour = background;
    std::strcpy(element.font_face, "Trebuchet MS");
    return element;
}
StringElement lower_line = StackedLine(20, 0x00ff00);
StringElement upper_line = StackedLine(12, 0xff0000);

// Pixels of the texts' red ink (0x0000ff in 0x00BBGGRR) in rows top to bottom - 1.
int RedInk(const Picture& picture, int top, int bottom) {
    int inked = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = 2; x < 38; ++x) {
            const uint32_t pixel = picture.At(x, y);
            inked += ((pixel >> 16) & 0xFF) > 150 && ((pixel >> 8) & 0xFF) < 100 && (pixel & 0xFF) < 100;
        }
    }
    return inked;
}

TEST_F(PanelPicture, AStackedLineDrawnLaterLeavesTheLineUnderItWhole) {
    // Whichever of the two lines is drawn last, both show all their letters: each fills and writes a
    // band as tall as the lines' pitch, so neither covers the other.
    const Picture lower_last = Paint({Shown(&background.common, true), Shown(&upper_line.common, true, 0, 0, "HHH"),
                                      Shown(&lower_line.common, true, 0, 0, "HHH")});
    const Picture upper_last = Paint({Shown(&background.common, true), Shown(&lower_line.common, true, 0, 0, "HHH"),
                                      Shown(&upper_line.common, true, 0, 0, "HHH")});
    const int upper_ink = RedInk(lower_last, 12, 23), lower_ink = RedInk(upper_last, 23, 34);
    EXPECT_GT(upper_ink, 10);
    EXPECT_GT(lower_ink, 10);
    EXPECT_EQ(RedInk(upper_last, 12, 23), upper_ink);
    EXPECT_EQ(RedInk(lower_last, 23, 34), lower_ink);
    // No row holds both lines' fills.
    for (int y = 0; y < 40; ++y) {
        bool blue = false, green = false;
        for (int x = 2; x < 38; ++x) {
            blue |= upper_last.At(x, y) == 0xFF0000FFu;
            green |= upper_last.At(x, y) == 0xFF00FF00u;
        }
        EXPECT_FALSE(blue && green) << "row " << y << " holds both lines' fills";
    }
    // A line whose neighbour is blank fills its whole box.
    const Picture blank_neighbour = Paint({Shown(&background.common, true), Shown(&lower_line.common, true, 0, 0, "HHH"),
                                           Shown(&upper_line.common, true, 0, 0, "   ")});
    EXPECT_EQ(blank_neighbour.At(3, 33), 0xFF00FF00u);
}

TEST_F(PanelPicture, ATextWiderThanItsFiguresIsSetSmallerToFitItsBoxWhole) {
    // Four capitals are wider than four figures in a proportional face: the first and last letters
    // stay inside the box, with a column of background at either end.
    StringElement wide = text;
    std::strcpy(wide.font_face, "Trebuchet MS");
    const Picture written = Paint({Shown(&background.common, true), Shown(&wide.common, true, 0, 0, "WMWM")});
    int first = 40, last = -1;
    for (int y = 28; y < 38; ++y) {
        for (int x = 2; x < 38; ++x) {
            if (written.At(x, y) != 0xFF00FF00u) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    }
    ASSERT_LE(first, last) << "nothing written";
    EXPECT_GT(first, 2);
    EXPECT_LT(last, 37);
}

TEST_F(PanelPicture, AMissingBitmapIsNamedAndLeavesTheRestDrawn) {
    // SetUp writes no bitmap 99, so the painter cannot find this picture.
    IconElement missing{};
    missing.common = Placed(kElementIcon, 99, 0, 0);
    missing.picture_count = 1;
    const Picture picture = Paint({Shown(&background.common, true), Shown(&missing.common, true)});
    EXPECT_EQ(picture.At(1, 1), kGrey);
    // Asserted because back() on an empty list is undefined.
    ASSERT_FALSE(painter_->Problems().empty());
    EXPECT_THAT(painter_->Problems().back(), ::testing::HasSubstr("bitmap 99"));
}

TEST_F(PanelPicture, APngFileReadsBackAsItWasWritten) {
    const Picture picture = Paint({Shown(&background.common, true), Shown(&light.common, true, 1)});
    // Inside the test's directory, so TearDown removes it with the rest.
    const std::string path = dir_ + "/gauge.png";
    WritePng(picture, path);
    const Picture read = ReadPng(path);
    EXPECT_EQ(read.width, picture.width);
    EXPECT_EQ(read.height, picture.height);
    EXPECT_EQ(read.argb, picture.argb);
}

}  // namespace
}  // namespace torvik_host

#endif
