/*
 * Describes a named predicate as a condition, an id and a list of message overloads. The
 * condition, `when` and the nested predicates, comes from WithPredicate. The traits declare the
 * nested predicates through a family and the overloads through a member accessor, as the two kinds
 * of child belong to two different lists.
 */
#pragma once

#include "descrParser/io/ElementTraits.hpp"
#include "descrParser/io/MessageOverload.hpp"
#include "descrParser/io/WithPredicate.hpp"
#include "descrParser/registration/PredicateClassStub.hpp"

#include <boost/property_tree/ptree.hpp>
#include <memory>
#include <string>
#include <vector>

namespace veltran::options_codegen::io {

// A `predicate` element directly under a group: a named predicate.
class PredicateDefinition : public WithPredicate {
public:
    struct Attributes {
        Attributes(WithPredicate_base::Attributes const& condition, std::string const& id);

        // Kept as one nested value, so that the condition part can be handed whole to the
        // WithPredicate base.
        WithPredicate_base::Attributes condition;
        std::string id;
    };

    explicit PredicateDefinition(Attributes const& attributes);

    static Attributes createAttributes(boost::property_tree::ptree& node);
    void dumpAttributes(boost::property_tree::ptree& node) const;
    boost::property_tree::ptree dump() const;

    // Conditions refer to the definition by this id, either in a `when` attribute or in a nested
    // `predicate` reference.
    std::string id;
    std::vector<std::shared_ptr<MessageOverload>> messageOverloads;
};

struct PredicateDefinition_messageOverload {
    static std::string const& name();
    static std::vector<std::shared_ptr<MessageOverload>>& get(PredicateDefinition& owner) {
        return owner.messageOverloads;
    }
    static std::vector<std::shared_ptr<MessageOverload>> const&
    get(PredicateDefinition const& owner) {
        return owner.messageOverloads;
    }
};

} // namespace veltran::options_codegen::io

namespace treeBinder {

// States no tag, unlike the traits of PredicateReference, whose elements are also called
// `predicate` but stand inside a condition.
template <>
struct ElementTraits<veltran::options_codegen::io::PredicateDefinition> : ElementTraitsDefaults {
    static constexpr char const* className = "veltran::options_codegen::io::PredicateDefinition";
    using Families = FamilyList<veltran::options_codegen::registration::PredicateFamily>;
    using Members = MemberList<veltran::options_codegen::io::PredicateDefinition_messageOverload>;
};

} // namespace treeBinder
