// A generator that keeps what the library gives it in namespace-scope
// variables, as many command-line programs do: the schema, the model, the
// feature container and texts, filled in main, destroyed by the C++ runtime
// after main returns in whatever order it destroys them among the library's
// own process-wide state. The process must exit with main's status, and a
// display text asked from a static object's destructor must be what a fresh
// conversion gives.
//
// A program of its own, not a GoogleTest case: the order of static
// destruction is only real in a process whose main is the caller's.
//
//   descrParser-static-storage-exit DESCRIPTION.xml

#include "descrParser/Constraint.hpp"
#include "descrParser/Enum.hpp"
#include "descrParser/Feature.hpp"
#include "descrParser/FeatureContainer.hpp"
#include "descrParser/Group.hpp"
#include "descrParser/IsSet.hpp"
#include "descrParser/Option.hpp"
#include "descrParser/OptionsDescription.hpp"
#include "descrParser/Predicate.hpp"
#include "descrParser/PredicateDefinition.hpp"
#include "descrParser/Transformation.hpp"
#include "descrParser/factory/OptionsDescription.hpp"
#include "descrParser/io/ElementReading.hpp"
#include "descrParser/io/OptionsDescription.hpp"
#include "treeBinder/TreeBinder.hpp"

#include <boost/lexical_cast.hpp>
#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace codegen = veltran::options_codegen;

// Ends the process at once with a failure: a check made during static
// destruction has no test runner to report to.
[[noreturn]] void fail(std::string const& what) {
    std::cerr << "static-storage-exit: " << what << std::endl;
    std::_Exit(1);
}

// Made first, so destroyed last, after everything below and after the
// library's own process-wide state: it asks a display text then.
struct DisplayAtExit {
    std::shared_ptr<codegen::Predicate const> predicate;
    std::string expected;

    ~DisplayAtExit() {
        if (!predicate) {
            return;
        }
        std::string text = "kept:";
        codegen::appendDisplayText(text, *predicate);
        if (text != "kept:" + expected) {
            fail("the display text asked at exit is '" + text + "', not 'kept:" + expected + "'");
        }
    }
} displayAtExit;

// Everything a generator takes from one description and keeps to the end.
struct KeptModel {
    std::shared_ptr<codegen::io::OptionsDescription> schema;
    std::shared_ptr<codegen::OptionsDescription> model;
    codegen::FeatureContainer features;
    std::vector<std::shared_ptr<codegen::Constraint>> constraints;
    std::vector<std::shared_ptr<codegen::Transformation>> transformations;
    std::vector<std::string> labels;
    std::vector<std::string> statements;
};

// Namespace-scope, constructed before main: destroyed after every
// function-local static the library makes while main runs.
KeptModel bundled;
KeptModel everyFamily;
std::shared_ptr<codegen::Group> loneGroup;
std::shared_ptr<codegen::Enum> loneEnum;

// The root element of a description, from a file or from a text.
std::shared_ptr<codegen::io::OptionsDescription> readSchema(std::istream& in,
                                                            std::string const& name) {
    boost::property_tree::ptree document;
    boost::property_tree::read_xml(in, document,
                                   boost::property_tree::xml_parser::trim_whitespace |
                                       boost::property_tree::xml_parser::no_comments);
    auto& root = document.front().second;
    auto schema = treeBinder::create<codegen::io::OptionsDescription>(root);
    if (!root.empty()) {
        fail(name + ": the root element holds content the library does not read");
    }
    return schema;
}

std::shared_ptr<codegen::io::OptionsDescription> readFile(std::string const& path) {
    std::ifstream in(path);
    if (!in) {
        fail(path + ": cannot be read");
    }
    return readSchema(in, path);
}

std::shared_ptr<codegen::io::OptionsDescription> readText(std::string const& text) {
    std::istringstream in(text);
    return readSchema(in, "the description in the test");
}

// Names of their own, so that no two live descriptions repeat a group name.
// Every element family of a description, each feature under a condition
// that reaches a built-in option and an option of a group it sees.
std::string const everyFamilyDescription = R"xml(<options>
  <group name="ExitSeen" exportPrefix="s">
    <dependency name="BaseGroup"/>
    <option name="-s" type="string"/>
  </group>
  <group name="ExitEvery" exportPrefix="e" category="EVERY" helpTitle="Every family">
    <dependency name="ExitSeen"/>
    <dependency name="BaseGroup"/>
    <storage name="shared"/>
    <option name="-a" type="string" storage="shared">
      <messageOverload key="help" value="a"/>
      <excludedBy domain="x"><isSet name="-b"/></excludedBy>
      <requires when="both"/>
      <requiredBy><hasValue name="-b" value="x"/></requiredBy>
      <conditionedDefaultValue value="d" when="both"/>
      <ignore when="both"/>
      <selfContainedSupported>
        <criterionOption option="-b"/>
        <combination restricted="x"><criterionValues values="y"/></combination>
      </selfContainedSupported>
    </option>
    <option name="-b" type="string" default="x"/>
    <option name="-c" type="list(File)"/>
    <option name="-d" type="ExitEveryLevel" default="LOW"/>
    <enum name="ExitEveryLevel"><literal value="low"/><literal value="high"/></enum>
    <predicate id="both">
      <and>
        <isSet name="-a"/>
        <or><hasValueIn name="-b" domain="x,y"/><not><isSet name="-s" value="false"/></not></or>
        <isSet name="options-file"/>
      </and>
    </predicate>
    <predicate id="never"><and/></predicate>
    <requires name="-b"><predicate id="both"/></requires>
    <incompatible name="-a"><option name="-b" domain="x"/><isSet name="-c"/></incompatible>
    <mutuallyIncompatible names="-a,-b" when="both"/>
    <excludedBy name="-c" domain="x" when="never"/>
    <dumpedSupported name="-c">
      <criterionOption option="-a"/>
      <combination><criterionValues values="x"/></combination>
    </dumpedSupported>
    <compute when="both">
      <insert name="-a" value="v"/>
      <set name="-b" argument="-c"><function name="f"/></set>
      <remove name="-c"/>
    </compute>
    <conditionedDefaultValue name="-b" value="z" when="both"/>
    <ignore name="-c" when="both"/>
    <replace1 oldOptions="-c" newOptions="-d" when="both"/>
    <ignoreDefault1 deprecated="-c" removalDefault="0"/>
    <deprecation level="1" options="-c" abandoned="old" default="d">
      <mapping old="p" new="q"/>
    </deprecation>
    <deprecation level="1" options="-c" substitute="-d" when="both"/>
    <deprecation level="2" options="-c" abandoned="old" default="d">
      <mapping old="p" new="q"/>
    </deprecation>
    <deprecation level="3" options="-c" when="never"/>
  </group>
