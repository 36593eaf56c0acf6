/*
 * Turns a push on a page button into a new lower display page. Each click handler passes its own
 * fixed page to PagePush, which stores it in the shared panel state through SelectLowerPage and
 * returns the handled result.
 */
#include "gauges/pedestal/mfdc_mouse.h"

#include "gauges/pedestal/lower_page_select.h"
#include "state/panel_state.h"

namespace {
constexpr int32_t kHandled = 1;

// The click point and flags do not matter: the whole button is one push.
int32_t PagePush(LowerDisplayPage page) {
    SelectLowerPage(Panel().lower_display_page, page);
    return kHandled;
}
}  // namespace

// No handler looks at where the click fell, so the mouse area that names a handler alone ties a
// button to its page: the STAT area, for example, stores 7.
int32_t TORVIK_CALL EngPageClick(const ClickPoint*, uint32_t) { return PagePush(LowerDisplayPage::kEng); }
int32_t TORVIK_CALL StatPageClick(const ClickPoint*, uint32_t) { return PagePush(LowerDisplayPage::kStat); }
int32_t TORVIK_CALL ElecPageClick(const ClickPoint*, uint32_t) { return PagePush(LowerDisplayPage::kElec); }
int32_t TORVIK_CALL HydPageClick(const ClickPoint*, uint32_t) { return PagePush(LowerDisplayPage::kHyd); }
int32_t TORVIK_CALL FuelPageClick(const ClickPoint*, uint32_t) { return PagePush(LowerDisplayPage::kFuel); }
int32_t TORVIK_CALL DoorPageClick(const ClickPoint*, uint32_t) { return PagePush(LowerDisplayPage::kDoor); }
int32_t TORVIK_CALL GearPageClick(const ClickPoint*, uint32_t) { return PagePush(LowerDisplayPage::kGear); }
int32_t TORVIK_CALL FctlPageClick(const ClickPoint*, uint32_t) { return PagePush(LowerDisplayPage::kFctl); }
