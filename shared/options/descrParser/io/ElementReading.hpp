#pragma once

#include "descrParser/io/AttributeReading.hpp"
#include "descrParser/io/ElementTraits.hpp"
#include "descrParser/registration/Dictionary.hpp"
#include "treeBinder/TreeBinder.hpp"

#include <boost/property_tree/ptree.hpp>
#include <iterator>
#include <memory>
#include <string>
#include <type_traits>

namespace treeBinder {

// Reads one element node into a new schema object. What is read is erased
// from the node; whatever is left was not understood and has been reported.
template <class IoClass> std::shared_ptr<IoClass> create(boost::property_tree::ptree& node);

// Creates, through the stubs registered in `Family`'s registry, the children
// of the node whose tags are registered there, and appends them to the
// owner's list of that family in document order. Other children stay.
template <class Family, class Owner>
void createChildren(boost::property_tree::ptree& node, Owner& owner);

// Reads every child of the member tag into the member's list, in order.
template <class Member, class Owner>
void createMember(boost::property_tree::ptree& node, Owner& owner);

// The text of a text member child, which may carry nothing else.
std::string createString(boost::property_tree::ptree const& child);

namespace detail {

template <class... Families, class Owner>
void createFamilies(boost::property_tree::ptree& node, Owner& owner, FamilyList<Families...>) {
    (createChildren<Families>(node, owner), ...);
}

template <class... Accessors, class Owner>
void createMembers(boost::property_tree::ptree& node, Owner& owner, MemberList<Accessors...>) {
    (createMember<Accessors>(node, owner), ...);
}

} // namespace detail

template <class IoClass> std::shared_ptr<IoClass> create(boost::property_tree::ptree& node) {
    using Traits = ElementTraits<IoClass>;
    auto const attributes = IoClass::createAttributes(node);
    // The class id is long and only the reports need it.
    if (detail::hasAttributes(node)) {
        detail::reportRemainingAttributes(detail::classId(Traits::className), node);
    }
    auto object = std::make_shared<IoClass>(attributes);
    detail::createFamilies(node, *object, typename Traits::Families{});
    detail::createMembers(node, *object, typename Traits::Members{});
    if (!node.empty()) {
        detail::reportRemainingData(detail::classId(Traits::className), node);
    }
    return object;
}

template <class Family, class Owner>
void createChildren(boost::property_tree::ptree& node, Owner& owner) {
    auto const& registry = veltran::util::Dictionary<std::string, Family>::instances();
    auto& children = owner.*Family::attribute();
    // Children of one tag come in runs (the options of a group, say), so the
    // registry is asked once a run.
    std::string runTag;
    auto runStub = registry.end();
    bool inRun = false;
    for (auto child = node.begin(); child != node.end();) {
        if (!inRun || child->first != runTag) {
            runTag = child->first;
            runStub = registry.find(runTag);
            inRun = true;
        }
        if (runStub == registry.end()) {
            ++child;
            continue;
        }
        children.push_back(runStub->second->create(child->second));
        child = node.erase(child);
    }
}

template <class Member, class Owner>
void createMember(boost::property_tree::ptree& node, Owner& owner) {
    auto& list = Member::get(owner);
    using Entry = typename std::decay_t<decltype(list)>::value_type;
    // The children of the tag in the order of the ordered index, as a lookup
    // of the first remaining one would meet them one by one.
    auto const [first, last] = node.equal_range(Member::name());
    for (auto child = first; child != last;) {
        if constexpr (std::is_same_v<Entry, std::string>) {
            list.push_back(createString(child->second));
        } else {
            auto object = create<typename Entry::element_type>(child->second);
            if (!child->second.empty()) {
                throw CreationError{};
            }
            list.push_back(std::move(object));
        }
        auto const next = std::next(child);
        node.erase(node.to_iterator(child));
        child = next;
    }
}

} // namespace treeBinder
