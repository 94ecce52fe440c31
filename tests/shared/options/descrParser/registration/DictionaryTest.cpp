/*
 * Exercises the two containers that objects enter on construction and leave on destruction: a map
 * by key and a list in construction order. Both are static and shared by the tests, so each test
 * relies on the earlier ones having destroyed their objects.
 */
#include "descrParser/registration/Dictionary.hpp"

#include "descrParser/registration/ListedInstance.hpp"

#include <gtest/gtest.h>
#include <list>
#include <memory>
#include <string>

namespace {

// Registered objects are polymorphic stubs whose registry base is not their
// first base: the registered pointer must still be the whole object.
struct Unrelated {
    // The virtual destructor and the field give this base a size, so the registry base after it
    // starts at another address than the whole object.
    virtual ~Unrelated() = default;
    int padding = 0;
};

struct Entry : Unrelated, veltran::util::Dictionary<std::string, Entry> {
    // Passing the key to the base is all an object does to register itself.
    explicit Entry(std::string const& key) : Dictionary(key) {}
    virtual int id() const { return 1; }
};

using Registry = veltran::util::Dictionary<std::string, Entry>;

struct Listed : Unrelated, veltran::options_codegen::registration::ListedInstance<Listed> {
    virtual int id() const { return 2; }
};

using List = veltran::options_codegen::registration::ListedInstance<Listed>;

TEST(Dictionary, RegistersEachObjectUnderItsKeyForItsLifetime) {
    // Fails if an object of another test is still registered.
    EXPECT_TRUE(Registry::instances().empty());
    {
        Entry const a("a");
        Entry const b("b");

        EXPECT_EQ(Registry::instances().size(), 2u);
        EXPECT_EQ(Registry::instances().at("a"), &a);
        EXPECT_EQ(Registry::instances().at("b"), &b);
        EXPECT_EQ(a.key, "a");
    }
    EXPECT_TRUE(Registry::instances().empty());
}

// A second object with a taken key is ignored without an error, yet keeps its own key field.
TEST(Dictionary, KeepsTheFirstObjectOfAKey) {
    Entry const first("tag");
    Entry const second("tag");

    EXPECT_EQ(Registry::instances().size(), 1u);
    EXPECT_EQ(Registry::instances().at("tag"), &first);
    EXPECT_EQ(second.key, "tag");
}

TEST(Dictionary, DestroyingAnIgnoredSecondObjectLeavesTheFirstRegistered) {
    Entry const first("tag");
    { Entry const second("tag"); }
    // Removing by key alone would have dropped the first object here.
    ASSERT_EQ(Registry::instances().count("tag"), 1u);
    EXPECT_EQ(Registry::instances().at("tag"), &first);
}

TEST(Dictionary, KeyIsFreeAgainOnceItsObjectIsGone) {
    // Held by pointer so that it can go before the second object, against the order of scopes.
    auto first = std::make_unique<Entry>("tag");
    Entry const second("tag");
    first.reset();

    // The second object, ignored when it was constructed, does not move up into the free place.
    EXPECT_TRUE(Registry::instances().empty());

    Entry const third("tag");
    EXPECT_EQ(Registry::instances().at("tag"), &third);
}

TEST(ListedInstance, ListsLiveObjectsInConstructionOrderAndRemovesOnlyTheDestroyed) {
    EXPECT_TRUE(List::instances().empty());
    Listed const a;
    // The middle one is removed, so the check below shows that both neighbours stay, in order.
    auto b = std::make_unique<Listed>();
    Listed const c;

    EXPECT_EQ(List::instances(),
              (std::list<Listed*>{const_cast<Listed*>(&a), b.get(), const_cast<Listed*>(&c)}));
    b.reset();
    EXPECT_EQ(List::instances(),
              (std::list<Listed*>{const_cast<Listed*>(&a), const_cast<Listed*>(&c)}));
}

} // namespace
