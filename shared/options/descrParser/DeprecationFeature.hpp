#pragma once

#include "descrParser/CppModule.hpp"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace veltran::options_codegen {

class Group;
class Option;
class Predicate;
struct GenerationConfig;

// What every product of a deprecation writes the same way: option tuples,
// value lists, the condition part of a label, and the two runtime headers.
// Values are written as they stand, without escaping.
class DeprecationFeature {
public:
    // The text between double quotes.
    static std::string quote(std::string const& text);
    // "{", the values in ascending order each quoted, joined by ", ", "}".
    static std::string valueSetWithQuote(std::set<std::string> const& values);
    // As valueSetWithQuote, without the quotes.
    static std::string valueSet(std::set<std::string> const& values);
    // "OptionFactoryTuple_t ({&path, ...})", each path written for code of
    // `group` after `prefix`. Throws UnresolvedReferenceError for an empty
    // entry; resolvedTuple, which knows the names, names the option.
    static std::string optionTuple(std::vector<std::shared_ptr<Option const>> const& options,
                                   Group const* group, std::string const& prefix);
    // Empty without a condition, else its display text followed by "-".
    // Throws boost::bad_lexical_cast when the condition cannot be displayed.
    static std::string predicate2string(std::shared_ptr<Predicate> const& predicate);
    // The condition's C++ expression for code of `group`, or an empty
    // optional predicate without a condition.
    static std::string predicateCpp(std::shared_ptr<Predicate> const& predicate, Group const* group,
                                    std::string const& prefix);
    // The options' names joined by ",".
    static std::string optionList2string(std::vector<std::shared_ptr<Option const>> const& options);

    // The option tuple of `options`, resolved from `names` one by one. Throws
    // UnresolvedReferenceError naming the first name whose entry is empty,
    // and the group it was searched from.
    static std::string resolvedTuple(std::vector<std::string> const& names,
                                     std::vector<std::shared_ptr<Option const>> const& options,
                                     Group const* group, std::string const& prefix);

    // Each name looked up among the options of `group` only; a miss is
    // reported and leaves an empty entry.
    static std::vector<std::shared_ptr<Option const>>
    ownOptions(std::vector<std::string> const& names, Group const& group);

    // The runtime's deprecation headers under the core root, whatever the
    // target language.
    std::vector<CppHeader> dependencyRules(GenerationConfig const& config) const;
    // The same, then the condition's headers when there is a condition.
    std::vector<CppHeader> dependencyRules(GenerationConfig const& config,
                                           std::shared_ptr<Predicate> const& condition) const;
};

} // namespace veltran::options_codegen
