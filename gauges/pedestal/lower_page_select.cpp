/*
 * Stores the page's number through the caller's reference, without reading the old value.
 */
#include "gauges/pedestal/lower_page_select.h"

void SelectLowerPage(int32_t& lower_display_page, LowerDisplayPage page) {
    lower_display_page = static_cast<int32_t>(page);
}
