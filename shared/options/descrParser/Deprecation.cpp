/*
 * Turns a deprecation, which describes old options at a level, into the constraints and
 * transformations that stand for it in generated code. setFeatures must run first, because it
 * keeps the group and resolves the option names. An expand call then checks for that group, lets
 * helperOf pick a helper by whether substitutes are given, and has the helper choose products by
 * level. The products are plugged into the same group, where the constraints resolve the names
 * again for themselves. A constraint later joins the option paths, the condition and the values
 * into the code that adds it.
 */
#include "descrParser/Deprecation.hpp"

#include "descrParser/CommaList.hpp"
#include "descrParser/Constraint.hpp"
#include "descrParser/DeprecationFeature.hpp"
#include "descrParser/Errors.hpp"
#include "descrParser/Group.hpp"
#include "descrParser/IgnoreDefault1.hpp"
#include "descrParser/Option.hpp"
#include "descrParser/Predicate.hpp"
#include "descrParser/Replace1.hpp"

#include <boost/algorithm/string/join.hpp>
#include <ostream>
#include <set>

namespace veltran::options_codegen {

// The products and helpers of the expansion are known to this file only. The
// named namespace keeps their unqualified names (the deprecation's own
// `Exclude` among them) apart from the model classes of the same names.
namespace deprecationProducts {
namespace {

using boost::algorithm::join;
using Constraints = std::vector<std::shared_ptr<Constraint>>;
using Transformations = std::vector<std::shared_ptr<Transformation>>;
using Mapping = std::map<std::string, std::string>;
using Values = std::set<std::string>;

// Base of the constraints of deprecated options: their names, resolved in the
// own group only. It shows no label in the graph and writes nothing.
class DeprecationConstraint : public Constraint, public DeprecationFeature {
public:
    // The name is the part given by the subclass followed by the option names, so "Forbid3-1" with
    // options a and b becomes "Forbid3-1-a-b". The pointer list starts with one null entry per
    // name, and optionsTuple reports these as unresolved until setFeatures has run.
    DeprecationConstraint(std::string const& namePart, std::vector<std::string> const& options)
        : Constraint(namePart + "-" + join(options, "-")), optionNames(options),
          options(options.size()) {}

    // Needs a non-null group, since the lookup dereferences it. The base call keeps the group,
    // which optionsTuple later needs for the paths and for its error text. A name that is not
    // found leaves a null entry here and raises no error before the code is generated.
    void setFeatures(Group const* group) override {
        Feature::setFeatures(group);
        options = ownOptions(optionNames, *group);
    }
    std::string graphLabel() const override { return ""; }
    std::vector<std::string> graphStyle() const override { return {}; }
    void graphDependencies(std::vector<std::shared_ptr<Feature const>>&) const override {}
    std::vector<CppHeader> dependencyRules(GenerationConfig const& config) const override {
        // The call must stay qualified: an unqualified one would find this override again and
        // recurse without end.
        return DeprecationFeature::dependencyRules(config);
    }
    std::ostream& generateAdd(std::ostream& out) const override { return out; }

    std::vector<std::string> const optionNames;
    std::vector<std::shared_ptr<Option const>> options;

protected:
    // Throws UnresolvedReferenceError while an option is unresolved. The generateAdd overrides
    // call it before their first write, so that this error leaves the stream untouched. The prefix
    // is empty here, unlike in Deprecation::setDeprecationKind, where the caller gives it.
    std::string optionsTuple() const { return resolvedTuple(optionNames, options, group, ""); }
};

// {{"a"}, {"b"}}: each abandoned value in braces of its own.
std::string abandonedList(std::vector<std::string> const& values) {
    // The order of the values is kept, and an empty list gives "{}".
    std::vector<std::string> items;
    for (auto const& value : values) {
        items.push_back("{\"" + value + "\"}");
    }
    return "{" + join(items, ", ") + "}";
}

// Level 1 product for abandoned values when there are no substitutes. It takes no condition, so a
// condition on the deprecation has no influence on the code written here.
class WarnAbandoned1 : public DeprecationConstraint {
public:
    WarnAbandoned1(std::vector<std::string> const& options,
                   std::vector<std::string> const& abandoned)
        : DeprecationConstraint("WarnAbandoned1-" + join(abandoned, "-"), options),
          abandoned(abandoned) {}

