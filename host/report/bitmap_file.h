// The panel's bitmaps as the generator writes them: palettized BMP files of 4 or 8 bits per pixel,
// where palette entry 0, pure black, is the see-through colour.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace torvik_host {

struct PalettizedBitmap {
    int width = 0;
    int height = 0;
    int bits = 0;                        // 4 or 8
    std::vector<uint32_t> palette;       // 0x00RRGGBB, as many entries as the file holds
    std::vector<uint8_t> indices;        // width x height, top row first
    // The pixel's colour as 0xAARRGGBB: fully transparent where the palette colour is pure black.
    uint32_t Argb(int x, int y) const;
};

// Reads an uncompressed palettized BMP (BITMAPINFOHEADER, 4 or 8 bits). Returns nothing and sets
// `error` for a file that is missing or of any other form.
std::optional<PalettizedBitmap> ReadPalettizedBitmap(const std::string& path, std::string* error);

// One row of the bitmap catalogue (resources/artwork/catalogue.tsv), as far as the host uses it.
struct CatalogueRow {
    uint32_t number = 0;
    int width = 0;
    int height = 0;
    int bits = 0;
    std::string gauge;
    std::string element;
    int picture = 0;         // k of "k/n"
    int pictures = 1;        // n of "k/n"
    std::string variant;
    std::string art;
    int window_width = 0;    // moving images: the part of the picture that shows at once
    int window_height = 0;
    std::string shows;
};

// Reads the catalogue; throws HostError naming the file and line of a malformed row.
std::map<uint32_t, CatalogueRow> ReadBitmapCatalogue(const std::string& path);

}  // namespace torvik_host
