/*
 * Pins down what the library registers by itself when it is loaded: the tags of each family, the
 * class behind each tag, the keys kept out of a registry, and the binary that holds the
 * registries. Expected sets and maps are compared whole, so a new element in the library has to be
 * added to both the tag test and the stub test. For the same reason these tests need a process in
 * which no further elements are registered, such as those of other tests.
 */
#include "descrParser/ConditionedDefaultValue.hpp"
#include "descrParser/Exclude.hpp"
#include "descrParser/Ignore.hpp"
#include "descrParser/Incompatible.hpp"
#include "descrParser/MutuallyIncompatible.hpp"
#include "descrParser/Requires.hpp"
#include "descrParser/io/And.hpp"
#include "descrParser/io/Computation.hpp"
#include "descrParser/io/ConditionedDefaultValue.hpp"
#include "descrParser/io/DumpedSupported.hpp"
#include "descrParser/io/Group.hpp"
#include "descrParser/io/HasValue.hpp"
#include "descrParser/io/HasValueIn.hpp"
#include "descrParser/io/Ignore.hpp"
#include "descrParser/io/IgnoreDefault1.hpp"
#include "descrParser/io/Insert.hpp"
#include "descrParser/io/IsSet.hpp"
#include "descrParser/io/Not.hpp"
#include "descrParser/io/Option.hpp"
#include "descrParser/io/Or.hpp"
#include "descrParser/io/PredicateReference.hpp"
#include "descrParser/io/Remove.hpp"
#include "descrParser/io/Replace1.hpp"
#include "descrParser/io/RequiredBy.hpp"
#include "descrParser/io/SelfContainedSupported.hpp"
#include "descrParser/io/Set.hpp"
#include "descrParser/registration/ActionClassStub.hpp"
#include "descrParser/registration/GroupFeatureClassStub.hpp"
#include "descrParser/registration/OptionCollectedFeaturesClassStub.hpp"
#include "descrParser/registration/OptionFeatureClassStub.hpp"
#include "descrParser/registration/PredicateClassStub.hpp"

#include <boost/filesystem/path.hpp>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

namespace codegen = veltran::options_codegen;
using codegen::registration::ActionFamily;
using codegen::registration::GroupFeatureFamily;
using codegen::registration::OptionFeatureFamily;
using codegen::registration::PredicateFamily;

// Each family gives its own Dictionary type and with it a separate map, which is why one tag can
// occur in several families.
template <class Family> using Registry = veltran::util::Dictionary<std::string, Family>;

using Collected = codegen::registration::ListedInstance<
    codegen::registration::OptionCollectedFeaturesClassStub_base>;

// The file name of the loaded object that holds `object`.
std::string holderOf(void const* object) {
    // dladdr finds the loaded object whose mapped range contains the address. It returns 0 when
    // there is none, as for heap memory, and the result is then empty, which equals no library
    // name.
    Dl_info info{};
    if (dladdr(object, &info) == 0 || info.dli_fname == nullptr) {
        return "";
    }
    // Only the last part of the path is kept, so that the result does not depend on the directory
    // the library was loaded from.
    return boost::filesystem::path(info.dli_fname).filename().string();
}

template <class Family>
std::set<std::string> tagsOf(std::map<std::string, Family*> const& registry) {
    // Reduces a registry to its tags, and on the way checks that each stub carries the key it is
    // registered under. A mismatch is reported, but the remaining entries are still visited.
    std::set<std::string> tags;
    for (auto const& [tag, stub] : registry) {
        EXPECT_EQ(stub->key, tag);
        tags.insert(tag);
    }
    return tags;
}

// Touches no element class, so the registrations seen here come from loading alone.
TEST(Registries, AtLoadTheLibraryRegistersEachElementInItsFamily) {
    EXPECT_EQ(tagsOf(Registry<PredicateFamily>::instances()),
              (std::set<std::string>{"and", "hasValue", "hasValueIn", "isSet", "not", "or",
                                     "predicate"}));
    EXPECT_EQ(tagsOf(Registry<ActionFamily>::instances()),
              (std::set<std::string>{"insert", "remove", "set"}));
    // conditionedDefaultValue, excludedBy, ignore and requires are tags of option features as
    // well; the two families register them independently.
    EXPECT_EQ(tagsOf(Registry<GroupFeatureFamily>::instances()),
              (std::set<std::string>{"compute", "conditionedDefaultValue", "dumpedSupported",
                                     "excludedBy", "ignore", "ignoreDefault1", "incompatible",
                                     "mutuallyIncompatible", "replace1", "requires"}));
    EXPECT_EQ(tagsOf(Registry<OptionFeatureFamily>::instances()),
              (std::set<std::string>{"conditionedDefaultValue", "excludedBy", "ignore",
                                     "requiredBy", "requires", "selfContainedSupported"}));
    // The list has no tags to compare, so only its size is checked here; the next test identifies
    // the entry.
    EXPECT_EQ(Collected::instances().size(), 1u);
}

// Each tag stands for the one stub of its class, whatever registry it is in.
template <class Family> std::map<std::string, void const*> stubsOf() {
    // Pointers to void let stubs of unrelated classes stand in one map. They compare bare
    // addresses without any adjustment between base and derived class, so the registered pointer
    // and the address of the stub must coincide exactly.
    std::map<std::string, void const*> stubs;
    for (auto const& [tag, stub] : Registry<Family>::instances()) {
        stubs.emplace(tag, stub);
    }
    return stubs;
}