    std::ostream& generateAdd(std::ostream& out) const override {
        // Built ahead of the output chain on purpose: inside the chain, an unresolved option would
        // throw after part of the statement had been written.
        auto const tuple = optionsTuple();
        return out << "add_constraint (deprecation::make_WarnAbandoned1\n"
                      "                      ("
                   << tuple << ",\n                       " << abandonedList(abandoned) << "));\n";
    }

    std::vector<std::string> const abandoned;
};

// Level 2 counterpart of WarnAbandoned1, again without a condition. The two differ in the runtime
// function called and in the layout of the written text.
class ErrorAbandoned2 : public DeprecationConstraint {
public:
    ErrorAbandoned2(std::vector<std::string> const& options,
                    std::vector<std::string> const& abandoned)
        : DeprecationConstraint("ErrorAbandoned2-" + join(abandoned, "-"), options),
          abandoned(abandoned) {}

    std::ostream& generateAdd(std::ostream& out) const override {
        auto const tuple = optionsTuple();
        return out << "add_constraint (deprecation::make_ErrorAbandoned2\n(" << tuple << ", "
                   << abandonedList(abandoned) << "));\n";
    }

    std::vector<std::string> const abandoned;
};

// Level 2 product for a default value. It holds a single value, and the helper passes the first of
// the deprecation's defaults.
class RemovalForDefault2 : public DeprecationConstraint {
public:
    RemovalForDefault2(std::vector<std::string> const& options, std::string const& defaultValue)
        : DeprecationConstraint("RemovalForDefault2-" + defaultValue, options),
          defaultValue(defaultValue) {}

    std::ostream& generateAdd(std::ostream& out) const override {
        auto const tuple = optionsTuple();
        return out << "add_constraint (deprecation::make_RemovalForDefault2\n"
                      "                      ("
                   << tuple << ", {\"" << defaultValue << "\"}));\n";
    }

    std::string const defaultValue;
};

// Forbids values of the deprecated options. The values go into the code
// bare, as the runtime takes them.
class Forbid3 : public DeprecationConstraint {
public:
    // No separator follows the condition text, because predicate2string ends it with "-" itself or
    // returns nothing. For values 1 and 2 and option a the name is "Forbid3-1-2-a", and with a
    // condition shown as P it is "Forbid3-P-1-2-a".
    Forbid3(std::vector<std::string> const& options, std::shared_ptr<Predicate> const& predicate,
            Values const& values)
        : DeprecationConstraint("Forbid3-" + predicate2string(predicate) + join(values, "-"),
                                options),
          predicate(predicate), values(values) {}

    std::vector<CppHeader> dependencyRules(GenerationConfig const& config) const override {
        // The written code contains the condition's expression, so the headers the condition needs
        // are added to those of the deprecation.
        return DeprecationFeature::dependencyRules(config, predicate);
    }

    std::ostream& generateAdd(std::ostream& out) const override {
        auto const tuple = optionsTuple();
        // The values come from a set, so they are written in ascending order and without
        // duplicates: b and a give {a, b}. An empty set still writes the constraint, with "{}" as
        // its values.
        return out << "add_constraint (deprecation::make_Forbid3 ("
                   << predicateCpp(predicate, group, "") << ", " << tuple << ", {"
                   << join(values, ", ") << "}));\n";
    }

    std::shared_ptr<Predicate> const predicate;
    Values const values;
};

// A deprecation constraint that also names the options replacing the
// deprecated ones, resolved in the own group as well.
class SubstituteDeprecationConstraint : public DeprecationConstraint {
public:
    // The subclass is not part of the name, and neither are the mapped values, so an Exclude and a
    // Forbid2 over the same condition, options and substitutes are named alike. One expansion
    // makes only one of the two, as they belong to different levels. Without a condition, option
    // old and substitute new give "SubstituteDeprecationConstraint--new-old".
    SubstituteDeprecationConstraint(std::shared_ptr<Predicate> const& predicate,
                                    std::vector<std::string> const& options,
                                    std::vector<std::string> const& substitutes)
        : DeprecationConstraint("SubstituteDeprecationConstraint-" + predicate2string(predicate) +
                                    "-" + join(substitutes, "-"),
                                options),
          predicate(predicate), substituteNames(substitutes), substitutes(substitutes.size()) {}

