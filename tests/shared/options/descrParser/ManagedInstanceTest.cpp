/*
 * Exercises a registry in which objects enter themselves under a key on construction and leave it
 * on destruction. The ordered form keeps a list of live objects beside an index by key, while the
 * unordered form is just the map. Several objects may share a key, and lookup then yields the
 * earliest one still alive. The registries belong to the classes and outlive a single test, so the
 * tests rely on scopes ending to leave them empty.
 */
#include "descrParser/ManagedInstance.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// The base receives the key and the address of the derived object, and that address is what
// lookups return. The registry does not own it, as objects on the stack can register too.
struct Ordered : util::ManagedInstance<Ordered, std::string, util::OrderedMapTag> {
    explicit Ordered(std::string const& key) : ManagedInstance(key, this) {}
};

struct Unordered : util::ManagedInstance<Unordered, std::string, util::UnorderedMapTag> {
    explicit Unordered(std::string const& key) : ManagedInstance(key, this) {}
};

// Copies the list into a vector so that its order can be compared with the expected addresses in
// one check.
std::vector<Ordered*> liveOrdered() {
    auto const& list = Ordered::instances().list;
    return {list.begin(), list.end()};
}

TEST(OrderedManagedInstance, KeepsCreationOrderAndFindsTheFirstOfAKey) {
    Ordered b("b");
    Ordered a("a");
    Ordered secondA("a");

    // "b" was made first and stays first, so the list follows creation and not the keys. The two
    // objects under "a" share one index entry, which gives two entries for three objects.
    EXPECT_EQ(liveOrdered(), (std::vector<Ordered*>{&b, &a, &secondA}));
    EXPECT_EQ(Ordered::findInstance("a"), &a);
    EXPECT_EQ(Ordered::findInstance("b"), &b);
    EXPECT_EQ(Ordered::findInstance("c"), nullptr);
    EXPECT_EQ(Ordered::instances().index.size(), 2u);
}

// Three objects share the key "dup", created in the order 0, 1, 2, next to an
// object of another key; some of them are destroyed in the given order.
struct DestructionCase {
    // Positions among the three "dup" objects, in the order in which they are destroyed.
    std::vector<int> destroyed;
    int expectedFound; // -1: the key is gone
    // Positions of the survivors in creation order. The unordered cases leave this empty and do
    // not read it.
    std::vector<int> expectedLive;
};

TEST(OrderedManagedInstance, DestroyingAnObjectRemovesOnlyItsOwnEntry) {
    DestructionCase const cases[] = {
        {{0}, 1, {1, 2}}, {{1}, 0, {0, 2}}, {{2}, 0, {0, 1}},    {{0, 1}, 2, {2}},
        {{1, 0}, 2, {2}}, {{0, 2}, 1, {1}}, {{0, 1, 2}, -1, {}}, {{2, 1, 0}, -1, {}},
    };
    for (auto const& testCase : cases) {
        SCOPED_TRACE(::testing::PrintToString(testCase.destroyed));
        Ordered before("another");
        std::vector<std::unique_ptr<Ordered>> dups;
        for (int i = 0; i < 3; ++i) {
            dups.push_back(std::make_unique<Ordered>("dup"));
        }
        // Resetting a pointer loses its address, so the addresses are saved first. Those of
        // destroyed objects are not dereferenced.
        std::vector<Ordered*> const created{dups[0].get(), dups[1].get(), dups[2].get()};
        for (int index : testCase.destroyed) {
            dups[index].reset();
        }

        Ordered* const expectedFound =
            testCase.expectedFound < 0 ? nullptr : created[testCase.expectedFound];
        EXPECT_EQ(Ordered::findInstance("dup"), expectedFound);
        EXPECT_EQ(Ordered::instances().index.count("dup"), expectedFound ? 1u : 0u);
        // The object "another" was made before the three and must head the list whatever happens
        // to them. With {0, 2} destroyed, the list is that object followed by object 1.
        std::vector<Ordered*> expectedLive{&before};
        for (int index : testCase.expectedLive) {
            expectedLive.push_back(created[index]);
        }
        EXPECT_EQ(liveOrdered(), expectedLive);
        EXPECT_EQ(Ordered::findInstance("another"), &before);
    }
    // Each round's objects end with the loop body, so nothing may be left in either container.
    EXPECT_TRUE(Ordered::instances().list.empty());
    EXPECT_TRUE(Ordered::instances().index.empty());
}

// The same cases for the unordered form, which keeps no list of its objects.
TEST(UnorderedManagedInstance, TheKeyPassesToTheEarliestLiveObjectMadeUnderIt) {
    DestructionCase const cases[] = {
        {{0}, 1, {}},    {{1}, 0, {}},    {{2}, 0, {}},        {{0, 1}, 2, {}},
        {{1, 0}, 2, {}}, {{0, 2}, 1, {}}, {{0, 1, 2}, -1, {}}, {{2, 1, 0}, -1, {}},
    };
    for (auto const& testCase : cases) {
        SCOPED_TRACE(::testing::PrintToString(testCase.destroyed));
        Unordered before("another");
        std::vector<std::unique_ptr<Unordered>> dups;
        for (int i = 0; i < 3; ++i) {
            dups.push_back(std::make_unique<Unordered>("dup"));
        }
        std::vector<Unordered*> const created{dups[0].get(), dups[1].get(), dups[2].get()};
        EXPECT_EQ(Unordered::findInstance("dup"), created[0]);
        for (int index : testCase.destroyed) {
            dups[index].reset();
        }

        Unordered* const expectedFound =
            testCase.expectedFound < 0 ? nullptr : created[testCase.expectedFound];
        EXPECT_EQ(Unordered::findInstance("dup"), expectedFound);
        // The map counts keys and not objects: with only object 0 destroyed, two objects remain
        // but the count is 1.
        EXPECT_EQ(Unordered::instances().count("dup"), expectedFound ? 1u : 0u);
        EXPECT_EQ(Unordered::findInstance("another"), &before);
    }
    EXPECT_TRUE(Unordered::instances().empty());
}

TEST(ManagedInstance, EveryDestructionIsCounted) {
    // The counters run on across tests, so the checks compare with the values found here. Each
    // class has its own counter, and the second object of a shared key counts as well.
    auto const orderedBefore = Ordered::removals();
    auto const unorderedBefore = Unordered::removals();
    {
        Ordered first("counted");
        Ordered second("counted");
        Unordered only("counted");
        EXPECT_EQ(Ordered::removals(), orderedBefore);
    }
    EXPECT_EQ(Ordered::removals(), orderedBefore + 2);
    EXPECT_EQ(Unordered::removals(), unorderedBefore + 1);
}

} // namespace
