// Every element of every gauge drawn as the host draws it, through the test driver: each callback an
// element has, on every axis it has one, and every text within its buffer. A gauge's element that
// moves on an axis without a callback (the flight display's sphere turns without a rotation rule)
// must be drawn without calling what is not there.
#include <gtest/gtest.h>

#include "panel/gauge_registry.h"
#include "tests/support/fake_panel.h"
#include "tests/support/gauge_driver.h"
#include "tests/support/host_hooks_fake.h"

namespace {

TEST(EveryGauge, DrawsEveryElementOnEveryAxisItHasACallbackFor) {
    for (const GaugeRegistration& row : GaugeRegistry()) {
        SCOPED_TRACE(row.header->name);
        fake_host::ScopedFakeHost host;
        FakePanel fake;
        GaugeDriver driver(*row.header);
        if (row.header->gauge_callback != nullptr) {
            driver.Install();
            driver.RunFrame();
        }
        driver.DrawAll();
        driver.DrawAll();  // a second frame, after the first set every rule's state
    }
}

}  // namespace
