#pragma once

#include "descrParser/io/ElementReading.hpp"
#include "descrParser/io/ElementTraits.hpp"
#include "descrParser/io/ElementWriting.hpp"
#include "descrParser/registration/Dictionary.hpp"
#include "treeBinder/TreeBinder.hpp"

#include <boost/property_tree/ptree.hpp>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace treeBinder::registration {

// A registry whose owner element also reads member children: their tags can
// never name a child of the family.
template <class Key, class T>
class DictionaryWithExcludedKeys : public veltran::util::Dictionary<Key, T> {
public:
    explicit DictionaryWithExcludedKeys(Key const& key) : veltran::util::Dictionary<Key, T>(key) {}

    // Empty unless the family states its owner's member tags.
    static std::set<Key> listExcludedKeys();
};

template <class Key, class T> std::set<Key> DictionaryWithExcludedKeys<Key, T>::listExcludedKeys() {
    return {};
}

// The stub of one element class of the family of polymorphic children that
// `Owner` holds as `Base` objects, registered under the element's tag.
template <class Owner, class Base>
class NodeClassStub : public DictionaryWithExcludedKeys<std::string, NodeClassStub<Owner, Base>> {
public:
    using OwnerClass = Owner;
    using Element = Base;
    using Children = std::vector<std::shared_ptr<Base>>;

    explicit NodeClassStub(std::string const& tag)
        : DictionaryWithExcludedKeys<std::string, NodeClassStub>(tag) {}
    virtual ~NodeClassStub() = default;

    // Reads an element of the class; refuses one that keeps content.
    virtual std::shared_ptr<Base> create(boost::property_tree::ptree& node) const = 0;
    // Writes an object of the class back as an element node.
    virtual boost::property_tree::ptree dump(std::shared_ptr<Base> const& object) const = 0;

    // The owner's list of this family. Every owner names it derivedChildren.
    static Children Owner::*attribute() { return &Owner::derivedChildren; }
};

// `create` and `dump` of one concrete class; the family's concrete stub adds
// `build`. The class's traits give the tag it is registered under.
template <class StubBase, class IoClass> class ClassStubForConcrete : public StubBase {
public:
    using Base = typename StubBase::Element;

    ClassStubForConcrete() : StubBase(ElementTraits<IoClass>::tag) {}

    std::shared_ptr<Base> create(boost::property_tree::ptree& node) const override {
        auto object = treeBinder::create<IoClass>(node);
        if (!node.empty()) {
            throw CreationError{};
        }
        return object;
    }

    boost::property_tree::ptree dump(std::shared_ptr<Base> const& object) const override {
        auto const& base = detail::presentObject(object, std::string());
        return dumpElement(static_cast<IoClass const&>(base));
    }
};

} // namespace treeBinder::registration
