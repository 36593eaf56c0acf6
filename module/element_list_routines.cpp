/*
 * Each routine looks up the root when it is called and passes it on with its own service constant;
 * routines 2 and 5 also forward their argument.
 */
#include "module/element_list_routines.h"

#include "module/host_services.h"

namespace {
// Only slot 0 is read, so a call made through another gauge's header still passes the first
// gauge's root.
GaugeElement* FirstGaugeRoot() {
    GaugeHeader* first = Linkage.gauges[0];
    // Without a first gauge or an element list this is null, and the service is still called.
    return first != nullptr && first->element_list != nullptr ? first->element_list[0] : nullptr;
}
}  // namespace

void TORVIK_CALL ElementListRoutine1() { CallElementListService(kServiceElementList1, FirstGaugeRoot()); }
void TORVIK_CALL ElementListRoutine2(uint32_t argument) {
    CallElementListService(kServiceElementList2, FirstGaugeRoot(), argument);
}
void TORVIK_CALL ElementListRoutine3() { CallElementListService(kServiceElementList3, FirstGaugeRoot()); }
void TORVIK_CALL ElementListRoutine4() { CallElementListService(kServiceElementList4, FirstGaugeRoot()); }
void TORVIK_CALL ElementListRoutine5(uint32_t argument) {
    CallElementListService(kServiceElementList5, FirstGaugeRoot(), argument);
}
void TORVIK_CALL ElementListRoutine6() { CallElementListService(kServiceElementList6, FirstGaugeRoot()); }
void TORVIK_CALL ElementListRoutine7() { CallElementListService(kServiceElementList7, FirstGaugeRoot()); }
