/*
 * Builds a deprecation transformation from old options to new ones, with an optional condition and
 * an optional value mapping. Both public constructors delegate to the private one, where an empty
 * valueSpec means that values play no part. setFeatures must run before generateAdd, which turns
 * the resolved options and the condition into one make_Replace1 call.
 */
#include "descrParser/Replace1.hpp"

#include "descrParser/Option.hpp"
#include "descrParser/Predicate.hpp"

#include <boost/algorithm/string/join.hpp>
#include <ostream>

namespace veltran::options_codegen {

namespace {

using boost::algorithm::join;

// For predicate text "P" and new options a and b the name is "Replace1-Pa-b". Old value x, new
// value y and the sets {x, z} and {y} extend it to "Replace1-Pa-b-x-y-x-z-y". The sets are
// ordered, so insertion order does not affect the name.
std::string nameOf(std::shared_ptr<Predicate> const& predicate,
                   std::vector<std::string> const& newOptions,
                   boost::optional<Replace1::ValueSpec> const& valueSpec) {
    auto name =
        "Replace1-" + DeprecationFeature::predicate2string(predicate) + join(newOptions, "-");
    if (valueSpec) {
        name += "-" + valueSpec->oldValue + "-" + valueSpec->newValue + "-" +
                join(valueSpec->allOldValues, "-") + "-" + join(valueSpec->allNewValues, "-");
    }
    return name;
}

} // namespace

Replace1::Replace1(std::shared_ptr<Predicate> const& predicate,
                   std::vector<std::string> const& oldOptions,
                   std::vector<std::string> const& newOptions)
    : Replace1(predicate, oldOptions, newOptions, boost::none) {}

Replace1::Replace1(std::shared_ptr<Predicate> const& predicate,
                   std::vector<std::string> const& oldOptions,
                   std::vector<std::string> const& newOptions, std::string const& oldValue,
                   std::string const& newValue, std::set<std::string> const& allOldValues,
                   std::set<std::string> const& allNewValues)
    : Replace1(predicate, oldOptions, newOptions,
               ValueSpec{oldValue, newValue, allOldValues, allNewValues}) {}

// The name is computed from the parameters because the base is built before the members.
// newOptions starts with one null pointer per new name, keeping its size equal to newOptionNames.
Replace1::Replace1(std::shared_ptr<Predicate> const& predicate,
                   std::vector<std::string> const& oldOptions,
                   std::vector<std::string> const& newOptions,
                   boost::optional<ValueSpec> const& valueSpec)
    : DeprecationTransformation(nameOf(predicate, newOptions, valueSpec), oldOptions),
      predicate(predicate), newOptionNames(newOptions), newOptions(newOptions.size()),
      valueSpec(valueSpec) {}

void Replace1::setFeatures(Group const* group) {
    DeprecationTransformation::setFeatures(group);
    // The group is dereferenced here, so it must not be null; the condition, by contrast, may be
    // absent.
    newOptions = ownOptions(newOptionNames, *group);
    if (predicate) {
        predicate->setFeatures(group);
    }
}

std::string Replace1::graphLabel() const {
    return label;
}

void Replace1::graphDependencies(std::vector<std::shared_ptr<Feature const>>& out) const {
    if (predicate) {
        predicate->graphDependencies(out);
    }
    out.insert(out.end(), newOptions.begin(), newOptions.end());
}

std::vector<CppHeader> Replace1::dependencyRules(GenerationConfig const& config) const {
    return DeprecationFeature::dependencyRules(config, predicate);
}

std::ostream& Replace1::generateAdd(std::ostream& out, std::string const& prefix) const {
    // Both tuples and the condition are built before the first write, so an unresolved option
    // throws without leaving half a statement in the stream.
    auto const oldTuple = resolvedTuple(optionNames, options, group, prefix);
    auto const newTuple = resolvedTuple(newOptionNames, newOptions, group, prefix);
    auto const condition = predicateCpp(predicate, group, prefix);

    out << prefix << "add_transformation\n        (deprecation::make_Replace1\n         ("
        << condition << ",\n          " << oldTuple << ",";
    // The old value must follow the old tuple and the new value the new tuple, since the generated
    // arguments are positional; both value sets come last.
    if (valueSpec) {
        out << " " << quote(valueSpec->oldValue) << ",";
    }
    out << "\n          " << newTuple;
    if (valueSpec) {
        out << ", " << quote(valueSpec->newValue) << ",\n          "
            << valueSetWithQuote(valueSpec->allOldValues) << ",\n          "
            << valueSetWithQuote(valueSpec->allNewValues);
    }
    return out << "));\n";
}

} // namespace veltran::options_codegen
