// Where the live view places each gauge: the panel windows of the aircraft's panel configuration
// (the one the README gives), each window's size, where on the screen it opens, whether it is open at
// the start, and each gauge's top-left corner and width in panel pixels.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace torvik_host {

struct GaugePlace {
    std::string_view gauge;  // "AP"
    int x = 0;
    int y = 0;
    int width = 0;
};

struct PanelWindow {
    std::string_view title;   // "Main Panel"
    std::string_view ident;   // "MAIN_PANEL", or the number the module toggles it by ("500")
    uint32_t number = 0;      // the window number panel-window toggles name; 0 for the fixed windows
    int width = 0;
    int height = 0;
    int position = 0;         // where it opens on the screen: 0 top left ... 8 bottom right, 7 bottom middle
    bool visible = false;     // open at the start
    std::span<const GaugePlace> gauges;
};

std::span<const PanelWindow> PanelWindows();

}  // namespace torvik_host
