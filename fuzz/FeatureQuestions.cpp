#include "FeatureQuestions.hpp"

#include "Asking.hpp"
#include "DeprecationQuestions.hpp"
#include "DisplayChecks.hpp"
#include "PredicateQuestions.hpp"
#include "descrParser/CommaList.hpp"
#include "descrParser/Computation.hpp"
#include "descrParser/ConditionedDefaultValue.hpp"
#include "descrParser/CriterionOption.hpp"
#include "descrParser/DeprecationTransformation.hpp"
#include "descrParser/Exclude.hpp"
#include "descrParser/Function.hpp"
#include "descrParser/Group.hpp"
#include "descrParser/Ignore.hpp"
#include "descrParser/Incompatible.hpp"
#include "descrParser/Modifier.hpp"
#include "descrParser/MutuallyIncompatible.hpp"
#include "descrParser/Names.hpp"
#include "descrParser/Option.hpp"
#include "descrParser/Predicate.hpp"
#include "descrParser/PredicateDefinition.hpp"
#include "descrParser/Remove.hpp"
#include "descrParser/RequiredBy.hpp"
#include "descrParser/Requires.hpp"
#include "descrParser/SelfContainedRestricted.hpp"
#include "descrParser/Supported.hpp"

#include <boost/lexical_cast.hpp>
#include <ostream>
#include <sstream>
#include <stdexcept>