TEST(Registries, EveryTagStandsForTheStubOfItsClass) {
    using Stubs = std::map<std::string, void const*>;
    // Tags do not always follow the class name: "predicate" belongs to PredicateReference, and
    // further down "compute" to Computation and "excludedBy" to Exclude. This map is the place to
    // look up such pairs.
    EXPECT_EQ(stubsOf<PredicateFamily>(),
              (Stubs{{"and", &codegen::io::And::getStub_impl()},
                     {"hasValue", &codegen::io::HasValue::getStub_impl()},
                     {"hasValueIn", &codegen::io::HasValueIn::getStub_impl()},
                     {"isSet", &codegen::io::IsSet::getStub_impl()},
                     {"not", &codegen::io::Not::getStub_impl()},
                     {"or", &codegen::io::Or::getStub_impl()},
                     {"predicate", &codegen::io::PredicateReference::getStub_impl()}}));
    EXPECT_EQ(stubsOf<ActionFamily>(), (Stubs{{"insert", &codegen::io::Insert::getStub_impl()},
                                              {"remove", &codegen::io::Remove::getStub_impl()},
                                              {"set", &codegen::io::Set::getStub_impl()}}));
    EXPECT_EQ(
        stubsOf<GroupFeatureFamily>(),
        (Stubs{{"compute", &codegen::io::Computation::getStub_impl()},
               {"conditionedDefaultValue", &codegen::io::ConditionedDefaultValue::getStub_impl()},
               {"dumpedSupported", &codegen::io::DumpedSupported::getStub_impl()},
               {"excludedBy", &codegen::io::Exclude::getStub_impl()},
               {"ignore", &codegen::io::Ignore::getStub_impl()},
               {"ignoreDefault1", &codegen::io::IgnoreDefault1::getStub_impl()},
               {"incompatible", &codegen::io::Incompatible::getStub_impl()},
               {"mutuallyIncompatible", &codegen::io::MutuallyIncompatible::getStub_impl()},
               {"replace1", &codegen::io::Replace1::getStub_impl()},
               {"requires", &codegen::io::Requires::getStub_impl()}}));
    // Tags shared with the group family lead to other classes here: "ignore" is Ignore_ODN, not
    // Ignore. Mixing up the two classes would leave the tag test green and fail only here.
    EXPECT_EQ(
        stubsOf<OptionFeatureFamily>(),
        (Stubs{
            {"conditionedDefaultValue", &codegen::io::ConditionedDefaultValue_ODN::getStub_impl()},
            {"excludedBy", &codegen::io::Exclude_ODN::getStub_impl()},
            {"ignore", &codegen::io::Ignore_ODN::getStub_impl()},
            {"requiredBy", &codegen::io::RequiredBy_ODN::getStub_impl()},
            {"requires", &codegen::io::Requires_ODN::getStub_impl()},
            {"selfContainedSupported", &codegen::io::SelfContainedSupported::getStub_impl()}}));
    // The same stub is expected in the option family and in this list. Copying the list into a
    // vector of void pointers checks the number of entries and the address in one comparison.
    EXPECT_EQ(
        std::vector<void const*>(Collected::instances().begin(), Collected::instances().end()),
        std::vector<void const*>{&codegen::io::SelfContainedSupported::getStub_impl()});
}

TEST(Registries, ExcludedKeysAreTheMemberTagsOfTheOwner) {
    using treeBinder::registration::DictionaryWithExcludedKeys;
    using Keys = std::set<std::string>;

    // The inner parentheses are required: the preprocessor would otherwise split the macro
    // argument at the comma between the template arguments. None of these keys is among the tags
    // registered for group features; "predicate" is registered, but in the predicate family.
    EXPECT_EQ((DictionaryWithExcludedKeys<std::string, GroupFeatureFamily>::listExcludedKeys()),
              (Keys{"dependency", "deprecation", "enum", "option", "predicate", "storage"}));
    EXPECT_EQ((DictionaryWithExcludedKeys<std::string, OptionFeatureFamily>::listExcludedKeys()),
              (Keys{"messageOverload"}));
    // Predicates and actions exclude nothing, so the whole set must be empty.
    EXPECT_EQ((DictionaryWithExcludedKeys<std::string, PredicateFamily>::listExcludedKeys()),
              Keys{});
    EXPECT_EQ((DictionaryWithExcludedKeys<std::string, ActionFamily>::listExcludedKeys()), Keys{});
}

TEST(Registries, RegistriesListAndMemberTagsAreObjectsOfTheLibrary) {
    // The name includes the version suffix, so a change of that suffix has to be followed here.
    std::string const library = "libdescrParser.so.0";

    // Templates and inline functions can be instantiated in the test program as well as in the
    // library. With two copies of a registry, the program would look into its own map and miss
    // what the library registered in the other.
    EXPECT_EQ(holderOf(&Registry<PredicateFamily>::instances()), library);
    EXPECT_EQ(holderOf(&Registry<ActionFamily>::instances()), library);
    EXPECT_EQ(holderOf(&Registry<GroupFeatureFamily>::instances()), library);
    EXPECT_EQ(holderOf(&Registry<OptionFeatureFamily>::instances()), library);
    EXPECT_EQ(holderOf(&Collected::instances()), library);
    // name() is asked for its address, not its text: the string object itself has to be in the
    // library.
    EXPECT_EQ(holderOf(&codegen::io::Group_base_option::name()), library);
    EXPECT_EQ(holderOf(&codegen::io::Option_base_messageOverload::name()), library);
}

} // namespace
