/*
 * Checks that setting and clearing flags by chain index touches one element alone, reached from
 * the root by taking the first entry of each next list as many times as the index says. Every test
 * that needs elements builds a fresh Tree, so no flag carries over between them. An index past the
 * end or a null root must leave everything as it was.
 */
#include "module/chain_flags.h"

#include <gtest/gtest.h>

#include "module/definition_builders.h"

namespace {

// A small tree: root -> a -> {b, c}, b -> d. The chain follows first entries: root, a, b, d.
struct Tree {
    StaticElement root{}, a{}, b{}, c{}, d{};
    // Each array has one slot more than it has children, and the null left there ends the list.
    GaugeElement* root_next[2]{};
    GaugeElement* a_next[3]{};
    GaugeElement* b_next[2]{};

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
        // The lists point into this object, so a copied Tree would still lead to the original's
        // elements.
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
    // The chain has indices 0 to 3, so 4 is the first one past its end. The mask 0x3 shares a bit
    // with every element's flags, so a stray clear would show.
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
    // Starting from 0x7, losing 0x1 and the hidden bit leaves 0x6.
    ClearChainFlags(&tree.root.common, 1, kHiddenFlag | 0x1);
    EXPECT_EQ(tree.Flags(tree.a), 0x6u);
}

TEST(ChainFlags, ANullRootChangesNothing) {
    SetChainFlags(nullptr, 0, kHiddenFlag);
    ClearChainFlags(nullptr, 3, kHiddenFlag);
}

}  // namespace
