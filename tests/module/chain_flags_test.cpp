/*
 * Checks that flag bits are set and cleared on the one element that an index names along a chain
 * of first children, counted from the root at 0. Each test builds its own small tree, changes
 * flags through the free functions or a ChainCursor, then compares whole flag words, so a stray
 * bit shows as well as a missing one. The last test runs both ways side by side on two trees and
 * expects equal results.
 */
#include "module/chain_flags.h"

#include <gtest/gtest.h>

#include "module/definition_builders.h"

namespace {

// A small tree: root -> a -> {b, c}, b -> d. The chain follows first entries: root, a, b, d.
struct Tree {
    StaticElement root{}, a{}, b{}, c{}, d{};
    // Each list has one slot more than its entries; the braces leave it null, which marks the end.
    GaugeElement* root_next[2]{};
    GaugeElement* a_next[3]{};
    GaugeElement* b_next[2]{};

    // The lists point at this object's own members, so a copied Tree would still lead into the one
    // it was copied from.
    Tree() {
        root.common.image_flags = 0x2;
        a.common.image_flags = 0x7;
        b.common.image_flags = 0x3;
        c.common.image_flags = 0x3;
        d.common.image_flags = 0x4083;
        root_next[0] = &a.common;
        a_next[0] = &b.common;
        a_next[1] = &c.common;
        b_next[0] = &d.common;
        root.common.next_list = root_next;
        a.common.next_list = a_next;
        b.common.next_list = b_next;
    }
    uint32_t Flags(const StaticElement& e) const { return e.common.image_flags; }
};

TEST(ChainFlags, IndexZeroIsTheRoot) {
    Tree tree;
    SetChainFlags(&tree.root.common, 0, kHiddenFlag);
    EXPECT_EQ(tree.Flags(tree.root), 0x2u | kHiddenFlag);
    EXPECT_EQ(tree.Flags(tree.a), 0x7u);
    ClearChainFlags(&tree.root.common, 0, kHiddenFlag);
    EXPECT_EQ(tree.Flags(tree.root), 0x2u);
}

TEST(ChainFlags, FollowsTheFirstEntryOfAListOfTwo) {
    Tree tree;
    SetChainFlags(&tree.root.common, 2, kHiddenFlag);
    EXPECT_EQ(tree.Flags(tree.b), 0x3u | kHiddenFlag);
    EXPECT_EQ(tree.Flags(tree.c), 0x3u) << "the second entry of a list is not on the chain";
    SetChainFlags(&tree.root.common, 3, kHiddenFlag);
    EXPECT_EQ(tree.Flags(tree.d), 0x4083u | kHiddenFlag);
    ClearChainFlags(&tree.root.common, 3, kHiddenFlag);
    EXPECT_EQ(tree.Flags(tree.d), 0x4083u);
    EXPECT_EQ(tree.Flags(tree.b), 0x3u | kHiddenFlag) << "clearing one index leaves the others";
}

TEST(ChainFlags, AnIndexBeyondTheEndChangesNothing) {
    Tree tree;
    // The chain ends at index 3, so 4 is the first index past it. Every element starts with some
    // bit of 0x3 set, so a clear that landed on one would show.
    for (uint32_t index : {4u, 5u, 1000u, 0xFFFFFFFFu}) {
        SetChainFlags(&tree.root.common, index, kHiddenFlag);
        ClearChainFlags(&tree.root.common, index, 0x3);
    }
    EXPECT_EQ(tree.Flags(tree.root), 0x2u);
    EXPECT_EQ(tree.Flags(tree.a), 0x7u);
    EXPECT_EQ(tree.Flags(tree.b), 0x3u);
    EXPECT_EQ(tree.Flags(tree.c), 0x3u);
    EXPECT_EQ(tree.Flags(tree.d), 0x4083u);
}

TEST(ChainFlags, ClearingRemovesOnlyTheMaskBits) {
    Tree tree;
    SetChainFlags(&tree.root.common, 1, kHiddenFlag);
    // From 0x7 plus the hidden bit, both masked bits go and 0x6 stays.
    ClearChainFlags(&tree.root.common, 1, kHiddenFlag | 0x1);
    EXPECT_EQ(tree.Flags(tree.a), 0x6u);
}

// Nothing to compare here: the test passes when no call reads through the null root.
TEST(ChainFlags, ANullRootChangesNothing) {
    SetChainFlags(nullptr, 0, kHiddenFlag);
    ClearChainFlags(nullptr, 3, kHiddenFlag);
    ChainCursor chain(nullptr);
    chain.Set(2, kHiddenFlag);
    chain.Clear(0, kHiddenFlag);
}

// One cursor through a run of changes in any order (rising, falling, past the end and back) leaves
// every element as the same changes made one by one from the root do.
TEST(ChainFlags, ACursorReachesTheSameElementsInAnyOrder) {
    struct Change {
        uint32_t index;
        bool set;
        uint32_t mask;
    };
    const Change changes[] = {{1, true, kHiddenFlag}, {3, true, kHiddenFlag}, {2, true, 0x10},   {0, true, kHiddenFlag},
                              {3, false, 0x80},       {7, true, 0x20},        {2, false, 0x1},   {1, false, 0x4},
                              {5, true, kHiddenFlag}, {0, false, 0x2},        {3, true, 0x100},  {3, false, kHiddenFlag}};
    Tree one_by_one;
    Tree with_cursor;
    // One cursor lives through the whole loop, so whatever position it keeps carries over from one
    // change to the next, including after 7 and 5, which lie past the end.
    ChainCursor chain(&with_cursor.root.common);
    for (const Change& change : changes) {
        if (change.set) {
            SetChainFlags(&one_by_one.root.common, change.index, change.mask);
            chain.Set(change.index, change.mask);
        } else {
            ClearChainFlags(&one_by_one.root.common, change.index, change.mask);
            chain.Clear(change.index, change.mask);
        }
    }
    for (const StaticElement Tree::*element : {&Tree::root, &Tree::a, &Tree::b, &Tree::c, &Tree::d}) {
        EXPECT_EQ(with_cursor.Flags(with_cursor.*element), one_by_one.Flags(one_by_one.*element));
    }
    // The loop above shows only that the two trees agree; this fixed value also catches both going
    // wrong alike. Index 3 gains the hidden bit, loses 0x80, gains 0x100 and loses the hidden bit:
    // 0x4083 becomes 0x4103.
    EXPECT_EQ(with_cursor.Flags(with_cursor.d), (0x4083u & ~0x80u) | 0x100u) << "the last element of the chain";
    EXPECT_EQ(with_cursor.Flags(with_cursor.c), 0x3u) << "off the chain";
}

}  // namespace
