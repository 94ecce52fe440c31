/*
 * Checks types made from a generic name and arguments, such as "list(Directory,File)": how they
 * are named and found again, and when their arguments are turned into actual types. Arguments are
 * kept as names and looked up when a text needs them, because an enum among them may be declared
 * by a group that appears later or goes away. A failed lookup prints a line to stderr, and asking
 * for C++ text that needs the argument then throws.
 */
#include "descrParser/TemplateType.hpp"

#include "descrParser/Errors.hpp"
#include "descrParser/GenericType.hpp"
#include "support/ModelHelpers.hpp"
#include "support/StderrCapture.hpp"
#include "support/TypeTexts.hpp"

#include <gtest/gtest.h>

namespace veltran::options_codegen {
namespace {

using testSupport::GroupParts;
using testSupport::makeEnum;
using testSupport::makeGroup;

// Throws instead of returning null, so a test can use the reference without a check of its own; a
// name that gives some other kind of type ends up here too.
TemplateType const& instance(std::string const& name) {
    auto const* type = dynamic_cast<TemplateType const*>(Type::get_instance(name));
    if (!type) {
        throw std::logic_error("no template instance " + name);
    }
    return *type;
}

// The caller has to hold on to the returned group: once it is destroyed, its enum can no longer be
// found by name.
std::shared_ptr<Group> groupDeclaring(std::string const& groupName, std::string const& enumName) {
    GroupParts parts;
    parts.enums = {makeEnum(enumName)};
    auto group = makeGroup(groupName, parts);
    group->connect();
    return group;
}

// Returns a fixed text when nothing is thrown, so the caller's comparison fails with a readable
// difference. Exceptions of other types pass through.
std::string unresolvedText(std::function<void()> const& request) {
    try {
        request();
    } catch (UnresolvedReferenceError const& error) {
        return error.what();
    }
    return "nothing thrown";
}

TEST(TemplateType, BuildRegistersTheGenericNameWithItsArguments) {
    Type::get_instance("bool");
    auto const built =
        TemplateType::build(GenericType::get_instance("list"), {"Directory", "File"}, false);
    EXPECT_EQ(built->name, "list(Directory,File)");
    EXPECT_EQ(Type::get_instance("list(Directory,File)"), built.get());
    EXPECT_EQ(testSupport::cppName(*built), "std::vector <type::Directory, type::File>");
    EXPECT_FALSE(built->isMultiple());

    // An empty argument keeps its place, so the name shows the comma with nothing before it.
    auto const withEmptyArgument =
        TemplateType::build(GenericType::get_instance("tuple"), {"", "x"}, true);
    EXPECT_EQ(withEmptyArgument->name, "tuple(,x)");
    EXPECT_THROW(TemplateType::build(nullptr, {"File"}, false), IncompleteElementError);
}

TEST(TemplateType, ResolvesItsArgumentsOnceTheFirstOneIsKnown) {
    auto const& custom = instance("Custom(AutoEnum,FileOrDirs)");
    Type const* const fileOrDirs = Type::get_instance("FileOrDirs");
    testSupport::StderrCapture capture;

    // The first argument is unknown and stays null while the second already resolves. The failure
    // is not remembered, so a second call looks again and prints the same line again.
    custom.checkArgsType();
    EXPECT_EQ(capture.take(), "Type 'AutoEnum' not found.\n");
    EXPECT_EQ(custom.argTypes(), (std::vector<Type const*>{nullptr, fileOrDirs}));
    custom.checkArgsType();
    EXPECT_EQ(capture.take(), "Type 'AutoEnum' not found.\n");

    auto const group = groupDeclaring("Opts", "AutoEnum");
    // With the enum declared the lookup succeeds, and the repeated call changes nothing. The
    // enum's pointer now stands in the first place, in the order of the arguments.
    custom.checkArgsType();
    custom.checkArgsType();
    EXPECT_EQ(capture.take(), "");
    EXPECT_EQ(custom.argTypes(), (std::vector<Type const*>{group->enums[0].get(), fileOrDirs}));
    EXPECT_EQ(testSupport::cppName(custom),
              "type::Custom <Opts_Types::AutoEnum, type::FileOrDirs>");
    // The type's own header comes first, followed by those of its arguments in order.
    EXPECT_EQ(
        testSupport::cppIncludes(custom),
        (std::vector<std::string>{testSupport::coreInclude("type/Custom.hpp"), "\"Opts_Types.hpp\"",
                                  testSupport::coreInclude("type/FileOrDirs.hpp")}));
    EXPECT_EQ(testSupport::smlName(custom, 3), "string");
    EXPECT_EQ(testSupport::fromStringS(custom, "v"), "Strings.makestring (v)");
}

TEST(TemplateType, TextOfAnUnresolvedArgumentIsRefusedByName) {
    auto const& custom = instance("Custom(FeatureSelection,Feature)");
    testSupport::StderrCapture capture;
    EXPECT_EQ(unresolvedText([&] { testSupport::cppName(custom); }),
              "Template argument 'FeatureSelection' of 'Custom(FeatureSelection,Feature)' is not "
              "resolved.");
    EXPECT_EQ(unresolvedText([&] { testSupport::cppIncludes(custom); }),
              "Template argument 'FeatureSelection' of 'Custom(FeatureSelection,Feature)' is not "
              "resolved.");
    // Each of the two requests tries the lookup anew, hence two lines.
    EXPECT_EQ(capture.text(),
              "Type 'FeatureSelection' not found.\nType 'FeatureSelection' not found.\n");
}

TEST(TemplateType, OwnHeaderStandsAloneWithoutLookingAtTheArguments) {
    testSupport::StderrCapture capture;
    auto const& strings = instance("list(string)");
    EXPECT_EQ(testSupport::cppIncludes(strings),
              (std::vector<std::string>{testSupport::coreInclude("type/stringVector.hpp")}));
    // The argument keeps its place as a null entry because nothing has looked it up; the empty
    // capture confirms that no lookup failed on the way.
    EXPECT_EQ(strings.argTypes(), (std::vector<Type const*>{nullptr}));
    EXPECT_EQ(capture.text(), "");
}

TEST(TemplateType, NeverUsesAnArgumentTypeThatWasDestroyed) {
    auto const& custom = instance("Custom(GenerateResultsSelection,FileOrDirs)");
    auto first = groupDeclaring("FirstOwner", "GenerateResultsSelection");
    EXPECT_EQ(testSupport::cppName(custom),
              "type::Custom <FirstOwner_Types::GenerateResultsSelection, type::FileOrDirs>");

    // Destroying the group destroys the enum that was resolved above. A pointer kept from then
    // would dangle, so the next request has to notice the loss and look the name up again, which
    // fails.
    first.reset();
    testSupport::StderrCapture capture;
    EXPECT_EQ(unresolvedText([&] { testSupport::cppName(custom); }),
              "Template argument 'GenerateResultsSelection' of "
              "'Custom(GenerateResultsSelection,FileOrDirs)' is not resolved.");
    EXPECT_EQ(capture.take(), "Type 'GenerateResultsSelection' not found.\n");

    auto const second = groupDeclaring("SecondOwner", "GenerateResultsSelection");
    // The same instance picks up the enum of the new owner, as the changed namespace shows.
    EXPECT_EQ(testSupport::cppName(custom),
              "type::Custom <SecondOwner_Types::GenerateResultsSelection, type::FileOrDirs>");
    EXPECT_EQ(capture.take(), "");
}

// An empty argument list has no first entry to examine, so resolving must do nothing and print
// nothing.
TEST(TemplateType, WithoutArgumentsItHasNothingToResolve) {
    Type::get_instance("bool");
    auto const empty = TemplateType::build(GenericType::get_instance("tuple"), {}, false);
    testSupport::StderrCapture capture;
    empty->checkArgsType();
    EXPECT_TRUE(empty->argTypes().empty());
    EXPECT_EQ(capture.text(), "");
}

} // namespace
} // namespace veltran::options_codegen
