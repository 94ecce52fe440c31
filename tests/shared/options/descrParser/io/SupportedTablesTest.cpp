#include "descrParser/io/DumpedSupported.hpp"
#include "descrParser/io/ElementReading.hpp"
#include "descrParser/io/Group.hpp"
#include "descrParser/io/SelfContainedSupported.hpp"
#include "support/StderrCapture.hpp"
#include "support/TreeText.hpp"

#include <boost/serialization/singleton.hpp>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace veltran::options_codegen::io {
namespace {

using boost::property_tree::ptree;
using testSupport::parseElement;
using testSupport::treeText;

template <class Family> auto const& registryOf() {
    return veltran::util::Dictionary<std::string, Family>::instances();
}

// Reads the element `tag` of `xml` through the stub its owner's registry
// holds under the tag, as the reader of a group or an option does.
template <class Family>
std::shared_ptr<typename Family::Element> readThrough(std::string const& xml,
                                                      std::string const& tag) {
    ptree node = parseElement(xml, tag);
    return registryOf<Family>().at(tag)->create(node);
}

std::shared_ptr<DumpedSupported> readDumped(std::string const& xml) {
    return std::dynamic_pointer_cast<DumpedSupported>(
        readThrough<registration::GroupFeatureFamily>(xml, "dumpedSupported"));
}

std::shared_ptr<SelfContainedSupported> readSelfContained(std::string const& xml) {
    return std::static_pointer_cast<SelfContainedSupported>(
        readThrough<registration::OptionFeatureFamily>(xml, "selfContainedSupported"));
}

// The element written back by its stub, as the tree of the XML text it
// should equal.
std::string dumpText(std::shared_ptr<DumpedSupported> const& element) {
    return treeText(element->getStub().dump(element));
}

std::string dumpText(std::shared_ptr<SelfContainedSupported> const& element) {
    return treeText(element->stub->dump(element));
}

std::string xmlText(std::string const& xml, std::string const& tag) {
    return treeText(parseElement(xml, tag));
}

std::string classIdOf(std::string const& className) {
    return treeBinder::detail::classId(("veltran::options_codegen::io::" + className).c_str());
}

std::string refusalReports(std::string const& className, std::string const& attributes,
                           std::string const& data) {
    std::string reports;
    if (!attributes.empty()) {
        reports +=
            "Some attributes remain for class '" + classIdOf(className) + "':\n" + attributes;
    }
    return reports + "Some data remain for class '" + classIdOf(className) + "':\n" + data;
}

TEST(SupportedTableElements, TablesAreReadByTheStubsOfTheirOwnersRegistries) {
    EXPECT_EQ(registryOf<registration::GroupFeatureFamily>().at("dumpedSupported"),
              &DumpedSupported::getStub_impl());
    EXPECT_EQ(registryOf<registration::OptionFeatureFamily>().at("selfContainedSupported"),
              &SelfContainedSupported::getStub_impl());
    EXPECT_EQ(&SelfContainedSupported::getStub_impl(),
              &boost::serialization::singleton<registration::OptionCollectedFeaturesClassStub<
                  SelfContainedSupported>>::get_const_instance());
    auto const& collected = registration::ListedInstance<
        registration::OptionCollectedFeaturesClassStub_base>::instances();
    EXPECT_EQ(collected, (std::list<registration::OptionCollectedFeaturesClassStub_base*>{
                             const_cast<registration::OptionCollectedFeaturesClassStub_base*>(
                                 &SelfContainedSupported::getStub_impl())}));

    auto const dumped = readDumped(R"(<dumpedSupported name="out,o">
        <criterionOption option="lang"/>
        <criterionOption kind="message-overload" option="mode"/>
        <combination><criterionValues values="c,,cpp"/><criterionValues/></combination>
        <combination/>
    </dumpedSupported>)");
    ASSERT_NE(dumped, nullptr);
    EXPECT_EQ(&dumped->getStub(), &DumpedSupported::getStub_impl());
    EXPECT_EQ(dumped->name, "out,o");
    ASSERT_EQ(dumped->criterionOptions.size(), 2u);
    EXPECT_EQ(dumped->criterionOptions[0]->kind, boost::none);
    EXPECT_EQ(dumped->criterionOptions[0]->option, "lang");
    EXPECT_EQ(dumped->criterionOptions[1]->kind, boost::optional<std::string>("message-overload"));
    ASSERT_EQ(dumped->combinations.size(), 2u);
    auto const& values = dumped->combinations[0]->criterionValues;
    ASSERT_EQ(values.size(), 2u);
    EXPECT_EQ(values[0]->values, boost::optional<std::string>("c,,cpp"));
    EXPECT_EQ(values[1]->values, boost::none);
    EXPECT_TRUE(dumped->combinations[1]->criterionValues.empty());

    auto const nested = readSelfContained(R"(<selfContainedSupported>
        <combination restricted=""><criterionValues values="x"/></combination>
        <combination/>
    </selfContainedSupported>)");
    EXPECT_EQ(nested->stub, &SelfContainedSupported::getStub_impl());
    EXPECT_TRUE(nested->criterionOptions.empty());
    ASSERT_EQ(nested->combinations.size(), 2u);
    EXPECT_EQ(nested->combinations[0]->restricted, boost::optional<std::string>(""));
    EXPECT_EQ(nested->combinations[0]->criterionValues.size(), 1u);
    EXPECT_EQ(nested->combinations[1]->restricted, boost::none);
}

TEST(SupportedTableElements, MissingRequiredAttributesAreWarnedAboutAndReadEmpty) {
    struct Case {
        std::string xml;
        std::string warnings;
    };
    std::vector<Case> const cases{
        {"<dumpedSupported/>", "export/include/descrParser/io/DumpedSupported.hpp:23:Attribute "
                               "'DumpedSupported_base::name' not found.\n"},
        {R"(<dumpedSupported name="o"><criterionOption kind="present"/><criterionOption/>
            </dumpedSupported>)",
         "export/include/descrParser/io/CriterionOption.hpp:22:Attribute "
         "'CriterionOption::option' not found.\n"
         "export/include/descrParser/io/CriterionOption.hpp:22:Attribute "
         "'CriterionOption::option' not found.\n"},
        // The optional attributes are silent.
        {R"(<dumpedSupported name="o"><criterionOption option="a"/>
              <combination><criterionValues/></combination></dumpedSupported>)",
         ""},
    };
    for (auto const& [xml, warnings] : cases) {
        SCOPED_TRACE(xml);
        testSupport::StderrCapture capture;
        readDumped(xml);
        EXPECT_EQ(capture.text(), warnings);
    }

    testSupport::StderrCapture capture;
    EXPECT_EQ(readDumped("<dumpedSupported/>")->name, "");
    EXPECT_EQ(readDumped(R"(<dumpedSupported name="o"><criterionOption/></dumpedSupported>)")
                  ->criterionOptions.at(0)
                  ->option,
              "");
    auto const nested = readSelfContained(
        "<selfContainedSupported><criterionOption/><combination/></selfContainedSupported>");
    EXPECT_EQ(nested->criterionOptions.at(0)->option, "");
    EXPECT_EQ(capture.take(), "export/include/descrParser/io/DumpedSupported.hpp:23:Attribute "
                              "'DumpedSupported_base::name' not found.\n"
                              "export/include/descrParser/io/CriterionOption.hpp:22:Attribute "
                              "'CriterionOption::option' not found.\n"
                              "export/include/descrParser/io/CriterionOption.hpp:22:Attribute "
                              "'CriterionOption::option' not found.\n");
}

