// The display select panel's page buttons: each writes the page of the lower display into the shared
// word the lower EICAS reads at its next update. The panel itself keeps nothing.
#pragma once

#include <cstdint>

// The values of `lower_display_page`, in the order the lower display numbers its pages.
enum class LowerDisplayPage : int32_t {
    kEng = 0,
    kDoor = 1,
    kElec = 2,
    kFctl = 3,
    kFuel = 4,
    kGear = 5,
    kHyd = 6,
    kStat = 7,
};

// A push on a page button: that page, whatever was shown before (the page already up stays up).
void SelectLowerPage(int32_t& lower_display_page, LowerDisplayPage page);
