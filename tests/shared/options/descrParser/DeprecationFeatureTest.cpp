/*
 * Tests the text helpers that DeprecationFeature offers for building deprecation statements,
 * mostly through static calls on hand-made options. Some format value lists, others turn options
 * into an OptionFactoryTuple_t expression as seen from an asking group, and resolvedTuple adds the
 * check that reports a missing option by name. Null options raise an UnresolvedReferenceError, so
 * an incomplete tuple is not returned as text.
 */
#include "descrParser/DeprecationFeature.hpp"

#include "descrParser/Errors.hpp"
#include "descrParser/GenerationConfig.hpp"
#include "support/HeaderTexts.hpp"
#include "support/ModelHelpers.hpp"
#include "support/ProbePredicate.hpp"

#include <boost/lexical_cast.hpp>
#include <gtest/gtest.h>

namespace veltran::options_codegen {
namespace {

using testSupport::GroupParts;
using testSupport::makeGroup;
using testSupport::makeOption;
using Options = std::vector<std::shared_ptr<Option const>>;

TEST(DeprecationFeature, ValueListsAreBracedAscendingAndUnescaped) {
    EXPECT_EQ(DeprecationFeature::quote("a\"b"), "\"a\"b\"");
    EXPECT_EQ(DeprecationFeature::valueSetWithQuote({}), "{}");
    // The third value is a backslash and the letter n, and it is copied as it stands. It sorts
    // first because the backslash comes before the lower-case letters in ASCII.
    EXPECT_EQ(DeprecationFeature::valueSetWithQuote({"b", "a", "\\n"}), "{\"\\n\", \"a\", \"b\"}");
    EXPECT_EQ(DeprecationFeature::valueSet({}), "{}");
    EXPECT_EQ(DeprecationFeature::valueSet({"2", "1"}), "{1, 2}");
}

TEST(DeprecationFeature, OptionTupleWritesEachPathAfterThePrefixForTheAskingGroup) {
    GroupParts farParts;
    farParts.options = {makeOption("far-away")};
    auto const far = makeGroup("TupleFar", farParts);
    GroupParts ownParts;
    ownParts.options = {makeOption("near,n"), makeOption("other")};
    auto const own = makeGroup("TupleOwn", ownParts);
    far->plugFeatures<Feature>();
    own->plugFeatures<Feature>();
    // The options deliberately alternate between the groups: the tuple must keep this order and
    // not gather them by group.
    Options const options{own->options[0], far->options[0], own->options[1]};

    EXPECT_EQ(DeprecationFeature::optionTuple({}, own.get(), "p."), "OptionFactoryTuple_t ({})");
    EXPECT_EQ(DeprecationFeature::optionTuple(options, own.get(), ""),
              "OptionFactoryTuple_t ({&near_, &TupleFar_D.get_far_away(), &other_})");
    // The prefix goes between the ampersand and the path, also in front of another group's
    // accessor, so near becomes &p.near_.
    EXPECT_EQ(DeprecationFeature::optionTuple(options, own.get(), "p."),
              "OptionFactoryTuple_t ({&p.near_, &p.TupleFar_D.get_far_away(), &p.other_})");
    // Full names are joined by commas, and "near,n" contains one itself, so the result is fit for
    // display but cannot be split back into options.
    EXPECT_EQ(DeprecationFeature::optionList2string(options), "near,n,far-away,other");

    try {
        // optionTuple gets no names, so its error cannot say which option is null; resolvedTuple
        // exists with a name list for that purpose.
        DeprecationFeature::optionTuple({own->options[0], nullptr}, own.get(), "");
        FAIL() << "no exception";
    } catch (UnresolvedReferenceError const& error) {
        EXPECT_STREQ(error.what(), "An option of a deprecation's option tuple is not resolved.");
    }
}

TEST(DeprecationFeature, ResolvedTupleNamesTheFirstMissingOptionAndTheGroup) {
    auto const group = makeGroup("ResolvedCheck");
    // Options and names run in parallel by index. The first null is at index 1, so "lost" is
    // reported, and "later", which is missing too, is not mentioned.
    Options const options{makeOption("kept"), nullptr, nullptr};
    std::vector<std::string> const names{"kept", "lost", "later"};

    EXPECT_EQ(DeprecationFeature::resolvedTuple({"kept"}, {options[0]}, group.get(), "p."),
              "OptionFactoryTuple_t ({&p.kept_})");
    try {
        DeprecationFeature::resolvedTuple(names, options, group.get(), "");
        FAIL() << "no exception";
    } catch (UnresolvedReferenceError const& error) {
        EXPECT_STREQ(error.what(), "Option 'lost' was not found from group 'ResolvedCheck'.");
    }
    try {
        // With a null group the same gap is explained differently: nothing was plugged, so there
        // is no group to name.
        DeprecationFeature::resolvedTuple(names, options, nullptr, "");
        FAIL() << "no exception";
    } catch (UnresolvedReferenceError const& error) {
        EXPECT_STREQ(error.what(),
                     "Option 'lost' is not resolved: it was never plugged into a group.");
    }
}

// The dash is a separator for text that follows, so it is left out along with the predicate when
// that is null. A display failure is passed on to the caller.
TEST(DeprecationFeature, PredicatePartIsTheDisplayTextAndADash) {
    EXPECT_EQ(DeprecationFeature::predicate2string(nullptr), "");
    auto const predicate = std::make_shared<testSupport::ProbePredicate>("observe:-x");
    EXPECT_EQ(DeprecationFeature::predicate2string(predicate), "observe:-x-");
    predicate->failDisplay = true;
    EXPECT_THROW(DeprecationFeature::predicate2string(predicate), boost::bad_lexical_cast);
}

// The language has no influence here, in contrast to a Computation or a constraint, whose lists
// are empty for Sml.
TEST(DeprecationFeature, HeadersAreTheTwoRuntimeHeadersWhateverTheLanguage) {
    std::vector<std::string> const expected{
        "\"veltran/shared/options/core/Deprecation.hpp\"",
        "\"veltran/shared/options/core/OptionFactoryTuple.hpp\"",
    };
    DeprecationFeature const feature;
    EXPECT_EQ(testSupport::expandAll(feature.dependencyRules(GenerationConfig{generation::Cpp})),
              expected);
    EXPECT_EQ(testSupport::expandAll(feature.dependencyRules(GenerationConfig{generation::Sml})),
              expected);
}

} // namespace
} // namespace veltran::options_codegen
