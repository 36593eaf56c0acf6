/*
 * Works out which chain elements a page hides: page 1, with run 32 to 37, hides 1 to 31 and 38 to
 * 100.
 */
#include "gauges/lower_eicas/lower_pages.h"

LowerPageFlags LowerPageVisibility(int32_t lower_display_page) {
    LowerPageFlags flags;
    // Must come before the table read below, which the page value indexes.
    if (lower_display_page < 0 || lower_display_page >= kLowerPageCount) return flags;
    flags.applies = true;
    const PageRun run = kLowerPageRuns[lower_display_page];
    for (uint32_t index = 1; index < kEicas2ChainLength; ++index) {
        flags.hidden[index] = index < run.first || index > run.last;
    }
    return flags;
}
