/*
 * Checks how an `option` element is read, which children it keeps as members and which as
 * features, and what it writes back. The tests parse XML into a property tree, create an `Option`
 * or a whole `Group` from it, and compare fields, dumps and stderr text. Message overloads are
 * part of the option and appear in its own dump; other children go through stubs into
 * `derivedChildren` and are written by the group that owns the option. The same tag can thus lead
 * to different classes, depending on its parent.
 */
#include "descrParser/io/Option.hpp"

#include "descrParser/io/ElementReading.hpp"
#include "descrParser/io/Group.hpp"
#include "support/StderrCapture.hpp"
#include "support/TestFeatures.hpp"
#include "support/TreeText.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace io = veltran::options_codegen::io;
using boost::property_tree::ptree;
using testSupport::parseElement;
using testSupport::treeText;

std::string const exportDirectory = "shared/options/descrParser/export/include/descrParser/io/";

// Reads an option and checks that nothing of its element is left over. Tests that expect leftovers
// or a group as owner call `treeBinder::create` themselves.
std::shared_ptr<io::Option> readOption(std::string const& xml) {
    ptree node = parseElement(xml, "option");
    auto option = treeBinder::create<io::Option>(node);
    // Reading removes what it understands, so an empty tree shows that each attribute and child
    // was taken.
    EXPECT_EQ(treeText(node), "");
    return option;
}

// Warnings come in reading order, the option's own attribute before those of its child, and a
// missing attribute does not stop the reading. The prefix names the class that declares the
// attribute, here `Option_base` for `name`.
TEST(OptionElements, MissingRequiredAttributesAreWarnedAboutPerClass) {
    testSupport::StderrCapture capture;

    readOption("<option><messageOverload/></option>");

    EXPECT_EQ(capture.text(),
              exportDirectory + "Option.hpp:45:Attribute 'Option_base::name' not found.\n" +
                  exportDirectory +
                  "MessageOverload.hpp:18:Attribute 'MessageOverload::key' not found.\n" +
                  exportDirectory +
                  "MessageOverload.hpp:18:Attribute 'MessageOverload::value' not found.\n");
}

TEST(OptionElements, ReadsEveryAttributeInItsKind) {
    testSupport::StderrCapture capture;
    auto const option = readOption(
        R"(<option tor="t" synonyms="-x,,-y" storage="s" stopAfterChecking="stop"
                   multiOccurrencePolicy="last" default="d" internalDebugForbidMasterAccess="trueX"
                   internal="1" hidden="" extraFlag=" true" calledProgName="false" type="int"
                   category="c" name="-a,--all"/>)");

    // Comma lists stay plain text at this level; "-a,--all" is not split, and the empty entry in
    // "-x,,-y" below survives.
    EXPECT_EQ(option->name, "-a,--all");
    EXPECT_EQ(option->category, boost::optional<std::string>("c"));
    EXPECT_EQ(option->type, boost::optional<std::string>("int"));
    EXPECT_EQ(option->calledProgName, boost::optional<bool>(false));
    // A boolean is read as true if its text begins with "true" after leading blanks, as " true"
    // here and "trueX" below show. Other text gives false instead of an error, including "1" and
    // the empty string, and the optional is still set.
    EXPECT_EQ(option->extraFlag, boost::optional<bool>(true));
    EXPECT_EQ(option->hidden, boost::optional<bool>(false));
    EXPECT_EQ(option->internal, boost::optional<bool>(false));
    EXPECT_EQ(option->internalDebugForbidMasterAccess, boost::optional<bool>(true));
    // The attribute is called `default`, which is a C++ keyword, hence the different member name.
    EXPECT_EQ(option->defaultValue, boost::optional<std::string>("d"));
    EXPECT_EQ(option->multiOccurrencePolicy, boost::optional<std::string>("last"));
    EXPECT_EQ(option->stopAfterChecking, boost::optional<std::string>("stop"));
    EXPECT_EQ(option->storage, boost::optional<std::string>("s"));
    EXPECT_EQ(option->synonyms, boost::optional<std::string>("-x,,-y"));
    EXPECT_EQ(option->tor, boost::optional<std::string>("t"));
    EXPECT_EQ(capture.text(), "");

    // The dump follows the class's own order although the input lists the attributes backwards,
    // and booleans come out in normal form: " true" becomes "true", "1" becomes "false".
    EXPECT_EQ(treeText(option->dump()), "<xmlattr>\n"
                                        "  name = \"-a,--all\"\n"
                                        "  category = \"c\"\n"
                                        "  type = \"int\"\n"
                                        "  calledProgName = \"false\"\n"
                                        "  extraFlag = \"true\"\n"
                                        "  hidden = \"false\"\n"
                                        "  internal = \"false\"\n"
                                        "  internalDebugForbidMasterAccess = \"true\"\n"
                                        "  default = \"d\"\n"
                                        "  multiOccurrencePolicy = \"last\"\n"
                                        "  stopAfterChecking = \"stop\"\n"
                                        "  storage = \"s\"\n"
                                        "  synonyms = \"-x,,-y\"\n"
                                        "  tor = \"t\"\n");
}

