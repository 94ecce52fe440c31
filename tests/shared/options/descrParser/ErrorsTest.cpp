#include "descrParser/Errors.hpp"

#include "GroupQuestions.hpp"
#include "descrParser/Action.hpp"
#include "descrParser/And.hpp"
#include "descrParser/CompositePredicate.hpp"
#include "descrParser/Computation.hpp"
#include "descrParser/Constraint.hpp"
#include "descrParser/CriterionOption.hpp"
#include "descrParser/Deprecation.hpp"
#include "descrParser/Feature.hpp"
#include "descrParser/Group.hpp"
#include "descrParser/Incompatible.hpp"
#include "descrParser/Not.hpp"
#include "descrParser/OptionsDescription.hpp"
#include "descrParser/Or.hpp"
#include "descrParser/PredicateDefinition.hpp"
#include "descrParser/Replace1.hpp"
#include "descrParser/Requires.hpp"
#include "descrParser/Restricted.hpp"
#include "descrParser/Supported.hpp"
#include "descrParser/Transformation.hpp"
#include "descrParser/factory/OptionsDescription.hpp"
#include "support/Descriptions.hpp"
#include "support/ModelHelpers.hpp"
#include "support/ProbePredicate.hpp"
#include "support/StderrCapture.hpp"

#include <boost/optional.hpp>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace veltran::options_codegen {
namespace {

static_assert(std::is_base_of_v<std::runtime_error, MissingGroupError>);

// Every feature class, predicate class and action of the library, and the
// parts that resolve option names of their own.
std::string const everyClass = R"(<options>
  <group name="UnpluggedSeen" exportPrefix="s">
    <option name="-s" type="string"/>
  </group>
  <group name="Unplugged" exportPrefix="u">
    <dependency name="UnpluggedSeen"/>
    <option name="-a" type="string">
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
    <option name="-b" type="string"/>
    <option name="-c" type="string"/>
    <option name="-d" type="string"/>
    <predicate id="both">
      <and>
        <isSet name="-a"/>
        <or><hasValueIn name="-b" domain="x,y"/><not><isSet name="-s" value="false"/></not></or>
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
</options>)";

// One object to be asked setFeatures(nullptr).
struct Pluggable {
    std::function<void()> plugNowhere;
    // The object as a feature, to compare its group; null for the others.
    Feature const* feature;
};

// The objects of a model, each once, in the order met: a feature, then its
// condition with the operands nested in it, its actions and its parts.
class Pluggables {
public:
    void addFeature(std::shared_ptr<Feature> const& feature) {
        add([feature] { feature->setFeatures(nullptr); }, feature.get(), feature.get());
        if (auto const* conditioned = dynamic_cast<ConstraintWithPredicate const*>(feature.get())) {
            addPredicate(conditioned->predicate);
        }
        if (auto const* conditioned =
                dynamic_cast<TransformationWithPredicate const*>(feature.get())) {
            addPredicate(conditioned->predicate);
        }
        if (auto const* definition = dynamic_cast<PredicateDefinition const*>(feature.get())) {
            addPredicate(definition->predicate);
        }
        if (auto const* deprecation = dynamic_cast<Deprecation const*>(feature.get())) {
            addPredicate(deprecation->predicate);
        }
        if (auto const* replace = dynamic_cast<Replace1 const*>(feature.get())) {
            addPredicate(replace->predicate);
        }
        if (auto const* computation = dynamic_cast<Computation const*>(feature.get())) {
            for (auto const& action : computation->actions) {
                add([action] { action->setFeatures(nullptr); }, action.get());
            }
        }
        if (auto const* restricted = dynamic_cast<Restricted const*>(feature.get())) {
            addCriteria(restricted->criteria);
        }
        if (auto const* table = dynamic_cast<Supported const*>(feature.get())) {
            addCriteria(table->criteria);
        }
        if (auto const* incompatible = dynamic_cast<Incompatible const*>(feature.get())) {
            for (auto const& listed : incompatible->options) {
                add([listed] { listed->setFeatures(nullptr); }, listed.get());
            }
        }
    }

    std::vector<Pluggable> all;

private:
    void addPredicate(std::shared_ptr<Predicate> const& predicate) {
        if (!predicate || !add([predicate] { predicate->setFeatures(nullptr); }, predicate.get())) {
            return;
        }
        if (auto const* composite = dynamic_cast<CompositePredicate const*>(predicate.get())) {
            for (auto const& operand : composite->operands) {
                addPredicate(operand);
            }
        } else if (auto const* negation = dynamic_cast<Not const*>(predicate.get())) {
            addPredicate(negation->operand);
        }
    }

    void addCriteria(std::vector<std::shared_ptr<CriterionOption>> const& criteria) {
        for (auto const& criterion : criteria) {
            add([criterion] { criterion->setFeatures(nullptr); }, criterion.get());
        }
    }

    // False for an object met before.
    bool add(std::function<void()> plugNowhere, void const* object,
             Feature const* feature = nullptr) {
        if (!seen.insert(object).second) {
            return false;
        }
        all.push_back({std::move(plugNowhere), feature});
        return true;
    }

    std::set<void const*> seen;
};

