/*
 * Compares a gauge's records with hand-written rows through GoogleTest expectations, so one run
 * can report many differences. The element check pairs rows with elements by position, while the
 * icon, string and dial checks pick elements by the row's index and look only at those. These
 * three read fields that belong to one kind of element, so they assert the kind first. A failed
 * ASSERT ends only the function it stands in; the calling test carries on.
 */
#include "tests/support/definition_check.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/element_tree.h"

void ExpectElementTable(const GaugeHeader& gauge, std::span<const ExpectedElement> rows) {
    const std::vector<GaugeElement*> elements = ElementsInOrder(gauge);
    EXPECT_EQ(elements.size(), rows.size()) << gauge.name << ": elements in the tree";
    // Stopping at the shorter list keeps both lookups in range after a size mismatch and still
    // compares the common part: with 5 elements and 4 rows, positions 0 to 3 are checked.
    for (size_t i = 0; i < rows.size() && i < elements.size(); ++i) {
        const ExpectedElement& row = rows[i];
        SCOPED_TRACE(testing::Message() << gauge.name << " element #" << row.index);
        // The first row may start at any number, since only the step between neighbours is
        // checked. Rows numbered 7, 8, 10 fail at the third, because 10 is not 8 + 1.
        if (i > 0) {
            EXPECT_EQ(row.index, rows[i - 1].index + 1) << "the expected rows skip or repeat a number";
        }
        const GaugeElement* element = elements[i];
        EXPECT_EQ(element->gauge, &gauge);
        EXPECT_EQ(element->kind, row.kind);
        EXPECT_EQ(element->bitmap, row.bitmap);
        EXPECT_EQ(element->x, row.x);
        EXPECT_EQ(element->y, row.y);
        EXPECT_EQ(element->image_flags, row.image_flags);
        if (row.failure_action == kNoFailureList) {
            EXPECT_EQ(element->failure_list, nullptr);
        } else if (element->failure_list == nullptr) {
            // Reported here instead of dereferenced below, and the source check still runs.
            ADD_FAILURE() << "no failure list";
        } else {
            EXPECT_EQ(element->failure_list[0].key, 20u);
            EXPECT_EQ(element->failure_list[0].action, static_cast<uint32_t>(row.failure_action));
            // Key 0 ends the list, so a list with a further pair fails even when its first pair
            // matches.
            EXPECT_EQ(element->failure_list[1].key, 0u) << "a single pair, then the end";
        }
        // SourceRecord takes a non-const element, hence the cast; only the id is read here. A null
        // record counts as id 0, matching a row without a source.
        const ModuleVar* source = SourceRecord(const_cast<GaugeElement*>(element));
        EXPECT_EQ(source != nullptr ? source->id : 0u, row.source);
    }
}

void ExpectMouseAreaTable(const GaugeHeader& gauge, std::span<const ExpectedArea> rows) {
    const MouseArea* areas = gauge.mouse_areas;
    ASSERT_NE(areas, nullptr) << gauge.name;
    // The parent record covers the whole gauge and does nothing itself; its help id is the layout
    // test's to check.
    EXPECT_EQ(areas[0].type, kMouseParent) << gauge.name;
    EXPECT_EQ(areas[0].x, 0);
    EXPECT_EQ(areas[0].y, 0);
    EXPECT_EQ(areas[0].width, 0);
    EXPECT_EQ(areas[0].height, 0);
    EXPECT_EQ(areas[0].cursor, kCursorNone);
    EXPECT_EQ(areas[0].event, 0u);
    EXPECT_EQ(areas[0].handler, nullptr);
    const std::vector<const MouseArea*> children = ChildAreas(gauge);
    EXPECT_EQ(children.size(), rows.size()) << gauge.name << ": child areas";
    for (size_t i = 0; i < rows.size() && i < children.size(); ++i) {
        const ExpectedArea& row = rows[i];
        const MouseArea& area = *children[i];
        SCOPED_TRACE(testing::Message() << gauge.name << " area #" << row.index);
        // Unlike element rows, these must start at 1, which is also the first child's place in
        // mouse_areas behind the parent at 0.
        EXPECT_EQ(row.index, static_cast<int>(i) + 1) << "the expected rows skip or repeat a number";
        EXPECT_EQ(area.x, row.x);
        EXPECT_EQ(area.y, row.y);
        EXPECT_EQ(area.width, row.width);
        EXPECT_EQ(area.height, row.height);
        EXPECT_EQ(area.cursor, row.cursor);
        EXPECT_EQ(area.help_id, 0u);
        EXPECT_EQ(area.mouse_flags, row.mouse_flags);
        EXPECT_EQ(area.event, row.event);
        EXPECT_EQ(area.handler, row.handler);
        EXPECT_EQ(area.extra, 0u);
        // Inequality of the two truth values demands exactly one of them, so an area with neither
        // an event nor a handler fails too.
        EXPECT_NE(area.event != 0, area.handler != nullptr) << "an area names a handler or an event, never both";
    }
    // Located from the children found, not from the rows, so a wrong row count does not shift it.
    // With 3 children, the parent is at 0, the children at 1 to 3 and the end at 4.
    const MouseArea& end = areas[children.size() + 1];
    EXPECT_EQ(end.type, kMouseEnd) << gauge.name;
    EXPECT_EQ(end.cursor, kCursorNone) << gauge.name;
    EXPECT_EQ(end.x, 0);
    EXPECT_EQ(end.y, 0);
    EXPECT_EQ(end.width, 0);
    EXPECT_EQ(end.height, 0);
    EXPECT_EQ(end.help_id, 0u);
    EXPECT_EQ(end.mouse_flags, 0u);
    EXPECT_EQ(end.event, 0u);
    EXPECT_EQ(end.handler, nullptr);
    EXPECT_EQ(end.extra, 0u);
}

