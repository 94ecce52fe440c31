/*
 * Supplies what deprecations and their constraints share: the lookup of named options in a group,
 * the text fragments for generated code and names, and the headers that code needs. ownOptions
 * produces a list parallel to the names, with null for a name not found, and resolvedTuple later
 * checks that list against the names before optionTuple writes the paths. A missing option is
 * therefore reported when its text is needed, not when it is looked up.
 */
#include "descrParser/DeprecationFeature.hpp"

#include "descrParser/Errors.hpp"
#include "descrParser/Group.hpp"
#include "descrParser/Option.hpp"
#include "descrParser/Predicate.hpp"

#include <boost/algorithm/string/join.hpp>

namespace veltran::options_codegen {

namespace {

// The set fixes the order and removes duplicates: b and a give {"a", "b"} when quoted and {a, b}
// when not. An empty set gives "{}".
std::string braced(std::set<std::string> const& values, bool quoted) {
    std::vector<std::string> items;
    for (auto const& value : values) {
        items.push_back(quoted ? DeprecationFeature::quote(value) : value);
    }
    return "{" + boost::algorithm::join(items, ", ") + "}";
}

} // namespace

std::string DeprecationFeature::quote(std::string const& text) {
    return "\"" + text + "\"";
}

std::string DeprecationFeature::valueSetWithQuote(std::set<std::string> const& values) {
    return braced(values, true);
}

std::string DeprecationFeature::valueSet(std::set<std::string> const& values) {
    return braced(values, false);
}

// With prefix "p." and paths x and y the result is "OptionFactoryTuple_t ({&p.x, &p.y})". The
// error cannot say which option is missing, since a null entry carries no name; resolvedTuple
// checks first for that reason.
std::string
DeprecationFeature::optionTuple(std::vector<std::shared_ptr<Option const>> const& options,
                                Group const* group, std::string const& prefix) {
    std::vector<std::string> paths;
    for (auto const& option : options) {
        if (!option) {
            throw UnresolvedReferenceError("An option of a deprecation's option tuple is not "
                                           "resolved.");
        }
        paths.push_back("&" + prefix + option->fullAttrPath(group, true));
    }
    return "OptionFactoryTuple_t ({" + boost::algorithm::join(paths, ", ") + "})";
}

// The trailing "-" belongs to the condition text, so callers can append the next part directly and
// no stray separator appears without a condition.
std::string DeprecationFeature::predicate2string(std::shared_ptr<Predicate> const& predicate) {
    if (!predicate) {
        return "";
    }
    std::string text;
    appendDisplayText(text, *predicate);
    return text += "-";
}

// Without a condition an empty optional is written, so the argument keeps its place in the
// generated call.
std::string DeprecationFeature::predicateCpp(std::shared_ptr<Predicate> const& predicate,
                                             Group const* group, std::string const& prefix) {
    return predicate ? predicate->generateCpp(group, prefix) : "boost::optional<Predicate>()";
}

std::string
DeprecationFeature::optionList2string(std::vector<std::shared_ptr<Option const>> const& options) {
    std::vector<std::string> names;
    for (auto const& option : options) {
        if (!option) {
            throw UnresolvedReferenceError("An option of a deprecation's option list is not "
                                           "resolved.");
        }
        // The names come from the options themselves, hence the null check before. Options a and b
        // give "a,b", without a blank.
        names.push_back(option->name);
    }
    return boost::algorithm::join(names, ",");
}

// Names and options are matched by index, and an options list that is too short counts as
// unresolved. The first missing name is the one reported: names a and b with only a resolved in
// group g give "Option 'b' was not found from group 'g'."
std::string
DeprecationFeature::resolvedTuple(std::vector<std::string> const& names,
                                  std::vector<std::shared_ptr<Option const>> const& options,
                                  Group const* group, std::string const& prefix) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i < options.size() && options[i]) {
            continue;
        }
        // A null group means the lookup never took place, which needs another message than a
        // failed one. It also guards the access to the group's name below.
        if (!group) {
            throw UnresolvedReferenceError("Option '" + names[i] +
                                           "' is not resolved: it was never plugged into a group.");
        }
        throw UnresolvedReferenceError("Option '" + names[i] + "' was not found from group '" +
                                       group->name + "'.");
    }
    return optionTuple(options, group, prefix);
}

std::vector<CppHeader> DeprecationFeature::dependencyRules(GenerationConfig const&) const {
    return {coreModule() / "Deprecation.hpp", coreModule() / "OptionFactoryTuple.hpp"};
}

std::vector<CppHeader>
DeprecationFeature::dependencyRules(GenerationConfig const& config,
                                    std::shared_ptr<Predicate> const& condition) const {
    // The condition's headers follow the two fixed ones. Duplicates are not removed here.
    auto headers = dependencyRules(config);
    if (condition) {
        auto const conditionHeaders = condition->dependencyRules(config);
        headers.insert(headers.end(), conditionHeaders.begin(), conditionHeaders.end());
    }
    return headers;
}

// Unknown names keep their place as null entries. Dropping them would shift the later options
// against their names, and resolvedTuple would then report the wrong one.
std::vector<std::shared_ptr<Option const>>
DeprecationFeature::ownOptions(std::vector<std::string> const& names, Group const& group) {
    std::vector<std::shared_ptr<Option const>> options;
    options.reserve(names.size());
    for (auto const& name : names) {
        options.push_back(group.getFeature<Option>(name, false));
    }
    return options;
}

} // namespace veltran::options_codegen
