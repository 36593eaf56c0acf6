// The eight pages of the lower EICAS. Each page is one contiguous run of the gauge's chain (index 0,
// the frame, belongs to every page); the frame update shows the run of the page the display select
// panel chose and hides every other element.
#pragma once

#include <array>
#include <cstdint>

inline constexpr uint32_t kEicas2ChainLength = 101;

// Page values as the display select panel writes them: 0 ENG, 1 DOOR, 2 ELEC, 3 FCTL, 4 FUEL, 5 GEAR,
// 6 HYD, 7 STAT.
inline constexpr int32_t kLowerPageCount = 8;

struct PageRun {
    uint32_t first;  // the page's background
    uint32_t last;
};
// The runs by page value.
inline constexpr PageRun kLowerPageRuns[kLowerPageCount] = {
    {1, 31}, {32, 37}, {38, 48}, {49, 61}, {62, 73}, {74, 77}, {78, 87}, {88, 100},
};

struct LowerPageFlags {
    bool applies = false;                           // false: the page value names no page, nothing changes
    std::array<bool, kEicas2ChainLength> hidden{};  // by chain index; index 0 is never touched
};

LowerPageFlags LowerPageVisibility(int32_t lower_display_page);