    void setFeatures(Group const* group) override {
        // The base call keeps the group and resolves the deprecated options. Only the substitutes
        // are left to look up, and an unknown one again becomes a null entry.
        DeprecationConstraint::setFeatures(group);
        substitutes = ownOptions(substituteNames, *group);
    }

    std::vector<CppHeader> dependencyRules(GenerationConfig const& config) const override {
        return DeprecationFeature::dependencyRules(config, predicate);
    }

    std::shared_ptr<Predicate> const predicate;
    std::vector<std::string> const substituteNames;
    std::vector<std::shared_ptr<Option const>> substitutes;

protected:
    // Fails like optionsTuple, but for the substitutes. Subclasses build both tuples before they
    // write.
    std::string substitutesTuple() const {
        return resolvedTuple(substituteNames, substitutes, group, "");
    }
};

// The exclusion of deprecated options and their substitutes; its block adds
// the constraint only when the runtime makes one.
class Exclude : public SubstituteDeprecationConstraint {
public:
    // The old values belong to the deprecated options and the new ones to the substitutes. The
    // helper takes them from the two sides of the mapping, so without a mapping both sets are
    // empty and are written as "{}".
    Exclude(std::shared_ptr<Predicate> const& predicate, std::vector<std::string> const& options,
            std::vector<std::string> const& substitutes, Values const& oldValues,
            Values const& newValues)
        : SubstituteDeprecationConstraint(predicate, options, substitutes), oldValues(oldValues),
          newValues(newValues) {}

    std::ostream& generateAdd(std::ostream& out) const override {
        // Both tuples are made before the opening brace of the block is written, so an unresolved
        // name cannot leave the block half open.
        auto const tuple = optionsTuple();
        auto const substituteTuple = substitutesTuple();
        return out << "{\n        auto exclude = optionDeprecationExclude\n          ("
                   << predicateCpp(predicate, group, "") << ",\n           " << tuple << ", "
                   << valueSetWithQuote(oldValues) << ",\n           " << substituteTuple << ", "
                   << valueSetWithQuote(newValues)
                   << ");\n        if (exclude)\n          add_constraint (exclude);\n      }\n";
    }

    Values const oldValues;
    Values const newValues;
};

// {"x", "y"} of a value text split at every ",".
std::string splitValues(std::string const& text) {
    return "{\"" + join(splitAtCommas(text), "\", \"") + "\"}";
}

// Level 2 product for a value mapping. Without substitutes the helper passes the deprecated
// options as the substitutes too, and both tuples in the written code are then the same.
class Forbid2 : public SubstituteDeprecationConstraint {
public:
    Forbid2(std::shared_ptr<Predicate> const& predicate, std::vector<std::string> const& options,
            std::vector<std::string> const& substitutes, Mapping const& mapping)
        : SubstituteDeprecationConstraint(predicate, options, substitutes), mapping(mapping) {}

    std::ostream& generateAdd(std::ostream& out) const override {
        auto const tuple = optionsTuple();
        auto const substituteTuple = substitutesTuple();
        std::vector<std::string> entries;
        // Both sides of an entry can hold several values separated by commas. The entry from "x,y"
        // to "z" becomes {{"x", "y"}, {"z"}} with a line break between the two lists. Entries
        // follow the ascending order of the old value text.
        for (auto const& [oldValue, newValue] : mapping) {
            entries.push_back("{" + splitValues(oldValue) + ",\n         " + splitValues(newValue) +
                              "}");
        }
        return out << "add_constraint (deprecation::make_Forbid2\n                      ("
                   << predicateCpp(predicate, group, "") << ",\n                       " << tuple
                   << ",\n                       " << substituteTuple
                   << ",\n                       {" << join(entries, "\n        , ") << "}));\n";
    }

