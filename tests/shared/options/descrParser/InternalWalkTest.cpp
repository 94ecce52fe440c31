#include "descrParser/InternalWalk.hpp"

#include "descrParser/And.hpp"
#include "descrParser/Errors.hpp"
#include "descrParser/HasValue.hpp"
#include "descrParser/IsSet.hpp"
#include "descrParser/Not.hpp"
#include "descrParser/Or.hpp"
#include "descrParser/PredicateDefinition.hpp"
#include "descrParser/PredicateReference.hpp"
#include "support/ModelHelpers.hpp"
#include "support/StderrCapture.hpp"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace veltran::options_codegen {
namespace {

using testSupport::GroupParts;
using testSupport::makeGroup;
using testSupport::makeDefinition;
using testSupport::makeOption;
using testSupport::makeReference;
using Operands = std::vector<std::shared_ptr<Predicate>>;

// A group of definitions, plugged, and conditions asked directly, plugged
// into the same group.
struct Model {
    std::shared_ptr<Group> group;
    std::vector<std::shared_ptr<Predicate>> conditions;

    std::shared_ptr<Option> option(std::string const& name) const {
        for (auto const& candidate : group->options) {
            if (candidate->name == name) {
                return candidate;
            }
        }
        throw std::logic_error("no option " + name);
    }

