// Which of the EICAS elements show on its two pages. The frame update applies the page by chain
// index (0 is the frame, always shown): the primary page is elements 1 to 58, the secondary page
// 59 to 89, and on the primary page the EGT pointer shows either its two normal parts or its
// exceedance part, by the band its exceedance picture found in the previous drawing.
#pragma once

#include <array>
#include <cstdint>

inline constexpr uint32_t kEicasChainLength = 90;

inline constexpr int32_t kPrimaryPage = 0;
inline constexpr int32_t kSecondaryPage = 1;

struct EicasPageFlags {
    bool applies = false;                          // false: a page value that is neither page changes nothing
    std::array<bool, kEicasChainLength> hidden{};  // by chain index; index 0 is never touched
};

EicasPageFlags EicasPageVisibility(int32_t engine_page, int32_t egt_band_right, int32_t egt_band_left);

// The upper-half click: the primary page becomes the secondary, anything else the primary.
void ToggleEnginePage(int32_t& engine_page);