    Mapping const mapping;
};

// The old value texts, each taken whole: a key "x,y" stays one element and is not split.
Values mappingKeys(Mapping const& mapping) {
    Values keys;
    for (auto const& entry : mapping) {
        keys.insert(entry.first);
    }
    return keys;
}

// Two old values may map to the same new one, and the set keeps it once: a to x and b to x give
// only x. The result can therefore be smaller than mappingKeys.
Values mappingValues(Mapping const& mapping) {
    Values values;
    for (auto const& entry : mapping) {
        values.insert(entry.second);
    }
    return values;
}

// Makes the products of one deprecation, by level.
class DeprecationHelper_base {
public:
    // The level is not checked here. The switches in the subclasses simply produce nothing for a
    // level they do not know.
    DeprecationHelper_base(unsigned short level, std::vector<std::string> const& options,
                           std::shared_ptr<Predicate> const& predicate, Mapping const& mapping)
        : level(level), options(options), predicate(predicate), mapping(mapping) {}
    virtual ~DeprecationHelper_base() = default;

    // Both methods append to the list they are given and leave the products unplugged. The caller
    // has to plug them before their code can be generated.
    virtual void expandConstraints(Constraints& out) = 0;
    virtual void expandTransformations(Transformations& out) = 0;

protected:
    // One Replace1 per mapping entry, in ascending order of old value.
    void replacePerEntry(std::vector<std::string> const& newOptions, Transformations& out) const {
        // Each Replace1 receives its own pair and also the complete sets of old and new values.
        // For a to x and b to y there are two products, (a, x) and (b, y), and both carry {a, b}
        // and {x, y}. An empty mapping appends nothing.
        auto const allOld = mappingKeys(mapping);
        auto const allNew = mappingValues(mapping);
        for (auto const& [oldValue, newValue] : mapping) {
            out.push_back(std::make_shared<Replace1>(predicate, options, newOptions, oldValue,
                                                     newValue, allOld, allNew));
        }
    }

    unsigned short const level;
    std::vector<std::string> const options;
    std::shared_ptr<Predicate> const predicate;
    // Refers to the deprecation's own map and copies nothing, so a helper must not outlive the
    // deprecation it was made from.
    Mapping const& mapping;
};

// Without substitutes: the defaults and abandoned values take part.
class DeprecationHelper : public DeprecationHelper_base {
public:
    DeprecationHelper(unsigned short level, std::vector<std::string> const& options,
                      std::shared_ptr<Predicate> const& predicate, Mapping const& mapping,
                      std::vector<std::string> const& defaults,
                      std::vector<std::string> const& abandoned)
        : DeprecationHelper_base(level, options, predicate, mapping), defaults(defaults),
          abandoned(abandoned) {}

    // Each product depends on its part of the deprecation being present, except at level 3. At
    // level 1 the mapping and the defaults make no constraint, since expandTransformations deals
    // with them.
    void expandConstraints(Constraints& out) override {
        switch (level) {
        case 1:
            if (!abandoned.empty()) {
                out.push_back(std::make_shared<WarnAbandoned1>(options, abandoned));
            }
            break;
        case 2:
            if (!mapping.empty()) {
                // The options stand in for the substitutes as well, because here only the values
                // change and the options remain the same.
                out.push_back(std::make_shared<Forbid2>(predicate, options, options, mapping));
            }
            if (!abandoned.empty()) {
                out.push_back(std::make_shared<ErrorAbandoned2>(options, abandoned));
            }
            if (!defaults.empty()) {
                out.push_back(std::make_shared<RemovalForDefault2>(options, defaults.front()));
            }
            break;
        case 3: {
            // Gathers every value that is no longer accepted into one set. Mapping a to x,
            // abandoned b and defaults c and d give {a, b, c}: the new value x stays out, and of
            // the defaults only the first counts. The Forbid3 is added even if the set is empty.
            auto values = mappingKeys(mapping);
            values.insert(abandoned.begin(), abandoned.end());
            if (!defaults.empty()) {
                values.insert(defaults.front());
            }
            out.push_back(std::make_shared<Forbid3>(options, predicate, values));
            break;
        }
        default:
            break;
        }
    }

    // Replacements happen within the same options, so these are passed as the new options too. The
    // products for the mapping come before the one for the default, and either part may be
    // missing.
    void expandTransformations(Transformations& out) override {
        if (level != 1) {
            return;
        }
        replacePerEntry(options, out);
        if (!defaults.empty()) {
            out.push_back(std::make_shared<IgnoreDefault1>(options, defaults.front()));
        }
    }

private:
    // References like the base's mapping: both vectors must live as long as the helper.
    std::vector<std::string> const& defaults;
    std::vector<std::string> const& abandoned;
};

// With substitutes: the defaults and abandoned values do not take part.
class DeprecationReplacementHelper : public DeprecationHelper_base {
public:
    DeprecationReplacementHelper(unsigned short level, std::vector<std::string> const& options,
                                 std::shared_ptr<Predicate> const& predicate,
                                 Mapping const& mapping,
                                 std::vector<std::string> const& substitutes)
        : DeprecationHelper_base(level, options, predicate, mapping), substitutes(substitutes) {}

