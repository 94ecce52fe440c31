#pragma once

#include "descrParser/Errors.hpp"
#include "descrParser/io/AttributeWriting.hpp"
#include "descrParser/io/ElementTraits.hpp"

#include <boost/property_tree/ptree.hpp>
#include <memory>
#include <string>
#include <type_traits>

namespace treeBinder {

// A text member node: the text as data, no children.
boost::property_tree::ptree dumpString(std::string const& text);

// The whole element: attributes, polymorphic children and members, in the
// order of its traits.
template <class IoClass> boost::property_tree::ptree dumpElement(IoClass const& object);

// Appends the owner's children of `Family`, each written by its own stub
// under the stub's tag.
template <class Family, class Owner>
void dumpChildren(boost::property_tree::ptree& node, Owner const& owner);

// Appends the member's children under the member tag.
template <class Member, class Owner>
void dumpMember(boost::property_tree::ptree& node, Owner const& owner);

namespace detail {

// Appends a child under `tag` and moves `tree` into it. The property tree has
// no move, and copying a written subtree into its parent at every level would
// copy each element once per level above it.
void appendChild(boost::property_tree::ptree& node, std::string const& tag,
                 boost::property_tree::ptree&& tree);

} // namespace detail

template <class... Accessors, class Owner>
void dumpMembers(boost::property_tree::ptree& node, Owner const& owner, MemberList<Accessors...>) {
    (dumpMember<Accessors>(node, owner), ...);
}

namespace detail {

// A list entry that holds no object cannot be written; `tag` names the member
// it stands in, or is empty for a polymorphic child.
template <class Pointer> auto const& presentObject(Pointer const& pointer, std::string const& tag) {
    if (!pointer) {
        throw veltran::options_codegen::IncompleteElementError(
            tag.empty() ? "Cannot write an empty polymorphic child"
                        : "Cannot write an empty '" + tag + "' child");
    }
    return *pointer;
}

// The stub that writes a polymorphic child: option features carry it as a
// field, the other families return it from their virtual getStub().
template <class Base> auto const& stubOf(Base const& object) {
    if constexpr (std::is_polymorphic_v<Base>) {
        return object.getStub();
    } else {
        return *object.stub;
    }
}

template <class... Families, class Owner>
void dumpFamilies(boost::property_tree::ptree& node, Owner const& owner, FamilyList<Families...>) {
    (dumpChildren<Families>(node, owner), ...);
}

} // namespace detail

template <class IoClass> boost::property_tree::ptree dumpElement(IoClass const& object) {
    using Traits = ElementTraits<IoClass>;
    boost::property_tree::ptree tree;
    object.dumpAttributes(tree);
    if constexpr (!Traits::familiesAfterMembers) {
        detail::dumpFamilies(tree, object, typename Traits::Families{});
    }
    dumpMembers(tree, object, typename Traits::Members{});
    if constexpr (Traits::familiesAfterMembers) {
        detail::dumpFamilies(tree, object, typename Traits::Families{});
    }
    return tree;
}

template <class Family, class Owner>
void dumpChildren(boost::property_tree::ptree& node, Owner const& owner) {
    for (auto const& child : owner.*Family::attribute()) {
        auto const& stub = detail::stubOf(detail::presentObject(child, std::string()));
        detail::appendChild(node, stub.key, stub.dump(child));
    }
}

template <class Member, class Owner>
void dumpMember(boost::property_tree::ptree& node, Owner const& owner) {
    for (auto const& child : Member::get(owner)) {
        if constexpr (std::is_same_v<std::decay_t<decltype(child)>, std::string>) {
            detail::appendChild(node, Member::name(), dumpString(child));
        } else {
            detail::appendChild(node, Member::name(),
                                dumpElement(detail::presentObject(child, Member::name())));
        }
    }
}

} // namespace treeBinder
