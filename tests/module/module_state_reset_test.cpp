// The module's reset, used by tests between cases: every shared word, every gauge's private words and
// variable records, and every element record the module changes at run time, back at the start.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "gauges/autopilot/ap_state.h"
#include "gauges/autopilot/ap_variables.h"
#include "gauges/eicas/abk_state.h"
#include "gauges/eicas/abk_variables.h"
#include "gauges/eicas/eicas_state.h"
#include "gauges/eicas/eicas_variables.h"
#include "gauges/eicas/mc_state.h"
#include "gauges/lower_eicas/eicas2_state.h"
#include "gauges/lower_eicas/eicas2_variables.h"
#include "gauges/flight_display/gs_state.h"
#include "gauges/flight_display/pfd_state.h"
#include "gauges/flight_display/pfd_variables.h"
#include "panel/gauge_registry.h"
#include "gauges/ground_proximity/gear_state.h"
#include "gauges/ground_proximity/gear_variables.h"
#include "gauges/overhead/oh_state.h"
#include "gauges/overhead/oh_variables.h"
#include "gauges/pedestal/thr_state.h"
#include "gauges/pedestal/thr_variables.h"
#include "panel/module_reset.h"
#include "state/panel_state.h"
#include "tests/support/element_tree.h"

namespace {

// Pairs a gauge's name with the memory it owns. Rows are matched to the registry by this name and
// not by position, so their order is free.
struct GaugeObjects {
    std::string gauge;
    std::vector<StateRegion> objects;  // every private object the gauge keeps, its records among them
};

// Each gauge's private objects, named here independently of the registry, so that a registry row
// that forgot one of them fails the test below. A gauge that keeps nothing has an empty list.
std::vector<GaugeObjects> EveryGaugesObjects() {
    // A gauge without private objects still needs its row: the empty list says that there is
    // nothing to restore, while a missing row fails the naming test.
    return {
        {"AP", {RegionOf(Autopilot()), RegionOf(ap_variables)}},
        {"GS", {RegionOf(EfisPanel())}},
        {"PFD", {RegionOf(Pfd()), RegionOf(pfd_variables)}},
        {"THR", {RegionOf(ControlStand()), RegionOf(thr_variables)}},
        {"RADIO", {}},
        {"MFDC", {}},
        {"GEAR", {RegionOf(Gear()), RegionOf(gear_variables)}},
        {"GNDP", {}},
        {"GNDP2", {}},
        {"BALT", {}},
        {"BASI", {}},
        {"OH", {RegionOf(Overhead()), RegionOf(oh_variables)}},
        {"MOH", {}},
        {"ABK", {RegionOf(Autobrake()), RegionOf(abk_variables)}},
        {"EICAS", {RegionOf(Eicas()), RegionOf(eicas_variables)}},
        {"MC", {RegionOf(MasterLights())}},
        {"EICAS2", {RegionOf(Eicas2()), RegionOf(eicas2_variables)}},
    };
}

// Non-zero in every byte, so members that start at zero are visibly changed: a 32-bit word becomes
// 0xa5a5a5a5.
constexpr unsigned char kDirt = 0xa5;

// Holds a pointer to the live element beside copies of the two fields the test changes, so the
// copies survive the dirtying and can be compared afterwards.
struct ElementStart {
    GaugeElement* element;
    uint32_t image_flags;
    uint32_t text_colour;
};

std::vector<ElementStart> EveryElement() {
    std::vector<ElementStart> elements;
    for (const GaugeRegistration& row : GaugeRegistry()) {
        for (GaugeElement* element : ElementsInOrder(*row.header)) {
            // Only string elements have a text colour. For other kinds the 0 is a filler that is
            // never compared, since the checks ask for the same kind again.
            const uint32_t colour = element->kind == kElementString ? As<StringElement>(element)->text_colour : 0;
            elements.push_back({element, element->image_flags, colour});
        }
    }
    return elements;
}

TEST(ModuleStateReset, EveryGaugeHasItsObjectsNamedHere) {
    const std::vector<GaugeObjects> objects = EveryGaugesObjects();
    for (const GaugeRegistration& row : GaugeRegistry()) {
        bool named = false;
        // Looks from the registry to the list only: a newly registered gauge without a row here
        // fails, and the message says where to add it.
        for (const GaugeObjects& gauge : objects) named |= gauge.gauge == row.header->name;
        EXPECT_TRUE(named) << row.header->name << ": list its private objects in EveryGaugesObjects()";
    }
}

TEST(ModuleStateReset, ReturnsEveryGaugeAndEveryWordToTheStart) {
    // The first reset comes before the snapshot, because an earlier test may have left elements
    // hidden or recoloured, and those values would then be taken as the start.
    ResetModuleState();
    const std::vector<ElementStart> elements = EveryElement();
    const SoundHandles sounds = Panel().sounds;

    // Dirty everything the module may change while it runs.
    for (const GaugeObjects& gauge : EveryGaugesObjects()) {
        // Overwrites whole objects, ids and padding included, so a reset that only cleared the
        // values in the records would not pass.
        for (const StateRegion& object : gauge.objects) std::memset(object.address, kDirt, object.size);
    }
    for (const ElementStart& start : elements) {
        start.element->image_flags |= kHiddenFlag;
        if (start.element->kind == kElementString) As<StringElement>(start.element)->text_colour = 0x123456;
    }
    Panel().alerts_enabled = 0;
    Panel().efis_mode_sel = 0;
    Panel().mins_value = 1;
    Panel().radio_altitude = 2500;
    Panel().records.ap_on_ground = 1;

    ResetModuleState();

    for (const GaugeObjects& gauge : EveryGaugesObjects()) {
        for (size_t i = 0; i < gauge.objects.size(); ++i) {
            const StateRegion& object = gauge.objects[i];
            // Compares raw bytes, padding too. The reset therefore has to restore each object as a
            // block; assigning member by member could leave dirty padding behind and fail here.
            EXPECT_EQ(std::memcmp(object.address, object.start, object.size), 0)
                << gauge.gauge << ": object " << i << " is not back at its start";
        }
    }
    for (const ElementStart& start : elements) {
        SCOPED_TRACE(start.element->gauge->name);
        EXPECT_EQ(start.element->image_flags, start.image_flags);
        if (start.element->kind == kElementString) {
            EXPECT_EQ(As<StringElement>(start.element)->text_colour, start.text_colour);
        }
    }
    // The expected start comes from PanelState's own initial values, so a word added to the struct
    // joins the check as long as its comparison operator covers it.
    PanelState expected{};
    expected.sounds = sounds;  // the sound handles belong to the module's start and stop
    EXPECT_TRUE(Panel() == expected);
    // Written as literals because the comparison above takes its expectation from PanelState
    // itself; a changed initial value could alter both sides alike and go unnoticed there.
    EXPECT_EQ(Panel().alerts_enabled, 1);
    EXPECT_EQ(Panel().efis_mode_sel, 2);
    EXPECT_EQ(Panel().mins_value, 200);
}

TEST(ModuleStateReset, TheRecordsKeepTheirIds) {
    ResetModuleState();
    // Wipes the ids along with the values. Without its id a record no longer says which host
    // variable it stands for, so the reset must bring back both.
    std::memset(static_cast<void*>(&ap_variables), kDirt, sizeof ap_variables);
    ResetModuleState();
    // 0x75 and 0x36 are the first and last ids in the order the AP gauge installs its records, so
    // both ends of that sequence are covered.
    EXPECT_EQ(ap_variables.mach_hold.id, 0x75u);
    EXPECT_EQ(ap_variables.command_word.id, 0x36u);
    EXPECT_EQ(ap_variables.command_word.value, 0);
}

}  // namespace
