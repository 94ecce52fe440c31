#include "descrParser/io/Group.hpp"
#include "descrParser/io/Option.hpp"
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

namespace {

namespace codegen = veltran::options_codegen;
using codegen::registration::ActionFamily;
using codegen::registration::GroupFeatureFamily;
using codegen::registration::OptionFeatureFamily;
using codegen::registration::PredicateFamily;

template <class Family> using Registry = veltran::util::Dictionary<std::string, Family>;

using Collected = codegen::registration::ListedInstance<
    codegen::registration::OptionCollectedFeaturesClassStub_base>;

// The file name of the loaded object that holds `object`.
std::string holderOf(void const* object) {
    Dl_info info{};
    if (dladdr(object, &info) == 0 || info.dli_fname == nullptr) {
        return "";
    }
    return boost::filesystem::path(info.dli_fname).filename().string();
}

template <class Family>
std::set<std::string> tagsOf(std::map<std::string, Family*> const& registry) {
    std::set<std::string> tags;
    for (auto const& [tag, stub] : registry) {
        EXPECT_EQ(stub->key, tag);
        tags.insert(tag);
    }
    return tags;
}

TEST(Registries, AtLoadTheLibraryRegistersEachElementInItsFamily) {
    EXPECT_EQ(tagsOf(Registry<PredicateFamily>::instances()),
              (std::set<std::string>{"and", "hasValue", "hasValueIn", "isSet", "not", "or",
                                     "predicate"}));
    EXPECT_EQ(tagsOf(Registry<ActionFamily>::instances()),
              (std::set<std::string>{"insert", "remove", "set"}));
    EXPECT_EQ(tagsOf(Registry<GroupFeatureFamily>::instances()),
              (std::set<std::string>{"compute", "conditionedDefaultValue", "dumpedSupported",
                                     "excludedBy", "ignore", "ignoreDefault1", "incompatible",
                                     "mutuallyIncompatible", "replace1", "requires"}));
    EXPECT_EQ(tagsOf(Registry<OptionFeatureFamily>::instances()),
              (std::set<std::string>{"conditionedDefaultValue", "excludedBy", "ignore",
                                     "requiredBy", "requires", "selfContainedSupported"}));
    EXPECT_EQ(Collected::instances().size(), 1u);
}

TEST(Registries, ExcludedKeysAreTheMemberTagsOfTheOwner) {
    using treeBinder::registration::DictionaryWithExcludedKeys;
    using Keys = std::set<std::string>;

    EXPECT_EQ((DictionaryWithExcludedKeys<std::string, GroupFeatureFamily>::listExcludedKeys()),
              (Keys{"dependency", "deprecation", "enum", "option", "predicate", "storage"}));
    EXPECT_EQ((DictionaryWithExcludedKeys<std::string, OptionFeatureFamily>::listExcludedKeys()),
              (Keys{"messageOverload"}));
    EXPECT_EQ((DictionaryWithExcludedKeys<std::string, PredicateFamily>::listExcludedKeys()),
              Keys{});
    EXPECT_EQ((DictionaryWithExcludedKeys<std::string, ActionFamily>::listExcludedKeys()), Keys{});
}

TEST(Registries, RegistriesListAndMemberTagsAreObjectsOfTheLibrary) {
    std::string const library = "libdescrParser.so.0";

    EXPECT_EQ(holderOf(&Registry<PredicateFamily>::instances()), library);
    EXPECT_EQ(holderOf(&Registry<ActionFamily>::instances()), library);
    EXPECT_EQ(holderOf(&Registry<GroupFeatureFamily>::instances()), library);
    EXPECT_EQ(holderOf(&Registry<OptionFeatureFamily>::instances()), library);
    EXPECT_EQ(holderOf(&Collected::instances()), library);
    EXPECT_EQ(holderOf(&codegen::io::Group_base_option::name()), library);
    EXPECT_EQ(holderOf(&codegen::io::Option_base_messageOverload::name()), library);
}

} // namespace
