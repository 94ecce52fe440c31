// The `compute` element: its attributes, writing back, and its stub,
// registered while the library is loaded.

#include "descrParser/factory/Computation.hpp"

#include "descrParser/Computation.hpp"
#include "descrParser/io/Computation.hpp"
#include "descrParser/io/ElementWriting.hpp"

namespace veltran::options_codegen::io {

Computation_base::Attributes::Attributes(WithPredicate_base::Attributes const& condition,
                                         Transformation::Attributes const& transformation)
    : condition(condition), transformation(transformation) {}

Computation_base::Computation_base(Attributes const& attributes)
    : WithPredicate(attributes.condition), Transformation(attributes.transformation) {}

Computation_base::Attributes Computation_base::createAttributes(boost::property_tree::ptree& node) {
    // Two statements rather than two arguments of one call: argument evaluation order is
    // unspecified in C++, and this fixes that the condition's attributes are read from the node
    // before the transformation's.
    auto const condition = WithPredicate_base::createAttributes(node);
    auto const transformation = Transformation::createAttributes(node);
    return Attributes(condition, transformation);
}

void Computation_base::dumpAttributes(boost::property_tree::ptree& node) const {
    // Attributes are appended in call order, so the condition comes first here just as it is read
    // first.
    WithPredicate_base::dumpAttributes(node);
    Transformation::dumpAttributes(node);
}

boost::property_tree::ptree Computation_base::dump() const {
    boost::property_tree::ptree tree;
    dumpAttributes(tree);
    // The tree carries no tag of its own; whoever appends it supplies one. A null predicate child
    // makes this throw IncompleteElementError.
    treeBinder::dumpChildren<registration::PredicateFamily>(tree, *this);
    return tree;
}

boost::property_tree::ptree Computation::dump() const {
    return treeBinder::dumpElement(*this);
}

registration::GroupFeatureClassStub_base const& Computation::getStub_impl() {
    // Being local, the stub is built on the first call and once only, so the call below, made
    // during static initialisation, cannot meet an unconstructed stub.
    static registration::GroupTransformationClassStub<Computation> const stub;
    return stub;
}

registration::GroupFeatureClassStub_base const& Computation::getStub() const {
    // The writer reaches the stub through this override when it holds the child by its base type,
    // and takes the element tag from the stub's key.
    return getStub_impl();
}

namespace {

// The tag is registered before the generator's first call.
[[maybe_unused]] bool const registered = (Computation::getStub_impl(), true);

} // namespace

} // namespace veltran::options_codegen::io