TEST(SupportedTableElements, UndeclaredContentIsReportedAndRefused) {
    struct Case {
        std::string xml;
        std::string tag;
        std::string reports;
    };
    std::vector<Case> const cases{
        // Only the rows of a nested table may restrict values.
        {R"(<dumpedSupported name="o"><combination restricted="a"/></dumpedSupported>)",
         "dumpedSupported",
         refusalReports("DumpedSupportedCombination", "\t- restricted\n", "\t- <xmlattr>\n")},
        {R"(<dumpedSupported name="o" when="p" codegenPhase="x"/>)", "dumpedSupported",
         refusalReports("DumpedSupported", "\t- when\n\t- codegenPhase\n", "\t- <xmlattr>\n")},
        {R"(<dumpedSupported name="o"><isSet name="a"/><combination/></dumpedSupported>)",
         "dumpedSupported", refusalReports("DumpedSupported", "", "\t- isSet\n")},
        {R"(<selfContainedSupported name="o"/>)", "selfContainedSupported",
         refusalReports("SelfContainedSupported", "\t- name\n", "\t- <xmlattr>\n")},
        {R"(<selfContainedSupported><predicate id="p"/></selfContainedSupported>)",
         "selfContainedSupported", refusalReports("SelfContainedSupported", "", "\t- predicate\n")},
        {R"(<selfContainedSupported><criterionOption option="a" values="v"/>
            </selfContainedSupported>)",
         "selfContainedSupported",
         refusalReports("CriterionOption", "\t- values\n", "\t- <xmlattr>\n")},
        {R"(<selfContainedSupported><combination><criterionValues values="v"><x/></criterionValues>
            </combination></selfContainedSupported>)",
         "selfContainedSupported", refusalReports("CriteriaValues", "", "\t- x\n")},
    };
    for (auto const& [xml, tag, reports] : cases) {
        SCOPED_TRACE(xml);
        testSupport::StderrCapture capture;
        if (tag == "dumpedSupported") {
            EXPECT_THROW(readDumped(xml), treeBinder::CreationError);
        } else {
            EXPECT_THROW(readSelfContained(xml), treeBinder::CreationError);
        }
        EXPECT_EQ(capture.text(), reports);
    }
}

