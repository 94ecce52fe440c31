#pragma once

#include "descrParser/factory/Build.hpp"
#include "descrParser/io/Predicate.hpp"
#include "descrParser/registration/Dictionary.hpp"
#include "descrParser/registration/NodeClassStub.hpp"

#include <memory>
#include <string>

namespace veltran::options_codegen {

class Predicate;

namespace io {
class WithPredicate;
} // namespace io

namespace registration {

// The predicate elements, children of every element that may carry a condition.
using PredicateFamily = treeBinder::registration::NodeClassStub<io::WithPredicate, io::Predicate>;

class PredicateClassStub_base : public PredicateFamily {
public:
    using PredicateFamily::PredicateFamily;

    virtual std::shared_ptr<Predicate> build(io::Predicate const& node) const = 0;
};

template <class T>
class PredicateClassStub
    : public treeBinder::registration::ClassStubForConcrete<PredicateClassStub_base, T> {
public:
    std::shared_ptr<Predicate> build(io::Predicate const& node) const override {
        return factory::build<T>(static_cast<T const&>(node));
    }
};

} // namespace registration
} // namespace veltran::options_codegen

// The registry is one object of the library.
extern template class veltran::util::Dictionary<
    std::string, veltran::options_codegen::registration::PredicateFamily>;
