// The gauge-callback protocol, through the real "AP" gauge and a fake host.
#include <gtest/gtest.h>

#include <vector>

#include "gauges/autopilot/ap_definition.h"
#include "module/lighting_callbacks.h"
#include "panel/module_reset.h"
#include "state/panel_state.h"
#include "tests/support/fake_panel.h"

namespace {

// The "AP" gauge's stand-alone records, in the order the host must see them.
const std::vector<uint32_t> kApVariableOrder = {
    0x75, 0x73, 0x70, 0x67, 0x1,  0x6a,  0x6c,  0x4a,  0x6d,  0x74,  0x6b,  0x54, 0x2,   0x49,  0x3d, 0x340,
    0x7c, 0x317, 0x78, 0x3c, 0x149, 0x342, 0x157, 0x29, 0x28, 0x13e, 0x350, 0x2ee, 0xa, 0x2f2, 0x36,
};

// Calls through the function pointer in the gauge's own header, passing that header back as the
// first argument. The tests use service 2 for installation and 6 for one frame; the last argument
// stays 0 throughout.
void Callback(int32_t service) { ap_gauge.gauge_callback(&ap_gauge, service, 0); }

TEST(GaugeProtocol, InstallInitialisesTheRecordsInOrderAndRunsNothing) {
    FakePanel host;
    host.expressions["(P:TIME OF DAY, number)"] = 3;
    host.variables[0x2ee] = 1;
    // Time of day 3 and a non-zero 0x2ee are the inputs that light the backlight once a frame
    // runs. With them in place, a backlight still at 0 shows that installation ran no step, not
    // that the inputs were dark.
    Callback(2);
    EXPECT_EQ(host.initialized, kApVariableOrder);
    EXPECT_TRUE(host.looked_up.empty());
    EXPECT_TRUE(host.evaluated.empty()) << "installation runs no update step";
    EXPECT_EQ(Panel().backlight_on, 0);
}

TEST(GaugeProtocol, EachFrameLooksTheRecordsUpThenRunsTheSteps) {
    FakePanel host;
    host.expressions["(P:TIME OF DAY, number)"] = 3;
    host.expressions["(P:ZULU TIME, seconds)"] = 100;
    host.variables[0x2ee] = 1;
    host.variables[0xa] = 1;
    host.variables[0x2f2] = 1;
    host.variables[0x1] = 1234;
    Callback(2);
    Callback(6);
    // One full pass, no more: the list would be longer if installation also looked the records up,
    // or if the frame did so twice.
    EXPECT_EQ(host.looked_up, kApVariableOrder);
    const std::vector<std::string> expressions = {"(P:TIME OF DAY, number)", "(A:IS SLEW ACTIVE, bool)",
                                                  "(P:ZULU TIME, seconds)"};
    ASSERT_GE(host.evaluated.size(), 3u);
    // The lighting step's three expressions, in this order, among whatever else the frame evaluates.
    size_t next = 0;
    // Matches a subsequence, so unrelated expressions may come between the three. next moves only
    // when the text it is waiting for turns up: if the zulu time came before the slew query and
    // not again, next would stop at 2 and the check below would fail.
    for (const std::string& text : host.evaluated) {
        if (next < expressions.size() && text == expressions[next]) ++next;
    }
    EXPECT_EQ(next, expressions.size());
    EXPECT_EQ(Panel().ap_tick, 1234);
    EXPECT_EQ(Panel().backlight_on, 1);
    EXPECT_EQ(Panel().night_artwork, 1);
    EXPECT_EQ(Panel().time_of_day, 3);
}

TEST(GaugeProtocol, AFrameBeforeAnyInstallationStillWorks) {
    FakePanel host;
    host.expressions["(P:TIME OF DAY, number)"] = 2;
    // The value 5 must still give a backlight of exactly 1, so the panel word is an on/off flag
    // and not a copy of the host's number.
    host.variables[0x2ee] = 5;
    Callback(6);
    EXPECT_TRUE(host.initialized.empty());
    EXPECT_EQ(host.looked_up, kApVariableOrder);
    EXPECT_EQ(Panel().backlight_on, 1);
}

TEST(GaugeProtocol, OtherServiceCodesChangeNothing) {
    FakePanel host;
    host.expressions["(P:TIME OF DAY, number)"] = 3;
    host.variables[0x2ee] = 1;
    host.variables[0x1] = 99;
    // Leaves out 2 and 6, the codes the other tests use, and takes their neighbours, a negative
    // code and the largest int32_t, so a dispatch by range instead of by exact code would show up.
    for (int32_t service : {0, 1, 3, 4, 5, 7, 8, 10, 13, 15, -1, 0x7fffffff}) Callback(service);
    EXPECT_TRUE(host.initialized.empty());
    EXPECT_TRUE(host.looked_up.empty());
    EXPECT_TRUE(host.evaluated.empty());
    EXPECT_TRUE(host.events.empty());
    EXPECT_EQ(Panel().ap_tick, 0);
    EXPECT_EQ(Panel().backlight_on, 0);
    // This word starts at 1, unlike the two above, so unchanged here means 1 and not 0.
    EXPECT_EQ(Panel().alerts_enabled, 1);
}

TEST(GaugeProtocol, WithoutAHostTableTheCallbackIsHarmless) {
    FakePanel host;
    // ImportTable is a global, so the pointer is put back at the end. The check in between is an
    // EXPECT, which lets the test run on to that line even when it fails.
    ImportTable.panel.services = nullptr;
    Callback(2);
    Callback(6);
    EXPECT_TRUE(host.looked_up.empty());
    ImportTable.panel.services = &host.services;
}

TEST(GaugeProtocol, LightingPicturesOfTheApGauge) {
    FakePanel host;
    GaugeElement* root = ap_gauge.element_list[0];
    // The overlay is the root's first child and the glow is the overlay's first child. The casts
    // need common to be the first member of IconElement; the two bitmap checks confirm that the
    // walk reached the intended pictures.
    auto* overlay = reinterpret_cast<IconElement*>(root->next_list[0]);
    auto* glow = reinterpret_cast<IconElement*>(overlay->common.next_list[0]);
    ASSERT_EQ(overlay->common.bitmap, 5680u);
    ASSERT_EQ(glow->common.bitmap, 5968u);

    // Night, panel-light switch on, but no lighting power: the flood light shows, the glow does not.
    host.expressions["(P:TIME OF DAY, number)"] = 3;
    host.variables[0xa] = 1;
    host.variables[0x2ee] = 0;
    Callback(6);
    // Both elements get the value 1, yet the overlay answers 0, its picture number, while the
    // glow, when shown, answers with 1. In both, -1 means hidden.
    overlay->source.value = 1;
    glow->source.value = 1;
    EXPECT_EQ(overlay->callback(&overlay->common), 0.0);
    EXPECT_EQ(glow->callback(&glow->common), -1.0);

    host.variables[0x2ee] = 1;
    // Each change to the fake host is followed by a frame, so that the panel state is worked out
    // again before the pictures are asked.
    Callback(6);
    EXPECT_EQ(glow->callback(&glow->common), 1.0);

    // Switch and power both stay at 1 here, so time of day alone hides the two pictures.
    host.expressions["(P:TIME OF DAY, number)"] = 1;
    Callback(6);
    EXPECT_EQ(overlay->callback(&overlay->common), -1.0);
    EXPECT_EQ(glow->callback(&glow->common), -1.0);
}

TEST(ElementListRoutines, PassTheApRootAndTheirArgument) {
    FakePanel host;
    // Entry 1 is the ABK gauge, but the calls below must still receive the AP gauge's root,
    // because all gauges share one set of routines.
    GaugeHeader& abk = *Linkage.gauges[1];
    abk.routine_1();
    abk.routine_2(77);
    abk.routine_3();
    abk.routine_4();
    abk.routine_5(0xdeadbeef);
    abk.routine_6();
    abk.routine_7();
    ASSERT_EQ(host.element_list_calls.size(), 7u);
    for (size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(host.element_list_calls[i].first, static_cast<int>(i + 1));
        EXPECT_EQ(host.element_list_calls[i].second, ap_gauge.element_list[0]);
    }
    // Only routines 2 and 5 take an argument. 0xdeadbeef has its top bit set, so a value cut short
    // on the way would not match.
    EXPECT_EQ(host.element_list_arguments, (std::vector<uint32_t>{77, 0xdeadbeef}));
}

TEST(ModuleState, ResetReturnsSharedWordsAndHiddenBitsToTheirStart) {
    FakePanel host;
    Panel().alerts_enabled = 0;
    Panel().efis_mode_sel = 0;
    Panel().mins_value = 950;
    Panel().autobrake_selector = 6;
    Panel().radio_altitude = 1500;
    GaugeElement* root = ap_gauge.element_list[0];
    // The flag is or-ed in, leaving the other bits alone. The reset must therefore clear this bit
    // and keep the rest, which the comparison with the whole word 0x3 checks.
    root->next_list[0]->image_flags |= kHiddenFlag;
    ResetModuleState();
    EXPECT_EQ(Panel().alerts_enabled, 1);
    EXPECT_EQ(Panel().efis_mode_sel, 2);
    EXPECT_EQ(Panel().efis_range_sel, 1);
    EXPECT_EQ(Panel().mins_value, 200);
    EXPECT_EQ(Panel().autobrake_selector, 1);
    EXPECT_EQ(Panel().radio_altitude, 0);
    EXPECT_EQ(root->next_list[0]->image_flags, 0x3u);
}

}  // namespace
