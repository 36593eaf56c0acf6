// The row builder of element chains: a table of rows becomes records of the right kinds, linked in
// order, with branches where rows name them, every field where the host reads it.
#include "module/element_chain.h"

#include <gtest/gtest.h>

#include <vector>

#include "module/definition_builders.h"
#include "tests/support/element_tree.h"

namespace {

// The tests compare the addresses of these two and never call them; having two shows which
// callback landed in which field.
double TORVIK_CALL One(GaugeElement*) { return 1; }
double TORVIK_CALL Two(GaugeElement*) { return 2; }

// The needle's record keeps a pointer to this table, not a copy, so the table needs static
// storage.
constexpr NeedleScaleEntry kScale[] = {{-10, 5, 0.0, {}}, {0, -10, 50.0, {}}, {10, 5, 100.0, {}}};

// The chain needs the gauge's address and the gauge needs the chain's element list; declaring the
// gauge first breaks that circle.
extern GaugeHeader test_gauge;

// clang-format off
constexpr ElementRow kRows[] = {
    Static     ({100, 0,  0,  0x2, kNoFailure}),                                                            // 0
    Icon       ({200, 5,  6,  0x7, kFailureAction3}, {0x11, 4, 3, One}).Next({2, 5}),                       // 1
    String     (7,  8,  0x5, kFailureAction2, {{0x21, 0x22, 0x23}, 154, 22, 0xffffff, 0x4b3200, 0x5c5c5c, "Trebuchet MS", 700, 14, Two}), // 2
    Needle     ({300, 9,  10, 0x80, kFailureAction0}, {0x31, -45, 6, Scale(kScale), 6, One}),               // 3
    Slider     ({400, 11, 12, 0x4000, kNoFailure}, {0x41, 0.5, 0x42, -2.0, One, nullptr}).Leaf(),           // 4
    MovingImage({500, 13, 14, 0x1, kNoFailure}, {0x51, -100.0, 100.0, Two}),                                 // 5
    Sprite     ({600, 15, 16, 0x80, kNoFailure}, {20, 21, {0x61, 1.0, nullptr}, {0x62, 3.0, One}, {0x63, -1.0, Two}}), // 6
};
// clang-format on

constinit ElementChain<kRows> chain{&test_gauge};
MouseArea areas[] = {ParentArea(), EndArea()};
// With constinit both objects are ready before any code runs, so their mutual pointers do not
// depend on initialisation order. All the tests share this one gauge, so whatever a test changes
// in it must be put back.
constinit GaugeHeader test_gauge = MakeGaugeHeader("TEST", chain.ElementList(), 64, areas, nullptr);

// A row with neither Next nor Leaf links to the row after it: 0 to 1, 2 to 3, 3 to 4 and 5 to 6.
// Row 1 names its two branches itself. Leaf on row 4 keeps row 5 from also hanging below the first
// branch, and row 6 has no row left to link to.
TEST(ElementChain, LinksRowsInOrderWithTheBranchesTheRowsName) {
    const std::vector<WalkedElement> tree = WalkElementTree(test_gauge);
    ASSERT_EQ(tree.size(), 7u);
    // Tree order: root, row 1, row 2 (first branch) 3, 4 (leaf), then row 5 (second branch), 6.
    const uint32_t expected_order[] = {100, 200, kNoBitmap, 300, 400, 500, 600};
    // The bitmap numbers serve as row labels. Row 2 is a string, which has no bitmap, so kNoBitmap
    // marks its place.
    for (size_t i = 0; i < tree.size(); ++i) EXPECT_EQ(tree[i].element->bitmap, expected_order[i]) << i;
    GaugeElement* row1 = tree[1].element;
    ASSERT_NE(row1->next_list, nullptr);
    EXPECT_EQ(row1->next_list[0], tree[2].element);
    EXPECT_EQ(row1->next_list[1], tree[5].element);
    EXPECT_EQ(row1->next_list[2], nullptr);
    EXPECT_EQ(tree[4].element->next_list, nullptr) << "row 4 ends its branch";
    EXPECT_EQ(tree[5].element->next_list[0], tree[6].element);
    EXPECT_EQ(tree[6].element->next_list, nullptr) << "the last row is a leaf";
    // The parent is a position in the walk, and here position 1 is row 1, where the second branch
    // starts.
    EXPECT_EQ(tree[5].parent, 1);
    EXPECT_EQ(tree[5].depth, 1u);
    EXPECT_EQ(ChainElementAt(test_gauge, 4), tree[4].element);
    // Indices 0 to 4 are rows 0 to 4. Row 5 exists, but it is the second entry of row 1's list, so
    // index 5 finds nothing.
    EXPECT_EQ(ChainElementAt(test_gauge, 5), nullptr) << "the chain follows first entries only";
    for (const WalkedElement& walked : tree) EXPECT_EQ(walked.element->gauge, &test_gauge);
    // The gauge has a single root, and its element list ends with a null as the next lists do.
    EXPECT_EQ(test_gauge.element_list[1], nullptr);
}

TEST(ElementChain, EveryKindCarriesItsRowsFields) {
    // The rows are written in tree order, so the index into this list is also the row number in
    // kRows. Each cast below relies on that to meet the right kind of record.
    const std::vector<GaugeElement*> e = ElementsInOrder(test_gauge);
    ASSERT_EQ(e.size(), 7u);
    const IconElement* icon = As<IconElement>(e[1]);
    EXPECT_EQ(icon->common.kind, kElementIcon);
    EXPECT_EQ(icon->common.x, 5);
    EXPECT_EQ(icon->common.y, 6);
    EXPECT_EQ(icon->common.image_flags, 0x7u);
    EXPECT_EQ(icon->common.failure_list, kFailureAction3);
    EXPECT_EQ(icon->source.id, 0x11u);
    EXPECT_EQ(icon->picture_count, 4u);
    EXPECT_EQ(icon->switch_type, 3u);
    EXPECT_EQ(icon->callback, One);

    const StringElement* text = As<StringElement>(e[2]);
    EXPECT_EQ(text->common.kind, kElementString);
    EXPECT_EQ(text->common.bitmap, kNoBitmap);
    EXPECT_EQ(text->common.failure_list, kFailureAction2);
    EXPECT_EQ(text->sources[0].id, 0x21u);
    EXPECT_EQ(text->sources[1].id, 0x22u);
    EXPECT_EQ(text->sources[2].id, 0x23u);
    EXPECT_EQ(text->width, 154u);
    EXPECT_EQ(text->height, 22u);
    EXPECT_EQ(text->text_colour, 0xffffffu);
    EXPECT_EQ(text->background_colour, 0x4b3200u);
    EXPECT_EQ(text->highlight_colour, 0x5c5c5cu);
    EXPECT_STREQ(text->font_face, "Trebuchet MS");
    EXPECT_EQ(text->weight, 700u);
    // The row gives neither the character set nor the text format; the builder fills in both, so
    // every string row gets these values.
    EXPECT_EQ(text->character_set, 1u);
    EXPECT_EQ(text->text_format, 0x25u);
    EXPECT_EQ(text->maximum_length, 14u);
    EXPECT_EQ(text->callback, Two);
    EXPECT_EQ(text->text_buffer, nullptr);

    const NeedleElement* needle = As<NeedleElement>(e[3]);
    EXPECT_EQ(needle->common.kind, kElementNeedle);
    // The needle's -45 and 6 are its reference point; its position, 9 and 10, comes from the first
    // group of the row.
    EXPECT_EQ(needle->common.reference_x, -45);
    EXPECT_EQ(needle->common.reference_y, 6);
    EXPECT_EQ(needle->common.failure_list, kFailureAction0);
    EXPECT_EQ(needle->source.id, 0x31u);
    EXPECT_EQ(needle->scale_table, kScale);
    // The row states no count: the size is taken from the array, which has three entries.
    EXPECT_EQ(needle->table_size, 3u);
    EXPECT_EQ(needle->needle_rate, 6u);
    EXPECT_EQ(needle->callback, One);

    const SliderElement* slider = As<SliderElement>(e[4]);
    EXPECT_EQ(slider->common.kind, kElementSlider);
    EXPECT_EQ(slider->horizontal_source.id, 0x41u);
    EXPECT_EQ(slider->horizontal_scale, 0.5);
    EXPECT_EQ(slider->vertical_source.id, 0x42u);
    EXPECT_EQ(slider->vertical_scale, -2.0);
    // The slider's callbacks stand in the row horizontal first, so One goes to the horizontal side
    // and the vertical side stays null.
    EXPECT_EQ(slider->horizontal_callback, One);
    EXPECT_EQ(slider->vertical_callback, nullptr);

    const MovingImageElement* moving = As<MovingImageElement>(e[5]);
    EXPECT_EQ(moving->common.kind, kElementMovingImage);
    // A moving image row describes vertical movement only, so the horizontal source keeps id 0 and
    // its callback stays null.
    EXPECT_EQ(moving->horizontal_source.id, 0u);
    EXPECT_EQ(moving->vertical_source.id, 0x51u);
    EXPECT_EQ(moving->vertical_minimum, -100.0);
    EXPECT_EQ(moving->vertical_maximum, 100.0);
    EXPECT_EQ(moving->horizontal_callback, nullptr);
    EXPECT_EQ(moving->vertical_callback, Two);

    const SpriteElement* sprite = As<SpriteElement>(e[6]);
    EXPECT_EQ(sprite->common.kind, kElementSprite);
    EXPECT_EQ(sprite->common.reference_x, 20);
    EXPECT_EQ(sprite->common.reference_y, 21);
    // Each group of three in the row is split by index: {0x62, 3.0, One} becomes the variable and
    // scale of sources[1] and the function in callbacks[1].
    EXPECT_EQ(sprite->sources[0].variable.id, 0x61u);
    EXPECT_EQ(sprite->sources[1].variable.id, 0x62u);
    EXPECT_EQ(sprite->sources[2].variable.id, 0x63u);
    EXPECT_EQ(sprite->sources[0].scale, 1.0);
    EXPECT_EQ(sprite->sources[1].scale, 3.0);
    EXPECT_EQ(sprite->sources[2].scale, -1.0);
    EXPECT_EQ(sprite->callbacks[0], nullptr);
    EXPECT_EQ(sprite->callbacks[1], One);
    EXPECT_EQ(sprite->callbacks[2], Two);
    // The picture scale is not in the row either; the builder sets it to 1 on both axes.
    EXPECT_EQ(sprite->picture_scale_x, 1.0f);
    EXPECT_EQ(sprite->picture_scale_y, 1.0f);
}

TEST(ElementChain, RestoringTheDefinitionUndoesWhatTheModuleChangesAtRunTime) {
    const std::vector<GaugeElement*> e = ElementsInOrder(test_gauge);
    // Writes straight into the shared records, as the module does when it hides an element.
    for (GaugeElement* element : e) element->image_flags |= kHiddenFlag;
    As<StringElement>(e[2])->text_colour = 0x0000ff;
    // The records are rewritten in place: the pointers collected before the call are used again
    // below and must show the rows' values.
    chain.RestoreDefinition();
    EXPECT_EQ(e[0]->image_flags, 0x2u);
    EXPECT_EQ(e[4]->image_flags, 0x4000u);
    EXPECT_EQ(As<StringElement>(e[2])->text_colour, 0xffffffu);
}

}  // namespace