// Asks each object setFeatures(nullptr): each refuses with MissingGroupError
// and the whole model answers every question as before. Gives the messages.
std::vector<std::string> refusalsOf(std::vector<Pluggable> const& pluggables,
                                    std::function<std::string()> const& answers) {
    std::vector<std::string> messages;
    for (auto const& [plugNowhere, feature] : pluggables) {
        auto const before = answers();
        Group const* const group = feature ? feature->group : nullptr;
        try {
            plugNowhere();
            messages.push_back("(nothing raised)");
        } catch (MissingGroupError const& error) {
            messages.push_back(error.what());
        }
        SCOPED_TRACE(messages.back());
        EXPECT_EQ(answers(), before);
        if (feature) {
            EXPECT_EQ(feature->group, group);
        }
    }
    return messages;
}

std::vector<std::string> refusalsNaming(std::vector<std::string> const& classes) {
    std::vector<std::string> messages;
    for (auto const& name : classes) {
        messages.push_back("No group was given to plug '" + name + "' into.");
    }
    return messages;
}

TEST(MissingGroupError, EveryClassRefusesToBePluggedIntoNoGroupAndStaysAsItWas) {
    testSupport::StderrCapture reports;
    auto const description =
        factory::build<io::OptionsDescription>(*testSupport::readDescription(everyClass));
    description->connectGroups();
    description->link();
    for (auto const& group : description->groups) {
        group->plugFeatures<Feature>();
    }

    // Deprecations are asked between plugging and expansion.
    Pluggables deprecations;
    for (auto const& group : description->groups) {
        for (auto const& deprecation : group->deprecations) {
            deprecations.addFeature(deprecation);
        }
    }
    EXPECT_EQ(refusalsOf(deprecations.all,
                         [&] {
                             std::ostringstream out;
                             fuzz::askDeprecations(out, *description);
                             fuzz::askGroups(out, *description);
                             return out.str();
                         }),
              refusalsNaming({"Deprecation", "Deprecation", "PredicateReference", "Deprecation",
                              "Deprecation", "PredicateReference"}));

    for (auto const& group : description->groups) {
        group->expandFeatures();
    }
    Pluggables features;
    for (auto const& group : description->groups) {
        for (auto const& feature : group->features) {
            features.addFeature(feature);
        }
    }
    EXPECT_EQ(refusalsOf(features.all,
                         [&] {
                             std::ostringstream out;
                             fuzz::askGroups(out, *description);
                             return out.str();
                         }),
              refusalsNaming(
                  {// The seen group's option.
                   "Option",
                   // Constraints, each with its condition and parts.
                   "SelfContainedRestricted", "OptionObserver", "Requires", "PredicateReference",
                   "RequiredBy", "HasValue", "Exclude", "IsSet", "Requires", "PredicateReference",
                   "Incompatible", "IsSet", "OptionObserver", "MutuallyIncompatible",
                   "PredicateReference", "Exclude", "PredicateReference",
                   // The constraints the deprecations expanded into.
                   "WarnAbandoned1", "Exclude", "Forbid2", "ErrorAbandoned2", "RemovalForDefault2",
                   "Forbid3",
                   // Options, then predicate definitions with their operands: the
                   // second one's is an And without operands.
                   "Option", "Option", "Option", "Option", "PredicateDefinition", "And", "IsSet",
                   "Or", "HasValueIn", "Not", "IsSet", "PredicateDefinition", "And",
                   // Transformations, each with its condition, criteria and actions.
                   "SelfContainedSupported", "OptionObserver", "ConditionedDefaultValue",
                   "PredicateReference", "Ignore", "PredicateReference", "DumpedSupported",
                   "OptionObserver", "Computation", "PredicateReference", "Insert", "Set", "Remove",
                   "ConditionedDefaultValue", "PredicateReference", "Ignore", "PredicateReference",
                   "Replace1", "PredicateReference", "IgnoreDefault1",
                   // The transformations the deprecations expanded into.
                   "Replace1", "IgnoreDefault1", "Replace1", "PredicateReference"}));
}

// An owner refuses before it hands the call on: a condition of the
// generator's own class, which records every call, is never reached.
TEST(MissingGroupError, AnOwnerRefusesBeforeItsConditionIsAsked) {
    auto const probe = std::make_shared<testSupport::ProbePredicate>();
    std::vector<std::shared_ptr<Predicate>> const operands{testSupport::makeReference("held"),
                                                           probe};
    std::vector<std::function<void()>> const owners{
        [&] { std::make_shared<And>(operands)->setFeatures(nullptr); },
        [&] { std::make_shared<Or>(operands)->setFeatures(nullptr); },
        [&] { std::make_shared<Not>(probe)->setFeatures(nullptr); },
        [&] { testSupport::makeDefinition("held", probe)->setFeatures(nullptr); },
        [&] { std::make_shared<Requires>("-a", probe)->setFeatures(nullptr); },
        [&] {
            std::make_shared<Deprecation>(1, std::vector<std::string>{"-a"}, probe, boost::none,
                                          std::map<std::string, std::string>{},
                                          std::vector<std::string>{}, std::vector<std::string>{})
                ->setFeatures(nullptr);
        },
    };
    for (auto const& plugNowhere : owners) {
        EXPECT_THROW(plugNowhere(), MissingGroupError);
    }
    EXPECT_TRUE(probe->pluggedInto.empty());
}

} // namespace
} // namespace veltran::options_codegen