// Absent differs from false: a boolean that was not given stays `boost::none` and is left out of
// the dump, while `hidden=""` in the test above is written as "false".
TEST(OptionElements, AbsentOptionalAttributesStayEmptyAndAreNotWritten) {
    auto const option = readOption(R"(<option name="-n"/>)");

    EXPECT_EQ(option->category, boost::none);
    EXPECT_EQ(option->type, boost::none);
    EXPECT_EQ(option->hidden, boost::none);
    EXPECT_EQ(option->defaultValue, boost::none);
    EXPECT_EQ(option->tor, boost::none);
    EXPECT_EQ(treeText(option->dump()), "<xmlattr>\n"
                                        "  name = \"-n\"\n");
}

TEST(OptionElements, MessageOverloadsAreMembersAndOtherChildrenOptionFeatures) {
    auto const option = readOption(R"(<option name="-m">
        <testRule when="p"><testCondition option="-n"/></testRule>
        <messageOverload key="k1" value="v1"/>
        <testCollected id="c"/>
        <messageOverload key="k2" value="v2"/>
        <testTweak value="x"/>
    </option>)");

    ASSERT_EQ(option->messageOverloads.size(), 2u);
    EXPECT_EQ(option->messageOverloads[0]->key, "k1");
    EXPECT_EQ(option->messageOverloads[1]->value, "v2");

    // The two overloads are taken out of the sequence and the rest keep their document order, so
    // children 1, 3 and 5 of the element become entries 0, 1 and 2.
    ASSERT_EQ(option->derivedChildren.size(), 3u);
    auto const& rule =
        static_cast<testFeatures::TestOptionRule_ODN const&>(*option->derivedChildren[0]);
    // The stub address identifies the concrete class, because each class hands out its one stub by
    // reference.
    EXPECT_EQ(rule.stub, &testFeatures::TestOptionRule_ODN::getStub_impl());
    EXPECT_EQ(rule.when, boost::optional<std::string>("p"));
    EXPECT_EQ(rule.derivedChildren.size(), 1u);
    EXPECT_EQ(option->derivedChildren[1]->stub, &testFeatures::TestCollected::getStub_impl());
    EXPECT_EQ(option->derivedChildren[2]->stub, &testFeatures::TestOptionTweak_ODN::getStub_impl());

    std::string const data = "<xmlattr>\n"
                             "  name = \"-m\"\n"
                             "messageOverload\n"
                             "  <xmlattr>\n"
                             "    key = \"k1\"\n"
                             "    value = \"v1\"\n"
                             "messageOverload\n"
                             "  <xmlattr>\n"
                             "    key = \"k2\"\n"
                             "    value = \"v2\"\n";
    // The option's own dump stops after the message overloads; the features in `derivedChildren`
    // are not part of it. Code that needs them in the output has to write through the group, as
    // done next.
    EXPECT_EQ(treeText(option->dump()), data);

    // Of the five attributes just the first, `name`, and the third, `exportPrefix`, are set, so
    // these two alone appear in the dump.
    io::Group group(io::Group::Attributes("Holder", boost::none, "h", boost::none, boost::none));
    group.options.push_back(option);
    // The group writes the option's data and then appends its features inside the same `option`
    // node, in the order in which they were read.
    EXPECT_EQ(treeText(group.dump()), "<xmlattr>\n"
                                      "  name = \"Holder\"\n"
                                      "  exportPrefix = \"h\"\n"
                                      "option\n" +
                                          testSupport::indented(data + "testRule\n"
                                                                       "  <xmlattr>\n"
                                                                       "    when = \"p\"\n"
                                                                       "  testCondition\n"
                                                                       "    <xmlattr>\n"
                                                                       "      option = \"-n\"\n"
                                                                       "testCollected\n"
                                                                       "  <xmlattr>\n"
                                                                       "    id = \"c\"\n"
                                                                       "testTweak\n"
                                                                       "  <xmlattr>\n"
                                                                       "    value = \"x\"\n"));
}

// `testRule` is registered for options and for groups. Inside the option it yields
// `TestOptionRule_ODN`, directly under the group `TestGroupRule`, so the lookup depends on the
// parent and not on the tag alone.
TEST(OptionElements, TheOwnerDecidesWhichClassATagShares) {
    ptree node = parseElement(R"(<group name="Shared" exportPrefix="s">
        <option name="-s"><testRule/></option>
        <testRule name="-s"/>
    </group>)",
                              "group");

    auto const group = treeBinder::create<io::Group>(node);

    ASSERT_EQ(group->options.at(0)->derivedChildren.size(), 1u);
    EXPECT_EQ(group->options.at(0)->derivedChildren[0]->stub,
              &testFeatures::TestOptionRule_ODN::getStub_impl());
    ASSERT_EQ(group->derivedChildren.size(), 1u);
    EXPECT_NE(dynamic_cast<testFeatures::TestGroupRule const*>(group->derivedChildren[0].get()),
              nullptr);
}

// `name` belongs to the group form of `testRule`, so the option form leaves it behind. The child's
// stub then throws, and the exception passes through the creation of the option, which is why the
// text holds reports for the child's class and none for `Option`.
TEST(OptionElements, OptionFeatureThatKeepsContentIsReportedAndRefused) {
    testSupport::StderrCapture capture;
    ptree node = parseElement(R"(<option name="-r"><testRule name="-r"/></option>)", "option");

    EXPECT_THROW(treeBinder::create<io::Option>(node), treeBinder::CreationError);

    std::string const id = treeBinder::detail::classId("testFeatures::TestOptionRule_ODN");
    EXPECT_EQ(capture.text(), "Some attributes remain for class '" + id + "':\n\t- name\n" +
                                  "Some data remain for class '" + id + "':\n\t- <xmlattr>\n");
}

} // namespace
