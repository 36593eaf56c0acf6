// The "GS" gauge's own words: the EFIS selections only the panel itself and its state code use. The
// minimums, STD and the mode and range selectors are shared words of the panel state.
#pragma once

#include <cstdint>
#include <span>

#include "module/state_region.h"

enum EfisMapOption : int32_t { kMapWpt = 0, kMapArpt = 1, kMapNdb = 2, kMapVor = 3 };

struct EfisPanelState {
    int32_t efis_ctr = 0;
    int32_t efis_map_option = kMapArpt;
    int32_t efis_left_source = 0;   // 0 VOR L, 1 OFF, 2 ADF L
    int32_t efis_right_source = 0;  // 0 VOR R, 1 OFF, 2 ADF R
    int32_t efis_code_sent = 0;
    int32_t efis_code_pending = 0;
};

EfisPanelState& EfisPanel();

std::span<const StateRegion> GsStateRegions();