</options>)xml";

std::string const lateDescription = R"xml(<options>
  <group name="ExitLate" exportPrefix="late">
    <dependency name="BaseGroup"/>
    <option name="-a" type="string">
      <requires><isSet name="options-file"/></requires>
    </option>
    <enum name="ExitLateLevel"><literal value="low"/></enum>
    <predicate id="aSet"><isSet name="-a"/></predicate>
    <ignore name="-a" when="aSet"/>
    <deprecation options="-b" level="1" when="aSet"/>
    <option name="-b" type="ExitLateLevel"/>
  </group>
</options>)xml";

std::string const loneDescription = R"xml(<options>
  <group name="ExitLone" exportPrefix="lone">
    <enum name="ExitLoneKind"><literal value="one"/></enum>
    <option name="-k" type="ExitLoneKind"/>
  </group>
</options>)xml";

// The generator's road, kept in `kept`: read, build, connect, link, plug
// (the built-in group too), expand, collect, then the labels and statements
// of its features and the texts of its predicate definitions.
void fill(KeptModel& kept, std::shared_ptr<codegen::io::OptionsDescription> const& schema) {
    kept.schema = schema;
    kept.model = codegen::factory::build<codegen::io::OptionsDescription>(*kept.schema);
    kept.model->connectGroups();
    kept.model->link();
    codegen::Group::getInstance("BaseGroup")->plugFeatures<codegen::Feature>();
    for (auto const& group : kept.model->groups) {
        group->plugFeatures<codegen::Feature>();
    }
    for (auto const& group : kept.model->groups) {
        group->expandFeatures();
    }
    for (auto const& group : kept.model->groups) {
        group->collectFeatures(kept.features);
        for (auto const& constraint : group->constraints) {
            kept.constraints.push_back(constraint);
            kept.labels.push_back(constraint->graphLabel());
            std::ostringstream statement;
            constraint->generateAdd(statement);
            kept.statements.push_back(statement.str());
        }
        for (auto const& transformation : group->transformations) {
            kept.transformations.push_back(transformation);
            kept.labels.push_back(transformation->graphLabel());
            std::ostringstream statement;
            transformation->generateAdd(statement, "");
            kept.statements.push_back(statement.str());
        }
    }
    for (auto const& group : kept.model->groups) {
        for (auto const& definition : group->predicates) {
            kept.statements.push_back(definition->generateAdd() + definition->generateSml());
        }
    }
    if (kept.labels.empty()) {
        fail("a description gave no constraint or transformation");
    }
}

// Kept by a function-local static made after the library's first statics,
// so destroyed before them: the other order of destruction.
KeptModel& lateModel() {
    static KeptModel kept;
    return kept;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: descrParser-static-storage-exit DESCRIPTION.xml\n";
        return 2;
    }
    try {
        fill(bundled, readFile(argv[1]));
        fill(everyFamily, readText(everyFamilyDescription));

        // A group and its enumeration alone, kept past their description.
        auto const lone =
            codegen::factory::build<codegen::io::OptionsDescription>(*readText(loneDescription));
        lone->connectGroups();
        lone->link();
        loneGroup = lone->groups.front();
        loneEnum = loneGroup->enums.front();

        fill(lateModel(), readText(lateDescription));

        auto const isSet = std::make_shared<codegen::IsSet>("x", true);
        displayAtExit.expected = boost::lexical_cast<std::string>(*isSet);
        if (displayAtExit.expected != "IsSet:observe:-x(1)") {
            fail("a fresh conversion gives '" + displayAtExit.expected + "'");
        }
        displayAtExit.predicate = isSet;
    } catch (treeBinder::CreationError const&) {
        fail("a description holds content the library does not read");
    } catch (std::exception const& error) {
        fail(error.what());
    }
    std::cout << "kept " << bundled.labels.size() + everyFamily.labels.size()
              << " labels in static storage" << std::endl;
    return 0;
}
