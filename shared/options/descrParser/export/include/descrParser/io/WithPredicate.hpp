#pragma once

#include "descrParser/registration/PredicateClassStub.hpp"

#include <boost/optional.hpp>
#include <boost/property_tree/ptree.hpp>
#include <memory>
#include <string>
#include <vector>

namespace veltran::options_codegen::io {

// The condition attribute `when`: the id of a predicate definition.
class WithPredicate_base {
public:
    struct Attributes {
        explicit Attributes(boost::optional<std::string> const& when);

        boost::optional<std::string> when;
    };

    explicit WithPredicate_base(Attributes const& attributes);

    static Attributes createAttributes(boost::property_tree::ptree& node);
    void dumpAttributes(boost::property_tree::ptree& node) const;
    boost::property_tree::ptree dump() const;

    boost::optional<std::string> when;
};

// `DataClass` with the list of the polymorphic children of the family of
// `StubBase` that `Owner` holds.
template <class Owner, class DataClass, class StubBase>
class AttributeDerivedOwner : public DataClass {
public:
    using DataClass::DataClass;

    std::vector<std::shared_ptr<typename StubBase::Element>> derivedChildren;
};

// Base of every element that may carry a condition: `when` and the predicate
// children, in document order.
class WithPredicate : public AttributeDerivedOwner<WithPredicate, WithPredicate_base,
                                                   registration::PredicateClassStub_base> {
public:
    using AttributeDerivedOwner::AttributeDerivedOwner;
};

} // namespace veltran::options_codegen::io
