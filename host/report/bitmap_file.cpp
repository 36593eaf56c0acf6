#include "host/report/bitmap_file.h"

#include <cstring>
#include <fmt/format.h>
#include <fstream>
#include <iterator>
#include <sstream>

#include "host/support/host_error.h"

namespace torvik_host {

namespace {
uint32_t Word(const std::vector<uint8_t>& data, size_t at) {
    return static_cast<uint32_t>(data[at]) | static_cast<uint32_t>(data[at + 1]) << 8 |
           static_cast<uint32_t>(data[at + 2]) << 16 | static_cast<uint32_t>(data[at + 3]) << 24;
}
uint16_t Half(const std::vector<uint8_t>& data, size_t at) {
    return static_cast<uint16_t>(data[at] | data[at + 1] << 8);
}
int32_t SignedWord(const std::vector<uint8_t>& data, size_t at) {
    const uint32_t word = Word(data, at);
    int32_t value;
    std::memcpy(&value, &word, sizeof value);
    return value;
}

std::optional<PalettizedBitmap> Fail(std::string* error, std::string message) {
    if (error != nullptr) *error = std::move(message);
    return std::nullopt;
}

// The largest picture the panel has is a few hundred kilobytes; anything far beyond is not ours.
constexpr int kLargestSide = 32768;
}  // namespace

uint32_t PalettizedBitmap::Argb(int x, int y) const {
    const uint8_t index = indices[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
    const uint32_t colour = index < palette.size() ? palette[index] : 0;
    return colour == 0 ? 0u : 0xFF000000u | colour;
}

std::optional<PalettizedBitmap> ReadPalettizedBitmap(const std::string& path, std::string* error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return Fail(error, fmt::format("{}: cannot be read", path));
    const std::vector<uint8_t> data((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (data.size() < 54 || data[0] != 'B' || data[1] != 'M') return Fail(error, fmt::format("{}: not a BMP file", path));
    if (Word(data, 2) != data.size()) return Fail(error, fmt::format("{}: the header gives {} bytes, the file has {}", path, Word(data, 2), data.size()));
    const uint32_t offset = Word(data, 10);
    if (Word(data, 14) != 40) return Fail(error, fmt::format("{}: not a BITMAPINFOHEADER bitmap", path));
    PalettizedBitmap bitmap;
    bitmap.width = SignedWord(data, 18);
    const int32_t stored_height = SignedWord(data, 22);
    bitmap.bits = Half(data, 28);
    const uint32_t compression = Word(data, 30);
    uint32_t colours = Word(data, 46);
    if (Half(data, 26) != 1 || compression != 0) return Fail(error, fmt::format("{}: compressed or multi-plane", path));
    if (bitmap.bits != 4 && bitmap.bits != 8) return Fail(error, fmt::format("{}: {} bits per pixel, not a 4- or 8-bit palette", path, bitmap.bits));
    if (stored_height == INT32_MIN) return Fail(error, fmt::format("{}: a height of {}", path, stored_height));
    const bool top_down = stored_height < 0;
    bitmap.height = top_down ? -stored_height : stored_height;
    if (bitmap.width <= 0 || bitmap.height <= 0 || bitmap.width > kLargestSide || bitmap.height > kLargestSide) {
        return Fail(error, fmt::format("{}: a size of {} x {}", path, bitmap.width, bitmap.height));
    }
    if (colours == 0) colours = 1u << bitmap.bits;
    if (colours > (1u << bitmap.bits)) return Fail(error, fmt::format("{}: {} palette entries for {} bits", path, colours, bitmap.bits));
    if (54 + 4 * static_cast<size_t>(colours) > offset) return Fail(error, fmt::format("{}: the palette overlaps the pixels", path));
    for (uint32_t k = 0; k < colours; ++k) {
        const size_t at = 54 + 4 * static_cast<size_t>(k);
        bitmap.palette.push_back(static_cast<uint32_t>(data[at + 2]) << 16 | static_cast<uint32_t>(data[at + 1]) << 8 | data[at]);
    }
    const size_t row_bytes = ((static_cast<size_t>(bitmap.width) * static_cast<size_t>(bitmap.bits) + 31) / 32) * 4;
    if (offset + row_bytes * static_cast<size_t>(bitmap.height) > data.size()) return Fail(error, fmt::format("{}: the pixels are cut short", path));
    bitmap.indices.resize(static_cast<size_t>(bitmap.width) * static_cast<size_t>(bitmap.height));
    for (int y = 0; y < bitmap.height; ++y) {
        const int stored_row = top_down ? y : bitmap.height - 1 - y;
        const uint8_t* row = data.data() + offset + row_bytes * static_cast<size_t>(stored_row);
        for (int x = 0; x < bitmap.width; ++x) {
            const uint8_t index = bitmap.bits == 8 ? row[x] : static_cast<uint8_t>(x % 2 == 0 ? row[x / 2] >> 4 : row[x / 2] & 0x0F);
            if (index >= colours) return Fail(error, fmt::format("{}: pixel ({}, {}) names palette entry {} of {}", path, x, y, index, colours));
            bitmap.indices[static_cast<size_t>(y) * static_cast<size_t>(bitmap.width) + static_cast<size_t>(x)] = index;
        }
    }
    return bitmap;
}

std::map<uint32_t, CatalogueRow> ReadBitmapCatalogue(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw HostError(fmt::format("{}: the bitmap catalogue cannot be read", path));
    std::map<uint32_t, CatalogueRow> rows;
    std::string line;
    int number = 0;
    bool header = true;
    while (std::getline(file, line)) {
        ++number;
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> cells;
        std::stringstream split(line);
        for (std::string cell; std::getline(split, cell, '\t');) cells.push_back(cell);
        if (header) {
            header = false;
            continue;
        }
        if (cells.size() < 12) throw HostError(fmt::format("{}:{}: {} columns, expected 12", path, number, cells.size()));
        CatalogueRow row;
        try {
            row.number = static_cast<uint32_t>(std::stoul(cells[0]));
            row.width = std::stoi(cells[1]);
            row.height = std::stoi(cells[2]);
            row.bits = std::stoi(cells[3]);
            row.gauge = cells[4];
            row.element = cells[5];
            const size_t slash = cells[6].find('/');
            if (slash == std::string::npos) throw std::invalid_argument("picture");
            row.picture = std::stoi(cells[6].substr(0, slash));
            row.pictures = std::stoi(cells[6].substr(slash + 1));
            row.variant = cells[7];
            row.art = cells[8];
            if (!cells[10].empty()) {
                const size_t x = cells[10].find('x');
                if (x == std::string::npos) throw std::invalid_argument("window");
                row.window_width = std::stoi(cells[10].substr(0, x));
                row.window_height = std::stoi(cells[10].substr(x + 1));
            }
            row.shows = cells[11];
        } catch (const std::logic_error&) {
            throw HostError(fmt::format("{}:{}: a malformed row", path, number));
        }
        if (!rows.emplace(row.number, row).second) throw HostError(fmt::format("{}:{}: bitmap {} appears twice", path, number, row.number));
    }
    return rows;
}

}  // namespace torvik_host
