// The `ignore` element of a group: its attributes, writing back, and its
// stub, registered while the library is loaded.

#include "descrParser/factory/Ignore.hpp"

#include "descrParser/Ignore.hpp"
#include "descrParser/io/AttributeReading.hpp"
#include "descrParser/io/AttributeWriting.hpp"
#include "descrParser/io/ElementWriting.hpp"
#include "descrParser/io/Ignore.hpp"

namespace veltran::options_codegen::io {

using treeBinder::detail::putAttribute;
using treeBinder::detail::putOptionalAttribute;

namespace {
// Handed over with the required read of name in createAttributes; the optional read of value takes
// no site.
constexpr treeBinder::detail::AttributeSite ignoreSite{"export/include/descrParser/io/Ignore.hpp",
                                                       23, "Ignore_base"};
} // namespace

Ignore_base::Attributes::Attributes(WithPredicate_base::Attributes const& condition,
                                    Transformation::Attributes const& transformation,
                                    std::string const& name,
                                    boost::optional<std::string> const& value)
    : condition(condition), transformation(transformation), name(name), value(value) {}

// The two bases are built from the sub-structs that createAttributes filled, so an attribute added
// to a base travels inside condition or transformation and needs no change here.
Ignore_base::Ignore_base(Attributes const& attributes)
    : WithPredicate(attributes.condition), Transformation(attributes.transformation),
      name(attributes.name), value(attributes.value) {}

// All the attributes, inherited ones included, come from the one node. The base calls are
// qualified because a plain createAttributes would name this very function. With name="x" alone,
// value stays an empty optional, which is distinct from value="".
Ignore_base::Attributes Ignore_base::createAttributes(boost::property_tree::ptree& node) {
    auto const condition = WithPredicate_base::createAttributes(node);
    auto const transformation = Transformation::createAttributes(node);
    treeBinder::detail::AttributeReader reader(node);
    auto const name = reader.required(ignoreSite, "name");
    auto const value = reader.optional("value");
    return Attributes(condition, transformation, name, value);
}

// Puts back what createAttributes read, under the same keys; an attribute added there but not here
// would be lost on writing back.
void Ignore_base::dumpAttributes(boost::property_tree::ptree& node) const {
    WithPredicate_base::dumpAttributes(node);
    Transformation::dumpAttributes(node);
    putAttribute("name", node, name);
    putOptionalAttribute("value", node, value);
}

boost::property_tree::ptree Ignore_base::dump() const {
    boost::property_tree::ptree tree;
    dumpAttributes(tree);
    treeBinder::dumpChildren<registration::PredicateFamily>(tree, *this);
    return tree;
}

registration::GroupFeatureClassStub_base const& Ignore::getStub_impl() {
    // Built on the first call, which the constant below makes during loading; later calls, those
    // through getStub included, return the same object.
    static registration::GroupTransformationClassStub<Ignore> const stub;
    return stub;
}

registration::GroupFeatureClassStub_base const& Ignore::getStub() const {
    return getStub_impl();
}

namespace {

// The tag is registered before the generator's first call.
[[maybe_unused]] bool const registered = (Ignore::getStub_impl(), true);

} // namespace

} // namespace veltran::options_codegen::io
