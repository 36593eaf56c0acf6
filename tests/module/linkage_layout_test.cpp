// The exported records as the host reads them: raw bytes at fixed offsets on 32-bit targets, and
// the same facts through the record types everywhere.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "panel/gauge_registry.h"
#include "module/records.h"
#include "tests/support/element_tree.h"

namespace {

// One row per gauge, used by the typed tests and the raw-byte tests alike, so both views of a
// record are held to the same numbers. The areas count leaves out the parent and end records.
struct ExpectedGauge {
    const char* name;
    uint32_t default_width;
    uint32_t root_bitmap;
    uint32_t root_flags;
    bool root_fails;  // carries the failure list {20, 3}
    bool has_callback;
    size_t elements;
    size_t areas;  // child areas
};

// The gauge table in linkage order, with each gauge's background picture.
// clang-format off
const ExpectedGauge kGauges[] = {
    //  name     width  root   flags fails  callback elements areas
    {"AP",     1024, 5632,  0x2, false, true,  30,  37},
    {"ABK",    119,  4096,  0x1, false, true,  6,   2},
    {"EICAS",  396,  4864,  0x3, true,  true,  90,  2},
    {"GS",     313,  4352,  0x3, false, true,  13,  20},
    {"PFD",    307,  768,   0x7, true,  true,  62,  1},
    {"GEAR",   45,   6144,  0x1, false, true,  5,   1},
    {"OH",     736,  9472,  0x3, false, true,  120, 44},
    {"MC",     42,   6400,  0x3, false, false, 6,   2},
    {"EICAS2", 396,  4864,  0x3, true,  true,  101, 0},
    {"MOH",    370,  10240, 0x3, false, false, 19,  8},
    {"THR",    640,  12288, 0x1, false, true,  27,  13},
    {"RADIO",  580,  13824, 0x3, false, true,  22,  42},
    {"BALT",   79,   14080, 0x7, true,  false, 8,   2},
    {"BASI",   79,   14336, 0x7, true,  false, 5,   0},
    {"MFDC",   205,  16896, 0x3, false, false, 4,   8},
    {"GNDP",   81,   16976, 0x3, false, false, 6,   3},
    {"GNDP2",  44,   17152, 0x3, false, false, 3,   0},
};
// clang-format on

TEST(GaugeRegistry, TheLinkageListsTheRegistryInItsOrder) {
    // An ASSERT, because the loop indexes the registry by the table's size and a shorter registry
    // would be read past its end.
    ASSERT_EQ(GaugeRegistry().size(), std::size(kGauges));
    for (size_t i = 0; i < std::size(kGauges); ++i) {
        SCOPED_TRACE(kGauges[i].name);
        // Compares addresses: the linkage and the registry must point at the same header object,
        // since a copy would not see changes made through the other.
        EXPECT_EQ(Linkage.gauges[i], GaugeRegistry()[i].header);
        EXPECT_STREQ(GaugeRegistry()[i].header->name, kGauges[i].name);
    }
}

TEST(GaugeRegistry, EveryGaugeHasEveryElementAndAreaOfItsTable) {
    for (size_t i = 0; i < std::size(kGauges); ++i) {
        SCOPED_TRACE(kGauges[i].name);
        const GaugeHeader& gauge = *GaugeRegistry()[i].header;
        // Counts what is reached by walking the gauge, so an element left out of its parent's list
        // lowers the number even if its record exists.
        EXPECT_EQ(ElementsInOrder(gauge).size(), kGauges[i].elements);
        EXPECT_EQ(ChildAreas(gauge).size(), kGauges[i].areas);
        EXPECT_NE(GaugeRegistry()[i].restore_definition, nullptr) << "the module's reset must reach its records";
    }
}

TEST(Linkage, ListsTheSeventeenGaugesInOrderThenNull) {
    EXPECT_EQ(Linkage.module_id, 0x13u);
    EXPECT_EQ(Linkage.version, 0x800u);
    EXPECT_EQ(Linkage.flags, 0u);
    EXPECT_EQ(Linkage.priority, 0u);
    EXPECT_NE(Linkage.module_init, nullptr);
    EXPECT_NE(Linkage.module_deinit, nullptr);
    for (size_t i = 0; i < std::size(kGauges); ++i) {
        SCOPED_TRACE(kGauges[i].name);
        const GaugeHeader* gauge = Linkage.gauges[i];
        ASSERT_NE(gauge, nullptr);
        EXPECT_STREQ(gauge->name, kGauges[i].name);
        EXPECT_EQ(gauge->version, 0x320u);
        EXPECT_EQ(gauge->default_width, kGauges[i].default_width);
        EXPECT_EQ(gauge->gauge_callback != nullptr, kGauges[i].has_callback);
    }
    // The list carries no count; the null after entry 16 is what ends it. Adding a gauge moves
    // this index and needs a new row in kGauges.
    EXPECT_EQ(Linkage.gauges[17], nullptr);
}

TEST(Linkage, EveryGaugeHasOneStaticRootAndAParentAndEndMouseRecord) {
    for (size_t i = 0; i < std::size(kGauges); ++i) {
        SCOPED_TRACE(kGauges[i].name);
        GaugeHeader* gauge = Linkage.gauges[i];
        ASSERT_NE(gauge->element_list, nullptr);
        GaugeElement* root = gauge->element_list[0];
        ASSERT_NE(root, nullptr);
        // The element list is also closed by a null, so this shows that the root is the only
        // top-level element.
        EXPECT_EQ(gauge->element_list[1], nullptr);
        EXPECT_EQ(root->kind, kElementStatic);
        EXPECT_EQ(root->bitmap, kGauges[i].root_bitmap);
        EXPECT_EQ(root->x, 0);
        EXPECT_EQ(root->y, 0);
        EXPECT_EQ(root->image_flags, kGauges[i].root_flags);
        // The root points back at its own header. A definition copied from another gauge without
        // changing this pointer fails here.
        EXPECT_EQ(root->gauge, gauge);
        if (kGauges[i].root_fails) {
            ASSERT_NE(root->failure_list, nullptr);
            EXPECT_EQ(root->failure_list[0].key, 20u);
            EXPECT_EQ(root->failure_list[0].action, 3u);
            // A failure list ends with a key of 0, so {20, 3} followed by 0 is a list of one
            // entry. Gauges without failures have a null pointer, not an empty list.
            EXPECT_EQ(root->failure_list[1].key, 0u);
        } else {
            EXPECT_EQ(root->failure_list, nullptr);
        }
        // The same seven routines in every gauge.
        EXPECT_EQ(gauge->routine_1, Linkage.gauges[0]->routine_1);
        EXPECT_EQ(gauge->routine_2, Linkage.gauges[0]->routine_2);
        EXPECT_EQ(gauge->routine_7, Linkage.gauges[0]->routine_7);
        EXPECT_NE(gauge->routine_1, nullptr);

        const MouseArea* areas = gauge->mouse_areas;
        ASSERT_NE(areas, nullptr);
        EXPECT_EQ(areas[0].type, kMouseParent);
        EXPECT_EQ(areas[0].x, 0);
        EXPECT_EQ(areas[0].width, 0);
        EXPECT_EQ(areas[0].cursor, -1);
        // The name is turned into a std::string so that == compares the text; between two char
        // pointers it would compare addresses.
        EXPECT_EQ(areas[0].help_id, std::string(kGauges[i].name) == "BASI" ? 0xab02u : 0u);
        // Record 0 is the parent, so the count starts at 1 and stops at the first record that is
        // not a child. The type check after the loop tells a proper end from a stray record, such
        // as a second parent.
        size_t n = 1;
        while (areas[n].type == kMouseChild) ++n;
        EXPECT_EQ(areas[n].type, kMouseEnd);
        EXPECT_EQ(areas[n].cursor, -1);
        EXPECT_EQ(areas[n].mouse_flags, 0u);
        EXPECT_EQ(areas[n].event, 0u);
        EXPECT_EQ(areas[n].handler, nullptr);
    }
}

TEST(ImportTable, StartsWithThePanelSystemIdAndNoServices) {
    // Reads the live global, so it holds only if any earlier test in the same process that filled
    // in the table has emptied it again.
    EXPECT_EQ(ImportTable.panel.module_id, 0x0Fu);
    EXPECT_EQ(ImportTable.end.module_id, 0u);
    EXPECT_EQ(ImportTable.end.services, nullptr);
}

#if UINTPTR_MAX == 0xFFFFFFFFu
// On 32-bit targets the host reads the records as bytes: check them at the offsets it uses.
template <typename T>
T Read(const void* base, size_t offset) {
    // Copying the bytes out avoids reading through a pointer of the wrong type or alignment. It
    // suits only trivially copyable types, such as the integers and pointers used here.
    T value;
    std::memcpy(&value, static_cast<const char*>(base) + offset, sizeof value);
    return value;
}

// Reads four bytes, as pointers have that size on the targets this section is built for; the
// offsets below rely on it.
const void* ReadPointer(const void* base, size_t offset) { return Read<const void*>(base, offset); }

TEST(RawLayout, LinkageBytes) {
    const void* linkage = &Linkage;
    EXPECT_EQ(Read<uint32_t>(linkage, 0x00), 0x13u);
    EXPECT_NE(ReadPointer(linkage, 0x04), nullptr);
    EXPECT_NE(ReadPointer(linkage, 0x08), nullptr);
    EXPECT_EQ(Read<uint32_t>(linkage, 0x0c), 0u);
    EXPECT_EQ(Read<uint32_t>(linkage, 0x10), 0u);
    EXPECT_EQ(Read<uint32_t>(linkage, 0x14), 0x800u);
    for (size_t i = 0; i < std::size(kGauges); ++i) {
        // The gauge pointers start at 0x18, four bytes each: entry 2 is at 0x20, and the closing
        // null, entry 17, is at 0x18 + 68 = 0x5c.
        const void* gauge = ReadPointer(linkage, 0x18 + 4 * i);
        ASSERT_NE(gauge, nullptr);
        EXPECT_STREQ(static_cast<const char*>(ReadPointer(gauge, 0x04)), kGauges[i].name);
    }
    EXPECT_EQ(ReadPointer(linkage, 0x18 + 4 * 17), nullptr);
}

TEST(RawLayout, ImportTableBytes) {
    const void* imports = &ImportTable;
    // Two entries of eight bytes, an id followed by a services pointer. The second entry, at 0x08,
    // is all zero and closes the table.
    EXPECT_EQ(sizeof(ImportTable), 16u);
    EXPECT_EQ(Read<uint32_t>(imports, 0x00), 0x0Fu);
    EXPECT_EQ(Read<uint32_t>(imports, 0x08), 0u);
    EXPECT_EQ(ReadPointer(imports, 0x0c), nullptr);
}

TEST(RawLayout, GaugeHeaderRootAndMouseBytes) {
    for (size_t i = 0; i < std::size(kGauges); ++i) {
        SCOPED_TRACE(kGauges[i].name);
        const void* gauge = ReadPointer(&Linkage, 0x18 + 4 * i);
        EXPECT_EQ(Read<uint32_t>(gauge, 0x00), 0x320u);
        EXPECT_EQ(Read<uint32_t>(gauge, 0x28), 0u);
        EXPECT_EQ(Read<uint32_t>(gauge, 0x2c), kGauges[i].default_width);
        EXPECT_EQ(Read<uint32_t>(gauge, 0x58), 0u);
        EXPECT_EQ(ReadPointer(gauge, 0x54) != nullptr, kGauges[i].has_callback);
        // 0x0c to 0x24 in steps of 4 is seven pointers, as many as the shared routines. They sit
        // between the element list at 0x08 and the zero word at 0x28.
        for (size_t offset = 0x0c; offset <= 0x24; offset += 4) EXPECT_NE(ReadPointer(gauge, offset), nullptr);
        for (size_t offset = 0x30; offset <= 0x4c; offset += 4) EXPECT_EQ(Read<uint32_t>(gauge, offset), 0u);
        // Together with the checks above, this accounts for every word of the header up to 0x100.
        // A member added or resized in the middle shifts the later ones and trips at least one of
        // these offsets or zero runs.
        for (size_t offset = 0x5c; offset <= 0xfc; offset += 4) EXPECT_EQ(Read<uint32_t>(gauge, offset), 0u);

        const void* list = ReadPointer(gauge, 0x08);
        const void* root = ReadPointer(list, 0);
        EXPECT_EQ(ReadPointer(list, 4), nullptr);
        EXPECT_EQ(Read<uint32_t>(root, 0x00), 0u);  // static image
        EXPECT_EQ(Read<uint32_t>(root, 0x04), kGauges[i].root_bitmap);
        EXPECT_EQ(ReadPointer(root, 0x20), gauge);
        EXPECT_EQ(Read<uint32_t>(root, 0x30), kGauges[i].root_flags);

        const void* areas = ReadPointer(gauge, 0x50);
        EXPECT_EQ(Read<uint32_t>(areas, 0x00), 1u);
        EXPECT_EQ(Read<int32_t>(areas, 0x14), -1);
        // Mouse records are 44 bytes long, and the walk starts at the second to skip the parent.
        // For the AP gauge, with 37 child areas, it stops at 44 * 38 = 1672.
        size_t record = 44;
        while (Read<uint32_t>(areas, record) == 2u) record += 44;
        EXPECT_EQ(Read<uint32_t>(areas, record), 3u);
        EXPECT_EQ(Read<int32_t>(areas, record + 0x14), -1);
        // Starts at 0x04 because the type at offset 0 was checked above, and passes over 0x14,
        // where the cursor is -1. The other words of the end record must be zero.
        for (size_t offset = 0x04; offset < 44; offset += 4) {
            if (offset != 0x14) {
                EXPECT_EQ(Read<uint32_t>(areas, record + offset), 0u) << "end record offset " << offset;
            }
        }
    }
}

TEST(RawLayout, ApLightingPictureBytes) {
    const void* gauge = ReadPointer(&Linkage, 0x18);
    const void* root = ReadPointer(ReadPointer(gauge, 0x08), 0);
    // Offset 0x28 holds the pointer to an element's child list, so each step down the tree takes
    // two reads: first the list, then its first entry.
    const void* overlay = ReadPointer(ReadPointer(root, 0x28), 0);
    EXPECT_EQ(Read<uint32_t>(overlay, 0x00), 4u);  // icon
    EXPECT_EQ(Read<uint32_t>(overlay, 0x04), 5680u);
    EXPECT_EQ(Read<uint32_t>(overlay, 0x30), 0x3u);
    EXPECT_EQ(Read<uint32_t>(overlay, 0x3c), 0xau);  // source variable id
    EXPECT_EQ(Read<uint32_t>(overlay, 0x70), 1u);    // picture count
    EXPECT_NE(ReadPointer(overlay, 0x84), nullptr);  // callback
    const void* failures = ReadPointer(overlay, 0x2c);
    // Each failure entry is a key and an action, eight bytes in all, so the key of 0 that closes
    // the list is at offset 8.
    EXPECT_EQ(Read<uint32_t>(failures, 0), 20u);
    EXPECT_EQ(Read<uint32_t>(failures, 4), 3u);
    EXPECT_EQ(Read<uint32_t>(failures, 8), 0u);
    const void* glow = ReadPointer(ReadPointer(overlay, 0x28), 0);
    EXPECT_EQ(Read<uint32_t>(glow, 0x04), 5968u);
    EXPECT_EQ(Read<uint32_t>(glow, 0x30), 0x4083u);
}
#endif

}  // namespace
