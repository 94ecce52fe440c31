// The `dumpedSupported` element: its attributes, writing back, and its stub,
// registered while the library is loaded. The stub's builder appends to the
// transformation list, hence the model header.

#include "descrParser/io/DumpedSupported.hpp"

#include "descrParser/DumpedSupported.hpp"
#include "descrParser/io/AttributeReading.hpp"
#include "descrParser/io/AttributeWriting.hpp"
#include "descrParser/io/ElementWriting.hpp"

namespace veltran::options_codegen::io {

using treeBinder::detail::AttributeSite;
using treeBinder::detail::getRequiredAttribute;
using treeBinder::detail::putAttribute;

namespace {
// Names the place shown in the warning when `name` is missing; the line number is plain text and
// does not follow edits to the header.
constexpr AttributeSite dumpedSupportedSite{"export/include/descrParser/io/DumpedSupported.hpp", 23,
                                            "DumpedSupported_base"};
} // namespace

DumpedSupported_base::Attributes::Attributes(std::string const& name) : name(name) {}

DumpedSupported_base::DumpedSupported_base(Attributes const& attributes) : name(attributes.name) {}

DumpedSupported_base::Attributes
DumpedSupported_base::createAttributes(boost::property_tree::ptree& node) {
    // With a single attribute to read, a reader made for this one call is enough. A missing name
    // is warned about and becomes the empty string, so construction still goes ahead.
    return Attributes(getRequiredAttribute(dumpedSupportedSite, "name", node));
}

void DumpedSupported_base::dumpAttributes(boost::property_tree::ptree& node) const {
    putAttribute("name", node, name);
}

boost::property_tree::ptree DumpedSupported_base::dump() const {
    boost::property_tree::ptree tree;
    dumpAttributes(tree);
    // Writes the member lists one tag after the other, in the order MemberAccessors lists them.
    // Polymorphic children are not written by this function.
    treeBinder::dumpMembers(tree, *this, MemberAccessors{});
    return tree;
}

// The tag for both directions: createMember looks children up by it and dumpMember writes them
// under it, so changing the text changes the accepted input and the output together.
std::string const& DumpedSupported_base_criterionOption::name() {
    static std::string const tag = "criterionOption";
    return tag;
}

std::string const& DumpedSupported_base_combination::name() {
    static std::string const tag = "combination";
    return tag;
}

registration::GroupFeatureClassStub_base const& DumpedSupported::getStub_impl() {
    // One stub for the whole program, constructed by the first caller.
    static registration::GroupTransformationClassStub<DumpedSupported> const stub;
    return stub;
}

registration::GroupFeatureClassStub_base const& DumpedSupported::getStub() const {
    return getStub_impl();
}

namespace {

// Registered before the generator's first call.
[[maybe_unused]] bool const registered = (DumpedSupported::getStub_impl(), true);

} // namespace

} // namespace veltran::options_codegen::io