TEST(SupportedTableElements, CriteriaAndRowsAreWrittenBackAsReadWhereverTheyStood) {
    std::string const normalForm = R"(<dumpedSupported name="o">
        <criterionOption kind="Present" option="a"/>
        <criterionOption option="b"/>
        <combination>
          <criterionValues values="a,,b"/>
          <criterionValues/>
          <criterionValues values=""/>
        </combination>
        <combination/>
    </dumpedSupported>)";
    testSupport::StderrCapture capture;

    // A kind is checked only when built: "Present" is read and written as is.
    auto const interleaved = readDumped(R"(<dumpedSupported name="o">
        <combination>
          <criterionValues values="a,,b"/>
          <criterionValues/>
          <criterionValues values=""/>
        </combination>
        <criterionOption option="a" kind="Present"/>
        <combination/>
        <criterionOption option="b"/>
    </dumpedSupported>)");
    EXPECT_EQ(dumpText(interleaved), xmlText(normalForm, "dumpedSupported"));
    EXPECT_EQ(dumpText(readDumped(normalForm)), xmlText(normalForm, "dumpedSupported"));

    std::string const nestedForm = R"(<selfContainedSupported>
        <criterionOption kind="message-overload" option="a"/>
        <combination restricted="r,,s"><criterionValues values="x"/></combination>
        <combination><criterionValues/></combination>
    </selfContainedSupported>)";
    auto const nested = readSelfContained(R"(<selfContainedSupported>
        <combination restricted="r,,s"><criterionValues values="x"/></combination>
        <combination><criterionValues/></combination>
        <criterionOption option="a" kind="message-overload"/>
    </selfContainedSupported>)");
    EXPECT_EQ(dumpText(nested), xmlText(nestedForm, "selfContainedSupported"));
    EXPECT_EQ(dumpText(readSelfContained("<selfContainedSupported/>")), "");
    EXPECT_EQ(capture.text(), "");
}

TEST(SupportedTableElements, ReadingIsTheSameInGroupsAndOptions) {
    testSupport::StderrCapture capture;
    ptree node = parseElement(R"(<group name="TablesRead" exportPrefix="t">
        <option name="o">
          <selfContainedSupported><criterionOption option="p"/></selfContainedSupported>
          <selfContainedSupported/>
        </option>
        <option name="p"/>
        <dumpedSupported name="o"/>
    </group>)",
                              "group");

    auto const group = treeBinder::create<Group>(node);

    EXPECT_EQ(treeText(node), "");
    ASSERT_EQ(group->options.size(), 2u);
    auto const& features = group->options[0]->derivedChildren;
    ASSERT_EQ(features.size(), 2u);
    EXPECT_EQ(static_cast<SelfContainedSupported const&>(*features[0]).criterionOptions.size(), 1u);
    ASSERT_EQ(group->derivedChildren.size(), 1u);
    EXPECT_EQ(dynamic_cast<DumpedSupported const&>(*group->derivedChildren[0]).name, "o");
    EXPECT_EQ(capture.text(), "");
}

} // namespace
} // namespace veltran::options_codegen::io