void ExpectIconTable(const GaugeHeader& gauge, std::span<const ExpectedIcon> rows) {
    const std::vector<GaugeElement*> elements = ElementsInOrder(gauge);
    for (const ExpectedIcon& row : rows) {
        SCOPED_TRACE(testing::Message() << gauge.name << " element " << row.index);
        // A negative index becomes a huge size_t and fails here as well. Failing leaves the later
        // rows unchecked.
        ASSERT_LT(static_cast<size_t>(row.index), elements.size());
        const IconElement* icon = As<IconElement>(elements[row.index]);
        // As only reinterprets the pointer, so this must pass before any icon field is read.
        ASSERT_EQ(icon->common.kind, kElementIcon);
        EXPECT_EQ(icon->picture_count, row.pictures);
        EXPECT_EQ(icon->switch_type, row.switch_type);
        EXPECT_EQ(icon->callback, row.callback);
    }
}

void ExpectStringTable(const GaugeHeader& gauge, std::span<const ExpectedString> rows) {
    const std::vector<GaugeElement*> elements = ElementsInOrder(gauge);
    for (const ExpectedString& row : rows) {
        SCOPED_TRACE(testing::Message() << gauge.name << " element " << row.index);
        ASSERT_LT(static_cast<size_t>(row.index), elements.size());
        const StringElement* text = As<StringElement>(elements[row.index]);
        ASSERT_EQ(text->common.kind, kElementString);
        EXPECT_EQ(text->width, row.width);
        EXPECT_EQ(text->height, row.height);
        EXPECT_EQ(text->maximum_length, row.maximum_length);
        // Compares the characters, not the two pointers.
        EXPECT_STREQ(text->font_face, row.font);
        EXPECT_EQ(text->weight, row.weight);
        EXPECT_EQ(text->character_set, 1u);
        EXPECT_EQ(text->text_format, 0x25u);
        EXPECT_EQ(text->text_colour, row.text_colour);
        EXPECT_EQ(text->background_colour, row.background_colour);
        EXPECT_EQ(text->highlight_colour, row.highlight_colour);
        EXPECT_EQ(text->callback, row.callback);
        EXPECT_EQ(text->sources[1].id, 0u);
        EXPECT_EQ(text->sources[2].id, 0u);
    }
}

void ExpectDialTable(const GaugeHeader& gauge, std::span<const ExpectedDial> rows) {
    const std::vector<GaugeElement*> elements = ElementsInOrder(gauge);
    for (const ExpectedDial& row : rows) {
        SCOPED_TRACE(testing::Message() << gauge.name << " element " << row.index);
        ASSERT_LT(static_cast<size_t>(row.index), elements.size());
        const SpriteElement* sprite = As<SpriteElement>(elements[row.index]);
        ASSERT_EQ(sprite->common.kind, kElementSprite);
        EXPECT_EQ(sprite->common.reference_x, row.centre_x);
        EXPECT_EQ(sprite->common.reference_y, row.centre_y);
        // Axes 0 and 1 must have neither source nor callback; rotation uses index 2 of both
        // arrays.
        EXPECT_EQ(sprite->sources[0].variable.id, 0u);
        EXPECT_EQ(sprite->sources[1].variable.id, 0u);
        EXPECT_EQ(sprite->sources[2].variable.id, row.rotation_source);
        EXPECT_EQ(sprite->sources[2].scale, -1.0);
        EXPECT_EQ(sprite->callbacks[0], nullptr);
        EXPECT_EQ(sprite->callbacks[1], nullptr);
        EXPECT_EQ(sprite->callbacks[2], row.callback);
        EXPECT_EQ(sprite->picture_scale_x, 1.0f);
        EXPECT_EQ(sprite->picture_scale_y, 1.0f);
    }
}
