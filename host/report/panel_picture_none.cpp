// The picture functions of a host built without cairo and pango.
#include "host/support/host_error.h"
#include "host/report/panel_picture.h"

namespace torvik_host {

namespace {
// Being [[noreturn]], it lets the Picture functions below end without a return statement.
[[noreturn]] void Unavailable() {
    throw HostError("this torvik-host was built without cairo and pango, so it draws no pictures: install Debian's "
                    "libcairo2-dev and libpango1.0-dev (scripts/install-deps) and build again");
}
}  // namespace

// Empty, but it completes the nested type that the class names.
struct PanelPainter::Cache {};

// Answers without throwing, so a caller can ask before constructing a PanelPainter.
bool PicturesAvailable() { return false; }
// Throws once the members are initialised, so no PanelPainter ever exists in this build and its
// Paint methods have no object to run on.
PanelPainter::PanelPainter(std::string bitmap_dir) : bitmap_dir_(std::move(bitmap_dir)), cache_(nullptr) { Unavailable(); }
PanelPainter::~PanelPainter() = default;
Picture PanelPainter::PaintGauge(const GaugeFrameView&) { Unavailable(); }
Picture PanelPainter::PaintPanel(const std::vector<GaugeFrameView>&) { Unavailable(); }
void WritePng(const Picture&, const std::string&) { Unavailable(); }
Picture ReadPng(const std::string&) { Unavailable(); }

}  // namespace torvik_host
