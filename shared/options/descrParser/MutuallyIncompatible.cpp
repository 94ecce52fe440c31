// The mutual-incompatibility constraint, with its element, the element's
// reading and writing back, and its stub, registered while the library is
// loaded.

#include "descrParser/MutuallyIncompatible.hpp"

#include "descrParser/CommaList.hpp"
#include "descrParser/Errors.hpp"
#include "descrParser/Group.hpp"
#include "descrParser/Option.hpp"
#include "descrParser/Predicate.hpp"
#include "descrParser/factory/Predicates.hpp"
#include "descrParser/io/AttributeReading.hpp"
#include "descrParser/io/AttributeWriting.hpp"
#include "descrParser/io/ElementWriting.hpp"

#include <boost/algorithm/string/join.hpp>
#include <boost/serialization/singleton.hpp>
#include <ostream>
#include <sstream>

namespace veltran::options_codegen {

namespace io {

namespace {
constexpr treeBinder::detail::AttributeSite mutuallyIncompatibleSite{
    "MutuallyIncompatible.hpp", 100, "MutuallyIncompatible_base"};
} // namespace

MutuallyIncompatible_base::Attributes::Attributes(WithPredicate_base::Attributes const& condition,
                                                  std::string const& names)
    : condition(condition), names(names) {}

// The names stay one string, as read, so that writing back gives the same text; they are split
// only when the constraint is built.
MutuallyIncompatible_base::MutuallyIncompatible_base(Attributes const& attributes)
    : WithPredicate(attributes.condition), names(attributes.names) {}

MutuallyIncompatible_base::Attributes
MutuallyIncompatible_base::createAttributes(boost::property_tree::ptree& node) {
    // Read in its own statement, so that the condition's attributes are handled before `names` and
    // an error in them is the one that surfaces.
    auto const condition = WithPredicate_base::createAttributes(node);
    auto const names =
        treeBinder::detail::getRequiredAttribute(mutuallyIncompatibleSite, "names", node);
    return Attributes(condition, names);
}

void MutuallyIncompatible_base::dumpAttributes(boost::property_tree::ptree& node) const {
    WithPredicate_base::dumpAttributes(node);
    treeBinder::detail::putAttribute("names", node, names);
}

// Attributes go in first, then the condition children. The tree's root has no tag of its own: in a
// property tree the key belongs to the parent that holds it.
boost::property_tree::ptree MutuallyIncompatible_base::dump() const {
    boost::property_tree::ptree tree;
    dumpAttributes(tree);
    treeBinder::dumpChildren<registration::PredicateFamily>(tree, *this);
    return tree;
}

// Needs no element, which lets the registration below call it; the virtual getStub returns the
// same singleton.
registration::GroupFeatureClassStub_base const& MutuallyIncompatible::getStub_impl() {
    return boost::serialization::singleton<
        registration::GroupConstraintClassStub<MutuallyIncompatible>>::get_const_instance();
}

registration::GroupFeatureClassStub_base const& MutuallyIncompatible::getStub() const {
    return getStub_impl();
}

namespace {

// Registered before the generator's first call.
[[maybe_unused]] bool const registered = (MutuallyIncompatible::getStub_impl(), true);

} // namespace

} // namespace io

// `options` gets one null entry per name at once, so that options[i] belongs to names[i] from the
// start and setFeatures can assign by index. For the names a and b the label starts with
// MutuallyIncompatible:a,b.
MutuallyIncompatible::MutuallyIncompatible(std::vector<std::string> const& names,
                                           std::shared_ptr<Predicate> const& predicate)
    : ConstraintWithPredicate("MutuallyIncompatible:" + boost::algorithm::join(names, ","),
                              predicate),
      names(names), options(names.size()) {}

// Overwrites each entry in place, so plugging into another group replaces the earlier results
// instead of adding to them. A name that is not found leaves a null entry.
void MutuallyIncompatible::setFeatures(Group const* group) {
    ConstraintWithPredicate::setFeatures(group);
    for (std::size_t index = 0; index < names.size(); ++index) {
        options[index] = group->getFeature<Option>(names[index], true);
    }
}

// Entries keep the order of the names and are passed on as they are, null where an option is not
// resolved.
void MutuallyIncompatible::graphDependencies(
    std::vector<std::shared_ptr<Feature const>>& out) const {
    out.insert(out.end(), options.begin(), options.end());
}

// Looks each name up again in the group instead of using `options`, so the text follows what the
// group holds at the time of the call. The first name that fails ends the call with an exception.
std::ostream& MutuallyIncompatible::generateAdd(std::ostream& out) const {
    // Composed apart, so that a name that fails leaves `out` untouched.
    std::ostringstream statement;
    // The text after the line break is 36 characters long: 8 spaces, 5 for "(new ", 20 for the
    // class name and 3 for " ({". The indent of the following names depends on this sum and has to
    // change with it.
    statement << "add_constraint\n        (new MutuallyIncompatible ({";
    for (std::size_t index = 0; index < names.size(); ++index) {
        auto const& name = names[index];
        // Asked inside the loop so that the message can name the option; an empty list of names
        // passes without a group.
        if (!group) {
            throw UnresolvedReferenceError("Option '" + name +
                                           "' is not resolved: it was never plugged into a group.");
        }
        auto const option = group->getFeature<Option>(name, true);
        if (!option) {
            throw UnresolvedReferenceError("Option '" + name + "' was not found from group '" +
                                           group->name + "'.");
        }
        // Every "&" in the column of the first.
        statement << (index == 0 ? "" : ",\n" + std::string(36, ' ')) << "&"
                  << option->fullAttrPath(group, true);
    }
    statement << "}";
    if (predicate) {
        statement << ",\n          " << predicate->generateCpp(group, "");
    }
    // The two parentheses close the constructor call and the one opened before `new`. For the
    // names a and b without a condition, with paths equal to the names, the statement is, line
    // breaks aside, add_constraint (new MutuallyIncompatible ({&a, &b})).
    return out << statement.str() << "))";
}

std::string const& MutuallyIncompatible::className() const {
    static std::string const name("MutuallyIncompatible");
    return name;
}

namespace factory {

template <>
std::shared_ptr<MutuallyIncompatible>
build<io::MutuallyIncompatible>(io::MutuallyIncompatible const& node) {
    // Every condition child is built, but only the first is handed on; with none, the null
    // predicate makes generateAdd leave the condition out.
    auto const conditions = buildPredicates(node);
    return std::make_shared<MutuallyIncompatible>(
        splitAtCommas(node.names), conditions.empty() ? nullptr : conditions.front());
}

} // namespace factory
} // namespace veltran::options_codegen