    // Levels 1 to 3 give exactly one constraint each, whether or not there is a mapping. Without
    // one, the value sets or entries passed on are empty.
    void expandConstraints(Constraints& out) override {
        switch (level) {
        case 1:
            out.push_back(std::make_shared<Exclude>(predicate, options, substitutes,
                                                    mappingKeys(mapping), mappingValues(mapping)));
            break;
        case 2:
            out.push_back(std::make_shared<Forbid2>(predicate, options, substitutes, mapping));
            break;
        case 3:
            out.push_back(std::make_shared<Forbid3>(options, predicate, mappingKeys(mapping)));
            break;
        default:
            break;
        }
    }

    void expandTransformations(Transformations& out) override {
        if (level != 1) {
            return;
        }
        // The case needs its own branch, since replacePerEntry appends nothing for an empty
        // mapping and the substitution would be lost. The single Replace1 then names only options
        // and substitutes, without values.
        if (mapping.empty()) {
            out.push_back(std::make_shared<Replace1>(predicate, options, substitutes));
        } else {
            replacePerEntry(substitutes, out);
        }
    }

private:
    std::vector<std::string> const substitutes;
};

// Works on the constructor's parameters, because the Feature base is initialized before the
// members exist. The separators are a backslash and an "n" as two characters, not line breaks.
// Options a and b, substitute "c,d" and a mapping of x to y read "Deprecation:\na, b\n-> c,d\n(x,
// y)". Parts that are missing add no line.
std::string labelOf(std::vector<std::string> const& options,
                    boost::optional<std::string> const& substitute, Mapping const& mapping,
                    std::vector<std::string> const& defaults,
                    std::vector<std::string> const& abandoned) {
    auto label = "Deprecation:\\n" + join(options, ", ");
    if (substitute) {
        label += "\\n-> " + *substitute;
    }
    if (!mapping.empty()) {
        std::vector<std::string> pairs;
        for (auto const& [oldValue, newValue] : mapping) {
            pairs.push_back("(" + oldValue + ", " + newValue + ")");
        }
        label += "\\n" + join(pairs, ", ");
    }
    if (!defaults.empty()) {
        label += "\\ndefault:" + join(defaults, ", ");
    }
    if (!abandoned.empty()) {
        label += "\\nabandoned:" + join(abandoned, ", ");
    }
    return label;
}

// Keeps the difference between no text and a given one, on which the choice of helper rests.
boost::optional<std::vector<std::string>> splitWhenGiven(boost::optional<std::string> const& text) {
    if (!text) {
        return boost::none;
    }
    return splitAtCommas(*text);
}

// The products need the group to be plugged into.
Group const& pluggedGroup(Deprecation const& deprecation) {
    // Stops an expansion before any product is made, and returns a reference so that callers need
    // no null check of their own.
    if (!deprecation.group) {
        throw UnresolvedReferenceError("Deprecation of '" + join(deprecation.optionNames, ",") +
                                       "' cannot be expanded: it was never plugged into a group.");
    }
    return *deprecation.group;
}

// The presence of substitutes alone decides. With them, the defaults and abandoned values are not
// even handed over. The helper keeps references into the deprecation, so it is meant for immediate
// use, as in the expand methods.
std::unique_ptr<DeprecationHelper_base> helperOf(Deprecation const& deprecation) {
    if (deprecation.substituteNames) {
        return std::make_unique<DeprecationReplacementHelper>(
            deprecation.level, deprecation.optionNames, deprecation.predicate, deprecation.mapping,
            *deprecation.substituteNames);
    }
    return std::make_unique<DeprecationHelper>(deprecation.level, deprecation.optionNames,
                                               deprecation.predicate, deprecation.mapping,
                                               deprecation.defaults, deprecation.abandoned);
}

// New products hold only option names as far as the constraints here go, so without this step
// generateAdd would throw for them. It serves both kinds of product through their common
// setFeatures.
template <class Product>
void plugAll(std::vector<std::shared_ptr<Product>> const& products, Group const& group) {
    for (auto const& product : products) {
        product->setFeatures(&group);
    }
}

} // namespace
} // namespace deprecationProducts

// The option list gets one null entry per name, so names and options match by index from the
// start.
Deprecation::Deprecation(unsigned short level, std::vector<std::string> const& optionNames,
                         std::shared_ptr<Predicate> predicate,
                         boost::optional<std::string> const& substitute,
                         std::map<std::string, std::string> const& mapping,
                         std::vector<std::string> const& defaults,
                         std::vector<std::string> const& abandoned)
    : Feature(deprecationProducts::labelOf(optionNames, substitute, mapping, defaults, abandoned)),
      predicate(std::move(predicate)), level(level), optionNames(optionNames),
      options(optionNames.size()), substituteNames(deprecationProducts::splitWhenGiven(substitute)),
      mapping(mapping), defaults(defaults), abandoned(abandoned) {
    // Keeps the substitutes present exactly when their names are. setDeprecationKind dereferences
    // them after testing only the names, and the null entries make it throw a proper error before
    // plugging.
    if (substituteNames) {
        substitutes.emplace(substituteNames->size());
    }
}

// The group must not be null. Calling this again looks the names up afresh and replaces the
// earlier results.
void Deprecation::setFeatures(Group const* group) {
    Feature::setFeatures(group);
    if (predicate) {
        // The constraints made by expand share this condition object and do not plug it
        // themselves, so it has to happen here, before their code is generated.
        predicate->setFeatures(group);
    }
    options = DeprecationFeature::ownOptions(optionNames, *group);
    if (substituteNames) {
        substitutes = DeprecationFeature::ownOptions(*substituteNames, *group);
    }
}

std::string Deprecation::graphLabel() const {
    return label;
}

std::vector<std::string> Deprecation::graphStyle() const {
    return {};
}

// Null entries are passed on too, for names not found or not yet looked up, so a reader of the
// list has to expect them.
void Deprecation::graphDependencies(std::vector<std::shared_ptr<Feature const>>& out) const {
    out.insert(out.end(), options.begin(), options.end());
    if (substitutes) {
        out.insert(out.end(), substitutes->begin(), substitutes->end());
    }
}

std::string const& Deprecation::className() const {
    // A static object, so the returned reference stays valid after the call.
    static std::string const name("Deprecation");
    return name;
}

void Deprecation::setDeprecationKind(std::ostream& out, std::string const& prefix) const {
    // Both arguments are completed before the first write, so an unresolved option or substitute
    // leaves the stream as it was. The 26 blanks put the second argument under the first, as "
    // setDeprecationKind (" is 26 characters long.
    auto const tuple = DeprecationFeature::resolvedTuple(optionNames, options, group, prefix);
    auto const kind =
        substituteNames
            ? DeprecationFeature::resolvedTuple(*substituteNames, *substitutes, group, prefix)
            : std::string("DeprecationKind::OLD");
    out << "      setDeprecationKind (" << tuple << ",\n" << std::string(26, ' ') << kind << ");\n";
}

// Each call makes new products and leaves the deprecation unchanged. The helper lives only for the
// one statement, which the constraints survive because they hold copies of the names and values.
std::vector<std::shared_ptr<Constraint>> Deprecation::expand(Constraint*) const {
    auto const& plugged = deprecationProducts::pluggedGroup(*this);
    std::vector<std::shared_ptr<Constraint>> products;
    deprecationProducts::helperOf(*this)->expandConstraints(products);
    deprecationProducts::plugAll(products, plugged);
    return products;
}

// Only level 1 yields transformations; at other levels the list is empty. The check for the group
// comes first even then, so an unplugged deprecation throws at any level.
std::vector<std::shared_ptr<Transformation>> Deprecation::expand(Transformation*) const {
    auto const& plugged = deprecationProducts::pluggedGroup(*this);
    std::vector<std::shared_ptr<Transformation>> products;
    deprecationProducts::helperOf(*this)->expandTransformations(products);
    deprecationProducts::plugAll(products, plugged);
    return products;
}

} // namespace veltran::options_codegen