    std::shared_ptr<PredicateDefinition> definition(std::string const& name) const {
        for (auto const& candidate : group->predicates) {
            if (candidate->name == name) {
                return candidate;
            }
        }
        throw std::logic_error("no definition " + name);
    }
};

Model plugged(std::string const& groupName, GroupParts const& parts,
              std::vector<std::shared_ptr<Predicate>> const& conditions) {
    Model model{makeGroup(groupName, parts), conditions};
    model.group->plugFeatures<Feature>();
    for (auto const& condition : model.conditions) {
        condition->setFeatures(model.group.get());
    }
    return model;
}

// "on-a" is reached from "shared" along two paths: through "pair" and
// directly under a negation.
Model baseModel(std::string const& groupName) {
    GroupParts parts;
    parts.options = {makeOption("a"), makeOption("b"), makeOption("c"), makeOption("d")};
    parts.options[2]->internal = true;
    parts.predicates = {
        makeDefinition("on-a", std::make_shared<IsSet>("a", true)),
        makeDefinition("val-b", std::make_shared<HasValue>("b", "v")),
        makeDefinition("via-c", std::make_shared<Not>(std::make_shared<IsSet>("c", false))),
        makeDefinition("pair", std::make_shared<And>(Operands{makeReference("on-a"), makeReference("val-b")})),
        makeDefinition("shared",
               std::make_shared<Or>(Operands{makeReference("pair"), std::make_shared<Not>(makeReference("on-a"))})),
        makeDefinition("top", std::make_shared<Not>(makeReference("shared"))),
        makeDefinition("switch", makeReference("on-a")),
        makeDefinition("plain", std::make_shared<IsSet>("d", true)),
    };
    return plugged(groupName, parts,
                   {std::make_shared<Or>(Operands{makeReference("top"), makeReference("switch"),
                                                  std::make_shared<Not>(makeReference("val-b"))}),
                    std::make_shared<And>(Operands{makeReference("via-c"), makeReference("plain")}),
                    makeReference("shared"), std::make_shared<IsSet>("a", true),
                    std::make_shared<HasValue>("b", "w"),
                    std::make_shared<Not>(std::make_shared<IsSet>("c", true))});
}

// A copy of `predicate` that names what the original points to now: the
// observed option's and the referenced definition's names, or a name found
// nowhere for a pointer left empty.
std::shared_ptr<Predicate> copyOf(Predicate const& predicate) {
    if (auto const* reference = dynamic_cast<PredicateReference const*>(&predicate)) {
        auto const target = reference->definition.lock();
        return makeReference(target ? target->name : reference->name + " (gone)");
    }
    if (auto const* isSet = dynamic_cast<IsSet const*>(&predicate)) {
        return std::make_shared<IsSet>(
            isSet->option ? isSet->option->name : isSet->optionName + " (gone)", isSet->value);
    }
    if (auto const* hasValue = dynamic_cast<HasValue const*>(&predicate)) {
        return std::make_shared<HasValue>(hasValue->option ? hasValue->option->name
                                                           : hasValue->optionName + " (gone)",
                                          hasValue->value);
    }
    if (auto const* negation = dynamic_cast<Not const*>(&predicate)) {
        return std::make_shared<Not>(copyOf(*negation->operand));
    }
    if (auto const* composite = dynamic_cast<CompositePredicate const*>(&predicate)) {
        Operands operands;
        for (auto const& operand : composite->operands) {
            operands.push_back(copyOf(*operand));
        }
        if (dynamic_cast<And const*>(composite)) {
            return std::make_shared<And>(operands);
        }
        return std::make_shared<Or>(operands);
    }
    throw std::logic_error("no copy of a " + predicate.className());
}

// A model made anew in the state `live` is in now, in a group of its own:
// nothing is recorded in it yet.
Model freshCopyOf(Model const& live, std::string const& groupName) {
    GroupParts parts;
    for (auto const& option : live.group->options) {
        auto copy = makeOption(option->name);
        copy->internal = option->internal;
        parts.options.push_back(copy);
    }
    for (auto const& definition : live.group->predicates) {
        parts.predicates.push_back(makeDefinition(definition->name, copyOf(*definition->predicate)));
    }
    std::vector<std::shared_ptr<Predicate>> conditions;
    for (auto const& condition : live.conditions) {
        conditions.push_back(copyOf(*condition));
    }
    return plugged(groupName, parts, conditions);
}

std::string answerOf(std::function<bool()> const& question) {
    try {
        return question() ? "internal" : "not internal";
    } catch (PredicateCycleError const& error) {
        return error.what();
    } catch (UnresolvedReferenceError const&) {
        // Its text names the group, which differs between two models.
        return "unresolved";
    }
}

// Every definition's and every condition's answer, one line each in the
// model's order; `reversed` asks them last first, so that the first questions
// meet the records other definitions left.
std::string answers(Model const& model, bool reversed = false) {
    std::vector<std::pair<std::string, std::function<bool()>>> questions;
    for (auto const& definition : model.group->predicates) {
        questions.emplace_back(definition->name, [definition] { return definition->isInternal(); });
    }
    for (std::size_t index = 0; index < model.conditions.size(); ++index) {
        auto const condition = model.conditions[index];
        questions.emplace_back("condition " + std::to_string(index + 1),
                               [condition] { return condition->isInternal(); });
    }
    std::vector<std::string> lines(questions.size());
    for (std::size_t step = 0; step < questions.size(); ++step) {
        std::size_t const index = reversed ? questions.size() - 1 - step : step;
        lines[index] = questions[index].first + ": " + answerOf(questions[index].second);
    }
    std::string text;
    for (auto const& line : lines) {
        text += line + "\n";
    }
    return text;
}

// Every reference in the definitions and conditions, not following them.
void collectReferences(Predicate& predicate, std::vector<PredicateReference*>& out) {
    if (auto* reference = dynamic_cast<PredicateReference*>(&predicate)) {
        out.push_back(reference);
    } else if (auto* negation = dynamic_cast<Not*>(&predicate)) {
        collectReferences(*negation->operand, out);
    } else if (auto* composite = dynamic_cast<CompositePredicate*>(&predicate)) {
        for (auto const& operand : composite->operands) {
            collectReferences(*operand, out);
        }
    }
}

std::vector<PredicateReference*> referencesTo(Model const& model, std::string const& name) {
    std::vector<PredicateReference*> all;
    for (auto const& definition : model.group->predicates) {
        collectReferences(*definition->predicate, all);
    }
    for (auto const& condition : model.conditions) {
        collectReferences(*condition, all);
    }
    std::vector<PredicateReference*> found;
    for (auto* reference : all) {
        auto const target = reference->definition.lock();
        if (target && target->name == name) {
            found.push_back(reference);
        }
    }
    return found;
}

PredicateReference& referenceIn(Model const& model, std::string const& definition,
                                std::size_t operand = 0) {
    auto const& predicate = *model.definition(definition)->predicate;
    if (auto* negation = dynamic_cast<Not const*>(&predicate)) {
        return dynamic_cast<PredicateReference&>(*negation->operand);
    }
    if (auto* composite = dynamic_cast<CompositePredicate const*>(&predicate)) {
        return dynamic_cast<PredicateReference&>(*composite->operands.at(operand));
    }
    return dynamic_cast<PredicateReference&>(*model.definition(definition)->predicate);
}

// A definition answers from its record only within one question: whatever
// the public fields say when the next question is asked, every answer is
// that of a model made anew in that state, whose definitions recorded
// nothing yet.
TEST(InternalWalk, AnswersAsAFreshModelAfterFieldsChangeBetweenQuestions) {
    struct Case {
        std::string name;
        std::function<void(Model&)> change;
    };
    std::vector<Case> const cases{
        {"nothing changed", [](Model&) {}},
        {"an observed option made internal",
         [](Model& model) { model.option("a")->internal = true; }},
        {"an internal option made plain",
         [](Model& model) { model.option("c")->internal = false; }},
        {"an option made internal, asked, and made plain again",
         [](Model& model) {
             model.option("a")->internal = true;
             answers(model);
             model.option("a")->internal = false;
         }},
        {"the option on one of two paths to a shared definition made internal",
         [](Model& model) { model.option("b")->internal = true; }},
        {"both paths' options made internal, asked, and one made plain again",
         [](Model& model) {
             model.option("a")->internal = true;
             model.option("b")->internal = true;
             answers(model, true);
             model.option("a")->internal = false;
         }},
        {"a leaf made to observe another option",
         [](Model& model) {
             dynamic_cast<IsSet&>(*model.definition("on-a")->predicate).option = model.option("c");
         }},
        {"an observer's option dropped",
         [](Model& model) {
             auto& negation = dynamic_cast<Not&>(*model.definition("via-c")->predicate);
             dynamic_cast<IsSet&>(*negation.operand).option = nullptr;
         }},
        {"a reference made to point to another definition",
         [](Model& model) { referenceIn(model, "switch").definition = model.definition("via-c"); }},
        {"a definition's predicate replaced, its references pointed to the replacement",
         [](Model& model) {
             auto const replacement = makeDefinition("on-a", std::make_shared<IsSet>("c", true));
             replacement->setFeatures(model.group.get());
             for (auto* reference : referencesTo(model, "on-a")) {
                 reference->definition = replacement;
             }
             std::replace(model.group->predicates.begin(), model.group->predicates.end(),
                          model.definition("on-a"), replacement);
         }},
        {"a reference's definition asked through it, then destroyed",
         [](Model& model) {
             auto temporary = makeDefinition("temporary", std::make_shared<IsSet>("c", true));
             temporary->setFeatures(model.group.get());
             referenceIn(model, "switch").definition = temporary;
             answers(model);
             temporary.reset();
         }},
        {"a cycle made by pointing a reference back",
         [](Model& model) {
             referenceIn(model, "shared", 0).definition = model.definition("top");
         }},
        {"a definition made to refer to itself",
         [](Model& model) {
             referenceIn(model, "switch").definition = model.definition("switch");
         }},
        {"a cycle made, asked, and broken again",
         [](Model& model) {
             referenceIn(model, "shared", 0).definition = model.definition("top");
             answers(model);
             referenceIn(model, "shared", 0).definition = model.definition("pair");
         }},
        {"a cycle made and asked, then broken elsewhere and an option made internal",
         [](Model& model) {
             referenceIn(model, "shared", 0).definition = model.definition("top");
             answers(model, true);
             referenceIn(model, "top").definition = model.definition("pair");
             model.option("a")->internal = true;
         }},
    };
    testSupport::StderrCapture capture;
    int made = 0;
    for (auto const& [name, change] : cases) {
        SCOPED_TRACE(name);
        auto live = baseModel("InternalWalkLive" + std::to_string(++made));
        std::string const initially = answers(live);
        EXPECT_EQ(initially,
                  answers(freshCopyOf(live, "InternalWalkFresh" + std::to_string(made))));

        change(live);

        std::string const expected =
            answers(freshCopyOf(live, "InternalWalkChanged" + std::to_string(made)));
        EXPECT_EQ(answers(live), expected);
        EXPECT_EQ(answers(live, true), expected);
        EXPECT_EQ(answers(live), expected);
    }
}

} // namespace
} // namespace veltran::options_codegen
