// Pictures of the panel: the gauges drawn as the simulator draws them, from the elements' state after
// a frame (host/simulator/frame_runner.h) and the numbered bitmaps, written as PNG files. Built with cairo and
// pango; a host built without them (Debian's libcairo2-dev and libpango1.0-dev) throws HostError when
// asked for a picture.
//
// How each kind is drawn:
// - static and icon: the bitmap (an icon's picture k is bitmap + k) with its top-left corner at the
//   element's position; elements with the hidden flag, and icons whose callback returned -1, are not drawn.
// - needle: the picture's pivot (the reference point, in pixels of the picture) at the position; the
//   picture's x axis points from there at the scale table's point for the value, the angle taken
//   proportionally between the two entries around the value.
// - slider: the picture offset by value x scale on each axis.
// - moving image: the picture seen through a window of the catalogue's size at the position; the value's
//   place between minimum and maximum chooses the row of the picture at the window's top, from its top row
//   at the minimum to its last window at the maximum.
// - sprite: seen through the window whose top-left corner is the position and whose centre is the
//   reference point (in pixels of the gauge, as the tables give it; a reference point above or left of the
//   position is taken as an offset from the position); the picture is centred on the
//   reference point, turned by rotation value x scale degrees (positive counter-clockwise) and offset by
//   the offset values x scales along its turned axes, counted as the rotation counts: x to the right,
//   y upward.
// - string: the text box filled with the background colour, the text in the text colour, centred on
//   one line, in a free face close to the named one ("quartz" a seven-segment face, "Courier New"
//   Liberation Mono, "Arial" Liberation Sans, "Trebuchet MS" DejaVu Sans Condensed), sized so that the
//   maximum length in figures and the text itself fit the box, its capitals centred. Strings of one
//   column whose boxes are stacked closer than they are tall (message lines) each fill and write a band
//   as tall as the distance to the nearest such line that shows a text, so that no line covers another.
// Pure black in a bitmap is see-through.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/simulator/frame_runner.h"

namespace torvik_host {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> argb;  // 0xAARRGGBB, top row first
    uint32_t At(int x, int y) const { return argb[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)]; }
};

// False when this host was built without cairo and pango.
bool PicturesAvailable();

class PanelPainter {
public:
    // `bitmap_dir` holds <number>.bmp and catalogue.tsv as the generator writes them.
    explicit PanelPainter(std::string bitmap_dir);
    ~PanelPainter();
    PanelPainter(const PanelPainter&) = delete;
    PanelPainter& operator=(const PanelPainter&) = delete;

    // One gauge at its own size: the root's bitmap gives the size (its width is the gauge's width).
    Picture PaintGauge(const GaugeFrameView& gauge);
    // Every gauge, laid out in rows in Linkage order, each under its name.
    Picture PaintPanel(const std::vector<GaugeFrameView>& gauges);

    // Bitmap numbers that elements named but that could not be read (each once), for a warning.
    const std::vector<std::string>& Problems() const { return problems_; }

    struct Cache;

private:
    std::string bitmap_dir_;
    Cache* cache_;
    std::vector<std::string> problems_;
};

// PNG files. WritePng throws HostError when the file cannot be written; ReadPng when it cannot be read.
void WritePng(const Picture& picture, const std::string& path);
Picture ReadPng(const std::string& path);

}  // namespace torvik_host
