#include "DeprecationQuestions.hpp"

#include "Asking.hpp"
#include "DisplayChecks.hpp"
#include "FeatureQuestions.hpp"
#include "PredicateQuestions.hpp"
#include "descrParser/Constraint.hpp"
#include "descrParser/Deprecation.hpp"
#include "descrParser/IgnoreDefault1.hpp"
#include "descrParser/Option.hpp"
#include "descrParser/Replace1.hpp"

#include <boost/lexical_cast.hpp>
#include <ostream>
#include <set>

namespace fuzz {

namespace {

using codegen::DeprecationFeature;
using codegen::Group;
using Options = std::vector<std::shared_ptr<codegen::Option const>>;

// The texts a generator writes of a list of options with the helpers of the
// deprecation products: the names, and the option tuple with and without a
// prefix, checked entry by entry against the names it was resolved from.
void askOptionList(std::ostream& out, std::vector<std::string> const& names, Options const& options,
                   Group const* group) {
    for (auto const& name : names) {
        out << name;
    }
    writeLabels(out, options);
    // ownOptions takes the group by reference, so it is asked only when there is one; the tuples
    // below take the pointer and are asked with null too.
    if (group) {
        writeLabels(out, DeprecationFeature::ownOptions(names, *group));
    }
    ask([&] { out << DeprecationFeature::optionList2string(options); });
    for (auto const& before : {std::string(), prefix}) {
        ask([&] { out << DeprecationFeature::optionTuple(options, group, before); });
        ask([&] { out << DeprecationFeature::resolvedTuple(names, options, group, before); });
    }
}

void askValues(std::ostream& out, std::set<std::string> const& values) {
    out << DeprecationFeature::valueSet(values) << DeprecationFeature::valueSetWithQuote(values);
}

void askConditionTexts(std::ostream& out, std::shared_ptr<codegen::Predicate> const& predicate,
                       Group const* group, Group const* elsewhere) {
    checkGraphIdPart(predicate);
    ask<boost::bad_lexical_cast>([&] { out << DeprecationFeature::predicate2string(predicate); });
    for (auto const& before : {std::string(), prefix}) {
        ask([&] { out << DeprecationFeature::predicateCpp(predicate, group, before); });
    }
    if (predicate) {
        askPredicate(out, *predicate, group, elsewhere);
    }
}

void askReplace1(std::ostream& out, codegen::Replace1 const& replace, Group const* elsewhere) {
    askConditionTexts(out, replace.predicate, replace.group, elsewhere);
    // The qualified name finds the two-argument form in DeprecationFeature even if a derived class
    // declares a dependencyRules of its own that would hide it.
    askHeaders(out, replace.DeprecationFeature::dependencyRules(cpp, replace.predicate));
    askOptionList(out, replace.newOptionNames, replace.newOptions, replace.group);
    if (auto const& values = replace.valueSpec) {
        out << DeprecationFeature::quote(values->oldValue)
            << DeprecationFeature::quote(values->newValue);
        askValues(out, values->allOldValues);
        askValues(out, values->allNewValues);
    }
}

} // namespace

void askDeprecationFeature(std::ostream& out, DeprecationFeature const& feature) {
    askHeaders(out, feature.dependencyRules(cpp));
    askHeaders(out, feature.dependencyRules(sml));
}

void askDeprecationTransformation(std::ostream& out,
                                  codegen::DeprecationTransformation const& transformation,
                                  Group const* elsewhere) {
    askDeprecationFeature(out, transformation);
    askOptionList(out, transformation.optionNames, transformation.options, transformation.group);
    // A transformation that is neither of these two kinds gets only the common questions above.
    if (auto const* replace = dynamic_cast<codegen::Replace1 const*>(&transformation)) {
        askReplace1(out, *replace, elsewhere);
    } else if (auto const* ignore = dynamic_cast<codegen::IgnoreDefault1 const*>(&transformation)) {
        // Of the deprecation's transformations only Replace1 labels its node.
        if (!ignore->graphLabel().empty()) {
            fail("an IgnoreDefault1 has a graph label");
        }
        out << DeprecationFeature::quote(ignore->defaultValue);
    }
}

void askDeprecation(std::ostream& out, codegen::Deprecation const& deprecation,
                    Group const* elsewhere) {
    askNode(out, deprecation);
    out << deprecation.className() << deprecation.level;
    for (auto const& before : {std::string(), prefix}) {
        ask([&] { deprecation.setDeprecationKind(out, before); });
    }
    askConditionTexts(out, deprecation.predicate, deprecation.group, elsewhere);
    askOptionList(out, deprecation.optionNames, deprecation.options, deprecation.group);
    if (deprecation.substituteNames && deprecation.substitutes) {
        askOptionList(out, *deprecation.substituteNames, *deprecation.substitutes,
                      deprecation.group);
    }
    std::set<std::string> oldValues;
    std::set<std::string> newValues;
    for (auto const& [oldValue, newValue] : deprecation.mapping) {
        oldValues.insert(oldValue);
        newValues.insert(newValue);
    }
    askValues(out, oldValues);
    askValues(out, newValues);
    askValues(out, {deprecation.defaults.begin(), deprecation.defaults.end()});
    askValues(out, {deprecation.abandoned.begin(), deprecation.abandoned.end()});
    // What the group's expansion will append; the products are asked there.
    // A condition whose display fails refuses the products' labels.
    ask<boost::bad_lexical_cast>(
        [&] { out << deprecation.expand(static_cast<codegen::Constraint*>(nullptr)).size(); });
    ask<boost::bad_lexical_cast>(
        [&] { out << deprecation.expand(static_cast<codegen::Transformation*>(nullptr)).size(); });
}

} // namespace fuzz