namespace fuzz {

namespace {

using codegen::Group;

void askCondition(std::ostream& out, std::shared_ptr<codegen::Predicate> const& predicate,
                  Group const* owner, Group const* elsewhere) {
    if (predicate) {
        checkDisplayText(*predicate);
        askPredicate(out, *predicate, owner, elsewhere);
    }
}

// A criterion's kind, its text read back, its Standard ML values of each row
// and its C++ initializer.
void askCriterion(std::ostream& out, codegen::CriterionOption const& criterion, Group const* group,
                  std::vector<std::vector<std::string>> const& valueLists) {
    // The kind is written as text and parsed again, and both must agree. A std::out_of_range
    // counts as a refusal, but a text that cannot be parsed raises boost::bad_lexical_cast, which
    // is not named here and so escapes to the fuzzer.
    ask<std::out_of_range>([&] {
        std::ostringstream text;
        text << criterion.kind;
        if (boost::lexical_cast<codegen::CriterionOption::PresentationKind>(text.str()) !=
            criterion.kind) {
            fail("a criterion kind reads back as another kind");
        }
        out << text.str();
    });
    // Each row is formatted by this criterion whether or not the row was meant for it, so the
    // formatter meets lists of differing content.
    for (auto const& values : valueLists) {
        out << criterion.formatValuesForSml(values);
    }
    for (auto const& before : {std::string(), prefix}) {
        ask([&] { criterion.generateCpp(out, group, before); });
    }
    askObserver(out, criterion);
}

void askCriteria(std::ostream& out,
                 std::vector<std::shared_ptr<codegen::CriterionOption>> const& criteria,
                 Group const* group, std::vector<std::vector<std::string>> const& valueLists) {
    for (auto const& criterion : criteria) {
        askCriterion(out, *criterion, group, valueLists);
    }
}

void askModifier(std::ostream& out, codegen::Modifier const& modifier) {
    // Absent optionals and an unresolved argument option are written as fixed words, so they stay
    // visible in the output and the null pointer is not followed.
    out << modifier.functionName() << modifier.argument.value_or("(none)")
        << modifier.value.value_or("(none)")
        << (modifier.argumentOption ? modifier.argumentOption->name : "(unresolved)");
    for (auto const& function : modifier.functions) {
        out << function->name << function->image.value_or("(none)");
    }
    askTransformer(out, modifier);
}

void askAction(std::ostream& out, codegen::Action const& action, Group const* group) {
    ask([&] { action.display(out); });
    for (auto const& include : action.dependencyRules()) {
        out << include;
    }
    for (auto const& before : {std::string(), prefix}) {
        ask([&] { out << action.generateCpp(group, before); });
    }
    askDependencies(out, [&](auto& dependencies) { action.graphDependencies(dependencies); });
    // Only these two kinds of action are asked for an option to transform; other actions end with
    // the common questions above.
    if (auto const* modifier = dynamic_cast<codegen::Modifier const*>(&action)) {
        askModifier(out, *modifier);
    } else if (auto const* remove = dynamic_cast<codegen::Remove const*>(&action)) {
        askTransformer(out, *remove);
    }
}

void askSupported(std::ostream& out, codegen::Supported const& table) {
    out << table.supportsSml();
    // Gathers the value lists of all combinations into one flat list, which every criterion of the
    // table is then asked to format. Two combinations with two and three lists give five rows for
    // each criterion.
    std::vector<std::vector<std::string>> valueLists;
    for (auto const& combination : table.combinations) {
        out << table.formatValuesForSml(*combination);
        combination->emitValues(out);
        valueLists.insert(valueLists.end(), combination->values.begin(), combination->values.end());
    }
    askCriteria(out, table.criteria, table.group, valueLists);
    askTransformer(out, table);
}

// The parts of each kind of transformation.
void askTransformationParts(std::ostream& out, codegen::Transformation const& transformation,
                            Group const* elsewhere) {
    auto const* group = transformation.group;
    checkLabel(transformation);
    if (auto const* conditioned =
            dynamic_cast<codegen::TransformationWithPredicate const*>(&transformation)) {
        askCondition(out, conditioned->predicate, group, elsewhere);
    }
    if (auto const* computation = dynamic_cast<codegen::Computation const*>(&transformation)) {
        for (auto const& action : computation->actions) {
            askAction(out, *action, group);
        }
    } else if (auto const* defaultValue =
                   dynamic_cast<codegen::ConditionedDefaultValue const*>(&transformation)) {
        out << defaultValue->value << defaultValue->forceBeforeStop << defaultValue->displayMessage;
        askTransformer(out, *defaultValue);
    } else if (auto const* ignore = dynamic_cast<codegen::Ignore const*>(&transformation)) {
        out << ignore->value.value_or("(none)");
        askTransformer(out, *ignore);
    } else if (auto const* table = dynamic_cast<codegen::Supported const*>(&transformation)) {
        askSupported(out, *table);
    } else if (auto const* deprecated =
                   dynamic_cast<codegen::DeprecationTransformation const*>(&transformation)) {
        askDeprecationTransformation(out, *deprecated, elsewhere);
    }
}

void askListedOption(std::ostream& out, codegen::OptionForIncompatible const& listed) {
    out << codegen::joinQuoted(listed.domain);
    askObserver(out, listed);
}

// The parts of each kind of constraint.
void askConstraintParts(std::ostream& out, codegen::Constraint const& constraint,
                        Group const* elsewhere) {
    auto const* group = constraint.group;
    checkLabel(constraint);
    if (auto const* conditioned =
            dynamic_cast<codegen::ConstraintWithPredicate const*>(&constraint)) {
        // The generated class names the statement's first header, for C++
        // only.
        auto const headers = constraint.dependencyRules(cpp);
        auto const own = codegen::constraintModule() / (conditioned->className() + ".hpp");
        if (headers.empty() || headers.front().expand() != own.expand() ||
            !constraint.dependencyRules(sml).empty()) {
            fail("a constraint's class does not name its header");
        }
        out << conditioned->className();
        askCondition(out, conditioned->predicate, group, elsewhere);
    }
    if (auto const* exclude = dynamic_cast<codegen::Exclude const*>(&constraint)) {
        out << codegen::joinQuoted(exclude->domains);
        askObserver(out, *exclude);
    } else if (auto const* requirement = dynamic_cast<codegen::Requires const*>(&constraint)) {
        askObserver(out, *requirement);
    } else if (auto const* requiredBy = dynamic_cast<codegen::RequiredBy const*>(&constraint)) {
        askObserver(out, *requiredBy);
    } else if (auto const* incompatible = dynamic_cast<codegen::Incompatible const*>(&constraint)) {
        askObserver(out, *incompatible);
        for (auto const& listed : incompatible->options) {
            askListedOption(out, *listed);
        }
    } else if (auto const* mutual =
                   dynamic_cast<codegen::MutuallyIncompatible const*>(&constraint)) {
        for (auto const& name : mutual->names) {
            out << name;
        }
        writeLabels(out, mutual->options);
    } else if (auto const* restricted =
                   dynamic_cast<codegen::SelfContainedRestricted const*>(&constraint)) {
        out << codegen::quotedBraceList(restricted->restricted);
        for (auto const& values : restricted->values) {
            out << codegen::quotedBraceList(values);
        }
        askCriteria(out, restricted->criteria, group, restricted->values);
        askObserver(out, *restricted);
    } else if (auto const* deprecated =
                   dynamic_cast<codegen::DeprecationFeature const*>(&constraint)) {
        // The constraints of a deprecation have no node label of their own.
        if (!constraint.graphLabel().empty()) {
            fail("a deprecation's constraint has a graph label");
        }
        askDeprecationFeature(out, *deprecated);
    }
}

// A definition's texts and references are its predicate's, for its own group
// and with an empty prefix, the Standard ML text wrapped in a function.
void askDefinitionTexts(std::ostream& out, codegen::PredicateDefinition const& definition) {
    // The predicate is dereferenced without a test, so a definition must have one before it is
    // asked.
    auto const& predicate = *definition.predicate;
    std::string cppText;
    std::string predicateCpp;
    // Compares first whether both questions were answered, then the texts. A refused question
    // leaves its string empty, so two refusals agree, while one refusal against one answer fails.
    if (ask([&] { cppText = definition.generateAdd(); }) !=
            ask([&] { predicateCpp = predicate.generateCpp(definition.group, ""); }) ||
        cppText != predicateCpp) {
        fail("a predicate definition's C++ text is not its predicate's");
    }
    std::string smlText;
    std::string predicateSml;
    // An empty definition text is accepted whatever the predicate wrote. Otherwise the layout must
    // match to the space: with toVarName giving isA and a predicate text of true, the expected
    // text is eight spaces, "fun isA() : bool =", a line break, twelve spaces, "true" and two line
    // breaks.
    if (ask([&] { smlText = definition.generateSml(); }) !=
            ask([&] { predicateSml = predicate.generateSml(); }) ||
        (!smlText.empty() && smlText != "        fun " + codegen::toVarName(definition.name) +
                                            "() : bool =\n            " + predicateSml + "\n\n")) {
        fail("a predicate definition's Standard ML function does not wrap its predicate's text");
    }
    // The comparison uses the containers' own inequality and runs outside ask, so an error raised
    // by either call escapes to the fuzzer.
    if (definition.dependencies() != predicate.dependencies()) {
        fail("a predicate definition's dependencies are not its predicate's");
    }
    out << cppText << smlText;
    for (auto const& name : definition.dependencies()) {
        out << name;
    }
}

} // namespace

void askConstraint(std::ostream& out, codegen::Constraint const& constraint,
                   Group const* elsewhere) {
    askNode(out, constraint);
    askHeaders(out, constraint.dependencyRules(cpp));
    askHeaders(out, constraint.dependencyRules(sml));
    ask([&] {
        // The statement is built in its own stream, so its opening can be checked before it is
        // copied, and a refusal halfway leaves no partial statement in out.
        std::ostringstream statement;
        constraint.generateAdd(statement);
        // The exclusion made from a deprecation writes a block around its
        // statement.
        auto const text = statement.str();
        if (!startsWith(text, "add_constraint") && !startsWith(text, "{\n")) {
            fail("a constraint's statement does not begin with add_constraint");
        }
        out << text;
    });
    askConstraintParts(out, constraint, elsewhere);
}

void askTransformation(std::ostream& out, codegen::Transformation const& transformation,
                       Group const* elsewhere) {
    askNode(out, transformation);
    askHeaders(out, transformation.dependencyRules(cpp));
    askHeaders(out, transformation.dependencyRules(sml));
    for (auto const& before : {std::string(), prefix}) {
        ask([&] {
            std::ostringstream statement;
            transformation.generateAdd(statement, before);
            // The prefix has to come first: with "desc->" the statement must open with
            // "desc->add_transformation", and with the empty prefix with "add_transformation".
            if (!startsWith(statement.str(), before + "add_transformation")) {
                fail("a transformation's statement does not begin with the prefix and "
                     "add_transformation");
            }
            out << statement.str();
        });
    }
    out << transformation.phase.value_or("(none)");
    askTransformationParts(out, transformation, elsewhere);
}

void askDefinition(std::ostream& out, codegen::PredicateDefinition const& definition,
                   Group const* elsewhere) {
    askNode(out, definition);
    out << definition.name << codegen::PredicateDefinition::graphId(definition.name)
        << definition.attributeName();
    askDefinitionTexts(out, definition);
    ask([&] { out << definition.isInternal(); });
    for (auto const& [truth, message] : definition.messages) {
        out << truth << message;
    }
    checkDisplayText(*definition.predicate);
    askPredicate(out, *definition.predicate, definition.group, elsewhere);
}

} // namespace fuzz
