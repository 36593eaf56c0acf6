// The bitmap catalogue against the module's own records, and the bitmaps the build drew from it.
// The records are walked generically (every gauge in Linkage, every element of its tree, every picture
// of an icon), so each gauge is checked as soon as its records exist.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <fmt/format.h>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "host/report/bitmap_file.h"
#include "host/loader/module_loader.h"

namespace torvik_host {
namespace {

// Checks the sources of the bitmap numbers against each other: the elements of the loaded module,
// the rows of the catalogue, and the .bmp files and resource script of the build. Some tests walk
// the module's gauges and look up each bitmap they meet; others start from the catalogue rows and
// go to each other or to the files. The parsed catalogue is shared by these tests and is const
// once read. The last test uses none of this: it feeds the bitmap reader small files made in
// memory, one sound and the rest spoilt in one respect each.
const std::string kCatalogue = std::string(TORVIK_SOURCE_DIR) + "/resources/artwork/catalogue.tsv";
const std::string kBitmaps = TORVIK_DEFAULT_BITMAPS_DIR;

// Reads the catalogue on the first call and returns the same map from then on. The tests depend on
// that: they compare an iterator from one call's find() with the end() of another call, which is
// valid only within one map. The map is never deleted, so no exit-time destructor can run before
// its last user.
const std::map<uint32_t, CatalogueRow>& Catalogue() {
    static const auto* rows = new std::map<uint32_t, CatalogueRow>(ReadBitmapCatalogue(kCatalogue));
    return *rows;
}

// Compares whole names, so "EICAS" does not match a row that names only "EICAS2". For "EICAS,
// EICAS2" the first pass takes "EICAS" up to the comma at 5; the second starts at 6, drops the
// leading space and takes "EICAS2".
bool NamesGauge(const CatalogueRow& row, const std::string& gauge) {
    // The gauge column is one name or a list ("EICAS, EICAS2").
    size_t start = 0;
    while (start <= row.gauge.size()) {
        const size_t comma = row.gauge.find(',', start);
        std::string name = row.gauge.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        while (!name.empty() && name.front() == ' ') name.erase(name.begin());
        if (name == gauge) return true;
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return false;
}

struct Use {
    std::string gauge;
    int element;  // 1-based tree order
    // An icon's pictures have consecutive numbers, from first to first + pictures - 1.
    uint32_t first;
    uint32_t pictures;
    uint32_t kind;
};

// Every bitmap an element of the module names: one per element, an icon's whole run.
std::vector<Use> BitmapsTheRecordsName(LoadedModule& module) {
    std::vector<Use> uses;
    for (GaugeHeader* gauge : module.Gauges()) {
        // One set per gauge: an element reached by two paths is listed once, and a loop in the
        // tree ends, while another gauge may still list the same element.
        std::set<const GaugeElement*> seen;
        int index = 0;
        // A lambda cannot name itself, so it receives itself as `self` to recurse. Parents are
        // numbered before their children.
        auto visit = [&](auto&& self, GaugeElement* element) -> void {
            if (element == nullptr || !seen.insert(element).second) return;
            // Counted before the kind is tested, so a string element takes a number although it
            // names no bitmap and yields no Use.
            ++index;
            if (element->kind != kElementString) {
                const uint32_t pictures =
                    element->kind == kElementIcon ? reinterpret_cast<IconElement*>(element)->picture_count : 1;
                uses.push_back({gauge->name, index, element->bitmap, pictures, element->kind});
            }
            if (element->next_list == nullptr) return;
            for (size_t i = 0; element->next_list[i] != nullptr; ++i) self(self, element->next_list[i]);
        };
        // Both this list and next_list end with a null pointer; a gauge without a list adds
        // nothing.
        for (size_t i = 0; gauge->element_list != nullptr && gauge->element_list[i] != nullptr; ++i) visit(visit, gauge->element_list[i]);
    }
    return uses;
}

TEST(BitmapCatalogue, EveryBitmapTheRecordsNameHasItsRowIconRunsIncluded) {
    LoadedModule module(TORVIK_DEFAULT_MODULE_PATH);
    const std::vector<Use> uses = BitmapsTheRecordsName(module);
    // With no uses the loop below would check nothing and the test would pass.
    ASSERT_FALSE(uses.empty());
    for (const Use& use : uses) {
        SCOPED_TRACE(fmt::format("{} element {} (bitmap {}, {} pictures)", use.gauge, use.element, use.first, use.pictures));
        // An icon with a picture count of 0 would otherwise skip the inner loop unnoticed.
        ASSERT_GE(use.pictures, 1u);
        for (uint32_t k = 0; k < use.pictures; ++k) {
            const auto row = Catalogue().find(use.first + k);
            ASSERT_NE(row, Catalogue().end()) << "no catalogue row for bitmap " << use.first + k;
            EXPECT_TRUE(NamesGauge(row->second, use.gauge)) << "row " << use.first + k << " names " << row->second.gauge;
            if (use.kind == kElementIcon) {
                EXPECT_EQ(row->second.picture, static_cast<int>(k)) << "bitmap " << use.first + k;
                EXPECT_EQ(row->second.pictures, static_cast<int>(use.pictures)) << "bitmap " << use.first + k;
            }
            if (use.kind == kElementMovingImage) {
                EXPECT_GT(row->second.window_height, 0) << "a moving image needs its window";
            }
        }
    }
}

TEST(BitmapCatalogue, EveryGaugeBackgroundIsAsWideAsTheGauge) {
    LoadedModule module(TORVIK_DEFAULT_MODULE_PATH);
    for (GaugeHeader* gauge : module.Gauges()) {
        ASSERT_NE(gauge->element_list, nullptr);
        // The first top-level element is taken as the gauge's background; the other elements are
        // not measured here.
        const GaugeElement* root = gauge->element_list[0];
        ASSERT_NE(root, nullptr) << gauge->name;
        const auto row = Catalogue().find(root->bitmap);
        ASSERT_NE(row, Catalogue().end()) << gauge->name << " background " << root->bitmap;
        EXPECT_EQ(row->second.width, static_cast<int>(gauge->default_width)) << gauge->name;
    }
}

TEST(BitmapCatalogue, HoldsTheNumbersTheTablesNameGaugeByGauge) {
    // Counted from the gauges' element tables, icons as their full runs; the frame and the secondary
    // engine page's pictures are shared by "EICAS" and "EICAS2".
    const std::map<std::string, int> expected = {
        {"AP", 32},   {"EICAS", 38}, {"MC", 6},     {"ABK", 27},  {"EICAS2", 46}, {"PFD", 97},
        {"GS", 35},   {"BALT", 6},   {"BASI", 5},   {"GEAR", 7},  {"GNDP", 5},    {"GNDP2", 3},
        {"OH", 34},   {"MOH", 17},   {"RADIO", 5},  {"THR", 63},  {"MFDC", 4},
    };
    for (const auto& [gauge, count] : expected) {
        int rows = 0;
        // A row naming two gauges counts for both. That is why the expected counts add up to 430,
        // eight more than the 422 rows.
        for (const auto& [number, row] : Catalogue()) rows += NamesGauge(row, gauge) ? 1 : 0;
        EXPECT_EQ(rows, count) << gauge;
    }
    // 422 distinct numbers: the Overview's 455 counts 33 more than any table names.
    EXPECT_EQ(Catalogue().size(), 422u);
}

TEST(BitmapCatalogue, ThirtyFiveBitmapsAreFourBitTheRestEight) {
    int four = 0, eight = 0;
    for (const auto& [number, row] : Catalogue()) {
        if (row.bits == 4) ++four;
        if (row.bits == 8) ++eight;
    }
    EXPECT_EQ(four, 35);
    // The sum shows that no row has a third depth: 35 + 387 = 422.
    EXPECT_EQ(four + eight, static_cast<int>(Catalogue().size()));
}

TEST(BitmapCatalogue, EveryIconRunIsCompleteAndItsPicturesShareOneSize) {
    for (const auto& [number, row] : Catalogue()) {
        SCOPED_TRACE(fmt::format("bitmap {} (picture {} of {})", number, row.picture, row.pictures));
        ASSERT_GE(row.pictures, 1);
        ASSERT_GE(row.picture, 0);
        // The range is checked before the subtraction below, which is unsigned and relies on a
        // picture index that is not negative.
        ASSERT_LT(row.picture, row.pictures);
        // Goes back to the run's first number: a row 102 that is picture 2 of 4 gives 100, and 100
        // to 103 are checked. A single bitmap is picture 0 of 1 and checks only itself.
        const uint32_t first = number - static_cast<uint32_t>(row.picture);
        for (int k = 0; k < row.pictures; ++k) {
            const auto other = Catalogue().find(first + static_cast<uint32_t>(k));
            ASSERT_NE(other, Catalogue().end());
            EXPECT_EQ(other->second.picture, k);
            EXPECT_EQ(other->second.pictures, row.pictures);
            EXPECT_EQ(other->second.width, row.width);
            EXPECT_EQ(other->second.height, row.height);
        }
    }
}

TEST(BitmapFiles, EveryBitmapIsAPalettizedBmpOfItsCatalogueSizeAndDepth) {
    for (const auto& [number, row] : Catalogue()) {
        std::string error;
        const auto bitmap = ReadPalettizedBitmap(fmt::format("{}/{}.bmp", kBitmaps, number), &error);
        ASSERT_TRUE(bitmap.has_value()) << error;
        EXPECT_EQ(bitmap->width, row.width) << number;
        EXPECT_EQ(bitmap->height, row.height) << number;
        EXPECT_EQ(bitmap->bits, row.bits) << number;
        ASSERT_FALSE(bitmap->palette.empty());
        EXPECT_EQ(bitmap->palette[0], 0u) << number << ": entry 0 is the see-through black";
        // Index 0 is see-through, so one other index among the pixels is enough to show that
        // something is drawn.
        bool opaque = false;
        for (uint8_t index : bitmap->indices) opaque |= index != 0;
        EXPECT_TRUE(opaque) << number << " draws nothing";
        // Height 0 means that the row gives no window; a window that is given must fit inside its
        // bitmap.
        if (row.window_height > 0) {
            EXPECT_LE(row.window_height, row.height) << number;
            EXPECT_LE(row.window_width, row.width) << number;
        }
    }
}

TEST(BitmapFiles, TheFolderHoldsTheCataloguedBitmapsAndNoOthers) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(kBitmaps)) {
        if (entry.path().extension() == ".bmp") names.insert(entry.path().filename().string());
    }
    std::set<std::string> expected;
    for (const auto& [number, row] : Catalogue()) expected.insert(fmt::format("{}.bmp", number));
    // Comparing sets catches a missing file and a stray one alike. Files with other extensions are
    // left out above.
    EXPECT_EQ(names, expected);
}

TEST(BitmapFiles, TheResourceScriptNamesEveryBitmapUnderItsNumber) {
    // Two levels up: for bitmaps in a/b/c the script is a/torvik_bitmaps.rc.
    std::ifstream script(std::filesystem::path(kBitmaps).parent_path().parent_path() / "torvik_bitmaps.rc");
    ASSERT_TRUE(script) << "torvik_bitmaps.rc beside the build's resources";
    std::set<uint32_t> numbers;
    std::string line;
    while (std::getline(script, line)) {
        if (line.rfind("//", 0) == 0 || line.empty()) continue;
        unsigned number = 0;
        char path[4096] = {};
        // Each remaining line must give both a number and a quoted path, so any other statement
        // fails here. The width 4095 leaves room in the buffer for the closing null.
        ASSERT_EQ(std::sscanf(line.c_str(), "%u BITMAP \"%4095[^\"]\"", &number, path), 2) << line;
        EXPECT_EQ(std::filesystem::path(path).filename().string(), fmt::format("{}.bmp", number));
        // The set comparison at the end cannot see a number given twice, so the insertion checks
        // it.
        EXPECT_TRUE(numbers.insert(number).second) << number << " twice";
    }
    std::set<uint32_t> expected;
    for (const auto& [number, row] : Catalogue()) expected.insert(number);
    EXPECT_EQ(numbers, expected);
}

struct BrokenFile {
    const char* name;
    std::vector<uint8_t> bytes;
};

std::vector<uint8_t> SmallBitmap(uint16_t bits) {
    // A 2 x 1 picture of the given depth: file header, info header, 16 palette entries, one padded row.
    std::vector<uint8_t> data(14 + 40 + 64 + 4, 0);
    // Writes the value lowest byte first, as the BMP format stores it: the file size 122 becomes
    // 7A 00 00 00.
    auto put32 = [&](size_t at, uint32_t value) {
        for (int k = 0; k < 4; ++k) data[at + static_cast<size_t>(k)] = static_cast<uint8_t>(value >> (8 * k));
    };
    data[0] = 'B';
    data[1] = 'M';
    put32(2, static_cast<uint32_t>(data.size()));
    // The pixel row starts at byte 118, right after the headers and the 16 four-byte palette
    // entries.
    put32(10, 14 + 40 + 64);
    put32(14, 40);
    put32(18, 2);
    put32(22, 1);
    data[26] = 1;
    data[28] = static_cast<uint8_t>(bits);
    // The number of colours used. Left at 0 it would mean the full palette of the depth, 256
    // entries at 8 bits, and index 16 would no longer be out of range.
    put32(46, 16);
    data[14 + 40 + 4] = 0xFF;  // entry 1 blue
    data[14 + 40 + 64] = 0x10;  // pixels 1, 0 (4-bit) or 16 (8-bit: beyond the palette)
    return data;
}

TEST(BitmapFiles, TheReaderRefusesWhatIsNotAPalettizedBitmap) {
    std::vector<BrokenFile> cases;
    cases.push_back({"24 bits", SmallBitmap(24)});
    cases.push_back({"8 bits naming entry 16 of 16", SmallBitmap(8)});
    auto truncated = SmallBitmap(4);
    // Drops two of the four bytes of the pixel row; headers and palette stay whole.
    truncated.resize(truncated.size() - 2);
    cases.push_back({"cut short", truncated});
    auto compressed = SmallBitmap(4);
    // Byte 30 is the compression field of the info header, where 0 means uncompressed.
    compressed[30] = 2;
    cases.push_back({"compressed", compressed});
    auto not_bmp = SmallBitmap(4);
    not_bmp[0] = 'P';
    cases.push_back({"not BM", not_bmp});
    // The process number keeps test processes running at the same time from writing the same file.
    const std::string path = (std::filesystem::temp_directory_path() / fmt::format("torvik_broken_{}.bmp", getpid())).string();
    for (const BrokenFile& broken : cases) {
        // The stream is a temporary, closed at the end of this statement, so the bytes are on file
        // before the reader opens it. Opening truncates, so nothing of a longer earlier case
        // remains.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(broken.bytes.data()),
                                                    static_cast<std::streamsize>(broken.bytes.size()));
        std::string error;
        EXPECT_FALSE(ReadPalettizedBitmap(path, &error).has_value()) << broken.name;
        EXPECT_FALSE(error.empty()) << broken.name;
    }
    // The unaltered 4-bit picture must be accepted; otherwise the refusals above could come from a
    // mistake in SmallBitmap and not from the change each case makes.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(SmallBitmap(4).data()), 14 + 40 + 64 + 4);
    std::string error;
    const auto good = ReadPalettizedBitmap(path, &error);
    ASSERT_TRUE(good.has_value()) << error;
    EXPECT_EQ(good->Argb(0, 0), 0xFF0000FFu);  // entry 1: blue, opaque
    EXPECT_EQ(good->Argb(1, 0), 0u);           // entry 0: see-through
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace torvik_host
