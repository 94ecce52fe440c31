/*
 * Tests a CriterionOption from its parsed element to its generated C++ initialiser. The factory
 * converts the kind text and stores just the option's name; setFeatures later looks the name up in
 * the group and the groups visible from it, and generateCpp writes the kind and the option's path.
 * Unknown kinds therefore fail in the factory, whereas unknown options fail only at generation.
 * The text conversion of the kind is also tested on its own, in both directions.
 */
#include "descrParser/CriterionOption.hpp"

#include "descrParser/Errors.hpp"
#include "descrParser/io/CriterionOption.hpp"
#include "support/ModelHelpers.hpp"
#include "support/StderrCapture.hpp"

#include <boost/lexical_cast.hpp>
#include <gtest/gtest.h>
#include <sstream>
#include <stdexcept>

namespace veltran::options_codegen {
namespace {

using Kind = CriterionOption::PresentationKind;
using testSupport::GroupParts;
using testSupport::makeGroup;
using testSupport::makeOption;

// The option name is fixed at "lang", so the tests using this helper vary only the kind;
// boost::none stands for an element that gives no kind.
std::shared_ptr<CriterionOption> buildCriterion(boost::optional<std::string> const& kind) {
    return factory::build(io::CriterionOption({kind, "lang"}));
}

TEST(CriterionOption, KindIsPresentUnlessTheElementGivesExactlyAnotherText) {
    EXPECT_EQ(buildCriterion(boost::none)->kind, Kind::Present);
    EXPECT_EQ(buildCriterion(std::string("present"))->kind, Kind::Present);
    EXPECT_EQ(buildCriterion(std::string("message-overload"))->kind, Kind::MessageOverload);
    EXPECT_EQ(buildCriterion(boost::none)->optionName, "lang");
    // The factory does no lookup, so the option stays null until setFeatures runs.
    EXPECT_EQ(buildCriterion(boost::none)->option, nullptr);

    // A first word that is no kind's text, an empty one included.
    for (std::string const text : {"Present", "", " present", "presentx", "message overload"}) {
        SCOPED_TRACE("[" + text + "]");
        // Caught by hand because the message is checked as well as the type. The cast does not
        // skip blanks, so " present" yields an empty first word, which is looked up and rejected
        // just like "Present".
        try {
            buildCriterion(text);
            ADD_FAILURE() << "no exception";
        } catch (std::out_of_range const& error) {
            EXPECT_STREQ(error.what(), "bimap<>: invalid key");
        }
    }
    // A known text followed by anything.
    for (std::string const text : {"present ", "present\n", "message-overload present"}) {
        SCOPED_TRACE("[" + text + "]");
        // Here the first word is a valid kind, so the lookup succeeds; the cast then fails because
        // characters are left over. For "present " the single trailing blank is enough.
        EXPECT_THROW(buildCriterion(text), boost::bad_lexical_cast);
    }
}

TEST(CriterionOption, KindsConvertToAndFromTheirTexts) {
    EXPECT_EQ(boost::lexical_cast<std::string>(Kind::MessageOverload), "message-overload");
    EXPECT_EQ(boost::lexical_cast<std::string>(Kind::Present), "present");
    std::ostringstream out;
    // A value outside the enumeration has no text, and writing it throws instead of printing a
    // number.
    EXPECT_THROW(out << static_cast<Kind>(2), std::out_of_range);

    // The stream's own word extraction: leading blanks are skipped there.
    std::istringstream in("  message-overload present");
    // Both variables start with the opposite of the expected value, so an extraction that changed
    // nothing would be noticed.
    Kind first = Kind::Present;
    Kind second = Kind::MessageOverload;
    in >> first >> second;
    EXPECT_EQ(first, Kind::MessageOverload);
    EXPECT_EQ(second, Kind::Present);
}

TEST(CriterionOption, WritesItsKindAndThePrefixedPathForTheAskingGroup) {
    GroupParts farParts;
    farParts.options = {makeOption("report-format")};
    auto const far = makeGroup("CriterionFar", farParts);
    GroupParts ownParts;
    ownParts.options = {makeOption("lang,l")};
    auto const own = makeGroup("CriterionOwn", ownParts);
    // Makes the far group's option reachable. An option of the asking group is written as a
    // member, d.lang_, but one from a visible group goes through that group's accessor,
    // d.CriterionFar_D.get_report_format(), without a final underscore.
    own->visibleGroups = {far.get()};
    far->plugFeatures<Feature>();
    own->plugFeatures<Feature>();

    struct Case {
        Kind kind;
        std::string optionName;
        std::string prefix;
        std::string cpp;
    };
    Case const cases[] = {
        {Kind::Present, "lang,l", "", R"({"present", lang_})"},
        {Kind::MessageOverload, "lang,l", "d.", R"({"message-overload", d.lang_})"},
        {Kind::Present, "report-format", "d.",
         R"({"present", d.CriterionFar_D.get_report_format()})"},
    };
    for (auto const& [kind, optionName, prefix, cpp] : cases) {
        CriterionOption criterion(kind, optionName);
        criterion.setFeatures(own.get());
        std::ostringstream out;
        criterion.generateCpp(out, own.get(), prefix);
        EXPECT_EQ(out.str(), cpp);
    }
    // For SML the result is empty whatever values are passed, and no plugging is needed.
    EXPECT_EQ(CriterionOption(Kind::Present, "x").formatValuesForSml({"a", "b"}), "");
}

TEST(CriterionOption, UnknownOptionIsReportedWhenPluggedAndRefusedWhenWritten) {
    auto const group = makeGroup("CriterionMiss");
    CriterionOption criterion(Kind::Present, "lang");
    std::ostringstream out;
    try {
        // First attempt, before any setFeatures call: the message says the option was never
        // plugged and names no group.
        criterion.generateCpp(out, group.get(), "");
        ADD_FAILURE() << "no exception";
    } catch (UnresolvedReferenceError const& error) {
        EXPECT_STREQ(error.what(),
                     "Option 'lang' is not resolved: it was never plugged into a group.");
    }

    testSupport::StderrCapture capture;
    criterion.setFeatures(group.get());
    // "recurse = 1" shows that this lookup extends to visible groups, unlike the one for the
    // target of a ConditionedDefaultValue.
    EXPECT_EQ(capture.text(), "Feature 'lang' not found from 'CriterionMiss' (recurse = 1).\n");
    EXPECT_EQ(criterion.option, nullptr);
    try {
        criterion.generateCpp(out, group.get(), "");
        ADD_FAILURE() << "no exception";
    } catch (UnresolvedReferenceError const& error) {
        // After plugging, the option is still null but the group is known, so the message now
        // names it.
        EXPECT_STREQ(error.what(), "Option 'lang' was not found from group 'CriterionMiss'.");
    }
    // Neither of the two failed attempts may leave partial text in the stream.
    EXPECT_EQ(out.str(), "");
}

} // namespace
} // namespace veltran::options_codegen
