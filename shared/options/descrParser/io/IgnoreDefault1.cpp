// The ignoreDefault1 element: attributes, writing back, and its group-feature
// stub, registered while the library is loaded. The stub's builder converts
// to the transformation base, hence the model header.

#include "descrParser/io/IgnoreDefault1.hpp"

#include "descrParser/IgnoreDefault1.hpp"
#include "descrParser/factory/Deprecation.hpp"
#include "descrParser/io/AttributeReading.hpp"
#include "descrParser/io/AttributeWriting.hpp"

namespace veltran::options_codegen::io {

using treeBinder::detail::putAttribute;

namespace {

constexpr treeBinder::detail::AttributeSite ignoreDefault1Site{
    "export/include/descrParser/io/IgnoreDefault1.hpp", 23, "IgnoreDefault1_base"};

} // namespace

IgnoreDefault1_base::Attributes::Attributes(std::string const& deprecated,
                                            std::string const& removalDefault)
    : deprecated(deprecated), removalDefault(removalDefault) {}

IgnoreDefault1_base::IgnoreDefault1_base(Attributes const& attributes)
    : deprecated(attributes.deprecated), removalDefault(attributes.removalDefault) {}

IgnoreDefault1_base::Attributes
IgnoreDefault1_base::createAttributes(boost::property_tree::ptree& node) {
    treeBinder::detail::AttributeReader reader(node);
    auto const deprecated = reader.required(ignoreDefault1Site, "deprecated");
    auto const removalDefault = reader.required(ignoreDefault1Site, "removalDefault");
    return Attributes(deprecated, removalDefault);
}

void IgnoreDefault1_base::dumpAttributes(boost::property_tree::ptree& node) const {
    putAttribute("deprecated", node, deprecated);
    putAttribute("removalDefault", node, removalDefault);
}

registration::GroupFeatureClassStub_base const& IgnoreDefault1::getStub_impl() {
    static registration::GroupTransformationClassStub<IgnoreDefault1> const stub;
    return stub;
}

registration::GroupFeatureClassStub_base const& IgnoreDefault1::getStub() const {
    return getStub_impl();
}

namespace {

// The tag is registered before the generator's first call.
[[maybe_unused]] bool const registered = (IgnoreDefault1::getStub_impl(), true);

} // namespace

} // namespace veltran::options_codegen::io
