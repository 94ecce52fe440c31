/*
 * Holds the top of an options description as a list of shared groups, together with the conversion
 * of its attributes from and to a property tree. The accessor struct hands out that list by
 * reference, and the traits specialisation names the accessor, so that generic binding code can
 * reach the groups without knowing the class.
 */
#pragma once

#include "descrParser/io/ElementTraits.hpp"
#include "descrParser/io/Group.hpp"

#include <boost/property_tree/ptree.hpp>
#include <memory>
#include <string>
#include <vector>

namespace veltran::options_codegen::io {

// The root element of an options description, whatever its tag.
class OptionsDescription {
public:
    // Empty, as the root holds no attribute, yet it gives the constructor and createAttributes the
    // same shape as in the other elements.
    struct Attributes {};

    explicit OptionsDescription(Attributes const& attributes);

    static Attributes createAttributes(boost::property_tree::ptree& node);
    void dumpAttributes(boost::property_tree::ptree& node) const;
    boost::property_tree::ptree dump() const;

    std::vector<std::shared_ptr<Group>> groups;
};

struct OptionsDescription_group {
    static std::string const& name();
    static std::vector<std::shared_ptr<Group>>& get(OptionsDescription& owner) {
        return owner.groups;
    }
    static std::vector<std::shared_ptr<Group>> const& get(OptionsDescription const& owner) {
        return owner.groups;
    }
};

} // namespace veltran::options_codegen::io

namespace treeBinder {

template <>
struct ElementTraits<veltran::options_codegen::io::OptionsDescription> : ElementTraitsDefaults {
    static constexpr char const* className = "veltran::options_codegen::io::OptionsDescription";
    using Members = MemberList<veltran::options_codegen::io::OptionsDescription_group>;
};

} // namespace treeBinder
